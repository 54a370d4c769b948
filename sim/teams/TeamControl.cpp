/*
 * Turns controller records into court directions and button edges, and arms or cancels the action
 * each of a team's two slots is performing. Binding resets the slots and takes the first snapshot;
 * after that a step takes a snapshot, asks for stick and buttons, and keeps a copy for the next
 * comparison. Starting an action cancels the slot's previous one first. The block steering bits
 * are shared by both slots, unlike the mode, athlete and latches.
 */
#include "sim/teams/TeamControl.h"

#include <cmath>

#include "graphics/animation/AnimationClip.h"
#include "shell/input/Controllers.h"
#include "shell/session/NetRole.h"
#include "shell/settings/MatchSetup.h"
#include "sim/athletes/AthleteWorld.h"
#include "sim/athletes/Player.h"
#include "sim/hooks/ViewInput.h"
#include "sim/teams/Team.h"

TeamControl g_SimTeamControl;

namespace {

// A reading of exactly 128 still counts as centred; 129 is the first that gives a direction.
constexpr int kStickDeadZone = 128;
constexpr int kAlternateButton = 5;

bool Down(const ControllerState& s, int b) { return b >= 0 && b < kControllerButtonCount && s.button[b] != 0; }

// The reference direction of the stick: where "up" points on the court for the view.
Vec3 StickReference(const Team* team)
{
    Vec3 f;
    const ViewInput& view = g_ViewInput;
    if (!view.present) {
        f.Set(0, 0, 1);
        return f;
    }
    switch (view.mode) {
    case kCameraService1: f.Set(-1, 0, 0); break;
    case kCameraService2: f.Set(1, 0, 0); break;
    case kCameraSide: f.Set(0, 0, 1); break;
    case kCameraDynamic: {
        const Team* first = FindTeam(0);
        // While serving, up lies along x, against the sign of the heading eye's x; otherwise it
        // lies along z with the sign of its z.
        const bool serveView = view.shot == 0 || (first && first->GetStateId() == kTmWaitServe);
        if (serveView)
            f.Set(view.headingEye.x > 0 ? -1.0f : 1.0f, 0, 0);
        else
            f.Set(0, 0, view.headingEye.z > 0 ? 1.0f : -1.0f);
        break;
    }
    default:
        // The view direction is flattened to the floor before scaling, so a steep camera still
        // gives a full-length reference. Mirroring z afterwards keeps that length: a forward x of
        // 3 and z of 4 becomes 0.6 and -0.8.
        f.Set(view.forward.x, 0, view.forward.z);
        f.NormalizeXZ();
        f.z = -f.z;
        break;
    }
    (void)team;
    return f;
}

}  // namespace

TeamControl::TeamControl() = default;

TeamControl::~TeamControl() = default;

int TeamControl::BindControllers(Team* owner, int device0, int device1)
{
    team = owner;
    hud.Init(owner);
    // Cleared before the reset, which would otherwise copy the previous binding's devices into the
    // kept input.
    device[0] = device[1] = nullptr;
    Reset();
    if (device0 == kDeviceComputer && device1 == kDeviceComputer) {
        allCpu = 1;
        return 0;
    }
    allCpu = 0;
    const int codes[2] = {device0, device1};
    for (int s = 0; s < 2; ++s) {
        // Only a real controller record becomes a device; -2 and out-of-range codes
        // are humans without a device here.
        if (codes[s] >= 0 && codes[s] < kControllerRecordCount)
            device[s] = &g_Controllers[codes[s]];
    }
    // Snapshot and kept copy start out equal, so a button already down at binding is not a press.
    TakeInputSnapshot();
    for (int s = 0; s < 2; ++s)
        keptInput[s] = input[s];
    return device0 == kDeviceComputer ? 1 : 0;
}

void TeamControl::Reset()
{
    // Bindings, allCpu and buttonHold survive a reset; only the slots' running actions and the
    // HUD's targets and markers go.
    hud.ClearBallTarget();
    hud.ClearPowerHold();
    for (int s = 0; s < 2; ++s) {
        latches[s] = 0;
        lastStick[s] = 0;
        player[s] = nullptr;
        started[s] = 0;
        mode[s] = kModeNone;
        padQuiet[s] = 1;
        padTimer[s] = 0.0f;
        padSent[s] = 0;
        // A button held through the reset is not a fresh press afterwards.
        if (device[s])
            keptInput[s] = *device[s];
        else
            ClearControllerState(keptInput[s]);
        hud.ClearMarkerSlot(s);
    }
    blockSteer = 0;
}

