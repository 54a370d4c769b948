/*
 * Answers the ball from the match's teams and referee. Team questions go through the athlete's own
 * team pointer, while court order, the referee's body and messages go through the referee. Either
 * may be missing, and a method that needs it then gives a neutral answer or does nothing.
 */
#include "sim/ball/MatchBallWorld.h"

#include <cmath>

#include "sim/athletes/Player.h"
#include "sim/athletes/SkillGaussian.h"
#include "sim/referee/Referee.h"
#include "sim/statemachine/StateMachine.h"
#include "sim/teams/Team.h"
#include "world/bodies/BodyModel.h"

Team* MatchBallWorld::TeamOf(const Player& athlete) { return athlete.team; }

bool MatchBallWorld::BallAtHand(Player& athlete, float dt, Vec3& hand) { return athlete.BallAtHand(dt, hand); }

float MatchBallWorld::SkillPower(Player& athlete)
{
    // The absolute value keeps the power from going negative, and so away from -1, which
    // LaunchShot takes as a request for power from skill.
    return std::fabs(SkillGaussian(static_cast<float>(athlete.EffectiveSkill(kStatAttack))));
}

int MatchBallWorld::TeamIndex(const Player& athlete) const
{
    const Team* team = TeamOf(athlete);
    return team ? team->GetIndex() : 0;
}

int MatchBallWorld::IndexInTeam(const Player& athlete) const { return athlete.index; }

int MatchBallWorld::VoiceColumn(const Player& athlete) const
{
    const Team* team = TeamOf(athlete);
    return athlete.index + (team ? team->GetVoiceOffset() : 0);
}

int MatchBallWorld::TeamStateId(const Player& athlete) const
{
    const Team* team = TeamOf(athlete);
    return team ? team->GetStateId() : 0;
}

bool MatchBallWorld::IsTeamHitter(const Player& athlete) const
{
    const Team* team = TeamOf(athlete);
    return team && team->GetHitter() == &athlete;
}

void MatchBallWorld::CountTeamShot(Player& athlete, int /*shot*/)
{
    // Attacks and dinks share this one count, so the shot kind is ignored.
    if (Team* team = TeamOf(athlete)) ++team->attacksLaunched;
}

void MatchBallWorld::SetAntennaFlag(Player& athlete)
{
    if (Team* team = TeamOf(athlete)) team->antennaFlag = 1;
}

void MatchBallWorld::ClearAttackerChoices()
{
    for (int index = 0; index < 2; ++index)
        if (Team* team = FindTeam(index)) team->formation.thirdTouchSlot = kNoSlot;
}

Player* MatchBallWorld::CourtAthlete(int order) const
{
    if (!referee || order < 0 || order >= kCourtAthletes) return nullptr;
    // Order 3 is odd, so the left team is asked for 3 / 2 = 1, its second athlete by play order.
    Team* team = order % 2 == 0 ? referee->GetRightTeam() : referee->GetLeftTeam();
    return team ? team->PlayerByOrder(order / 2) : nullptr;
}

bool MatchBallWorld::CollideRefereeBody(const Vec3& centre, float radius, Vec3& point, Vec3& normal)
{
    BodyModel* body = referee ? referee->GetBodyModel() : nullptr;
    if (!body || !body->CollideSphere(centre, radius)) return false;
    point = body->contactPoint;
    normal = body->contactNormal;
    return true;
}

// Unlike the base world, which answers true, a missing referee or state machine counts as not
// settled.
bool MatchBallWorld::RefereeSettled() const { return referee && referee->machine && referee->machine->IsSettled(); }

int MatchBallWorld::RefereeStateId() const { return referee && referee->machine ? referee->GetStateId() : 0; }

void MatchBallWorld::PostToReferee(int message, const void* data, int length)
{
    // A message sent without a referee or its machine is dropped, not kept for later.
    if (referee && referee->machine) referee->Post(message, data, length);
}
