#include "sim/referee/states/RfNetPlayState.h"

#include "sim/hooks/RallyHooks.h"
#include "sim/referee/Referee.h"
#include "sim/teams/RallyBall.h"

RfNetPlayState::RfNetPlayState(Referee* owner) : RefereeState(kRfNetPlay, owner) {}

// The client's mirror of the host's referee; what the host reports reaches it
// through the network layer, which is not part of the simulation.
void RfNetPlayState::Enter()
{
    phase = 0;
    referee->ChooseFirstServer();
}

BaseState* RfNetPlayState::OnMessage(int32_t message, const uint8_t*)
{
    if (message == kRefTouchLeftHalf || message == kRefTouchRightHalf) {
        phase = 0;
        referee->timer = -1000.0f;
    } else if (message == kRefLanded || message == kRefFault) {
        phase = 0;
        referee->timer = -1000.0f;
        if (RallyBall* ball = GetRallyBall())
            ball->ForgetLastToucher();
    }
    return this;
}
