// The ball's world in a match or drill: the athletes answer for their clips, hands
// and skill, their teams for states, indices and plans, the referee for its machine
// and body, and the play state's statistics record takes the counted strokes. A
// drill passes no referee and no statistics.
#pragma once
#include "sim/ball/BallWorld.h"

class Referee;
class Team;

class TeamBallWorld : public BallWorld {
public:
    TeamBallWorld(Referee* matchReferee, MatchStatistics* matchStatistics)
        : referee(matchReferee), statistics(matchStatistics)
    {
    }

    // An athlete
    bool BallAtHand(Player& athlete, float dt, Vec3& hand) override;
    float SkillPower(Player& athlete) override;

    // The athlete's team
    int TeamIndex(const Player& athlete) const override;
    int IndexInTeam(const Player& athlete) const override;
    int VoiceColumn(const Player& athlete) const override;
    int TeamStateId(const Player& athlete) const override;
    bool IsTeamHitter(const Player& athlete) const override;
    void CountTeamShot(Player& athlete, int shot) override;
    void SetAntennaFlag(Player& athlete) override;
    void ClearAttackerChoices() override;

    // Bodies on court and the referee
    Player* CourtAthlete(int order) const override;
    bool CollideRefereeBody(const Vec3& centre, float radius, Vec3& point, Vec3& normal) override;
    bool RefereeSettled() const override;
    int RefereeStateId() const override;
    void PostToReferee(int message, const void* data, int length) override;

    MatchStatistics* Statistics() override { return statistics; }

    // State
    Referee* referee;               // null in a drill
    MatchStatistics* statistics;    // null in a drill

private:
    static Team* TeamOf(const Player& athlete);
};
