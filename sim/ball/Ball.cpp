/*
 * Keeps the ball's record of who may touch it, which hit is pending and what it last met. Athletes
 * claim one of two touch slots for a stroke, and TrackSlot then follows each claim by the ball's
 * distance and the athlete's clip. The SetPending methods all go through SetPendingHit, which
 * stores the hit without moving the ball. Contacts are stamped with the ball's clock, and
 * PlayContactSound chooses a sound from the current contact, the previous one and the speed.
 */
#include "sim/ball/Ball.h"

#include <cstring>

#include "graphics/animation/AnimationClip.h"
#include "graphics/animation/Animator.h"
#include "platform/Random.h"
#include "shell/session/NetRole.h"
#include "sim/athletes/CommandKind.h"
#include "sim/ball/BallWorld.h"
#include "sim/hooks/MatchHooks.h"

Ball* g_Ball = nullptr;

namespace {

const Vec3 kStartPosition{0.0f, 0.6f, 108.0f};
// Squared so that TrackSlot can compare squared lengths without a root.
constexpr float kReachSquared = kTouchReach * kTouchReach;
constexpr float kRepeatContactMs = 100.0f;
constexpr float kSilentSpeed = 10.0f;
constexpr float kSoundAreaX = 140.0f;
constexpr float kSoundAreaZ = 120.0f;

// Effect slots of the play states' sound table.
constexpr int kEffectBodyBounce = 1;   // three slots
constexpr int kEffectSandSoft = 24;
constexpr int kEffectSandHard = 25;
constexpr int kEffectNet = 26;
constexpr int kEffectPost = 27;

bool HasContactEvent(const AnimationClip* clip) { return clip && clip->eventKind != kClipEventNone; }

int RandomOf(int count) { return NextRandom() % count; }

// The effect slot and voice row of a stroke by the kind of its clip; -1 for none.
void StrokeSound(int clipKind, float speed, int& effect, int& voice)
{
    // Set first, so a kind without a case stays silent and a block, which sets only an effect, has
    // no voice.
    effect = -1;
    voice = -1;
    switch (clipKind) {
    case kClipKindServe:
        effect = speed < 60.0f ? 22 : 23;
        voice = 6 + RandomOf(3);
        break;
    case kClipKindAttack:
        effect = 18 + RandomOf(4);
        voice = 9 + RandomOf(3);
        break;
    case kClipKindBump:
        effect = 4 + RandomOf(4);
        voice = 12 + RandomOf(3);
        break;
    case kClipKindBlock: effect = 6 + RandomOf(2); break;
    case kClipKindSet:
        effect = 8 + RandomOf(6);
        voice = 3 + RandomOf(3);
        break;
    case kClipKindDive:
        effect = 14 + RandomOf(4);
        voice = RandomOf(3);
        break;
    default: break;
    }
}

}  // namespace

// Overwrites the current contact without saving it. Only Reset moves it to the previous fields, so
// a Reset is needed between two contacts for the repeat test in PlayContactSound to see the first.
void BallContact::Set(int32_t newKind, Player* newToucher, float timeMs)
{
    kind = newKind;
    toucher = newToucher;
    time = timeMs;
}

void BallContact::Reset()
{
    // Resetting an already empty contact keeps the last real one as the previous contact.
    if (kind != kContactNone) {
        previousKind = kind;
        previousTime = time;
    }
    kind = kContactNone;
    time = -1.0f;
    toucher = nullptr;
}

Ball::Ball()
{
    orientation.SetIdentity();
    scriptFrame.SetIdentity();
}

Ball::~Ball() = default;

void Ball::Init(bool match, Referee* matchReferee, LevelConfig* levelConfig)
{
    velocity.Clear();
    spin.Clear();
    position = kStartPosition;
    // The matrix must get the start position too, because GetPosition overwrites position from it.
    orientation.SetTranslation(position);
    lastGoodPosition = position;
    referee = matchReferee;
    inMatch = match;
    level = levelConfig;
    for (TouchSlot& slot : touchSlots) slot.Free();
    lastToucher = nullptr;
    lastTouchTimeMs = -1.0f;
    hitKind = HitNone;
    hitTarget.Clear();
    hitParam1 = hitParam2 = 0;
    contact = BallContact{};
    hasBounced = 0;
    underNetSide = 0;
    tapeContactBefore = tapeContactNow = 0;
    netHitSlot = 2;
    netHitStaged = netCollStaged = localCollMark = 0;
    netHitWait = netCollWait = 0.0f;
    landingPoint.Clear();
    landingTime = flightTime = 0.0f;
    clockMs = 0.0;
}

