// The puffs of sand thrown up where a foot or the ball hits the sand: ten at once,
// each a camera-facing sprite rising and falling on a ballistic law; the oldest is
// reused when all are busy. One object per match, published as g_SandSpurts.
#pragma once
#include "world/sand/SpurtSlot.h"

class Texture;

constexpr int kSpurtSlots = 10;

class SandSpurts {
public:
    SandSpurts();  // publishes the object as g_SandSpurts
    ~SandSpurts();
    SandSpurts(const SandSpurts&) = delete;
    SandSpurts& operator=(const SandSpurts&) = delete;

    // Set-up: the venue's "spurt" texture (null counts as no name), all slots cleared.
    void Init(const char* venueName);
    void Release();

    // Per frame
    // Strength below 1 (or not a number) spawns nothing; above 100 counts as 100.
    void Spawn(float x, float z, float strength);
    void Update(float dt);
    // Heights of the two rise speeds at the slot's age; both below ground ends it.
    void EvaluateSpurt(SpurtSlot& slot);

    // Drawing, with the caller's blending, inside a camera's frame (without a
    // camera no puff is drawn).
    void Draw();
    void DrawSpurt(const SpurtSlot& slot);

    SpurtSlot slots[kSpurtSlots];
    Texture* texture = nullptr;
};

extern SandSpurts* g_SandSpurts;
SandSpurts* GetSandSpurts();
