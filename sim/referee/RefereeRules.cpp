/*
 * Plain rule functions that keep no state: the set rules give the points to win that the set-end
 * test takes, and a point reason is turned into a gesture plus a game message.
 */
#include "sim/referee/Referee.h"

namespace {

constexpr uint8_t kPointsToWin = 21;
constexpr uint8_t kPointsToWinDeciding = 15;
constexpr float kDecidingStartScale = 0.6f;

}  // namespace

bool IsSetWon(int points, int otherPoints, int pointsToWin)
{
    // The lead has no upper limit: with 21 to win, 21-20 plays on and 22-20 ends the set.
    return points >= pointsToWin && points >= otherPoints + 2;
}

void SetRules(int setsWonTotal, int startPoint, uint8_t& pointsToWin, int& startPoints)
{
    if (setsWonTotal == 2) {
        pointsToWin = kPointsToWinDeciding;
        // The cast cuts the fraction off: a start option of 7 gives about 4.2, so 4 points.
        startPoints = static_cast<int>(static_cast<float>(startPoint) * kDecidingStartScale);
    } else {
        pointsToWin = kPointsToWin;
        startPoints = startPoint;
    }
}

// A switch, not a table: the reason may come from a message byte or the network.
int GestureForReason(int reason, int& gameMessage)
{
    switch (reason) {
    case kReasonRightCourt: gameMessage = kGameMessagePoint; return kSlotRefereeBallInRight;
    case kReasonLeftCourt: gameMessage = kGameMessagePoint; return kSlotRefereeBallInLeft;
    case kReasonAceLeft: gameMessage = kGameMessageAce; return kSlotRefereeBallInRight;
    case kReasonAceRight: gameMessage = kGameMessageAce; return kSlotRefereeBallInLeft;
    case kReasonBallOut: gameMessage = kGameMessageBallOut; return kSlotRefereeBallOut;
    case kReasonServeZone: gameMessage = kGameMessageFoul; return kSlotRefereeBallOut;
    case kReasonServeTime: gameMessage = kGameMessageTimeOver; return kSlotRefereeServeDelay;
    case kReasonDoubleTouch: gameMessage = kGameMessageDoublet; return kSlotRefereeDoubleTouch;
    // The four-touches and under-net reasons land here too, so a caller must test for -1 before it
    // starts an animation.
    default: return -1;
    }
}
