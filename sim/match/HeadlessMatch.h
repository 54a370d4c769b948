// A computer-against-computer match played with no window: teams and referee from the
// installed data set, athletes without bodies, fixed steps of 0.0166 s and one seed
// for the shared generator. It reports the result and what the rallies were made of,
// and checks the rules as it goes. A network session plays it too: the host with its
// match hooks sending, a client mirroring the host's match (g_NetRole set first).
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "sim/match/RallyRecord.h"
#include "sim/referee/Referee.h"

class MatchHooks;

struct HeadlessMatchConfig {
    uint32_t seed = 1;
    int level = 2;          // difficulty 0 to 4
    int sets = 3;           // 1 or 3
    int startPoint = 0;     // 0, 5, 10 or 15
    int teamA = -1;         // team list entries; -1 draws one
    int teamB = -1;
    int64_t maxSteps = 200000;  // a hang ends the match unfinished
    int humanPad = -1;          // controller record of team 0's first athlete, or -1 for the computer
    std::function<void()> beforeStep;  // runs before every step (a scripted pad)
    std::function<void(const RallyRecord&)> onRally;  // runs as each point is awarded
    std::function<void()> afterStep;                  // runs after every step (a host's broadcast)
    std::function<bool()> stop;                       // ends the match unfinished when it answers true
    MatchHooks* matchHooks = nullptr;                 // installed for the match (a session's), or none
    // A network client's copy of the host's match: the teams mirror the host's from the
    // start, the client's referee plays what the host reports, and the rules are the
    // host's to check; the points are counted as the host's judgements arrive.
    bool mirrored = false;
};

struct HeadlessMatchReport {
    // Result
    bool finished = false;
    int winner = -1;
    int setsWon[2] = {};
    int setScores[3][2] = {};
    int setsPlayed = 0;
    // Rallies
    int points = 0;
    int pointsByReason[kPointReasonCount] = {};
    int rallyTouches = 0;          // touches of every rally together (the serve included)
    int ralliesWithTwoAttacks = 0;
    int serves = 0;
    int serveFaults = 0;
    int servesIn = 0;              // serves that crossed and were not faults
    int receptions = 0;            // such serves touched by the receiving team
    int aces = 0;                  // serves won with no touch but the reception
    int attacks = 0;               // every attack touch, those into a set block too
    int kills = 0;                 // attacks that won the point, at most touched by the other side
    int attacksIntoNet = 0;        // attacks that came down on their own side
    int attackErrors = 0;          // attacks that lost the point: out, into the net, blocked down
    int sideOutAttacks = 0;        // an attack of the receivers after their reception
    int sideOutKills = 0;
    int blocks = 0;
    int blocksOntoTape = 0;  // blocked balls whose next contact was the net's tape
    int digs = 0;
    int counterAttackRallies = 0;  // the servers attacked after the receivers had
    int breakPoints = 0;           // rallies won by the serving team
    int lateStrokes = 0;
    // By team: serves that crossed, the first, second and third touches of a team's run
    // (a block is counted apart and not in the run), attacks (dinks included) and blocks
    int servesInByTeam[2] = {};
    int touchesByTeam[2][3] = {};
    int attacksByTeam[2] = {};
    int blocksByTeam[2] = {};
    // Cost
    int64_t steps = 0;
    double cpuSeconds = 0.0;
    // Rules: empty when every check held
    std::string failure;
};

// The data set must be the working directory. False when it lacks the teams; a clip
// index without the clips a match needs ends the process as a refused data set.
bool PlayHeadlessMatch(const HeadlessMatchConfig& config, HeadlessMatchReport& report);
