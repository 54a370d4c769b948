// The per-step human control of one control slot: the stick moves the slot's athlete
// (and in some modes its partner), and the buttons play the touch of the slot's mode.
#include <cmath>

#include "graphics/animation/AnimationClip.h"
#include "platform/Random.h"
#include "shell/GameState.h"
#include "shell/settings/GameOptions.h"
#include "sim/athletes/Player.h"
#include "sim/athletes/PlayerGeometry.h"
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
constexpr float kServeMeterPeriod = 2.5f;  // seconds from empty through full to empty
constexpr float kQuickSetReach = 30.0f;    // an attacker closer to the setter gets a quick set
constexpr float kBlockReach = 10.0f;       // a block jump only this close to the net

bool InTraining() { return g_GameState && g_GameState->id == kStateTraining; }

void Walk(Player* athlete, StickBits bits, int gait, int16_t clip = kNoClip, const Facing* facing = nullptr)
{
    if (athlete) athlete->IssueStickMove(bits, gait, clip, facing);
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

void HitOver(Player* athlete, const Vec3& aim, float height, float power)
{
    if (RallyBall* ball = GetRallyBall()) ball->SetPendingHit(athlete, aim, kRallyHitOverNet, height, power);
}

void PlayShot(Player* athlete, const Vec3& aim, int shot, float power)
{
    if (RallyBall* ball = GetRallyBall())
        ball->SetPendingHit(athlete, aim, kRallyHitShot, static_cast<float>(shot), power);
}

// The three buttons of one step: each press and the stick bits while it is down.
struct ButtonPresses {
    StickBits bits[3];
    int pressed[3];
    bool Any() const { return pressed[0] || pressed[1] || pressed[2]; }
};

// The toss clip of a serve button: 0 a standing serve, 1 the jump serve, 2 the third.
int16_t ServeClipOfButton(int button)
{
    if (button == 0) return (NextRandom() & 1) ? kSlotTopspinServe : kSlotStandingServe;
    return button == 1 ? kSlotJumpServe : kSlotUnderhandServe;
}

// The button that strikes a serve begun with the clip, -1 for another clip.
int ServeButtonOfClip(int clip)
{
    if (clip == kSlotStandingServe || clip == kSlotTopspinServe) return 0;
    if (clip == kSlotJumpServe) return 1;
    return clip == kSlotUnderhandServe ? 2 : -1;
}

ButtonPresses ReadButtons(const TeamControl& control, int slot, StickBits bits)
{
    ButtonPresses presses{{bits, bits, bits}, {}};
    for (int button = 0; button < 3; ++button)
        presses.pressed[button] = control.ButtonPressed(slot, button, &presses.bits[button]);
    return presses;
}

// The stick bits of the first pressed button of 0, 1 and 2.
StickBits FirstPressedBits(const ButtonPresses& presses)
{
    return presses.pressed[0] ? presses.bits[0] : presses.pressed[1] ? presses.bits[1] : presses.bits[2];
}

void Mood(Team& team, const Player* athlete, int event)
{
    team.AdjustMood(athlete->index, static_cast<PlayerEvent>(event), 1);
}

// The shot of a reception toward a teammate: a set for an overhead clip, else a bump.
int ReceptionShot(const Player* athlete)
{
    return CommandClipKind(athlete->pending) == kClipKindSet ? kShotSet : kShotBump;
}

// Side signs of an athlete's own half and of the opponents'.
int OwnSide(const Player* athlete) { return athlete->Position().x > 0.0f ? 1 : -1; }
int TowardOpponents(const Player* athlete) { return -OwnSide(athlete); }

bool StickPointsAwayFromNet(const Player* blocker, StickBits bits)
{
    return (blocker->Position().x > 0.0f && (bits & (kStickPlusXAlt | kStickPlusX))) ||
           (blocker->Position().x < 0.0f && (bits & (kStickMinusX | kStickMinusXAlt)));
}

// A formation point of the phase for the stick's zone, in world coordinates.
Vec3 ZonePoint(Team& team, int order, int phase, uint8_t zone, int sideSign)
{
    Vec3 point;
    team.formation.TargetPoint(static_cast<int8_t>(order), point, phase, zone);
    point.x *= static_cast<float>(sideSign);
    point.z *= static_cast<float>(sideSign);
    return point;
}

}  // namespace

