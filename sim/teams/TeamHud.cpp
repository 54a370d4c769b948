/*
 * Keeps the on-court display state of one team: a timed power meter, a ball target that can hide
 * itself, a hitter, and player markers. Setters change the local state first and, on the host,
 * then send the change to the clients through the match hooks. Update ages the timers each step,
 * so a meter moves and a target expires between calls. A drill marker lives outside the object and
 * is shared by every HUD.
 */
#include "sim/teams/TeamHud.h"

#include <algorithm>
#include <cmath>

#include "shell/session/NetRole.h"
#include "shell/settings/GameOptions.h"
#include "sim/athletes/Player.h"
#include "sim/hooks/MatchHooks.h"
#include "sim/teams/Team.h"

namespace {

constexpr float kMarkerPulse = 0.1f;
constexpr float kPowerHold = 0.5f;
constexpr int kBothMarkerSlots = 2;  // a hide message's slot for both of a team's

bool g_DrillMarkerShown = false;
Vec3 g_DrillMarkerPoint;

// The hooks that carry a change to the clients: only on the host, and only for a HUD
// of a team. A client applies the host's messages through the same setters, so this
// check is what keeps it from sending them back.
MatchHooks* HostSends(const Team* owner) { return g_NetRole == kNetRoleHost && owner ? &GetMatchHooks() : nullptr; }

// What a client accepts of a period or a duration: anything else it would refuse.
bool Positive(float seconds) { return std::isfinite(seconds) && seconds > 0.0f; }

// Grows with difficulty from 2.0 at 0 to 2.5 at 4, where it is capped. A larger exponent lowers
// every result short of a full sweep, so good timing matters more.
float PowerExponent()
{
    const int d = std::min<int>(g_GameOptions.difficult, 4);
    return static_cast<float>(d) / 8.0f + 2.0f;
}

}  // namespace

void TeamHud::Init(Team* team)
{
    owner = team;
    // The marker arrays hold two slots per side: the negative side uses 0 and 1, the other side,
    // or a null team, 2 and 3. The base is worked out here from the side sign, so that sign must
    // be set before this call.
    slotBase = (team && team->GetSideSign() < 0) ? 0 : 2;
    hitter = nullptr;
    g_DrillMarkerShown = false;
}

void TeamHud::Update(float dt)
{
    // A value of -1 means no countdown is running.
    if (hideRunning != -1.0f) {
        hideElapsed += dt;
        if (hideElapsed >= hideDuration) {
            ballTargetShown = 0;
            hideRunning = -1.0f;
        }
    }
    if (IsCharging()) {
        // While the hold runs, the elapsed time stands still and the meter stays readable; the
        // period is zeroed once the hold drops below zero.
        if (powerHold != 0.0f) {
            powerHold -= dt;
            if (powerHold < 0.0f) {
                powerPeriod = 0.0f;
                powerHold = 0.0f;
            }
        } else if (powerElapsed < powerPeriod) {
            powerElapsed += dt;
            if (powerElapsed > powerPeriod) {
                // Clamping keeps the fraction from passing 1, which would turn the sweep negative.
                powerElapsed = powerPeriod;
                powerHold = kPowerHold;
            }
        }
    }
    markerPulse = std::max(0.0f, markerPulse - dt);
    netMarkerTimer = std::max(0.0f, netMarkerTimer - dt);
}

void TeamHud::StartPowerCharge(float period)
{
    powerElapsed = 0.0f;
    powerHold = 0.0f;
    powerPeriod = period;
    if (MatchHooks* net = HostSends(owner); net && Positive(period)) net->SendStartBar(owner->GetIndex(), period);
}

float TeamHud::PowerFraction() const
{
    return IsCharging() ? powerElapsed / powerPeriod : 0.0f;
}

float TeamHud::SweepValue() const
{
    const float a = PowerFraction();
    return a <= 0.5f ? 2.0f * a : 2.0f * (1.0f - a);
}

float TeamHud::TakePower(int slot)
{
    // Read before the hold is set. A sweep of 0.5 gives 25 at difficulty 0 but about 17.7 at
    // difficulty 4; an idle meter gives 0.
    const float power = 100.0f * std::pow(SweepValue(), PowerExponent());
    powerHold = kPowerHold;
    if (MatchHooks* net = HostSends(owner)) net->SendStopBar(owner->GetIndex(), slot);
    return power;
}

void TeamHud::SetBallTarget(const Vec3& point)
{
    ballTarget.Set(point.x, kMarkerHeight, point.z);
    ballTargetShown = 1;
    if (MatchHooks* net = HostSends(owner)) net->SendBallDestOn(owner->GetIndex(), point.x, point.z);
}

void TeamHud::ClearBallTarget()
{
    ballTargetShown = 0;
    hideRunning = -1.0f;
    if (MatchHooks* net = HostSends(owner)) net->SendBallDestOff(owner->GetIndex());
}

