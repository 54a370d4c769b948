// The ids of a team's states and of the messages that drive them.
#pragma once
#include <cstdint>

enum TeamStateId : int32_t {
    kTmPreMatch = 1,      // before a set
    kTmDisp = 2,          // athletes walk to their places between rallies
    kTmWaitServe = 3,     // waiting for the serve
    kTmOwnFirstTouch = 4, // ball on this side, first touch due
    kTmOwnSecondTouch = 5,
    kTmOwnThirdTouch = 6,
    kTmOwnPoint = 7,      // rally lost
    kTmOppFirstTouch = 8, // ball on the opponents' side
    kTmOppSecondTouch = 9,
    kTmOppThirdTouch = 10,
    kTmOppPoint = 11,     // rally won
    kTmServeTraining = 14,
    kTmReceiveTraining = 15,
    kTmSetTraining = 16,
    kTmAttackTraining = 17,
    kTmWallTraining = 18,
    kTmNetPlay = 19,      // mirror of a team on a network client
    kTmKeepFirstState = 20,  // Team::Init: stay in the pre-match state
};

// Messages posted to a team (character codes); none carries data.
enum TeamMessage : int32_t {
    kMsgSetStart = 'd',        // 100
    kMsgPointStart = 'e',      // 101
    kMsgBallOwnHalf = 'g',     // 103 after a touch the ball is in this half
    kMsgBallOppHalf = 'h',     // 104 after a touch the ball is in the opponents' half
    kMsgFault = 'i',           // 105 the last toucher's team loses
    kMsgNextRally = 'k',       // 107
    kMsgOutOwnSide = 'l',      // 108
    kMsgInOwnCourt = 'm',      // 109
    kMsgOutOppSide = 'n',      // 110
    kMsgInOppCourt = 'o',      // 111
    kMsgSetOver = 'r',         // 114
    kMsgTapeIntoOwn = 's',     // 115 over the net tape into this half
    kMsgTapeIntoOpp = 't',     // 116 over the net tape into the other half
};

constexpr uint8_t kNoSlot = 2;  // "none" in every slot or position byte