void TeamControl::UpdatePlayer(int slot, float dt)
{
    if ((slot != 0 && slot != 1) || !device[slot] || !started[slot] || !team)
        return;
    Player* athlete = player[slot];
    if (!athlete) return;
    StickBits bits = StickDirection(slot);
    if (athlete->current.kind == CmdStriking && mode[slot] != kModeBlock) bits = 0;
    if (bits != lastStick[slot] || (mode[slot] == kModeBlock && lastStick[slot] != 0)) {
        UpdateMovement(slot, bits);
        lastStick[slot] = bits;
    }
    UpdateButtons(slot, bits, dt);
    KeepInputCopy(slot);
}

// ---------------------------------------------------------------------------------------
// Movement

void TeamControl::UpdateMovement(int slot, StickBits& bits)
{
    switch (mode[slot]) {
    case kModeServe:
    case kModeServeWalk:
        if (!(latches[slot] & kLatchToss)) Walk(player[slot], bits, kGaitServeWalk, kSlotServeWait);
        break;
    case kModeFree: MoveFreely(slot, bits); break;
    case kModeSet:
    case kModeSetWalk: MoveSetter(slot, bits); break;
    case kModeReception:
        if (!(latches[slot] & (kLatchToss | kLatchPass | kLatchSet))) Walk(player[slot], bits, kGaitRunShuffle);
        break;
    case kModeBlock:
    case kModeBlockShuffle: MoveBlockers(slot, bits); break;
    default: break;
    }
}

void TeamControl::MoveFreely(int slot, StickBits bits)
{
    Player* athlete = player[slot];
    Team& own = *team;
    const int state = own.GetStateId();
    const bool serveWait = state == kTmWaitServe || own.PreviousStateId() == kTmWaitServe;
    const int firstMover = own.IsServing() ? 1 : 0;  // the server walks by its own mode
    if (bits == 0) {
        if (serveWait) {
            for (int order = firstMover; order < 2; ++order) OrderStop(own.PlayerByOrder(order));
        } else {
            for (int i = 0; i < 2 && own.formation.roles[i] != kNoSlot; ++i)
                OrderStop(own.PlayerByOrder(own.formation.roles[i]));
        }
        return;
    }
    if (state == kTmWaitServe) {
        for (int order = firstMover; order < 2; ++order) Walk(own.PlayerByOrder(order), bits, kGaitWalk);
    } else if (BothHuman()) {
        Walk(athlete, bits, kGaitRun);
    } else {
        MoveBothToZone(athlete, bits);
    }
}

// One human drives both athletes: each runs to its defence point of the stick's zone,
// the two points swapped when that saves both athletes a crossing.
void TeamControl::MoveBothToZone(const Player* athlete, StickBits bits)
{
    Team& own = *team;
    const int ownSide = athlete->Position().x > 0.0f ? 1 : -1;
    const uint8_t zone = StickZone(bits, ownSide, false);
    Vec3 spot[2];
    for (int order = 0; order < 2; ++order) spot[order] = ZonePoint(own, order, kPhaseDefence, zone, ownSide);
    Player* first = own.PlayerByOrder(0);
    Player* second = own.PlayerByOrder(1);
    if (first && second && std::fabs(spot[0].z - first->Position().z) > std::fabs(spot[1].z - first->Position().z) &&
        std::fabs(spot[1].z - second->Position().z) > std::fabs(spot[0].z - second->Position().z))
        std::swap(spot[0], spot[1]);
    OrderMove(first, kGaitRun, spot[0]);
    OrderMove(second, kGaitRun, spot[1]);
}

