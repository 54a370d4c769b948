// The sea's modes, time, foam cycle and fish; no OpenGL here (see SeaDrawing.cpp).
#include "world/venue/sea/Sea.h"

#include "platform/Random.h"
#include "world/venue/sea/SeaText.h"

#include <cmath>
#include <string>

namespace {

constexpr int kFishQuads = 10;
constexpr float kFoamStart = 175.0f;

}  // namespace

Sea::~Sea() { Release(); }

float Sea::NextFishDelay() { return static_cast<float>(NextRandom() * 5 / kRandomMax); }

void Sea::Init(const char* venueName, bool graphics)
{
    Release();
    // Set before LoadTextures, which chooses its textures by mode.
    menuMode = venueName == nullptr;
    if (graphics) LoadTextures();
    if (!menuMode) {
        // Corners 0 to 3 are the outer rim and 4 to 7 the inner one. The first eight triangles
        // form the sloping sides, the last two close the bottom.
        static const uint8_t kRing[30] = {0, 1, 4, 4, 1, 5, 1, 2, 5, 5, 2, 6, 2, 3, 6,
                                          6, 3, 7, 3, 0, 7, 7, 0, 4, 4, 5, 7, 7, 5, 6};
        meshVertices.assign(8, VertexT2fV3f{});
        meshIndices.assign(kRing, kRing + 30);
    } else {
        meshVertices.assign(4 * kFishQuads, VertexT2fV3f{});
        for (int q = 0; q < kFishQuads; ++q) {
            static const float kST[4][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
            for (int i = 0; i < 4; ++i) {
                meshVertices[4 * q + i].s = kST[i][0];
                meshVertices[4 * q + i].t = kST[i][1];
            }
            // Ten quads use vertices 0 to 39, so byte indices suffice.
            const uint8_t b = static_cast<uint8_t>(4 * q);
            const uint8_t quad[6] = {b, static_cast<uint8_t>(b + 1), static_cast<uint8_t>(b + 2),
                                     static_cast<uint8_t>(b + 2), static_cast<uint8_t>(b + 1),
                                     static_cast<uint8_t>(b + 3)};
            meshIndices.insert(meshIndices.end(), quad, quad + 6);
        }
        fishTimer = NextFishDelay();
        const int count = NextRandom() % 10 + 5;
        // One step straight in from the edge spreads the first 5 to 14 fish out: 4 s moves a fish
        // 40 units.
        for (int i = 0; i < count; ++i) AddFish()->Swim(static_cast<float>(NextRandom() * 5 / kRandomMax));
    }
    seaTime = 0.0f;
    shorelineX = waterHeight = 0.0f;
    if (!menuMode) {
        SeaText text;
        // The result can be ignored because Read zeroes its values first, so a missing file gives
        // 0 for both.
        text.Read((std::string("Palazzetti\\") + venueName + "\\sea.txt").c_str());
        waterHeight = text.waterHeight;
        shorelineX = text.shorelineX;
    }
}

void Sea::Release()
{
    ReleaseTextures();
    while (fishList) {
        Fish* next = fishList->next;
        delete fishList;
        fishList = next;
    }
    meshVertices.clear();
    meshIndices.clear();
}

void Sea::Update(float dt, bool withFish)
{
    seaTime += dt;
    if (!withFish) return;
    fishTimer -= dt;
    // At most one fish joins per call, however long the step.
    if (fishTimer <= 0.0f) {
        fishTimer = NextFishDelay();
        AddFish();
    }
    // Holds the address of the pointer leading to the current fish, so removing the first one
    // needs no special case. After a removal it stays put, as it already leads to the next fish.
    Fish** link = &fishList;
    while (*link) {
        Fish* fish = *link;
        if (fish->Swim(dt)) {
            *link = fish->next;
            delete fish;
        } else {
            link = &fish->next;
        }
    }
}

// Appends at the tail. The sea keeps ownership, so the pointer lasts only until Update removes the
// fish or Release frees it.
Fish* Sea::AddFish()
{
    Fish* fish = new Fish;
    fish->Spawn();
    Fish** link = &fishList;
    while (*link) link = &(*link)->next;
    *link = fish;
    return fish;
}

int Sea::FishCount() const
{
    int count = 0;
    for (const Fish* fish = fishList; fish; fish = fish->next) ++count;
    return count;
}

FoamState Sea::Foam() const
{
    FoamState foam;
    // The two layers hand over at the wrap: the incoming line ends at the shoreline with alpha
    // 0.5, exactly where and how the retreating layer begins. At 5 s, p is 0.5, the incoming line
    // is 43.75 from the shoreline with alpha 0.25, and the retreating edge is at 2.5 with alpha
    // 0.125.
    const float p = std::fmod(seaTime, kFoamCycle) / kFoamCycle;
    const float e = 1.0f - (1.0f - p) * (1.0f - p);
    foam.progress = p;
    foam.incomingX = shorelineX + kFoamStart * (1.0f - p) * (1.0f - p);
    foam.incomingAlpha = p / 2.0f;
    foam.retreatingAlpha = 0.5f - e / 2.0f;
    foam.retreatingNearX = shorelineX + 10.0f * p * p;
    return foam;
}
