/*
 * Runs a team through its third touch. Enter settles who plays the ball, either the attacker or,
 * when there is none in time, the receiver held in plainReceptionSlot, and starts human controls
 * or computer orders to match. Execute then updates the human slots or calls ExecuteCpu, which
 * reads that same slot to wait for contact and return the ball. OnTeamMessage picks the next state
 * from where the ball went, and Exit takes down the landing marker.
 */
#include "sim/teams/states/TmOwnTrdTchSt.h"

#include <cmath>

#include "graphics/animation/AnimationBank.h"
#include "graphics/animation/MoveAnimChoice.h"
#include "platform/Random.h"
#include "sim/athletes/Player.h"
#include "sim/hooks/RallyHooks.h"
#include "sim/teams/AthleteOrders.h"
#include "sim/teams/RallyBall.h"
#include "sim/teams/Team.h"
#include "sim/teams/states/RallyHelpers.h"
#include "sim/tuning/LevelConfig.h"

void TmOwnTrdTchSt::Enter()
{
    team->antennaFlag = 0;
    team->thirdTouchCleared = 0;
    GetRallyHooks().SetCrowdMood(NextRandom() % 3 != 0 ? 1 : 0);
    RallyBall* ball = Ball();
    Player* attacker = team->GetAttacker();
    // Only an all-computer team whose attacker is still on a move order is tested for lateness;
    // with a human in the team the attacker always stays.
    if (AllCpu() && attacker && attacker->current.kind == CmdMove && ball && team->animations) {
        MoveAnimChoice choice;
        team->animations->FindMoveAnimation(1, attacker->animator, ball->LandingPoint(), choice);
        if (choice.animation >= 0) {
            float t = 0.0f;
            ball->Predict(1, ball->LandingPoint().y, nullptr, &t);
            const AnimationClip* clip = attacker->pending.GetAnimation();
            t += clip ? clip->EventTime() : 0.0f;
            // The time needed grows with the distance still to cover: at distance 35 it is 0.3 +
            // 0.7 = 1.0, so a smaller t gives up the attack.
            if (t < 0.3f + choice.distance / 50.0f) {
                // Too late for the attack: a plain reception instead.
                team->plainReceptionSlot = attacker->index;
                team->formation.thirdTouchSlot = kNoSlot;
                // Clearing the local pointer as well sends the rest of Enter into the reception
                // branch below.
                attacker->current.Reset(CmdNone);
                attacker = nullptr;
                GetRallyHooks().NoteLateStroke();
            }
        }
    }
    TeamControl& control = team->Control();
    if (!attacker) {
        // A slot already chosen, as in the late case above, is kept; otherwise the player of the
        // first touch takes the ball.
        if (team->plainReceptionSlot == kNoSlot)
            team->plainReceptionSlot = team->formation.firstTouchSlot;
        Player* receiver = team->PlayerByIndex(team->plainReceptionSlot);
        if (!receiver)
            return;
        if (!AllCpu()) {
            control.StartAction(SlotFor(*team, receiver), kModeReception, receiver);
            if (TwoHumans()) {
                Player* partner = team->PlayerByIndex(1 - receiver->index);
                control.StartAction(SlotFor(*team, partner), kModeReception, partner);
            }
            if (ball) {
                // The landing time is stretched by the ball scale: 1.5 at scale 1.4 gives a
                // duration of 2.1 and a first marker value of 0.42.
                const float scale = team->level ? team->level->GetBallScale() : 1.0f;
                const float duration = ball->LandingTime() * scale;
                team->Hud().SetBallTarget(ball->LandingPoint());
                team->Hud().StartTimedMarker(0.2f * duration, duration);
            }
        } else {
            OrderChase(receiver);
        }
        return;
    }
    const float s = static_cast<float>(team->GetSideSign());
    if (!TwoHumans()) {
        Player* setter = team->GetSetter();
        // Multiplying x by the side sign lets one comparison serve both halves. A setter nearer
        // the net and less than 5 away in z stands in the attacker's path, so he runs 7.5 further
        // out on his own side.
        if (setter && setter != attacker && setter->Position().x * s < attacker->Position().x * s &&
            std::fabs(setter->Position().z - attacker->Position().z) < 5.0f) {
            Vec3 aside = setter->Position();
            aside.z += setter->Position().z > attacker->Position().z ? 7.5f : -7.5f;
            OrderMove(setter, kGaitRun, aside);
        }
    }
    HandOverAttack(attacker);
}

void TmOwnTrdTchSt::Execute(float dt)
{
    if (!AllCpu()) {
        team->Control().UpdatePlayer(team->GetHumanSlot(), dt);
        team->Control().UpdatePlayer(team->GetPartnerSlot(), dt);
        HumanAttackBlockCheck(*team);
        return;
    }
    ExecuteCpu();
}

void TmOwnTrdTchSt::ExecuteCpu()
{
    RallyBall* ball = Ball();
    if (!ball)
        return;
    if (team->GetAttacker()) {
        team->CpuDecide();
        return;
    }
    Player* receiver = team->PlayerByIndex(team->plainReceptionSlot);
    // The pending-hit test keeps later updates from setting the stroke again while the first one
    // is still waiting.
    if (!receiver || !ball->IsReachedBy(*receiver) || ball->GetPendingHitKind() != kRallyHitNone)
        return;
    const float s = static_cast<float>(team->GetSideSign());
    Vec3 target;
    PickRandomZone(&target, 5, 0);
    // Both axes take the opposite of the side sign, so the picked zone is turned half round for
    // one team and left alone for the other.
    target.x *= -s;
    target.z *= -s;
    AthleteMood(*team, receiver, kPlayerEventBump);
    receiver->ApplyAimError(kAimPass, target, kAimRowsLong);
    ball->SetPendingHit(receiver, target, kRallyHitShot, 3.0f, -1.0f);
}

void TmOwnTrdTchSt::Exit()
{
    if (!AllCpu())
        team->Hud().ClearBallTarget();
}

int TmOwnTrdTchSt::OnTeamMessage(int message)
{
    switch (message) {
    case kMsgBallOwnHalf: {
        RallyBall* ball = Ball();
        // A touch by the other team (a block) starts this team's count again.
        if (ball && ball->LastToucher() && !Own())
            return kTmOwnFirstTouch;
        Mood(kPlayerEventBallOut, 1);
        return kTmOwnPoint;  // a fourth touch
    }
    case kMsgBallOppHalf:
        Roles();
        if (!TwoHumans()) {
            const Team* other = team->GetOpponent();
            if (other && other->planResult == 8)
                Spots();
        }
        return kTmOppFirstTouch;
    case kMsgOutOwnSide:
    case kMsgInOwnCourt:
    case kMsgOutOppSide:
        Mood(kPlayerEventBallOut, 1);
        return kTmOwnPoint;
    // Returning the current id means no change of state.
    case kMsgTapeIntoOwn: return id;
    default: return UsualNextState(message);
    }
}