// The setter walks facing against the ball's travel, or toward its partner when the
// ball hardly moves.
void TeamControl::MoveSetter(int slot, StickBits bits)
{
    Player* athlete = player[slot];
    Team& own = *team;
    if (own.GetStateId() == kTmWaitServe) return;
    RallyBall* ball = GetRallyBall();
    const Vec3 velocity = ball ? ball->Velocity() : Vec3{};
    Facing facing;
    if (velocity.x >= 0.001f || velocity.z >= 0.001f) {
        const float speed = std::hypot(velocity.x, velocity.z);
        facing.Set(-velocity.x / speed, -velocity.z / speed);
    } else if (Player* mate = own.PlayerByIndex(1 - athlete->index)) {
        const float dx = mate->Position().x - athlete->Position().x;
        const float dz = mate->Position().z - athlete->Position().z;
        const float distance = std::hypot(dx, dz);
        if (distance > 0.0f) facing.Set(dx / distance, dz / distance);
    }
    Walk(athlete, bits, kGaitRunShuffle, kNoClip, &facing);
}

void TeamControl::MoveBlockers(int slot, StickBits& bits)
{
    Team& own = *team;
    Player* blocker = own.GetActivePlayer();
    const bool busy = !blocker || (blocker->current.kind == CmdMove && blocker->current.gait != kGaitBlockShuffle) ||
                      (blocker->pending.kind == CmdMove && blocker->pending.gait != kGaitBlockShuffle) ||
                      blocker->current.kind == CmdStriking || own.IsBlockDecided();
    if (!busy) {
        ShuffleBlocker(slot, blocker, bits);
        if (InMatch() && !own.IsBlockDecided() && StickPointsAwayFromNet(blocker, bits)) {
            GiveUpBlock(slot, blocker);
            bits = 0;
            return;
        }
    }
    if (!BothHuman() && bits != lastStick[slot]) MoveBlockPartner(player[slot], blocker, bits);
}

// The block shuffle along the net, stopped at the side limits.
void TeamControl::ShuffleBlocker(int slot, Player* blocker, StickBits bits)
{
    const StickBits sideways = bits & (kStickMinusZ | kStickPlusZ);
    if (bits != 0 && !AtSideLimit(slot, sideways)) {
        const float side = sideways == kStickPlusZ ? -1.0f : 1.0f;
        if (!(blocker->current.kind == CmdMove && side * blocker->current.target.z >= 0.0f))
            Walk(blocker, sideways, kGaitBlockShuffle, kSlotBlockStance);
    } else {
        OrderStop(blocker);
    }
}

// Giving up the block: one human runs free again, two go back to reception.
void TeamControl::GiveUpBlock(int slot, Player* blocker)
{
    if (!BothHuman())
        StartAction(slot, kModeFree, blocker);
    else
        StartAction(blocker->index, kModeReception, blocker);
    team->formation.AssignRoles(false, kNoSlot);
}

// With one human the partner follows the stick: it covers once the block is decided,
// stands (clear of the blocker's line) while the stick is centred, and otherwise runs
// to the cover or defence point of the stick's zone.
void TeamControl::MoveBlockPartner(Player* athlete, Player* blocker, StickBits bits)
{
    Team& own = *team;
    if (own.IsBlockDecided()) {
        Walk(own.PlayerByIndex(1 - athlete->index), bits, kGaitRunShuffle);
        return;
    }
    if (bits == 0) {
        for (int i = 0; i < 2 && own.formation.rolePair[i] != kNoSlot; ++i)
            OrderStop(own.PlayerByOrder(own.formation.rolePair[i]));
        const uint8_t firstRole = own.formation.rolePair[0];
        Player* partner = firstRole != kNoSlot ? own.PlayerByOrder(firstRole) : nullptr;
        if (blocker && partner && partner != blocker &&
            std::fabs(partner->Position().z - blocker->Position().z) < 10.0f) {
            Vec3 aside = partner->Position();
            aside.z = blocker->Position().z > 0.0f ? blocker->Position().z - 10.0f : blocker->Position().z + 10.0f;
            OrderMove(partner, kGaitRun, aside);
        }
        return;
    }
    const int sideSign = own.GetSideSign();
    const uint8_t zone = StickZone(bits, sideSign, true);
    if (own.PreviousStateId() == kTmWaitServe && !blocker) {
        for (int order = 0; order < 2; ++order) {
            if (Player* x = own.PlayerByOrder(order))
                OrderMove(x, kGaitWalk, ZonePoint(own, order, kPhaseCover, zone, sideSign));
        }
    } else {
        for (int i = 0; i < 2 && own.formation.roles[i] != kNoSlot; ++i)
            OrderMove(own.PlayerByOrder(own.formation.roles[i]), kGaitRun,
                      ZonePoint(own, i, kPhaseDefence, zone, sideSign));
    }
}

