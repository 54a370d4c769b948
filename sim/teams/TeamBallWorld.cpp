/*
 * Answers the ball's questions about athletes, teams and the referee by following the athlete's
 * team pointer or the match referee at each call, and hands a few effects back to them. Nothing is
 * cached, so an answer reflects the state of that moment. A missing team, referee or body gives a
 * neutral answer or skips the write, so a drill can use the same calls.
 */
#include "sim/teams/TeamBallWorld.h"

#include <cmath>

#include "sim/athletes/Player.h"
#include "sim/athletes/SkillGaussian.h"
#include "sim/referee/Referee.h"
#include "sim/statemachine/StateMachine.h"
#include "sim/teams/Team.h"
#include "world/bodies/BodyModel.h"

Team* TeamBallWorld::TeamOf(const Player& athlete) { return athlete.team; }

bool TeamBallWorld::BallAtHand(Player& athlete, float dt, Vec3& hand) { return athlete.BallAtHand(dt, hand); }

float TeamBallWorld::SkillPower(Player& athlete)
{
    // A negative draw is folded to its positive twin, so the power never falls below zero.
    return std::fabs(SkillGaussian(static_cast<float>(athlete.EffectiveSkill(kStatAttack))));
}

int TeamBallWorld::TeamIndex(const Player& athlete) const
{
    const Team* team = TeamOf(athlete);
    // An athlete without a team reads as team 0, so callers cannot tell the two apart.
    return team ? team->GetIndex() : 0;
}

int TeamBallWorld::IndexInTeam(const Player& athlete) const { return athlete.index; }

int TeamBallWorld::VoiceColumn(const Player& athlete) const
{
    const Team* team = TeamOf(athlete);
    return athlete.index + (team ? team->GetVoiceOffset() : 0);
}

int TeamBallWorld::TeamStateId(const Player& athlete) const
{
    const Team* team = TeamOf(athlete);
    return team ? team->GetStateId() : 0;
}

bool TeamBallWorld::IsTeamHitter(const Player& athlete) const
{
    const Team* team = TeamOf(athlete);
    return team && team->GetHitter() == &athlete;
}

void TeamBallWorld::CountTeamShot(Player& athlete, int /*shot*/)
{
    if (Team* team = TeamOf(athlete)) ++team->attacksLaunched;
}

void TeamBallWorld::SetAntennaFlag(Player& athlete)
{
    if (Team* team = TeamOf(athlete)) team->antennaFlag = 1;
}

void TeamBallWorld::ClearAttackerChoices()
{
    if (!referee) return;
    for (Team* team : {referee->GetLeftTeam(), referee->GetRightTeam()})
        if (team) team->formation.thirdTouchSlot = kNoSlot;
}

Player* TeamBallWorld::CourtAthlete(int order) const
{
    if (!referee || order < 0 || order >= kCourtAthletes) return nullptr;
    // Orders alternate between the teams: 0 and 2 ask the right team for its athletes 0 and 1,
    // orders 1 and 3 ask the left team.
    Team* team = order % 2 == 0 ? referee->GetRightTeam() : referee->GetLeftTeam();
    return team ? team->PlayerByOrder(order / 2) : nullptr;
}

bool TeamBallWorld::CollideRefereeBody(const Vec3& centre, float radius, Vec3& point, Vec3& normal)
{
    BodyModel* body = referee ? referee->GetBodyModel() : nullptr;
    // The contact fields are read only after a hit; on a miss point and normal keep the caller's
    // values.
    if (!body || !body->CollideSphere(centre, radius)) return false;
    point = body->contactPoint;
    normal = body->contactNormal;
    return true;
}

bool TeamBallWorld::RefereeSettled() const { return referee && referee->machine && referee->machine->IsSettled(); }

int TeamBallWorld::RefereeStateId() const { return referee && referee->machine ? referee->GetStateId() : 0; }

void TeamBallWorld::PostToReferee(int message, const void* data, int length)
{
    if (referee && referee->machine) referee->Post(message, data, length);
}
