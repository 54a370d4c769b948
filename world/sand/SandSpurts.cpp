/*
 * Runs a fixed pool of short-lived sand puffs. Spawn turns a strength into two rise speeds and
 * claims a slot; Update ages the live slots, and EvaluateSpurt derives height and size from the
 * age alone, with no step-by-step integration. A slot frees itself once both heights fall below
 * zero.
 */
#include "world/sand/SandSpurts.h"

#include "graphics/textures/TextureManager.h"

#include <cstdio>

SandSpurts* g_SandSpurts = nullptr;

namespace {

constexpr float kHalfGravity = 49.05f;  // half of the game's 98.1
constexpr float kUpperRiseFactor = 0.22f;
constexpr float kLowerRiseFactor = 0.07f;
constexpr float kMinStrength = 1.0f;
constexpr float kMaxStrength = 100.0f;

}  // namespace

SandSpurts::SandSpurts() { g_SandSpurts = this; }

SandSpurts::~SandSpurts()
{
    // A newer object may have published itself meanwhile, and its pointer must stay.
    if (g_SandSpurts == this) g_SandSpurts = nullptr;
}

SandSpurts* GetSandSpurts() { return g_SandSpurts; }

void SandSpurts::Init(const char* venueName)
{
    char folder[kTextureFolderSize];
    snprintf(folder, sizeof folder, "Palazzetti\\%s\\Textures\\", venueName ? venueName : "");
    g_TextureManager.SetFolder(0, folder);
    texture = g_TextureManager.Get("spurt", nullptr, false);
    for (SpurtSlot& slot : slots) slot = SpurtSlot();
}

void SandSpurts::Release()
{
    if (texture) g_TextureManager.Release(texture);
    texture = nullptr;
}

void SandSpurts::Spawn(float x, float z, float strength)
{
    if (!(strength >= kMinStrength)) return;  // NaN too
    if (strength > kMaxStrength) strength = kMaxStrength;
    int chosen = -1;
    for (int i = 0; i < kSpurtSlots; ++i) {
        if (!slots[i].active) {
            chosen = i;
            break;
        }
    }
    if (chosen < 0) {
        chosen = 0;
        for (int i = 1; i < kSpurtSlots; ++i)
            if (slots[i].age > slots[chosen].age) chosen = i;
    }
    SpurtSlot& slot = slots[chosen];
    slot.active = 1;
    // Centre and size still hold the slot's previous puff until the next Update; Draw skips slots
    // of age 0, so the old values are not shown.
    slot.age = 0.0f;
    slot.originX = x;
    slot.originZ = z;
    slot.upperRise = kUpperRiseFactor * strength;
    slot.lowerRise = kLowerRiseFactor * strength;
}

void SandSpurts::Update(float dt)
{
    for (SpurtSlot& slot : slots) {
        if (!slot.active) continue;
        slot.age += dt;
        EvaluateSpurt(slot);
    }
}

// At strength 100 the speeds are 22 and 7: at 0.1 s the heights are 1.71 and 0.21, so the size is
// 1.5, and the puff ends after 22 / 49.05 = 0.45 s.
void SandSpurts::EvaluateSpurt(SpurtSlot& slot)
{
    const float t = slot.age;
    const float upper = (slot.upperRise - kHalfGravity * t) * t;
    const float lower = (slot.lowerRise - kHalfGravity * t) * t;
    if (upper < 0.0f && lower < 0.0f) {
        slot.active = 0;
        return;
    }
    slot.centreX = slot.originX;
    slot.centreY = upper;
    slot.centreZ = slot.originZ;
    slot.size = upper - lower;
}
