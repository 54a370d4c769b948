// A team's on-court aids: ground markers under its athletes, the ball's landing
// marker with its timed hide, the net marker of the opposing attacker, the bars over
// the athletes' heads and the power meter. The team logic sets and clears them; the
// play states draw them with a TeamHudDrawing (simdraw/). On a network host each
// setter of the markers, the landing marker and the meter also sends its change to
// the clients through the match hooks; SetMarkerSlot and ClearMarkerSlot do not.
#pragma once
#include <cstdint>

#include "shell/maths/Maths.h"

class Player;
class Team;

// Kinds of a player-marker slot; which athletes each marks is the drawing's business.
enum PlayerMarkerMode : int32_t {
    kMarkerNone = 0,
    kMarkerUnder = 1,        // under the slot's athlete, size 7
    kMarkerPartner = 2,      // under the athlete at play-order position 1, size 5
    kMarkerServeWait = 3,    // as 2
    kMarkerBlock = 4,        // the active athlete, and its role pair
    kMarkerCover = 5,        // the owner's covering athletes
    kMarkerBoth = 6,         // both athletes of the slot's team
};

constexpr int kHudMarkerSlots = 4;
constexpr float kMarkerHeight = 0.57f;

class TeamHud {
public:
    // Set-up: stores the owner and the slot base.
    void Init(Team* team);

    // Per step
    void Update(float dt);

    // Power meter
    void StartPowerCharge(float period);
    float TakePower(int slot);          // 0 to 100; the meter then freezes for 0.5 s
    void ClearPowerHold() { powerHold = 0.0f; }
    float PowerFraction() const;        // elapsed / period while it runs, else 0
    bool IsCharging() const { return powerPeriod > 0.001f; }
    float SweepValue() const;           // the triangle 0..1..0 of the fraction

    // Landing marker
    void SetBallTarget(const Vec3& point);
    void ClearBallTarget();
    void StartTimedMarker(float running, float duration);
    bool IsBallTargetShown() const { return ballTargetShown != 0; }
    const Vec3& GetBallTarget() const { return ballTarget; }

    // Net marker
    void ShowHitter(Player* athlete);
    void HideHitter();
    Player* GetHitter() const { return hitter; }

    // Player markers (slot 0 or 1 of this team; others are ignored)
    void SetPlayerMarker(Player* athlete, int slot, int kind);
    void ClearPlayerMarker(int slot);
    void ClearPlayerMarkers();
    void SetMarkerSlot(Player* athlete, int slot, int kind);
    void ClearMarkerSlot(int slot);
    Player* MarkerAthlete(int slot) const;
    int MarkerKind(int slot) const;
    // A marker arriving from the host: false (nothing changed) for a field out of range.
    bool ApplyRemoteMarker(int markerSlot, Player* athlete, int kind);

    // Head gauges
    void ShowGauges() { gaugesShown = 1; }
    void HideGauges() { gaugesShown = 0; }
    bool AreGaugesShown() const { return gaugesShown != 0; }
    void SetGaugeValues(const uint8_t* defence, const uint8_t* attack);
    static float GaugeLevel(uint8_t value);  // nearest ten, / 100

    // State
    float markerPulse = 0.0f;
    uint8_t gaugesShown = 0;
    const uint8_t* defenceValues = nullptr;
    const uint8_t* attackValues = nullptr;
    uint8_t ballTargetShown = 0;
    Vec3 ballTarget;
    float hideRunning = -1.0f;
    float hideDuration = 0.0f;
    float hideElapsed = 0.0f;
    Player* markerAthletes[kHudMarkerSlots] = {};
    int32_t markerKinds[kHudMarkerSlots] = {};
    Player* hitter = nullptr;
    float netMarkerTimer = 0.0f;
    float powerHold = -1.0f;
    float powerElapsed = 0.0f;
    float powerPeriod = 0.0f;
    int16_t slotBase = 0;
    Team* owner = nullptr;
};

// The one drill marker of the game, drawn by every HUD.
void SetDrillMarker(bool shown, const Vec3& point);
bool IsDrillMarkerShown();
const Vec3& GetDrillMarker();
