/*
 * Judges the rally from messages alone; nothing happens per step. Touches keep two counters and
 * tell each team where the ball is, while landings and faults set the point reason and return the
 * end-of-point state. Slots 0 and 1 must hold the left and right teams throughout.
 */
#include "sim/referee/states/RfPlayState.h"

#include <cmath>
#include <cstring>

#include "sim/athletes/Player.h"
#include "sim/referee/Referee.h"
#include "sim/teams/RallyBall.h"
#include "sim/teams/Team.h"

namespace {

constexpr uint8_t kFourthTouch = 4;

}  // namespace

RfPlayState::RfPlayState(Referee* owner) : RefereeState(kRfPlay, owner) {}

void RfPlayState::Enter()
{
    leftTouches = 0;
    rightTouches = 0;
}

BaseState* RfPlayState::Touch(bool ballInLeftHalf, bool stays)
{
    Team* left = referee->TeamInSlot(0);
    Team* right = referee->TeamInSlot(1);
    // The ball stays in the toucher's half, or crossed from the other one.
    const bool leftTouched = ballInLeftHalf == stays;
    uint8_t& count = leftTouched ? leftTouches : rightTouches;
    uint8_t& otherCount = leftTouched ? rightTouches : leftTouches;
    const RallyBall* ball = GetRallyBall();
    if (ball && ball->LastToucher()) {
        ++count;
        // A team's first touch clears the other's count, so each possession starts from zero. With
        // no known toucher nothing is counted.
        if (count == 1)
            otherCount = 0;
    }
    if (count >= kFourthTouch) {
        const uint8_t reason = kReasonFourTouches;
        // The reason travels in the message because OnMessage clears the stored one before it
        // handles the fault.
        referee->Post(kRefFault, &reason, 1);
        return this;
    }
    Team* here = ballInLeftHalf ? left : right;
    Team* there = ballInLeftHalf ? right : left;
    here->Post(kMsgBallOwnHalf);
    there->Post(kMsgBallOppHalf);
    // The team's own fourth touch ends the rally; a touch of the other team (a
    // block) starts its count again.
    const bool hereTouched = ballInLeftHalf == leftTouched;
    if (hereTouched && here->GetStateId() == kTmOwnThirdTouch) {
        referee->SetPointReason(kReasonFourTouches);
        return referee->StateById(kRfEndPoint);
    }
    return this;
}

BaseState* RfPlayState::Landing(float x, float z)
{
    Team* left = referee->TeamInSlot(0);
    Team* right = referee->TeamInSlot(1);
    RallyBall* ball = GetRallyBall();
    const bool rightHalf = x >= 0.0f;
    Team* here = rightHalf ? right : left;
    Team* there = rightHalf ? left : right;
    const int underNet = ball ? ball->UnderNetSide() : 0;
    // Comes before the court test, so an under-net ball is a fault wherever in that half it lands.
    // A side other than 0 also proves that ball is not null, and resetting it keeps the mark out
    // of the next rally.
    if ((underNet == 2 && rightHalf) || (underNet == 1 && !rightHalf)) {
        left->Post(kMsgFault);
        right->Post(kMsgFault);
        referee->SetPointReason(kReasonUnderNet);
        ball->SetUnderNetSide(0);
    } else if (std::fabs(x) <= kCourtEndX && std::fabs(z) <= kCourtSideZ) {
        here->Post(kMsgInOwnCourt);
        there->Post(kMsgInOppCourt);
        // For an in-court landing at x = 3, here is the right team and there the left: if the left
        // team's previous state was kTmWaitServe it is kReasonAceLeft, otherwise
        // kReasonRightCourt.
        const bool ace = there->PreviousStateId() == kTmWaitServe;
        referee->SetPointReason(rightHalf ? (ace ? kReasonAceLeft : kReasonRightCourt)
                                          : (ace ? kReasonAceRight : kReasonLeftCourt));
    } else {
        here->Post(kMsgOutOwnSide);
        there->Post(kMsgOutOppSide);
        referee->SetPointReason(kReasonBallOut);
    }
    return referee->StateById(kRfEndPoint);
}

BaseState* RfPlayState::OnMessage(int32_t message, const uint8_t* data)
{
    referee->SetPointReason(kReasonNone);
    Team* left = referee->TeamInSlot(0);
    Team* right = referee->TeamInSlot(1);
    switch (message) {
    case kRefTouchLeftHalf:
    case kRefTouchRightHalf:
        return Touch(message == kRefTouchLeftHalf, data && data[0] == 1);
    case kRefLanded: {
        if (!data)
            return this;
        float p[3];
        // Copied because a byte pointer need not be aligned for floats. The length is not passed
        // on, so the sender must supply all 12 bytes.
        std::memcpy(p, data, sizeof p);
        // A NaN would fail every comparison in Landing and be judged as out. The height is not
        // tested because it is not used.
        if (!std::isfinite(p[0]) || !std::isfinite(p[2]))
            return this;
        return Landing(p[0], p[2]);
    }
    case kRefFault:
        left->Post(kMsgFault);
        right->Post(kMsgFault);
        // A fault without data keeps kReasonNone, set at the top.
        if (data)
            referee->SetPointReason(data[0]);
        return referee->StateById(kRfEndPoint);
    case kRefTapeToLeft:
        right->Post(kMsgTapeIntoOpp);
        left->Post(kMsgTapeIntoOwn);
        return this;
    case kRefTapeToRight:
        right->Post(kMsgTapeIntoOwn);
        left->Post(kMsgTapeIntoOpp);
        return this;
    default: return this;
    }
}
