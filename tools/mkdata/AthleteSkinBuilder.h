// The athletes' skin as one continuous surface: the trunk, open at the crotch where the
// legs leave it and at the shoulders where the arms do, carried on up the neck into the
// head; the legs from the crotch down past the ankles; the arms from the armholes to the
// knuckles, each hand with four fingers and a thumb; and the feet. The rings round a joint follow
// both of its bones, blended, so that a bent knee or elbow stays one skin.
#pragma once
#include <vector>

#include "tools/mkdata/BodyGeometry.h"
#include "tools/mkdata/BodyShape.h"

class AthleteSkinBuilder {
public:
    explicit AthleteSkinBuilder(const BodyShape& shape);

    // The trunk and neck go into trunk (the trunk's texture), legs, arms, hands and feet
    // into limbs (the limbs' texture); where the two meet they share their vertices.
    void Build(GeoMesh& trunk, GeoMesh& limbs) const;

    // A ring round a limb: its centre, its front (y) and side (z) axes, its half sizes
    // and the bone weights all of its vertices share.
    struct Station {
        Vec3 centre, x, y, z;
        float across = 0, depth = 0;
        std::vector<GeoWeight> weights;
    };

private:
    struct Chain {
        std::vector<int> bones;
        std::vector<float> starts;  // where each bone begins along the chain
        std::vector<float> blends;  // half width of the blend at each joint (index 0 unused)
        int endBone = -1;           // a bone that takes over past the end of the last (the foot)
        float endJoint = 0, endBlend = 0;
        int rootBone = -1;  // a bone the first one's top keeps following (the chest)
        float rootShare = 0, rootReach = 0;
        float length = 0;
    };

    Chain MakeChain(const std::vector<int>& bones, const std::vector<float>& blends) const;
    Station StationAt(const Chain& chain, float s) const;
    GeoVertex TrunkVertex(int row, int column) const;
    void AddTrunk(GeoMesh& trunk) const;
    void AddLeg(GeoMesh& limbs, bool left) const;
    void AddArm(GeoMesh& limbs, bool left) const;
    void AddThumb(GeoMesh& limbs, bool left) const;
    void AddFingers(GeoMesh& limbs, bool left) const;
    void AddFoot(GeoMesh& limbs, bool left) const;

    const BodyShape& shape_;
    std::vector<float> heights_;  // of the trunk's rows
    int armpitRow_ = 0, shoulderRow_ = 0;
};
