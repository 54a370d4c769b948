/*
 * Gives Arena's loading, updating, drawing and shadow methods bodies that do nothing, both loads
 * returning false; only the crowd mood is stored.
 */
#include "world/venue/Arena.h"
bool Arena::LoadPitch(const char*) { return false; }
bool Arena::Load(const char*) { return false; }
void Arena::Release() {}
void Arena::Update(float) {}
// Clamping comes before the narrowing cast, so -1 becomes 0 rather than 255.
void Arena::SetCrowdMood(int mood) { crowdMood = static_cast<uint8_t>(mood < 0 ? 0 : (mood > 2 ? 2 : mood)); }
void Arena::DrawOpaque() {}
void Arena::DrawTransparent() {}
void Arena::DrawShadows() {}
void Arena::BakeChairShadow() {}
void Arena::DrawLensFlare(float, const Net*, const Vec3*, const std::vector<const SunOccluder*>&) {}
void Arena::FindSponsorBoards() {}
ArenaMesh::~ArenaMesh() {}
