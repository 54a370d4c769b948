#include "sim/teams/TeamBallWorld.h"

#include <cmath>

#include "sim/athletes/Player.h"
#include "sim/athletes/SkillGaussian.h"
#include "sim/referee/Referee.h"
#include "sim/statemachine/StateMachine.h"
#include "sim/teams/Team.h"

Team* TeamBallWorld::TeamOf(const Player& athlete)
{
    for (int i = 0; i < 2; ++i) {
        Team* t = FindTeam(i);
        if (t && (t->PlayerByIndex(0) == &athlete || t->PlayerByIndex(1) == &athlete))
            return t;
    }
    return nullptr;
}

bool TeamBallWorld::BallAtHand(Player& athlete, float dt, Vec3& hand) { return athlete.BallAtHand(dt, hand); }

float TeamBallWorld::SkillPower(Player& athlete)
{
    return std::fabs(SkillGaussian(static_cast<float>(athlete.EffectiveSkill(1))));
}

int TeamBallWorld::TeamIndex(const Player& athlete) const
{
    const Team* t = TeamOf(athlete);
    return t ? t->GetIndex() : 0;
}

int TeamBallWorld::IndexInTeam(const Player& athlete) const { return athlete.index; }

int TeamBallWorld::VoiceColumn(const Player& athlete) const
{
    const Team* t = TeamOf(athlete);
    return (t ? t->GetVoiceOffset() : 0) + athlete.index;
}

int TeamBallWorld::TeamStateId(const Player& athlete) const
{
    const Team* t = TeamOf(athlete);
    return t ? t->GetStateId() : 0;
}

bool TeamBallWorld::IsTeamHitter(const Player& athlete) const
{
    const Team* t = TeamOf(athlete);
    return t && t->GetHitter() == &athlete;
}

void TeamBallWorld::CountTeamShot(Player& athlete, int shot)
{
    Team* t = TeamOf(athlete);
    if (t && (shot == 0 || shot == 4) && t->attacksLaunched < 255)
        ++t->attacksLaunched;
}

void TeamBallWorld::SetAntennaFlag(Player& athlete)
{
    if (Team* t = TeamOf(athlete))
        t->antennaFlag = 1;
}

void TeamBallWorld::ClearAttackerChoices()
{
    for (int i = 0; i < 2; ++i)
        if (Team* t = FindTeam(i))
            t->formation.thirdTouchSlot = kNoSlot;
}

Player* TeamBallWorld::CourtAthlete(int order) const
{
    Referee* r = FindReferee();
    Team* right = r ? r->GetRightTeam() : FindTeam(1);
    Team* left = r ? r->GetLeftTeam() : FindTeam(0);
    Team* t = (order % 2 == 0) ? right : left;
    return (t && order >= 0 && order < kCourtAthletes) ? t->PlayerByOrder(order / 2) : nullptr;
}

bool TeamBallWorld::RefereeSettled() const
{
    Referee* r = FindReferee();
    return !r || r->Machine().IsSettled();
}

int TeamBallWorld::RefereeStateId() const
{
    Referee* r = FindReferee();
    return r ? r->GetStateId() : 0;
}

void TeamBallWorld::PostToReferee(int message, const void* data, int length)
{
    if (Referee* r = FindReferee())
        r->Post(message, data, length);
}