// Touch slots

Player* Ball::GetTouchSlotPlayer(int slot) const
{
    return slot == 0 || slot == 1 ? touchSlots[slot].player : nullptr;
}

// Tries three things in order: the slot the athlete already has, a free slot, then one whose
// holder isn't in a stroke. Looking for his own slot first keeps him from holding both. If both
// holders are busy nothing changes, and the caller isn't told.
void Ball::TakeTouchSlot(Player* athlete, bool contactGiven)
{
    if (!athlete) return;
    const uint8_t fresh = contactGiven ? SlotContactGiven : 0;
    for (TouchSlot& slot : touchSlots) {
        if (slot.player == athlete) {
            // Claiming again drops the old flags, so reach and play are tracked afresh for the new
            // stroke.
            slot.flags = fresh;
            return;
        }
    }
    for (TouchSlot& slot : touchSlots) {
        if (slot.IsFree()) {
            slot.player = athlete;
            slot.flags = fresh;
            return;
        }
    }
    BallWorld& world = GetBallWorld();
    for (TouchSlot& slot : touchSlots) {
        const Animator* animator = world.AthleteAnimator(*slot.player);
        // Busy means the current clip has a contact event and isn't fading into one without. No
        // slot is free at this point, so the player can be dereferenced.
        bool busy = animator && HasContactEvent(animator->current.clip) &&
                    (!animator->target.clip || HasContactEvent(animator->target.clip));
        if (!busy) {
            slot.player = athlete;
            slot.flags = fresh;
            return;
        }
    }
}

void Ball::ReleaseTouchSlot(const Player* athlete)
{
    if (!athlete) return;
    for (TouchSlot& slot : touchSlots) {
        if (slot.player == athlete) {
            slot.Free();
            return;
        }
    }
}

void Ball::ReleaseTouchSlots()
{
    // A network client keeps the slots whose contact was given; everywhere else both are freed.
    const bool client = g_NetRole == kNetRoleClient;
    for (TouchSlot& slot : touchSlots)
        if (!(client && slot.Has(SlotContactGiven))) slot.Free();
}

bool Ball::IsReachedBy(const Player* athlete) const
{
    for (const TouchSlot& slot : touchSlots)
        if (athlete && slot.player == athlete && slot.Has(SlotReached)) return true;
    return false;
}

bool Ball::HoldsTouchSlot(const Player* athlete) const
{
    return athlete && (touchSlots[0].player == athlete || touchSlots[1].player == athlete);
}

// Moves a claim through its stages: in reach once the ball comes near, then freed when the ball
// leaves after being played. Slots with a given contact skip the distance test.
void Ball::TrackSlot(TouchSlot& slot)
{
    if (slot.IsFree()) return;
    BallWorld& world = GetBallWorld();
    const Animator* animator = world.AthleteAnimator(*slot.player);
    const AnimationClip* current = animator ? animator->current.clip : nullptr;
    const AnimationClip* fadingInto = animator ? animator->target.clip : nullptr;
    if (!HasContactEvent(current) && !HasContactEvent(fadingInto)) return;
    if (slot.Has(SlotContactGiven)) return;
    // A clip of the track kind with its contact still ahead, and no fade under way, counts as
    // given whatever the distance.
    if (current && current->eventKind == kClipEventTrack && !fadingInto && animator->current.TimeToEvent() >= 0.0f) {
        slot.flags |= SlotContactGiven;
        return;
    }
    Vec3 offset;
    offset.Sub(world.AthletePosition(*slot.player), position);
    const float d = offset.LengthSquared();
    if (!slot.Has(SlotInReach)) {
        // An assignment, not an or: coming into reach clears the other flags.
        if (d < kReachSquared) slot.flags = SlotInReach;
    } else if (d > kReachSquared && slot.Has(SlotPlayed)) {
        slot.Free();
    }
}