void TeamControl::DropDevice(int controllerIndex)
{
    if (controllerIndex < 0 || controllerIndex >= kControllerRecordCount)
        return;
    const ControllerState* gone = &g_Controllers[controllerIndex];
    const int s = device[0] == gone ? 0 : 1;
    device[s] = nullptr;
    // The remaining device decides the team's human slot; with none left the team becomes all
    // computer.
    if (device[1 - s]) {
        if (team)
            team->humanSlot = 1 - s;
    } else {
        allCpu = 1;
    }
}

void TeamControl::TakeInputSnapshot()
{
    for (int s = 0; s < 2; ++s) {
        if (device[s])
            input[s] = *device[s];
        else
            ClearControllerState(input[s]);
    }
}

StickBits TeamControl::StickDirection(int slot) const
{
    if (!HasDevice(slot))
        return 0;
    const ControllerState& s = input[slot];
    // Each axis shrinks to -1, 0 or 1, so how far the stick is pushed is lost: x 200 with y -50
    // gives 1 and 0.
    const int sx = s.x > kStickDeadZone ? 1 : s.x < -kStickDeadZone ? -1 : 0;
    const int sy = s.y > kStickDeadZone ? 1 : s.y < -kStickDeadZone ? -1 : 0;
    if (sx == 0 && sy == 0)
        return 0;
    return StickBitsFromDirection(sx, sy, StickReference(team), Down(s, kAlternateButton));
}

int TeamControl::ButtonPressed(int slot, int button, StickBits* out) const
{
    if (!HasDevice(slot) || button < 0 || button >= kControllerButtonCount)
        return 0;
    const ControllerState& now = input[slot];
    // Written for as long as the button is down, not just on the edge. With the button up, out
    // keeps the caller's value, so it must be initialised.
    if (Down(now, button) && out)
        *out = StickDirection(slot);
    bool pressed = false;
    if (g_NetRole == kNetRoleNone) {
        // The edge of the down bit since the kept copy; a button that went down and up
        // again between two steps shows as an up state younger than the kept one.
        const ControllerState& kept = keptInput[slot];
        // For example, a button kept as up for 2.0 seconds and now up for 0.05 must have been
        // pressed and released in between, and counts as one press.
        pressed = !Down(kept, button) &&
                  (Down(now, button) || now.buttonHoldTime[button] < kept.buttonHoldTime[button]);
    } else
        pressed = now.buttonHoldTime[button] < 0.0001f && Down(now, button);
    return pressed ? 1 : 0;
}

void TeamControl::KeepInputCopy(int slot)
{
    // Copies the snapshot, not the live device, so a press arriving after the snapshot still shows
    // as an edge later.
    if (HasDevice(slot))
        keptInput[slot] = input[slot];
}

bool TeamControl::BothHuman() const
{
    if (!team)
        return false;
    const int i = team->GetIndex();
    // Each team owns two neighbouring entries: team 1 reads 2 and 3. The setup is asked instead of
    // the bound devices, so a human without a device here still counts.
    return g_MatchSetup.controllers[i * 2] != kComputerController &&
           g_MatchSetup.controllers[i * 2 + 1] != kComputerController;
}

