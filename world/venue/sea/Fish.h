// One fish of the menu sea's shoal: it swims at 10 units a second on the water plane,
// turning one way and then the other, and leaves once it is out of the fish area.
#pragma once

// The fish area of the menu backdrop on the plane y = 0.
constexpr float kFishAreaNearX = 75.0f;
constexpr float kFishAreaFarX = 155.0f;
constexpr float kFishAreaHalfZ = 105.0f;

struct Fish {
    // Enters from one edge of the area, with a random turn, phase and size.
    void Spawn();
    // True when the fish has left the area.
    bool Swim(float dt);

    float position[2] = {};   // x and z
    float direction[2] = {};  // cos and sin of swimHeading
    float swimHeading = 0.0f;
    float turnRate = 0.0f;    // radians per second
    float turnTimer = 0.0f;
    float animPhase = 0.0f;   // 0 to 1.1 s
    float spriteScale = 1.0f;
    Fish* next = nullptr;
};
