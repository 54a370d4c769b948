// The static world of one venue during a match or a drill: the pitch meshes, the
// referee's chair, the sponsor boards, the sky and the sea, the animated crowd, the
// lens flare and the collision set the ball meets outside the court. Created empty;
// LoadPitch then Load read it; LoadCollision reads only what the ball collides with,
// with no OpenGL at all (headless play).
#pragma once
#include "world/venue/ArenaCollision.h"
#include "world/venue/ArenaMesh.h"
#include "world/venue/SponsorQuad.h"
#include "world/venue/SunOccluder.h"
#include "shell/maths/Maths.h"

#include <GL/gl.h>

#include <cstdint>
#include <vector>

class Cloud;
class Model;
class Net;
class Sea;
class Sound;
class Texture;

constexpr int kCrowdMoods = 3;   // 0 calm, 1 excited, 2 cheering
constexpr int kCrowdFrames = 6;
constexpr int kSponsorSlices = 7;

class Arena {
public:
    Arena();
    ~Arena();  // Release
    Arena(const Arena&) = delete;
    Arena& operator=(const Arena&) = delete;

    // Loading (venue: the folder name inside "Palazzetti")
    // The pitch meshes with their textures, the flare textures, the sun and lights.
    // False when the pitch file is missing or invalid (the arena is then empty).
    bool LoadPitch(const char* venue);
    // Chair, sky, sea, sponsor boards, crowd frames and collision set.
    bool Load(const char* venue);
    // Only the pitch triangles, the chair and the sponsor boards, as collision data:
    // no texture, no buffer, no GL call.
    bool LoadCollision(const char* venue);
    void Release();

    // Per step
    // Clouds, sea time, crowd frames and sponsor boards.
    void Update(float dt);
    // 0 calm, 1 excited (also starts excitedSound once), 2 cheering; others are clamped.
    void SetCrowdMood(int mood);

    // Collision: the ball (centre, radius) against the venue; the normal points from
    // the surface toward the centre.
    bool CollideSphere(const Vec3& centre, float radius, Vec3& point, Vec3& normal) const;
    // Whether something hides the sun point from the eye: the ball, the bodies (only
    // for an eye no higher than 33) or the net. No net: nothing occludes.
    static bool IsSunOccluded(const Vec3& sun, const Vec3& eye, const Net* net, const Vec3* ball,
                              const std::vector<const SunOccluder*>& bodies);

    // Drawing (inside a camera's frame)
    void DrawOpaque();
    void DrawTransparent();
    void DrawShadows();
    void BakeChairShadow();
    void DrawLensFlare(float dt, const Net* net, const Vec3* ball, const std::vector<const SunOccluder*>& bodies);

    // State
    uint8_t meshCount = 0;
    uint8_t firstAlphaMesh = 0;  // meshes before it are opaque
    std::vector<ArenaMesh> meshes;
    Texture* crowdTexture = nullptr;  // the cached "Pub2-00" every crowd mesh shares; null: no crowd
    GLuint crowdGlId = 0;             // its own GL id, put back before release
    Texture* crowdFrames[kCrowdMoods][kCrowdFrames] = {};  // owned, outside the cache
    float crowdClock = 0.999f;        // in frames, 0 to below 6
    ArenaCollision collision;
    std::vector<SponsorQuad> sponsorQuads;
    float sponsorTimer = 0.0f;
    uint8_t sponsorScrolling = 0;
    uint32_t sponsorQuadCount = 0;
    GLuint sponsorGlId = 0;
    uint8_t crowdMood = 0;
    Cloud* cloud = nullptr;
    uint8_t sponsorsRunning = 0;  // set by the team state that waits for the serve
    Sea* sea = nullptr;
    Texture* flareTextures[4] = {};
    Model* refereeChair = nullptr;
    Texture* chairShadow = nullptr;  // owned, not in the cache
    Vec3 chairShadowCentre;
    float chairShadowHalfSize = 0.0f;
    Model* sponsors = nullptr;
    Sound* excitedSound = nullptr;  // the play state's "folla2", when loaded
    void (*loadingRedraw)() = nullptr;  // the play state's loading overlay, redrawn between steps
    bool withGraphics = false;      // loaded with textures and buffers

private:
    bool ReadPitch(const char* venue, bool graphics);
    void FindSponsorBoards();
    void LoadCrowd(const char* venue);
    void ReleaseCrowd();
    void Redraw() const;
    void DrawMeshes(int first, int end, bool shadows) const;
    void BuildCollision();
    void UpdateCrowd(float dt);
    void UpdateSponsors(float dt);
};