void TeamControl::StartAction(int slot, int newMode, Player* athlete)
{
    if (!HasDevice(slot))
        return;
    blockSteer = 0;
    // Must come before the new mode and athlete are stored, because it clears both and sends its
    // stick move to the previous athlete.
    CancelAction(slot);
    mode[slot] = newMode;
    player[slot] = athlete;
    lastStick[slot] = 0;
    latches[slot] = 0;
    // Presses made while the slot was idle are over: edges count from the arming on.
    KeepInputCopy(slot);
    if (newMode == kModeReception)
        buttonHold = -1.0f;
    // Only the live record is cleared; the snapshot and the kept copy still hold the buttons as
    // read.
    if (g_NetRole == kNetRoleHost)
        for (int b = 0; b < 3; ++b)
            device[slot]->button[b] = 0;
    if (newMode == kModeFree) {
        const bool serveWait = team && team->GetStateId() == kTmWaitServe && team->IsServing();
        hud.SetPlayerMarker(athlete, slot, serveWait ? kMarkerServeWait : kMarkerCover);
    } else if (newMode == kModeBlock || newMode == kModeBlockShuffle) {
        hud.SetPlayerMarker(athlete, slot, kMarkerBlock);
        if (team)
            team->SetBlockDecided(0);
    } else {
        hud.SetPlayerMarker(athlete, slot, kMarkerUnder);
        if (newMode == kModeAttack && athlete) {
            float t = 0.0f;
            const AnimationClip* clip = athlete->animator.current.clip;
            // An athlete already in the attack clip has a known contact moment: an event at 0.40
            // seconds with the clip at 0.15 leaves 0.25 to charge.
            if (athlete->current.kind == CmdStriking && ClipKindOf(clip) == kClipKindAttack) {
                t = clip->EventTime() - athlete->animator.current.time;
            } else {
                AthleteWorld& world = GetAthleteWorld();
                // Otherwise the ball's prediction at the contact height gives the time. A time
                // still at 0 means no answer for the current command, so the pending command's
                // height is tried.
                world.Predict(1, athlete->current.contactPoint.y, nullptr, &t);
                if (t == 0.0f)
                    world.Predict(1, athlete->pending.contactPoint.y, nullptr, &t);
            }
            hud.StartPowerCharge(t);
            GetAthleteWorld().ReleaseTouchSlot(*athlete);
        }
    }
    started[slot] = 1;
}

void TeamControl::CancelAction(int slot)
{
    // Slot 2 stands for both slots; other values outside 0 and 1 are ignored.
    if (slot == 2) {
        CancelAction(0);
        CancelAction(1);
        return;
    }
    if (slot != 0 && slot != 1)
        return;
    // In free mode the athlete gets no such call and keeps its present movement command.
    if (mode[slot] != kModeFree && player[slot])
        player[slot]->IssueStickMove(-1, -1, -1, nullptr);
    lastStick[slot] = 0;
    player[slot] = nullptr;
    started[slot] = 0;
    mode[slot] = kModeNone;
    hud.ClearPlayerMarker(slot);
}

bool TeamControl::AtSideLimit(int slot, int zBit) const
{
    const Player* athlete = player[slot & 1];
    const Team* own = athlete ? FindTeam(TeamIndexOf(athlete)) : team;
    // The position tested is that of the team's active player, which need not be the slot's own
    // athlete.
    const Player* blocker = own ? own->GetActivePlayer() : nullptr;
    if (!blocker) return false;
    const float z = blocker->Position().z;
    // The bit names run against the axis: kStickMinusZ is held to the positive side line and
    // kStickPlusZ to the negative one.
    return (zBit == kStickMinusZ && z >= kCourtSideZ) || (zBit == kStickPlusZ && z <= -kCourtSideZ);
}

void TeamControl::SteerBlockReturn(Vec3& v) const
{
    // Saved first because the x bits may zero v.z before the z bits mirror it.
    const float unsteeredZ = v.z;
    const int side = team ? team->GetSideSign() : 1;
    // The low four bits hold the x direction and the high four the z direction.
    const int xBits = blockSteer & 15;
    const int zBits = blockSteer & 240;
    if ((xBits == kStickPlusX && side == -1) || (xBits == kStickMinusX && side == 1))
        v.z = 0.0f;
    if ((zBits == kStickMinusZ && v.z <= 0.0f) || (zBits == kStickPlusZ && v.z >= 0.0f)) v.z = -unsteeredZ;
    // A sideways steer of a mostly straight return is turned to 45 degrees. With kStickPlusZ, x
    // 200 and z 30 first become 200 and -30; x is capped at 150, z becomes -106.4 and x 106.4,
    // about 150 in all across the floor. The height component is untouched.
    if (zBits && std::fabs(v.x) > std::fabs(v.z)) {
        auto sign = [](float value) { return value > 0.0f ? 1.0f : -1.0f; };
        if (std::fabs(v.x) > 150.0f)
            v.x = 150.0f * sign(v.x);
        v.z = std::fabs(v.x) / 1.41f * sign(v.z);
        v.x = std::fabs(v.z) * sign(v.x);
    }
}
