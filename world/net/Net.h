// The net across the court: a cloth of 6 x 43 point masses with two antennas of 10
// points each, pushed by the ball and relaxed back to rest with Verlet steps. The
// simulation needs no OpenGL (the headless match plays with it); the models that
// show it and its shadow strip are loaded only by Init.
#pragma once
#include "world/net/NetBall.h"
#include "world/net/NetVertexBinding.h"
#include "shell/maths/Maths.h"

#include <atomic>
#include <cstdint>
#include <vector>

class Model;
class Texture;

constexpr int kNetRows = 6;       // row 0 the top tape, row 5 the bottom band
constexpr int kNetColumns = 43;   // along z, from -42 to +42
constexpr int kAntennaPoints = 10;
constexpr float kNetDrop = 3.0f;  // the net stands this much lower in play than its models
constexpr float kNetRelaxStep = 0.009f;
// The shadow strip runs from the net's foot to this height projected along the sun,
// between these ends along the net; its texture maps the height and the ends onto v and u.
constexpr float kNetShadowTop = 29.15f;
constexpr float kNetShadowHalfLength = 45.22f;
constexpr float kNetShadowMiddleU = 0.99f;  // u at the middle of the net, 0 at either end

class Net {
public:
    Net();
    ~Net();  // nothing: the owner calls Release first
    Net(const Net&) = delete;
    Net& operator=(const Net&) = delete;

    // Set-up
    // Loads "Net", "feeler" and "NetLow" from "Palazzetti\" and the texture folders the
    // caller set, binds the models to the cloth and builds the shadow strip.
    void Init();
    // The cloth alone, at rest, without models or textures (headless play).
    void InitSimulation();
    void Release();

    // Rest
    // Every point back to its rest shape (lowered by kNetDrop when lowered is true),
    // meshes updated when the net was moving; the net is then not animating.
    void Reset(bool lowered);
    // From any thread: asks for Reset(true), carried out by ApplyRequestedReset.
    void RequestReset();
    // On the game thread, before a step: performs a requested reset.
    void ApplyRequestedReset();

    // Simulation (game thread)
    // The ball against tapes, antennas and mesh for one flight sub-step of length h;
    // true when it touched the net.
    bool CollideBall(float h, NetBall& ball);
    // One step of the cloth's own motion (the ball's flight calls it every 0.009 s).
    void Relax(float dt);
    // Whether the segment a-b crosses the net's mesh.
    bool HitBySegment(const Vec3& a, const Vec3& b) const;

    // Models and drawing
    // The grid point a model vertex follows: the first, row by row, whose band holds
    // it (y and z within 1 of the point, bounds included, the outer bands open);
    // (6, 43) when none. Taken while the net stands at model height.
    NetVertexBinding BindGridVertex(const Vec3& vertex) const;
    // The first antenna point (by point, antenna 0 then 1) within less than 1 on each
    // axis; (2, 10) when none.
    NetVertexBinding BindAntennaVertex(const Vec3& vertex) const;
    // The bound vertices follow the cloth; nothing while not animating.
    void UpdateMeshes();
    void Draw();

    // State (grid, antennas and animating are captured and restored by the replay)
    Aabb box;
    float pushSide = 0.0f;  // -1, 0 or +1: the x direction the ball carries the net in
    std::vector<std::vector<NetVertexBinding>> meshBindings;  // one array per "Net" submesh
    Vec3 grid[kNetRows][kNetColumns];
    Vec3 gridPrevious[kNetRows][kNetColumns];
    Vec3 antennas[2][kAntennaPoints];  // antenna 0 at z = -40, 1 at z = +40; point 0 lowest
    Vec3 antennasPrevious[2][kAntennaPoints];
    std::vector<NetVertexBinding> feelerBindings;
    Vec3 antennaAxes[2];
    uint8_t antennaHit = 0;
    float bandOffsets[4] = {};  // top tape x, y; bottom band x, y (mean displacement from rest)
    float bandVelocities[4] = {};
    float sagMean = 0.0f;
    float sagProfile[kNetColumns] = {};
    float shadowStrip[6][5] = {};  // (u, v, x, y, z) of a 6-vertex triangle strip
    Texture* shadowTexture = nullptr;
    uint32_t shadowBuffer = 0;  // the strip's GL vertex buffer, 0 for none
    uint8_t animating = 0;  // the bound models are drawn, otherwise "NetLow"
    Model* lowModel = nullptr;
    Model* netModel = nullptr;
    Model* feelerModel = nullptr;

private:
    void BindModels();
    void BuildShadowStrip();
    void LeaveTape(NetBall& ball);
    bool CollideTapes(float h, NetBall& ball, bool& touched);
    bool CollideAntenna(int antenna, float h, NetBall& ball, const Vec3& signs);
    bool CollideMesh(float h, NetBall& ball, const Vec3& signs);
    void RelaxTapes(float dt);

    std::atomic<bool> resetRequested_{false};
};

// The rest position of a grid point and of an antenna point, lowered by drop.
Vec3 NetRestPoint(int row, int column, float drop);
Vec3 AntennaRestPoint(int antenna, int point, float drop);

// Whether segment a-b passes within w of segment p-q.
bool SegmentHitsQuad(const Vec3& p, const Vec3& q, const Vec3& a, const Vec3& b, float w);
