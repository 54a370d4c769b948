// The ball's world of a match: answers from the two teams, the referee and the match
// statistics. Bodies are not collided with here (headless play has none).
#pragma once
#include "sim/ball/BallWorld.h"

class Team;

class TeamBallWorld : public BallWorld {
public:
    explicit TeamBallWorld(MatchStatistics* matchStatistics) : statistics(matchStatistics) {}

    bool BallAtHand(Player& athlete, float dt, Vec3& hand) override;
    float SkillPower(Player& athlete) override;
    int TeamIndex(const Player& athlete) const override;
    int IndexInTeam(const Player& athlete) const override;
    int VoiceColumn(const Player& athlete) const override;
    int TeamStateId(const Player& athlete) const override;
    bool IsTeamHitter(const Player& athlete) const override;
    void CountTeamShot(Player& athlete, int shot) override;
    void SetAntennaFlag(Player& athlete) override;
    void ClearAttackerChoices() override;
    Player* CourtAthlete(int order) const override;
    bool RefereeSettled() const override;
    int RefereeStateId() const override;
    void PostToReferee(int message, const void* data, int length) override;
    MatchStatistics* Statistics() override { return statistics; }

    // The team an athlete plays for, or null.
    static Team* TeamOf(const Player& athlete);

private:
    MatchStatistics* statistics;
};
