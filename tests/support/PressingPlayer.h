// The pad of a player who presses button 0 whenever a touch is due: the toss and the
// strike of the serve in the middle of the meter's sweep, the reception and the set
// once, a few steps after their control mode comes on (the option "autoSet" sets to the
// attacker), the attack late in the sweep, and the block: a press while the opponents
// set picks the blocker, and presses once they attack jump when she is at the net.
// Presses are one step down and at least seven up. It plays team 0's human slot on
// controller 0; call it once before every step.
#pragma once
#include <cstdint>

#include "shell/input/Controllers.h"
#include "sim/teams/Team.h"
#include "sim/teams/TeamControl.h"
#include "sim/teams/TeamHud.h"
#include "sim/teams/TeamStateId.h"

class PressingPlayer {
public:
    void operator()()
    {
        ControllerState& pad = Idle();
        Team* team = FindTeam(0);
        if (!team) return;
        const int mode = team->Control().GetMode(team->GetHumanSlot());
        if (mode != lastMode_) {
            lastMode_ = mode;
            modeSteps_ = 0;
        }
        ++modeSteps_;
        const TeamHud& hud = team->Hud();
        const int state = team->GetStateId();
        bool press = false;
        switch (mode) {
        case kModeServe: press = hud.IsCharging() ? hud.PowerFraction() > 0.45f : modeSteps_ > 4; break;
        case kModeAttack: press = hud.PowerFraction() > 0.7f; break;
        case kModeReception:
        case kModeSet: press = modeSteps_ == 4; break;
        default: break;
        }
        if ((state == kTmOppSecondTouch && mode != kModeBlock) || state == kTmOppThirdTouch) press = true;
        if (press && step_ - lastPress_ >= 8) {
            pad.button[0] = 0x80;
            lastPress_ = step_;
        }
    }

    // A step with button 0 up and no touch played; the pad, for other buttons.
    ControllerState& Idle()
    {
        ControllerState& pad = g_Controllers[0];
        pad.button[0] = 0;
        ++step_;
        return pad;
    }
    int64_t Step() const { return step_; }

private:
    int64_t step_ = 0;
    int64_t lastPress_ = -100;
    int lastMode_ = kModeNone;
    int modeSteps_ = 0;
};
