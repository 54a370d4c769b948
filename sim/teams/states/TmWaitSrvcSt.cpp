/*
 * Carries a team from the whistle to the first touch after the serve. Enter hands the athletes to
 * human controls or, for a computer server, draws a delay and a serve clip, which CpuServe uses
 * later. Execute updates the human slots or runs that delay down until CpuServe sets the pending
 * hit and starts the animation. OnTeamMessage reads the same ball message differently for the
 * serving and the receiving team.
 */
#include "sim/teams/states/TmWaitSrvcSt.h"

#include <algorithm>
#include <cmath>

#include "platform/Random.h"
#include "shell/settings/GameOptions.h"
#include "sim/athletes/Player.h"
#include "sim/hooks/RallyHooks.h"
#include "sim/teams/AthleteOrders.h"
#include "sim/teams/RallyBall.h"
#include "sim/athletes/ShotTarget.h"
#include "sim/athletes/SkillGaussian.h"
#include "sim/teams/Team.h"
#include "sim/teams/TeamAiTuning.h"

namespace {

constexpr int kJumpServeSkill = 80;  // the attack a computer server needs for the jump serve
constexpr float kJumpServeX = 120.0f;
constexpr float kNetHeight = 21.0f;

}  // namespace

void TmWaitSrvcSt::Enter()
{
    GetRallyHooks().SetServeFlag();
    team->antennaFlag = 0;
    Player* server = team->PlayerByOrder(0);
    team->SetServeOrder(0, server);
    TeamControl& control = team->Control();
    if (!AllCpu())
        control.Reset();
    if (team->IsServing()) {
        // The delay is 0.01, 1.01, 2.01 or 3.01. The small extra keeps it off zero, because
        // CpuServe takes zero to mean that no serve is due.
        serveDelay = static_cast<float>(NextRandom() & 3) + 0.01f;
        if (!AllCpu()) {
            // With two humans the athlete's index decides the controls: a server with index 0 uses
            // the human slot, any other the partner slot.
            if (!TwoHumans()) {
                control.StartAction(team->GetHumanSlot(), kModeServe, server);
            } else if (server && server->index == 0) {
                control.StartAction(team->GetHumanSlot(), kModeServe, server);
                control.StartAction(team->GetPartnerSlot(), kModeFree, team->PlayerByOrder(1));
            } else {
                control.StartAction(team->GetHumanSlot(), kModeFree, team->PlayerByOrder(1));
                control.StartAction(team->GetPartnerSlot(), kModeServe, server);
            }
        } else if (server) {
            if (server->EffectiveSkill(kStatAttack) < kJumpServeSkill) {
                serveClip = NextRandom() % 2 == 0 ? kSlotStandingServe : kSlotTopspinServe;
            } else {
                serveClip = kSlotJumpServe;
                const float s = static_cast<float>(team->GetSideSign());
                Vec3 spot;
                // The z offset runs in steps of 3.5 from -35 to 31.5, so the jump server does not
                // start from the same place each time.
                spot.Set(s * kJumpServeX, server->Position().y,
                         s * (static_cast<float>(NextRandom() % 20) * 3.5f - 35.0f));
                OrderMove(server, kGaitServeWalk, spot, kSlotServeWait);
            }
        }
    } else {
        serveDelay = 0.0f;
        if (!AllCpu()) {
            if (!TwoHumans()) {
                control.StartAction(team->GetHumanSlot(), kModeFree, team->PlayerByOrder(0));
            } else {
                for (int position = 0; position < 2; ++position) {
                    Player* p = team->PlayerByOrder(position);
                    if (p)
                        control.StartAction(p->index == 0 ? team->GetHumanSlot() : team->GetPartnerSlot(),
                                            kModeReception, p);
                }
            }
        }
    }
    team->intercepting = 0;
}

void TmWaitSrvcSt::Execute(float dt)
{
    if (!AllCpu()) {
        team->Control().UpdatePlayer(team->GetHumanSlot(), dt);
        team->Control().UpdatePlayer(team->GetPartnerSlot(), dt);
        return;
    }
    CpuServe(dt);
}

void TmWaitSrvcSt::CpuServe(float dt)
{
    if (!team->IsServing())
        return;
    if (GetRallyHooks().CanResumePlay() && serveDelay != 0.0f)
        serveDelay -= dt;
    Player* server = team->PlayerByOrder(0);
    RallyBall* ball = Ball();
    // A serve needs a delay run below zero and a server with no order left, so a jump server
    // finishes his walk first.
    if (!(serveDelay < 0.0f) || !server || !ball || server->current.kind != CmdNone)
        return;
    GetRallyHooks().ReplayReset();
    const int attack = server->EffectiveSkill(kStatAttack);
    const float power = std::fabs(SkillGaussian(attack)) * 100.0f;
    Vec3 target;
    float passHeight = 0.0f;
    // The skill roll decides between a real serve and a fault; both branches must fill target and
    // passHeight for the hit below.
    if (server->SkillRoll(kStatAttack, false)) {
        ChooseShotTarget(*server, serveClip == kSlotJumpServe ? kAimJumpServe : kAimServe, power, target);
        // Stronger servers cross the net flatter: the ball arrives sooner, and now and
        // then clips the tape.
        const int level = std::min<int>(g_GameOptions.difficult, 4);
        // The level is capped at 4 before it narrows the random margin. The lowest result, 21.5,
        // is half a unit above kNetHeight.
        const int margin = kServeNetMarginRange - kServeNetMarginPerLevel * level;
        passHeight = static_cast<float>(NextRandom() % margin) + 21.5f;
    } else {
        // A deliberate fault: a straight line that meets the net below its tape.
        const float s = static_cast<float>(team->GetSideSign());
        target.Set(-s * static_cast<float>(NextRandom() % 50 + 30), 0.0f, -s * static_cast<float>(NextRandom() & 32));
        const Vec3 from = ball->Position();
        // Height at x = 0 of the straight line from the ball down to the target. From x 120,
        // height 24, to x -40 it is 24 * -40 / -160 = 6.
        const float atNet = (target.x != from.x) ? from.y * target.x / (target.x - from.x) : 0.0f;
        // With 6 at the net the range is 5, so passHeight falls between 16 and 20. The floor of 1
        // keeps the modulo from dividing by zero when the line is already high.
        const int range = std::max(1, static_cast<int>(kNetHeight - atNet - 10.0f));
        passHeight = std::min(atNet + 10.0f + static_cast<float>(NextRandom() % range), kNetHeight - 1.0f);
    }
    const float timing = server->TimingValue(power);
    ball->SetPendingHit(server, target, kRallyHitOverNet, passHeight, timing);
    OrderAnimate(server, serveClip);
    // Zero stops the countdown and fails the test above, so one Enter gives one serve.
    serveDelay = 0.0f;
    team->Hud().HideGauges();
    if (Team* other = team->GetOpponent())
        other->Hud().HideGauges();
}

int TmWaitSrvcSt::OnTeamMessage(int message)
{
    const bool serving = team->IsServing();
    switch (message) {
    case kMsgBallOwnHalf: return serving ? kTmOwnPoint : kTmOwnFirstTouch;
    case kMsgBallOppHalf:
        // The receiving team has not touched the ball yet, so a ball in the other half ends the
        // rally instead of starting a touch count.
        if (!serving)
            return kTmOppPoint;
        Roles();
        if (!TwoHumans())
            Spots();
        return kTmOppFirstTouch;
    case kMsgFault: return serving ? kTmOwnPoint : kTmOppPoint;
    default: return id;
    }
}