// ---------------------------------------------------------------------------------------
// Buttons

void TeamControl::UpdateButtons(int slot, StickBits bits, float dt)
{
    switch (mode[slot]) {
    case kModeServe: ServeButtons(slot, bits); return;
    case kModeReception: ReceptionButtons(slot, bits, dt); return;
    case kModeSet: SetButtons(slot, bits, dt); return;
    case kModeAttack: AttackButtons(slot, bits); return;
    case kModeBlock: BlockButton(slot, bits); return;
    default: return;
    }
}

// Serve: the first press tosses with the button's clip and starts the meter; a second
// press of the same button strikes.
void TeamControl::ServeButtons(int slot, StickBits bits)
{
    const int state = team->GetStateId();
    if (state != kTmWaitServe && state != kTmServeTraining) return;
    if (!(latches[slot] & kLatchToss) && !hud.IsCharging())
        TossForServe(slot, bits);
    else
        StrikeServe(slot, bits);
}

void TeamControl::TossForServe(int slot, StickBits bits)
{
    Player* server = player[slot];
    int button = -1;
    for (int b = 0; b < 3 && button < 0; ++b)
        if (ButtonPressed(slot, b, &bits)) button = b;
    if (button < 0) return;
    const int16_t clip = ServeClipOfButton(button);
    if (InMatch()) GetRallyHooks().ReplayReset();
    hud.StartPowerCharge(kServeMeterPeriod);
    latches[slot] |= kLatchToss;
    OrderAnimate(server, clip);
    Vec3 middle;
    middle.Set(-40.0f * static_cast<float>(team->GetSideSign()), 0.0f, 0.0f);
    HitOver(server, middle, 16.0f, 0.75f);
}

// The strike: a full meter within the server's attack flies lower over the net, and a
// nearly full one can become the fast serve at 22.5.
void TeamControl::StrikeServe(int slot, StickBits bits)
{
    Player* server = player[slot];
    const AnimationClip* playing = server->animator.current.clip;
    const AnimationClip* commanded = server->current.GetAnimation();
    const int serveClip = commanded ? commanded->slot : (playing ? playing->slot : kNoClip);
    const int button = ServeButtonOfClip(serveClip);
    if (button < 0 || !ButtonPressed(slot, button, &bits)) return;
    const float power = hud.TakePower(1);
    float netHeight =
        power >= 100.0f - server->EffectiveSkill(kStatAttack) ? 21.6f + 10.0f * (1.0f - power / 100.0f) : 18.5f;
    Vec3 aim;
    AimPointFromStick(aim, false, bits, TowardOpponents(server), kAimRowsLong);
    server->ApplyAimError(serveClip == kSlotJumpServe ? kAimJumpServe : kAimServe, aim, kAimRowsLong);
    if (power >= 95.0f && server->SkillRoll(kStatAttack, false)) netHeight = 22.5f;
    Mood(*team, server, kPlayerEventServe);
    HitOver(server, aim, netHeight, server->TimingValue(power));
    if (InMatch())
        for (int i = 0; i < 2; ++i)
            if (Team* any = FindTeam(i)) any->Hud().HideGauges();
    ClearStarted(slot);
}

