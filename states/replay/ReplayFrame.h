// One recorded moment of the match scene: the poses of the five bodies (world matrix
// and 20 bones each, with their hair), the ball, the net, the sand spurts and the
// venue's moving parts (crowd, sponsor boards, sea and clouds).
#pragma once
#include <cstdint>
#include <vector>

#include "shell/maths/Maths.h"
#include "world/net/Net.h"
#include "world/sand/SandSpurts.h"

constexpr int kReplayBodies = 5;           // four athletes, then the referee
constexpr int kReplayBodyTransforms = 21;  // [0] the world matrix, [1..20] the bones
constexpr int kReplayNetPoints = kNetRows * kNetColumns + 2 * kAntennaPoints;

// A matrix kept by its rotation and translation; a scale in it is not kept.
struct PackedTransform {
    Quaternion rotation;
    Vec3 position;

    void Pack(const Matrix4& m);
    void Unpack(Matrix4& m) const;
    // (1 - t) a + t b, the rotation along the shorter arc.
    void Blend(const PackedTransform& a, const PackedTransform& b, float t);
};

struct ReplayFrame {
    // The bodies as captured; packed into transforms the first time a playback reads them,
    // so that recording only copies.
    void PackBodies() const;

    float duration = 0.0f;  // seconds since the capture before
    Matrix4 capturedBodies[kReplayBodies][kReplayBodyTransforms];
    mutable bool bodiesPacked = false;
    mutable PackedTransform bodies[kReplayBodies][kReplayBodyTransforms];
    std::vector<Vec3> hair[kReplayBodies];  // the chain's nodes; empty without a chain
    PackedTransform ball;
    uint8_t netMoving = 0;
    Vec3 netPoints[kReplayNetPoints];
    SpurtSlot spurts[kSpurtSlots];
    float crowdFrame = 0.0f;
    float crowdMood = 0.0f;
    std::vector<float> boardScroll;  // per sponsor board; empty without boards
    float seaTime = 0.0f;
    float cloudPosition[3] = {};  // the two drifts and the noise slice
};
