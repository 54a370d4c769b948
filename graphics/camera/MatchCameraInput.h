// What the match camera director reads of the play each frame: the game state, the
// replay, the drill step, both teams' states and sides, the ball's flight and the
// athlete about to touch it. The play state fills it from the simulation, so that
// the camera code needs nothing of the simulation's classes.
#pragma once
#include <cstdint>

#include "shell/maths/Maths.h"

// One team as the director sees it.
struct MatchCameraTeam {
    uint8_t present = 0;       // team B is absent in most drills
    int32_t stateId = 0;       // the team state id
    uint8_t serving = 0;
    int32_t sideSign = -1;     // -1 at the x < 0 end
    Vec3 firstPosition;        // the athlete at play-order position 0 (the server)
    uint8_t hasHitter = 0;     // the team has marked an attacker to block
};

struct MatchCameraInput {
    // The running play
    uint8_t gameStateId = 3;   // 3 match, 4 training
    uint8_t replayPlaying = 0; // the match's live replay plays
    int8_t drillStep = 0;      // the training state's drill step
    MatchCameraTeam teams[2];  // team A, team B

    // The ball
    Vec3 ballPosition;
    Vec3 ballVelocity;
    float flightTime = 0.0f;   // seconds flown since the last launch
    float landingTime = 0.0f;  // predicted flight time at the landing
    Vec3 landingPoint;
    uint8_t touchAthletePresent = 0;  // an athlete holds the ball's first touch slot
    Vec3 touchAthletePosition;

    // On a network client: the host's touch phase (0 serve, 1 to 3 the touches,
    // 255 none) and rally team, copied with atomic byte reads by the filler.
    uint8_t netClient = 0;
    uint8_t touchPhase = 255;
    uint8_t rallyTeam = 0;
};