// Reception: button 0 bumps to the partner, 1 passes over the net at once, 2 sets
// straight from the reception; on the third touch any button plays the ball over.
void TeamControl::ReceptionButtons(int slot, StickBits bits, float dt)
{
    Team& own = *team;
    const int state = own.GetStateId();
    const ButtonPresses presses = ReadButtons(*this, slot, bits);
    if (buttonHold > 0.0f) {
        buttonHold -= dt;
        return;
    }
    if (BothHuman()) {
        if ((state == kTmOwnFirstTouch && own.GetReceiver()) ||
            ((state == kTmOwnSecondTouch || state == kTmOwnThirdTouch) && own.GetAttacker()) ||
            state == kTmOppFirstTouch || state == kTmOppSecondTouch || state == kTmOppThirdTouch ||
            state == kTmWaitServe)
            return;
    }
    buttonHold = 0.0f;
    if (state == kTmOwnThirdTouch && presses.Any())
        PlayThirdTouchOver(slot, FirstPressedBits(presses));
    else if (presses.pressed[0])
        BumpToPartner(slot, presses.bits[0]);
    else if (presses.pressed[1])
        PassOverAtOnce(slot, presses.bits[1]);
    else if (presses.pressed[2])
        SetFromReception(slot, presses.bits[2]);
}

// A third touch goes over as an attack dink; a landing point more than 30 away is
// given up in place.
void TeamControl::PlayThirdTouchOver(int slot, StickBits used)
{
    Player* receiver = player[slot];
    if (RallyBall* ball = GetRallyBall()) {
        const Vec3 landing = ball->LandingPoint();
        if (std::hypot(landing.x - receiver->Position().x, landing.z - receiver->Position().z) > 30.0f) {
            OrderMove(receiver, kGaitRun, receiver->Position(), kSlotGiveUp);
            return;
        }
    }
    Vec3 aim;
    AimPointFromStick(aim, true, used, TowardOpponents(receiver), kAimRowsLong);
    receiver->ApplyAimError(kAimPass, aim, kAimRowsLong);
    OrderReceive(receiver, aim);
    PlayShot(receiver, aim, kShotAttackDink, 0.0f);
    Mood(*team, receiver, kPlayerEventBump);
    ClearStarted(slot);
}

void TeamControl::BumpToPartner(int slot, StickBits bits)
{
    Player* receiver = player[slot];
    latches[slot] |= kLatchToss;
    Vec3 aim;
    AimPointFromStick(aim, true, bits, OwnSide(receiver), kAimRowsShort);
    aim.y = kPassHeight;
    receiver->ApplyAimError(kAimPass, aim, kAimRowsShort);
    OrderReceive(receiver, aim);
    if (receiver->pending.canReach != 1) return;
    PlayShot(receiver, aim, ReceptionShot(receiver), 0.0f);
    Mood(*team, receiver, kPlayerEventBump);
    if (BothHuman() && team->GetStateId() == kTmOwnFirstTouch) team->formation.firstTouchSlot = receiver->index;
    ClearStarted(slot);
}

void TeamControl::PassOverAtOnce(int slot, StickBits bits)
{
    Player* receiver = player[slot];
    Vec3 aim;
    AimPointFromStick(aim, true, bits, TowardOpponents(receiver), kAimRowsLong);
    receiver->ApplyAimError(kAimPass, aim, kAimRowsLong);
    if (InMatch()) team->OpponentIntercept(aim);
    OrderReceive(receiver, aim);
    if (receiver->pending.canReach != 1) return;
    latches[slot] |= kLatchPass;
    PlayShot(receiver, aim, kShotBump, 0.0f);
    Mood(*team, receiver, kPlayerEventBump);
    ClearStarted(slot);
    if (BothHuman() && team->GetStateId() == kTmOwnFirstTouch) team->formation.firstTouchSlot = receiver->index;
}

