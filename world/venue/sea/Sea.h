// The water around the court, in one of two modes. Arena mode (a venue name): a
// deep-water skirt that follows the camera and foam that rolls in to the venue's
// shoreline every 10 s. Menu mode (no name): the menus' backdrop, with a band of
// shore waves, the foam and a shoal of fish. Time, foam and fish need no OpenGL.
#pragma once
#include "graphics/render/GlVertex.h"
#include "world/venue/sea/Fish.h"

#include <cstdint>
#include <vector>

class Texture;

constexpr int kWaveFrames = 8;
constexpr int kFishFrames = 11;
constexpr float kFoamCycle = 10.0f;

// Where the foam stands at a time: the incoming line and its alpha, the retreating
// layer's alpha and near edge.
struct FoamState {
    float progress = 0.0f;   // p, 0 to 1 over the cycle
    float incomingX = 0.0f;  // W
    float incomingAlpha = 0.0f;
    float retreatingAlpha = 0.0f;
    float retreatingNearX = 0.0f;  // W2
};

class Sea {
public:
    Sea() = default;
    ~Sea();  // Release
    Sea(const Sea&) = delete;
    Sea& operator=(const Sea&) = delete;

    // Set-up; textures come from the caller's texture folders unless graphics is off.
    void Init(const char* venueName, bool graphics = true);
    void Release();

    // Per frame: time, and with withFish the shoal (the menus pass true).
    void Update(float dt, bool withFish);
    Fish* AddFish();
    int FishCount() const;
    FoamState Foam() const;

    // Drawing
    void DrawDeepWater();
    void DrawShore();
    void DrawFish();

    // State
    Fish* fishList = nullptr;
    float fishTimer = 0.0f;
    Texture* foamTexture = nullptr;
    Texture* deepWaterTexture = nullptr;
    Texture* waveFrames[kWaveFrames] = {};
    Texture* fishFrames[kFishFrames] = {};
    std::vector<VertexT2fV3f> meshVertices;  // arena: the deep-water ring; menu: fish quads
    std::vector<uint8_t> meshIndices;
    VertexT2fV3f foamQuad[4];
    VertexT2fC4ubV3f waveBand[6];
    float seaTime = 0.0f;
    float shorelineX = 0.0f;
    float waterHeight = 0.0f;
    bool menuMode = false;

private:
    static float NextFishDelay();
    void LoadTextures();
    void ReleaseTextures();
};