// Update hides the target once the duration has passed. SetBallTarget leaves this countdown alone,
// while ClearBallTarget cancels it.
void TeamHud::StartTimedMarker(float running, float duration)
{
    hideRunning = running;
    hideDuration = duration;
    hideElapsed = 0.0f;
    if (MatchHooks* net = HostSends(owner); net && Positive(duration)) net->SendBallTimer(owner->GetIndex(), duration);
}

void TeamHud::ShowHitter(Player* athlete)
{
    hitter = athlete;
    netMarkerTimer = kMarkerPulse;
    if (MatchHooks* net = HostSends(owner)) {
        if (athlete)
            net->SendShowHitter(owner->GetIndex(), athlete->index);
        else
            net->SendHideHitter(owner->GetIndex());
    }
}

void TeamHud::HideHitter()
{
    hitter = nullptr;
    if (MatchHooks* net = HostSends(owner)) net->SendHideHitter(owner->GetIndex());
}

// Changes local state without sending anything, so ApplyRemoteMarker can use it too. The slot is
// relative to the team: slot 1 on base 2 is entry 3.
void TeamHud::SetMarkerSlot(Player* athlete, int slot, int kind)
{
    if (slot != 0 && slot != 1)
        return;
    markerAthletes[slotBase + slot] = athlete;
    markerKinds[slotBase + slot] = kind;
    markerPulse = kMarkerPulse;
}

void TeamHud::ClearMarkerSlot(int slot)
{
    if (slot != 0 && slot != 1)
        return;
    markerAthletes[slotBase + slot] = nullptr;
    markerKinds[slotBase + slot] = kMarkerNone;
}

void TeamHud::SetPlayerMarker(Player* athlete, int slot, int kind)
{
    SetMarkerSlot(athlete, slot, kind);
    MatchHooks* net = HostSends(owner);
    // The local setter has already ignored a bad slot, so no message may go out for it either.
    if (!net || (slot != 0 && slot != 1)) return;
    // A slot without an athlete draws nothing, which the client shows as a cleared slot.
    if (athlete)
        net->SendPlMarker(owner->GetIndex(), athlete->index, slot, kind);
    else
        net->SendHideMarker(owner->GetIndex(), slot);
}

void TeamHud::ClearPlayerMarker(int slot)
{
    ClearMarkerSlot(slot);
    if (MatchHooks* net = HostSends(owner); net && (slot == 0 || slot == 1))
        net->SendHideMarker(owner->GetIndex(), slot);
}

void TeamHud::ClearPlayerMarkers()
{
    ClearMarkerSlot(0);
    ClearMarkerSlot(1);
    if (MatchHooks* net = HostSends(owner)) net->SendHideMarker(owner->GetIndex(), kBothMarkerSlots);
}

Player* TeamHud::MarkerAthlete(int slot) const
{
    return (slot == 0 || slot == 1) ? markerAthletes[slotBase + slot] : nullptr;
}

int TeamHud::MarkerKind(int slot) const
{
    return (slot == 0 || slot == 1) ? markerKinds[slotBase + slot] : kMarkerNone;
}

bool TeamHud::ApplyRemoteMarker(int markerSlot, Player* athlete, int kind)
{
    // Slot 2 clears both markers, whatever the kind and athlete, so it must be handled before the
    // range check that would reject it.
    if (markerSlot == 2) {
        ClearPlayerMarkers();
        return true;
    }
    if (markerSlot < 0 || markerSlot > 1 || kind < kMarkerNone || kind > kMarkerBoth)
        return false;
    if (kind == kMarkerNone || !athlete)
        ClearMarkerSlot(markerSlot);
    else
        SetMarkerSlot(athlete, markerSlot, kind);
    return true;
}

// Keeps the pointers and copies no values, so both arrays must outlive their use here.
void TeamHud::SetGaugeValues(const uint8_t* defence, const uint8_t* attack)
{
    defenceValues = defence;
    attackValues = attack;
}

// Rounds to the nearest tenth with halves going up: 74 gives 0.7 and 75 gives 0.8. Values above
// 100 are not clamped and give more than 1.
float TeamHud::GaugeLevel(uint8_t value)
{
    const float tenths = static_cast<float>(value) / 10.0f;
    float whole = std::floor(tenths);
    if (tenths - whole >= 0.5f)
        whole += 1.0f;
    return whole / 10.0f;
}

void SetDrillMarker(bool shown, const Vec3& point)
{
    g_DrillMarkerShown = shown;
    // Hiding keeps the last point, so callers should check the shown flag before using it.
    if (shown)
        g_DrillMarkerPoint = point;
}

bool IsDrillMarkerShown() { return g_DrillMarkerShown; }
const Vec3& GetDrillMarker() { return g_DrillMarkerPoint; }
