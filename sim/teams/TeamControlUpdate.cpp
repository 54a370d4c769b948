// The per-step human control of one control slot: the stick moves the slot's athlete
// (and in some modes its partner), and the buttons play the touch of the slot's mode.
#include <cmath>

#include "graphics/animation/AnimationClip.h"
#include "platform/Random.h"
#include "shell/GameState.h"
#include "shell/settings/GameOptions.h"
#include "sim/athletes/Player.h"
#include "sim/ball/BallKinds.h"
#include "sim/hooks/RallyHooks.h"
#include "sim/statemachine/StateMachine.h"
#include "sim/teams/AthleteOrders.h"
#include "sim/teams/RallyBall.h"
#include "sim/teams/Team.h"
#include "sim/teams/TeamControl.h"

namespace {

constexpr uint8_t kLatchToss = 1;     // also the bump
constexpr uint8_t kLatchPass = 2;
constexpr uint8_t kLatchSet = 4;
constexpr float kPassHeight = 20.0f;

bool InTraining() { return g_GameState && g_GameState->id == kStateTraining; }

void Walk(Player* x, StickBits bits, int gait, int16_t clip = -1, const Facing* facing = nullptr)
{
    if (x)
        x->IssueStickMove(bits, gait, clip, facing);
}

int CommandClipKind(const PlayerCommand& c) { return ClipKindOf(c.GetAnimation()); }

// The formation zone of the stick in the team frame.
uint8_t StickZone(StickBits bits, int s, bool blockTable)
{
    uint8_t zone = 0;
    if (bits & (kStickPlusXAlt | kStickPlusX))
        zone |= s < 0 ? kZoneShort : kZoneLong;
    else if (bits & (kStickMinusX | kStickMinusXAlt))
        zone |= s < 0 ? kZoneLong : kZoneShort;
    const bool minusZ = bits & kStickMinusZ, plusZ = bits & kStickPlusZ;
    if (minusZ || plusZ) {
        const bool negative = blockTable ? (minusZ ? s > 0 : s < 0) : (minusZ ? s < 0 : s > 0);
        zone |= negative ? kZoneNegativeSide : kZonePositiveSide;
    }
    return zone ? zone : static_cast<uint8_t>(kZoneCentre);
}

void HitOver(Player* a, const Vec3& p, float height, float power)
{
    if (RallyBall* ball = GetRallyBall())
        ball->SetPendingHit(a, p, kRallyHitOverNet, height, power);
}

void PlayShot(Player* a, const Vec3& p, int shot, float power)
{
    if (RallyBall* ball = GetRallyBall())
        ball->SetPendingHit(a, p, kRallyHitShot, static_cast<float>(shot), power);
}

}  // namespace

void TeamControl::UpdatePlayer(int slot, float dt)
{
    if ((slot != 0 && slot != 1) || !device[slot] || !started[slot] || !team)
        return;
    Player* a = player[slot];
    if (!a)
        return;
    StickBits bits = StickDirection(slot);
    if (a->current.kind == CmdStriking && mode[slot] != kModeBlock)
        bits = 0;
    if (bits != lastStick[slot] || (mode[slot] == kModeBlock && lastStick[slot] != 0)) {
        UpdateMovement(slot, bits);
        lastStick[slot] = bits;
    }
    UpdateButtons(slot, bits, dt);
    KeepInputCopy(slot);
}

