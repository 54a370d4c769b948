// The sponsor boards' logic, apart from their model: finding the boards (pairs of
// triangles) in a triangle list, and the timing of their scroll from one seventh of
// their texture to the next (5 s at rest, 1 s scrolling).
#pragma once
#include "world/venue/SponsorQuad.h"

#include <cstdint>
#include <vector>

constexpr float kSponsorRestTime = 5.0f;
constexpr float kSponsorScrollTime = 1.0f;

// Boards from a triangle list: each new triangle with its first partner (the first
// other triangle sharing a vertex) gives four corners. At most indexCount / 6 boards;
// a triangle with no partner makes none, and a triangle all of whose corners are in
// a board already adds none.
std::vector<SponsorQuad> FindSponsorQuads(const uint16_t* indices, int indexCount);

// The v coordinate a board corner starts with: the bottom (y <= 5) at 1/7, the top at 0.
float SponsorStartV(float y);

// One step of the boards' timing: the amount to add to every board's v (0 while
// resting). firstV is the v of the first board's first corner.
float SponsorScrollStep(float dt, float firstV, float& timer, uint8_t& scrolling);