// Pending hit

void Ball::SetPendingHit(Player* /*athlete*/, const Vec3& target, uint32_t kind, const void* parameters)
{
    hitKind = kind;
    // Cancelling clears only the kind. The old target and parameters stay, so they mean something
    // only while hitKind isn't HitNone.
    if (kind == HitNone) return;
    hitTarget = target;
    if (!parameters) return;
    const uint8_t* bytes = static_cast<const uint8_t*>(parameters);
    std::memcpy(&hitParam1, bytes, sizeof hitParam1);
    // Only these two kinds pass two values. SetPendingInTime hands over the address of a single
    // float, so reading 4 bytes further for it would run past its end.
    if (kind == HitOverNet || kind == HitShot) std::memcpy(&hitParam2, bytes + 4, sizeof hitParam2);
}

void Ball::SetPendingShot(const Vec3& target, int shot, float power)
{
    // The shot number and the power travel as raw bits in two words, so a reader must copy
    // hitParam2 back into a float, not convert it.
    uint32_t values[2];
    const int32_t kind = shot;
    std::memcpy(&values[0], &kind, 4);
    std::memcpy(&values[1], &power, 4);
    SetPendingHit(nullptr, target, HitShot, values);
}

void Ball::SetPendingOverNet(const Vec3& target, float netHeight, float power)
{
    const float values[2] = {netHeight, power};
    SetPendingHit(nullptr, target, HitOverNet, values);
}

void Ball::SetPendingInTime(const Vec3& target, float time) { SetPendingHit(nullptr, target, HitInTime, &time); }

// The velocity is stored in hitTarget, so whether that field is a point or a speed depends on
// hitKind.
void Ball::SetPendingVelocity(const Vec3& newVelocity) { SetPendingHit(nullptr, newVelocity, HitVelocity, nullptr); }

// Contacts and sounds

void Ball::SetContact(int32_t kind, Player* toucher) { contact.Set(kind, toucher, ClockMs()); }

// Refreshes position from the matrix before returning it, which is why the method isn't const.
Vec3 Ball::GetPosition()
{
    orientation.GetTranslation(position);
    return position;
}

void Ball::PlayEffect(int slot) { GetBallWorld().PlayEffect(slot); }

void Ball::PlayContactSound()
{
    if (contact.kind == kContactNone) return;
    // Written as a positive test of all four limits, so a NaN coordinate is silent too.
    if (!(position.x > -kSoundAreaX && position.x < kSoundAreaX && position.z > -kSoundAreaZ &&
          position.z < kSoundAreaZ))
        return;
    // The same kind of contact within 100 ms is silent: sand at 1000 and again at 1080 plays once,
    // while a different kind at 1080 is still heard.
    if (contact.kind == contact.previousKind && contact.time - contact.previousTime <= kRepeatContactMs) return;
    const float speed = velocity.Length();
    if (!(speed > kSilentSpeed)) return;

    BallWorld& world = GetBallWorld();
    switch (contact.kind) {
    case kContactBody:
    case kContactVenue:
    case kContactReferee: PlayEffect(kEffectBodyBounce + RandomOf(3)); break;
    case kContactSand: PlayEffect(speed < 50.0f ? kEffectSandSoft : kEffectSandHard); break;
    case kContactPost:
    case kContactChair: PlayEffect(kEffectPost); break;
    case kContactAntenna:
    case kContactNetMesh:
    case kContactTape: PlayEffect(kEffectNet); break;
    case kContactStroke: {
        // The stroke's sound depends on the clip the toucher is playing now, so without a toucher,
        // animator or clip there is none.
        if (!contact.toucher) break;
        const Animator* animator = world.AthleteAnimator(*contact.toucher);
        if (!animator || !animator->current.clip) break;
        int effect, voice;
        StrokeSound(animator->current.clip->kind, speed, effect, voice);
        if (effect >= 0) PlayEffect(effect);
        if (voice >= 0) world.PlayVoice(voice, world.VoiceColumn(*contact.toucher));
        break;
    }
    default: break;
    }
}
