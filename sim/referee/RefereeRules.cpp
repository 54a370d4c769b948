#include "sim/referee/Referee.h"

namespace {

constexpr uint8_t kPointsToWin = 21;
constexpr uint8_t kPointsToWinDeciding = 15;
constexpr float kDecidingStartScale = 0.6f;

}  // namespace

bool IsSetWon(int points, int otherPoints, int pointsToWin)
{
    return points >= pointsToWin && points >= otherPoints + 2;
}

void SetRules(int setsWonTotal, int startPoint, uint8_t& pointsToWin, int& startPoints)
{
    if (setsWonTotal == 2) {
        pointsToWin = kPointsToWinDeciding;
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
    case kReasonRightCourt: gameMessage = kGameMessagePoint; return 136;
    case kReasonLeftCourt: gameMessage = kGameMessagePoint; return 137;
    case kReasonAceLeft: gameMessage = kGameMessageAce; return 136;
    case kReasonAceRight: gameMessage = kGameMessageAce; return 137;
    case kReasonBallOut: gameMessage = kGameMessageBallOut; return 138;
    case kReasonServeZone: gameMessage = kGameMessageFoul; return 138;
    case kReasonServeTime: gameMessage = kGameMessageTimeOver; return 134;
    case kReasonDoubleTouch: gameMessage = kGameMessageDoublet; return 140;
    default: return -1;
    }
}
