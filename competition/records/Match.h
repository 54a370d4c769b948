// One match of a competition day: its two entries, its venue, whether it is played,
// its sets and set scores; and the small rally machine that decides a match between
// two computer teams at once (PlayMatch).
#pragma once
#include <cstdint>

#include "competition/CompetitionKind.h"
#include "shell/maths/Maths.h"

class MatchTeam;

enum PlayMatchRetCode : int32_t {
    kPlayMatchHuman = 1,      // a human team takes part: only marked played
    kPlayMatchFirstWon = 2,   // simulated; the first team won
    kPlayMatchSecondWon = 3,  // simulated; the second team won
};

class Match {
public:
    Match() = default;

    // Set-up
    void SetTeams(MatchTeam* a, MatchTeam* b, uint8_t venue);
    void SetTeamA(MatchTeam* team);
    void SetTeamB(MatchTeam* team);
    void SetPitch(uint8_t venue) { pitch = venue; }
    // Exchanges the teams and clears the result.
    void SwapSides();

    // Results
    // Copies the ten score bytes, recounts the sets and marks the match played.
    void SetResult(const uint8_t scores[kScoreBytes]);
    // Decides a computer match at once; a match with a human team is only marked played.
    PlayMatchRetCode PlayMatch();

    // Queries
    uint8_t GetPitch() const { return pitch; }
    MatchTeam* GetFirstTeam() const { return first; }
    MatchTeam* GetSecondTeam() const { return second; }
    bool IsPlayed() const { return played != 0; }
    void SetPlayed(bool value) { played = value ? 1 : 0; }
    bool InvolvesHuman() const;
    uint8_t GetSetsWonA() const { return setsWonA; }
    uint8_t GetSetsWonB() const { return setsWonB; }
    int GetSetsPlayed() const { return setsWonA + setsWonB; }
    void GetSetScores(uint8_t out[kScoreBytes]) const;
    const uint8_t* SetScores() const { return scores; }
    // The first team when it won exactly two sets, otherwise the second.
    MatchTeam* GetWinner() const;
    MatchTeam* GetLoser() const;
    uint8_t GetLoserSets() const;

private:
    enum RallyState : int32_t { kReception = 0, kSet = 1, kAttack = 2, kServe = 3, kPoint = 4 };

    void Pass();
    void StartSetScores();
    uint8_t& Score(MatchTeam* team);
    uint8_t& SetsWon(MatchTeam* team);
    void Serve();
    void Reception();
    void SetTouch();
    void Attack();
    // True when the match is over (the result in *result).
    bool Point(PlayMatchRetCode* result);

    MatchTeam* first = nullptr;
    MatchTeam* second = nullptr;
    uint8_t pitch = 0;
    uint8_t played = 0;
    uint8_t currentSet = 0;
    uint8_t setsWonA = 0;
    uint8_t setsWonB = 0;
    uint8_t scores[kScoreBytes] = {};
    int32_t state = kServe;
    MatchTeam* withBall = nullptr;
    MatchTeam* other = nullptr;
    MatchTeam* firstServer = nullptr;
    Vec3 target;
    uint8_t receiver = 0;
};
