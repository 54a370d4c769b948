// The athletes' skin as one continuous surface: the trunk, open at the crotch where the
// legs leave it and at the shoulders where the arms do, carried on up the neck into the
// head; the legs from the crotch down past the ankles; the arms from the armholes to the
// knuckles, each hand with four fingers and a thumb; and the feet. The rings round a joint follow
// both of its bones, blended, so that a bent knee or elbow stays one skin. The same skin
// can be cut where clothes end, each region into a mesh of its own (the referee).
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

    // The skin cut by clothes: the shirt takes the trunk above the waist and the upper arms
    // to the sleeves, the shorts the trunk below it and the thighs to the hem, the shoes the
    // feet (roomier by shoeRoom), the skin the neck, the arms and hands below the sleeves
    // and the legs below the hem. Where two regions meet they share their ring. Sleeves and
    // shorts stand off the limbs by their room, growing from nothing near the trunk, and
    // turn in at the hem to the ring the skin leaves them by.
    struct Clothes {
        GeoMesh *shirt = nullptr, *shorts = nullptr, *skin = nullptr, *shoes = nullptr;
        float waist = 0;        // the height of the seam round the trunk
        float sleeveReach = 0;  // the share of the upper arm the sleeves cover from the shoulder
        float hemReach = 0;     // the share of the thigh the shorts cover from the hip
        float sleeveRoom = 0, shortsRoom = 0, shoeRoom = 0;
    };
    void Build(const Clothes& clothes) const;

    // A ring round a limb: its centre, its front (y) and side (z) axes, its half sizes
    // and the bone weights all of its vertices share.
    struct Station {
        Vec3 centre, x, y, z;
        float across = 0, depth = 0;
        std::vector<GeoWeight> weights;
    };

private:
    // The mesh each region of the skin goes to, and where the regions change.
    struct Targets {
        GeoMesh *lowerTrunk, *upperTrunk, *neck, *thigh, *leg, *upperArm, *arm, *hand, *foot;
        int waistRow = -1;  // the trunk's bands below it are the lower trunk
        float sleeve = -1e30f, hem = -1e30f, sleeveRoom = 0, hemRoom = 0, footRoom = 0;
    };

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
    void Build(const Targets& targets) const;
    void AddTrunk(const Targets& targets) const;
    void AddLeg(const Targets& targets, bool left) const;
    void AddArm(const Targets& targets, bool left) const;
    void AddThumb(GeoMesh& limbs, bool left) const;
    void AddFingers(GeoMesh& limbs, bool left) const;
    void AddFoot(GeoMesh& limbs, bool left, float room) const;

    const BodyShape& shape_;
    std::vector<float> heights_;  // of the trunk's rows
    int armpitRow_ = 0, shoulderRow_ = 0, neckRow_ = 0;
};
