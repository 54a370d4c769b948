// The kinds of order an athlete takes; each kind is also the index of the athlete's
// action handler.
#pragma once
#include <cstdint>

enum CommandKind : uint32_t {
    CmdNone = 0,       // no order: the idle handler takes the pending one
    CmdPlace = 1,      // stand at the point at once, no blending
    CmdMove = 2,       // walk to the point, then play the clip
    CmdAnimate = 3,    // play the clip in place holding the ball (the serve toss)
    CmdChase = 4,      // run to the ball's reception point
    CmdPassTo = 5,     // run to play the ball toward a teammate
    CmdStroke = 6,     // a stroke planned at once
    CmdReceive = 7,    // take the ball at its predicted point
    CmdBlock = 8,      // block jump timed against the attacker's contact
    CmdStriking = 9,   // a stroke clip is running; set by the handlers only
    CmdStickMove = 10, // human stick movement, issued as a move
};

constexpr int kCommandKindCount = 11;