void TeamControl::SetFromReception(int slot, StickBits bits)
{
    Player* receiver = player[slot];
    Team& own = *team;
    if (BothHuman()) {
        own.formation.firstTouchSlot = receiver->index;
        own.secondTouchSlot = static_cast<int8_t>(1 - receiver->index);
    }
    own.CheckAttackZone(bits, InMatch() && g_GameOptions.autoSet && bits == 0);
    Vec3 aim;
    if (Player* attacker = own.GetAttacker()) {
        OrderStroke(attacker, kStrokeAttack, receiver);
        aim = attacker->pending.contactPoint;
        own.ClearAttackLane();
    } else {
        AimPointFromStick(aim, true, bits, OwnSide(receiver), kAimRowsShort);
        aim.y = kPassHeight;
        receiver->ApplyAimError(kAimPass, aim, kAimRowsShort);
    }
    Mood(*team, receiver, kPlayerEventAssist);
    OrderReceive(receiver, aim);
    if (receiver->pending.canReach == 1) {
        latches[slot] |= kLatchSet;
        PlayShot(receiver, aim, ReceptionShot(receiver), -1.0f);
        ClearStarted(slot);
    } else if (BothHuman()) {
        own.secondTouchSlot = kNoSlot;
        own.formation.firstTouchSlot = kNoSlot;
    }
}

// Set: button 0 or 2 sets the attacker (a quick set when it is close), button 1 plays
// the second touch over the net.
void TeamControl::SetButtons(int slot, StickBits bits, float dt)
{
    const int state = team->GetStateId();
    if ((state != kTmOwnSecondTouch && state != kTmSetTraining) || !team->Machine().IsSettled()) return;
    if (buttonHold > 0.0f) {
        buttonHold -= dt;
        return;
    }
    buttonHold = 0.0f;
    const ButtonPresses presses = ReadButtons(*this, slot, bits);
    if (presses.pressed[0] || presses.pressed[2])
        SetAttacker(slot, presses.pressed[0] ? presses.bits[0] : presses.bits[2]);
    else if (presses.pressed[1])
        PassSecondTouchOver(slot, presses.bits[1]);
}

void TeamControl::SetAttacker(int slot, StickBits bits)
{
    Player* setter = player[slot];
    Team& own = *team;
    Vec3 aim;
    if (own.CheckAttackZone(bits, InMatch() && g_GameOptions.autoSet && bits == 0) && own.GetAttacker()) {
        own.ClearAttackLane();
        if (BothHuman()) ClearStarted(1 - slot);
        Player* attacker = own.GetAttacker();
        const bool diving = ClipKindOf(attacker->animator.current.clip) == kClipKindDive;
        own.quickSet = Distance3(attacker->Position(), setter->Position()) < kQuickSetReach && !diving ? 1 : 0;
        OrderStroke(attacker, own.quickSet ? kStrokeChained : kStrokeAttack, setter);
        aim = attacker->pending.contactPoint;
        OrderReceive(setter, aim, &own.quickSet, attacker);
        if (setter->pending.canReach != 1) {
            attacker->pending.Reset(CmdNone);
            own.quickSet = 0;
        }
    } else {
        AimPointFromStick(aim, true, bits, OwnSide(setter), kAimRowsShort);
        setter->ApplyAimError(kAimSet, aim, kAimRowsLong);
        own.quickSet = 0;
        OrderReceive(setter, aim);
    }
    if (RallyBall* ball = GetRallyBall()) {
        if (!own.quickSet)
            ball->SetPendingHit(setter, aim, kRallyHitShot, static_cast<float>(ReceptionShot(setter)), -1.0f);
        else
            ball->SetPendingHit(setter, aim, kRallyHitToPoint, setter->pending.flightTime, 0.0f);
    }
    hud.ClearBallTarget();
    Mood(*team, setter, kPlayerEventAssist);
    ClearStarted(slot);
}