void TeamControl::UpdateMovement(int slot, StickBits& bits)
{
    Player* a = player[slot];
    Team& t = *team;
    const int sA = a->Position().x > 0.0f ? 1 : -1;
    const int state = t.GetStateId();
    switch (mode[slot]) {
    case kModeServe:
    case kModeServeWalk:
        if (!(latches[slot] & kLatchToss))
            Walk(a, bits, 4, 47);
        break;
    case kModeFree: {
        const bool serveWait = state == kTmWaitServe || t.PreviousStateId() == kTmWaitServe;
        if (bits == 0) {
            if (serveWait) {
                for (int p = t.IsServing() ? 1 : 0; p < 2; ++p)
                    OrderStop(t.PlayerByOrder(p));
            } else {
                for (int i = 0; i < 2 && t.formation.roles[i] != kNoSlot; ++i)
                    OrderStop(t.PlayerByOrder(t.formation.roles[i]));
            }
            break;
        }
        if (state == kTmWaitServe) {
            for (int p = t.IsServing() ? 1 : 0; p < 2; ++p)
                Walk(t.PlayerByOrder(p), bits, 0);
        } else if (BothHuman()) {
            Walk(a, bits, 1);
        } else {
            const uint8_t zone = StickZone(bits, sA, false);
            Vec3 q[2];
            for (int p = 0; p < 2; ++p) {
                t.formation.TargetPoint(static_cast<int8_t>(p), q[p], kPhaseDefence, zone);
                q[p].x *= static_cast<float>(sA);
                q[p].z *= static_cast<float>(sA);
            }
            Player* p0 = t.PlayerByOrder(0);
            Player* p1 = t.PlayerByOrder(1);
            if (p0 && p1 && std::fabs(q[0].z - p0->Position().z) > std::fabs(q[1].z - p0->Position().z) &&
                std::fabs(q[1].z - p1->Position().z) > std::fabs(q[0].z - p1->Position().z))
                std::swap(q[0], q[1]);
            OrderMove(p0, 1, q[0]);
            OrderMove(p1, 1, q[1]);
        }
        break;
    }
    case kModeSet:
    case kModeSetWalk: {
        if (state == kTmWaitServe)
            break;
        RallyBall* ball = GetRallyBall();
        const Vec3 v = ball ? ball->Velocity() : Vec3{};
        Facing f;
        if (v.x >= 0.001f || v.z >= 0.001f) {
            const float len = std::hypot(v.x, v.z);
            f.Set(-v.x / len, -v.z / len);
        } else if (Player* mate = t.PlayerByIndex(1 - a->index)) {
            const float dx = mate->Position().x - a->Position().x, dz = mate->Position().z - a->Position().z;
            const float len = std::hypot(dx, dz);
            if (len > 0.0f)
                f.Set(dx / len, dz / len);
        }
        Walk(a, bits, 2, -1, &f);
        break;
    }
    case kModeReception:
        if (!(latches[slot] & (kLatchToss | kLatchPass | kLatchSet)))
            Walk(a, bits, 2);
        break;
    case kModeBlock:
    case kModeBlockShuffle: {
        Player* b = t.GetActivePlayer();
        const bool busy = !b || (b->current.kind == CmdMove && b->current.gait != 3) ||
                          (b->pending.kind == CmdMove && b->pending.gait != 3) || b->current.kind == CmdStriking ||
                          t.IsBlockDecided();
        if (!busy) {
            const StickBits zb = bits & (kStickMinusZ | kStickPlusZ);
            if (bits != 0 && !AtSideLimit(slot, zb)) {
                const float side = zb == kStickPlusZ ? -1.0f : 1.0f;
                if (!(b->current.kind == CmdMove && side * b->current.target.z >= 0.0f))
                    Walk(b, zb, 3, 31);
            } else {
                OrderStop(b);
            }
            if (InMatch() && !t.IsBlockDecided()) {
                const bool away = (b->Position().x > 0.0f && (bits & (kStickPlusXAlt | kStickPlusX))) ||
                                  (b->Position().x < 0.0f && (bits & (kStickMinusX | kStickMinusXAlt)));
                if (away) {
                    if (!BothHuman())
                        StartAction(slot, kModeFree, b);
                    else
                        StartAction(b->index, kModeReception, b);
                    bits = 0;
                    t.formation.AssignRoles(false, kNoSlot);
                    return;
                }
            }
        }
        if (!BothHuman() && bits != lastStick[slot]) {
            if (t.IsBlockDecided()) {
                Walk(t.PlayerByIndex(1 - a->index), bits, 2);
            } else if (bits == 0) {
                for (int i = 0; i < 2 && t.formation.rolePair[i] != kNoSlot; ++i)
                    OrderStop(t.PlayerByOrder(t.formation.rolePair[i]));
                Player* q = t.PlayerByOrder(t.formation.rolePair[0]);
                if (b && q && q != b && std::fabs(q->Position().z - b->Position().z) < 10.0f) {
                    Vec3 p = q->Position();
                    p.z = b->Position().z > 0.0f ? b->Position().z - 10.0f : b->Position().z + 10.0f;
                    OrderMove(q, 1, p);
                }
            } else {
                const int s = t.GetSideSign();
                const uint8_t zone = StickZone(bits, s, true);
                if (t.PreviousStateId() == kTmWaitServe && !b) {
                    for (int p = 0; p < 2; ++p) {
                        Player* x = t.PlayerByOrder(p);
                        if (!x)
                            continue;
                        Vec3 q;
                        t.formation.TargetPoint(static_cast<int8_t>(p), q, kPhaseCover, zone);
                        q.x *= static_cast<float>(s);
                        q.z *= static_cast<float>(s);
                        OrderMove(x, 0, q);
                    }
                } else {
                    for (int i = 0; i < 2 && t.formation.roles[i] != kNoSlot; ++i) {
                        Vec3 q;
                        t.formation.TargetPoint(static_cast<int8_t>(i), q, kPhaseDefence, zone);
                        q.x *= static_cast<float>(s);
                        q.z *= static_cast<float>(s);
                        OrderMove(t.PlayerByOrder(t.formation.roles[i]), 1, q);
                    }
                }
            }
        }
        break;
    }
    default: break;
    }
}

void TeamControl::UpdateButtons(int slot, StickBits bits, float dt)
{
    Player* a = player[slot];
    Team& t = *team;
    const int state = t.GetStateId();
    const int oA = a->Position().x > 0.0f ? -1 : 1;
    const int sA = -oA;
    RallyHooks& hooks = GetRallyHooks();
    auto mood = [&](int event) { t.AdjustMood(a->index, static_cast<PlayerEvent>(event), 1); };
    auto done = [&]() { ClearStarted(slot); };
    auto canReach = [&]() { return a->pending.canReach == 1; };
    auto receptionShot = [&]() { return CommandClipKind(a->pending) == 4 ? kShotSet : kShotBump; };

    switch (mode[slot]) {
    case kModeServe: {
        if (state != kTmWaitServe && state != kTmServeTraining)
            return;
        if (!(latches[slot] & kLatchToss) && !hud.IsCharging()) {
            int16_t clip = -1;
            if (ButtonPressed(slot, 0, &bits))
                clip = (NextRandom() & 1) ? 28 : 27;
            else if (ButtonPressed(slot, 1, &bits))
                clip = 26;
            else if (ButtonPressed(slot, 2, &bits))
                clip = 29;
            if (clip < 0)
                return;
            if (InMatch())
                hooks.ReplayReset();
            hud.StartPowerCharge(2.5f);
            latches[slot] |= kLatchToss;
            OrderAnimate(a, clip);
            Vec3 middle;
            middle.Set(-40.0f * static_cast<float>(t.GetSideSign()), 0.0f, 0.0f);
            HitOver(a, middle, 16.0f, 0.75f);
            return;
        }
        const AnimationClip* clip = a->animator.current.clip;
        const int pending = a->current.GetAnimation() ? a->current.GetAnimation()->slot : (clip ? clip->slot : -1);
        int button = -1;
        if (pending == 27 || pending == 28)
            button = 0;
        else if (pending == 26)
            button = 1;
        else if (pending == 29)
            button = 2;
        if (button < 0 || !ButtonPressed(slot, button, &bits))
            return;
        const float p = hud.TakePower(1);
        float h = p >= 100.0f - a->EffectiveSkill(1) ? 21.6f + 10.0f * (1.0f - p / 100.0f) : 18.5f;
        Vec3 aim;
        AimPointFromStick(aim, false, bits, oA, kAimRowsLong);
        a->ApplyAimError(pending == 26 ? 3 : 2, aim, 5);
        if (p >= 95.0f && a->SkillRoll(1, false))
            h = 22.5f;
        mood(kPlayerEventServe);
        HitOver(a, aim, h, a->TimingValue(p));
        if (InMatch())
            for (int i = 0; i < 2; ++i)
                if (Team* any = FindTeam(i))
                    any->Hud().HideGauges();
        done();
        return;
    }
    case kModeReception: {
        StickBits b0 = bits, b1 = bits, b2 = bits;
        const int p0 = ButtonPressed(slot, 0, &b0);
        const int p1 = ButtonPressed(slot, 1, &b1);
        const int p2 = ButtonPressed(slot, 2, &b2);
        if (buttonHold > 0.0f) {
            buttonHold -= dt;
            return;
        }
        if (BothHuman()) {
            if ((state == kTmOwnFirstTouch && t.GetReceiver()) ||
                ((state == kTmOwnSecondTouch || state == kTmOwnThirdTouch) && t.GetAttacker()) ||
                state == kTmOppFirstTouch || state == kTmOppSecondTouch || state == kTmOppThirdTouch ||
                state == kTmWaitServe)
                return;
        }
        buttonHold = 0.0f;
        Vec3 aim;
        if (state == kTmOwnThirdTouch && (p0 || p1 || p2)) {
            RallyBall* ball = GetRallyBall();
            const StickBits used = p0 ? b0 : p1 ? b1 : b2;
            if (ball) {
                const Vec3 l = ball->LandingPoint();
                if (std::hypot(l.x - a->Position().x, l.z - a->Position().z) > 30.0f) {
                    OrderMove(a, 1, a->Position(), 119);
                    return;
                }
            }
            AimPointFromStick(aim, true, used, oA, kAimRowsLong);
            a->ApplyAimError(7, aim, 5);
            OrderReceive(a, aim);
            PlayShot(a, aim, kShotAttackDink, 0.0f);
            mood(kPlayerEventBump);
            done();
            return;
        }
        if (p0) {
            latches[slot] |= kLatchToss;
            AimPointFromStick(aim, true, b0, sA, kAimRowsShort);
            aim.y = kPassHeight;
            a->ApplyAimError(7, aim, 3);
            OrderReceive(a, aim);
            if (canReach()) {
                PlayShot(a, aim, receptionShot(), 0.0f);
                mood(kPlayerEventBump);
                if (BothHuman() && state == kTmOwnFirstTouch)
                    t.formation.firstTouchSlot = a->index;
                done();
            }
        } else if (p1) {
            AimPointFromStick(aim, true, b1, oA, kAimRowsLong);
            a->ApplyAimError(7, aim, 5);
            if (InMatch())
                t.OpponentIntercept(aim);
            OrderReceive(a, aim);
            if (canReach()) {
                latches[slot] |= kLatchPass;
                PlayShot(a, aim, kShotBump, 0.0f);
                mood(kPlayerEventBump);
                done();
                if (BothHuman() && state == kTmOwnFirstTouch)
                    t.formation.firstTouchSlot = a->index;
            }
        } else if (p2) {
            if (BothHuman()) {
                t.formation.firstTouchSlot = a->index;
                t.secondTouchSlot = static_cast<int8_t>(1 - a->index);
            }
            t.CheckAttackZone(b2, InMatch() && g_GameOptions.autoSet && b2 == 0);
            if (Player* x = t.GetAttacker()) {
                OrderStroke(x, 0, a);
                aim = x->pending.contactPoint;
                t.ClearAttackLane();
            } else {
                AimPointFromStick(aim, true, b2, sA, kAimRowsShort);
                aim.y = kPassHeight;
                a->ApplyAimError(7, aim, 3);
            }
            mood(kPlayerEventAssist);
            OrderReceive(a, aim);
            if (canReach()) {
                latches[slot] |= kLatchSet;
                PlayShot(a, aim, receptionShot(), -1.0f);
                done();
            } else if (BothHuman()) {
                t.secondTouchSlot = kNoSlot;
                t.formation.firstTouchSlot = kNoSlot;
            }
        }
        return;
    }
    case kModeSet: {
        if ((state != kTmOwnSecondTouch && state != kTmSetTraining) || !t.Machine().IsSettled())
            return;
        if (buttonHold > 0.0f) {
            buttonHold -= dt;
            return;
        }
        buttonHold = 0.0f;
        StickBits b0 = bits, b1 = bits, b2 = bits;
        const int p0 = ButtonPressed(slot, 0, &b0);
        const int p1 = ButtonPressed(slot, 1, &b1);
        const int p2 = ButtonPressed(slot, 2, &b2);
        RallyBall* ball = GetRallyBall();
        Vec3 aim;
        if (p0 || p2) {
            const StickBits used = p0 ? b0 : b2;
            if (t.CheckAttackZone(used, InMatch() && g_GameOptions.autoSet && used == 0) && t.GetAttacker()) {
                t.ClearAttackLane();
                if (BothHuman())
                    ClearStarted(1 - slot);
                Player* x = t.GetAttacker();
                const Vec3& xp = x->Position();
                const float dist = std::sqrt((xp.x - a->Position().x) * (xp.x - a->Position().x) +
                                             (xp.y - a->Position().y) * (xp.y - a->Position().y) +
                                             (xp.z - a->Position().z) * (xp.z - a->Position().z));
                const bool diving = a->animator.current.clip && x->animator.current.clip &&
                                    x->animator.current.clip->kind == 5;
                t.quickSet = dist < 30.0f && !diving ? 1 : 0;
                OrderStroke(x, t.quickSet ? 2 : 0, a);
                aim = x->pending.contactPoint;
                OrderReceive(a, aim, &t.quickSet, x);
                if (!canReach()) {
                    x->pending.Reset(CmdNone);
                    t.quickSet = 0;
                }
            } else {
                AimPointFromStick(aim, true, used, sA, kAimRowsShort);
                a->ApplyAimError(5, aim, 5);
                t.quickSet = 0;
                OrderReceive(a, aim);
            }
            if (ball) {
                if (!t.quickSet)
                    ball->SetPendingHit(a, aim, kRallyHitShot, static_cast<float>(receptionShot()), -1.0f);
                else
                    ball->SetPendingHit(a, aim, kRallyHitToPoint, a->pending.flightTime, 0.0f);
            }
            hud.ClearBallTarget();
            mood(kPlayerEventAssist);
            done();
        } else if (p1) {
            AimPointFromStick(aim, true, b1, oA, kAimRowsLong);
            OrderReceive(a, aim);
            if (canReach()) {
                const int kind = CommandClipKind(a->pending);
                const int event = kind == 4 ? kPlayerEventAssist : kPlayerEventBump;
                a->ApplyAimError(kind == 4 ? 5 : 7, aim, 5);
                if (InMatch())
                    t.OpponentIntercept(aim);
                PlayShot(a, aim, kShotAttackDink, -1.0f);
                mood(event);
            }
            done();
        }
        return;
    }
    case kModeAttack: {
        if (!hud.IsCharging())
            return;
        StickBits b0 = bits, b1 = bits, b2 = bits;
        const int p0 = ButtonPressed(slot, 0, &b0);
        const int p1 = ButtonPressed(slot, 1, &b1);
        const int p2 = ButtonPressed(slot, 2, &b2);
        const bool automatic = InMatch() && !p0 && !p1 && !p2 && (g_GameOptions.autoAtk == 1 || t.quickSet) &&
                               hud.PowerFraction() > 0.95f;
        Vec3 aim;
        RallyBall* ball = GetRallyBall();
        if (automatic || p0 || p2) {
            const StickBits used = p0 ? b0 : p2 ? b2 : bits;
            const float p = hud.TakePower(1);
            float power = automatic ? 0.0f : a->TimingValue(p);
            const Team* other = t.GetOpponent();
            if (!automatic && power < 0.6f && (InTraining() || !other || !other->GetActivePlayer()))
                power = 0.6f;
            AimPointFromStick(aim, true, used, oA, kAimRowsLong);
            a->ApplyAimError(0, aim, 5);
            t.attackPlanned = 0;
            PlayShot(a, aim, kShotAttack, power);
            mood(a->current.chained ? kPlayerEventFixed : kPlayerEventHit);
            done();
            if (ball)
                ball->TakeTouchSlot(*a, false);
        } else if (p1) {
            const float power = a->TimingValue(hud.TakePower(1));
            AimPointFromStick(aim, true, b1, oA, kAimRowsLong);
            a->ApplyAimError(1, aim, 5);
            t.attackPlanned = 1;
            PlayShot(a, aim, kShotDink, power);
            mood(kPlayerEventLob);
            hud.ClearBallTarget();
            done();
            if (ball)
                ball->TakeTouchSlot(*a, false);
        }
        return;
    }
    case kModeBlock: {
        Player* b = t.GetActivePlayer();
        if (!b || !ButtonPressed(slot, 0, &bits))
            return;
        if ((state != kTmOppSecondTouch && state != kTmOppThirdTouch && state != kTmWallTraining) ||
            !t.Machine().IsSettled() || t.IsBlockDecided() || std::fabs(b->Position().x) >= 10.0f)
            return;
        blockSteer = bits;
        const Team* other = t.GetOpponent();
        Player* target = other ? other->GetAttacker() : nullptr;
        if (!target && state == kTmOppSecondTouch && other)
            target = other->GetSetter();
        OrderBlock(b, target);
        t.AdjustMood(b->index, kPlayerEventBlock, 1);
        t.SetBlockDecided(1);
        lastStick[slot] = 0;
        return;
    }
    default: return;
    }
}