// A second touch over the net: an overhead set spoils the aim by the defence as a
// set, a bump as a pass.
void TeamControl::PassSecondTouchOver(int slot, StickBits bits)
{
    Player* setter = player[slot];
    Vec3 aim;
    AimPointFromStick(aim, true, bits, TowardOpponents(setter), kAimRowsLong);
    OrderReceive(setter, aim);
    if (setter->pending.canReach == 1) {
        const bool overhead = CommandClipKind(setter->pending) == kClipKindSet;
        setter->ApplyAimError(overhead ? kAimSet : kAimPass, aim, kAimRowsLong);
        if (InMatch()) team->OpponentIntercept(aim);
        PlayShot(setter, aim, kShotAttackDink, -1.0f);
        Mood(*team, setter, overhead ? kPlayerEventAssist : kPlayerEventBump);
    }
    ClearStarted(slot);
}

// Attack, while the power meter runs: button 0 or 2 (or the automatic strike of a full
// meter) hits, button 1 dinks.
void TeamControl::AttackButtons(int slot, StickBits bits)
{
    if (!hud.IsCharging()) return;
    const ButtonPresses presses = ReadButtons(*this, slot, bits);
    const bool automatic =
        InMatch() && !presses.Any() && (g_GameOptions.autoAtk == 1 || team->quickSet) && hud.PowerFraction() > 0.95f;
    if (automatic || presses.pressed[0] || presses.pressed[2])
        HitAttack(slot, presses.pressed[0] ? presses.bits[0] : presses.pressed[2] ? presses.bits[2] : bits, automatic);
    else if (presses.pressed[1])
        DinkAttack(slot, presses.bits[1]);
}

// A hit at a power of the meter's timing; a weak hit counts as 0.6 in a drill or with
// no blocker facing it.
void TeamControl::HitAttack(int slot, StickBits bits, bool automatic)
{
    Player* attacker = player[slot];
    const float meter = hud.TakePower(1);
    float power = automatic ? 0.0f : attacker->TimingValue(meter);
    const Team* other = team->GetOpponent();
    if (!automatic && power < 0.6f && (InTraining() || !other || !other->GetActivePlayer())) power = 0.6f;
    Vec3 aim;
    AimPointFromStick(aim, true, bits, TowardOpponents(attacker), kAimRowsLong);
    attacker->ApplyAimError(kAimHit, aim, kAimRowsLong);
    team->attackPlanned = 0;
    PlayShot(attacker, aim, kShotAttack, power);
    Mood(*team, attacker, attacker->current.chained ? kPlayerEventFixed : kPlayerEventHit);
    ClearStarted(slot);
    if (RallyBall* ball = GetRallyBall()) ball->TakeTouchSlot(*attacker, false);
}

void TeamControl::DinkAttack(int slot, StickBits bits)
{
    Player* attacker = player[slot];
    const float power = attacker->TimingValue(hud.TakePower(1));
    Vec3 aim;
    AimPointFromStick(aim, true, bits, TowardOpponents(attacker), kAimRowsLong);
    attacker->ApplyAimError(kAimLob, aim, kAimRowsLong);
    team->attackPlanned = 1;
    PlayShot(attacker, aim, kShotDink, power);
    Mood(*team, attacker, kPlayerEventLob);
    hud.ClearBallTarget();
    ClearStarted(slot);
    if (RallyBall* ball = GetRallyBall()) ball->TakeTouchSlot(*attacker, false);
}

// The block jump, at the net only, against the attacker (or the setter on the
// opponents' second touch).
void TeamControl::BlockButton(int slot, StickBits bits)
{
    Team& own = *team;
    const int state = own.GetStateId();
    Player* blocker = own.GetActivePlayer();
    if (!blocker || !ButtonPressed(slot, 0, &bits)) return;
    if ((state != kTmOppSecondTouch && state != kTmOppThirdTouch && state != kTmWallTraining) ||
        !own.Machine().IsSettled() || own.IsBlockDecided() || std::fabs(blocker->Position().x) >= kBlockReach)
        return;
    blockSteer = bits;
    const Team* other = own.GetOpponent();
    Player* target = other ? other->GetAttacker() : nullptr;
    if (!target && state == kTmOppSecondTouch && other) target = other->GetSetter();
    OrderBlock(blocker, target);
    own.AdjustMood(blocker->index, kPlayerEventBlock, 1);
    own.SetBlockDecided(1);
    lastStick[slot] = 0;
}
