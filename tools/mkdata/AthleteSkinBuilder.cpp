#include "tools/mkdata/AthleteSkinBuilder.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "graphics/animation/AthleteSkeleton.h"
#include "tools/mkdata/SkinWeights.h"

namespace {

constexpr float kPi = 3.14159265f;
constexpr int kTrunkSides = 20;  // even: each leg takes half the trunk's bottom ring
constexpr int kLegSides = kTrunkSides;
constexpr int kHoleColumns = 4;                            // quads across an armhole
constexpr int kHoleRows = 4;                               // and up it
constexpr int kArmSides = 2 * (kHoleColumns + kHoleRows);  // the armhole's loop
constexpr int kThumbSides = 8;
constexpr int kFootSides = 12;
constexpr int kFingerSides = 8;
constexpr float kKnuckles = 1.0f;  // along the hand, where the palm ends and the fingers begin

Vec3 V(const BoneOffset& b) { return Vec3{b.x, b.y, b.z}; }

Vec3 Lerp(const Vec3& a, const Vec3& b, float k) { return Vec3{}.WeightedSum(a, 1.0f - k, b, k); }

Vec3 Axis(int bone, int axis)
{
    const BoneFrame& f = g_AthleteRestFrames[bone];
    return V(axis == 0 ? f.x : axis == 1 ? f.y : f.z);
}

float BoneLength(int bone)
{
    Vec3 d;
    d.Sub(V(AthleteBoneTip(bone)), V(AthleteBindPosition(bone)));
    return d.Length();
}

// The body point at t along a bone, moved by shift along its y axis.
Vec3 AlongBone(int bone, float t, float shift) { return V(FromBoneFrame(bone, {t, shift, 0.0f})); }

float Mix(float a, float b, float k) { return a + k * (b - a); }

GeoVertex RingVertex(const AthleteSkinBuilder::Station& s, float theta)
{
    GeoVertex g;
    const float c = std::cos(theta), n = std::sin(theta);
    g.position = s.centre;
    g.position.AddScaled(s.y, s.depth * c);
    g.position.AddScaled(s.z, s.across * n);
    g.outward.WeightedSum(s.y, c / s.depth, s.z, n / s.across);
    g.weights = s.weights;
    return g;
}

// Calls add(mesh, from, to) for each run of bands from .. to - 1 that meshOf sends to one mesh.
void ForEachMeshRun(int bands, const std::function<GeoMesh*(int band)>& meshOf,
                    const std::function<void(GeoMesh& mesh, int from, int to)>& add)
{
    for (int from = 0; from < bands;) {
        GeoMesh* mesh = meshOf(from);
        int to = from + 1;
        while (to < bands && meshOf(to) == mesh) ++to;
        add(*mesh, from, to);
        from = to;
    }
}

// A tube through rings already made (each kSides + 1 long, the last repeating the
// first), closed by a fan at either end when given a centre. The band between rings i
// and i + 1 goes to meshOf(i); where the mesh changes, both hold the ring between them.
void AddRings(const std::function<GeoMesh*(int band)>& meshOf, const std::vector<std::vector<GeoVertex>>& rings,
              const GeoVertex* startCap, const GeoVertex* endCap)
{
    const int sides = static_cast<int>(rings.front().size()) - 1;
    const int bands = static_cast<int>(rings.size()) - 1;
    ForEachMeshRun(bands, meshOf, [&](GeoMesh& mesh, int from, int to) {
        const int first = static_cast<int>(mesh.vertices.size());
        mesh.AddGrid(to - from + 1, sides, true, [&](int row, int column) { return rings[from + row][column]; });
        if (startCap && from == 0) mesh.AddFan(*startCap, first, sides + 1, false);
        if (endCap && to == bands) mesh.AddFan(*endCap, first + (to - from) * (sides + 1), sides + 1, false);
    });
}

void AddRings(GeoMesh& mesh, const std::vector<std::vector<GeoVertex>>& rings, const GeoVertex* startCap,
              const GeoVertex* endCap)
{
    AddRings([&](int) { return &mesh; }, rings, startCap, endCap);
}

// The index from first up to end whose value is nearest to s (the lower on a tie):
// where a region of a tube or of the trunk ends.
int NearestIndex(const std::vector<float>& values, float s, int first, int end)
{
    int best = first;
    for (int i = first + 1; i < end; ++i)
        if (std::fabs(values[i] - s) < std::fabs(values[best] - s)) best = i;
    return best;
}

// The station (past the first) nearest to s.
int NearestStation(const std::vector<float>& stations, float s)
{
    return NearestIndex(stations, s, 1, static_cast<int>(stations.size()));
}

void SetTexture(std::vector<std::vector<GeoVertex>>& rings)
{
    const int sides = static_cast<int>(rings.front().size()) - 1;
    for (size_t r = 0; r < rings.size(); ++r)
        for (int j = 0; j <= sides; ++j) {
            rings[r][j].u = static_cast<float>(j) / sides;
            rings[r][j].v = static_cast<float>(r) / (rings.size() - 1);
        }
}

GeoVertex CapCentre(const AthleteSkinBuilder::Station& s, float beyond)
{
    GeoVertex g;
    g.position = s.centre;
    g.position.AddScaled(s.x, beyond);
    g.outward = s.x;
    g.outward.Scale(beyond > 0 ? 1.0f : -1.0f);
    g.weights = s.weights;
    g.u = 0.5f;
    g.v = beyond > 0 ? 1.0f : 0.0f;
    return g;
}

std::vector<GeoVertex> Ring(const AthleteSkinBuilder::Station& s, int sides)
{
    std::vector<GeoVertex> ring(sides + 1);
    for (int j = 0; j < sides; ++j) ring[j] = RingVertex(s, 2.0f * kPi * j / sides);
    ring[sides] = ring[0];
    return ring;
}

// Rounds a tube's end over a quarter of an ellipse reaching length past the station
// (backward for a negative length); returns the centre that closes it.
GeoVertex RoundEnd(std::vector<std::vector<GeoVertex>>& rings, const AthleteSkinBuilder::Station& s, float length,
                   bool atStart)
{
    const int sides = static_cast<int>(rings.front().size()) - 1;
    for (float angle : {0.45f, 0.9f, 1.25f}) {
        AthleteSkinBuilder::Station r = s;
        r.centre.AddScaled(s.x, length * std::sin(angle));
        r.across *= std::cos(angle);
        r.depth *= std::cos(angle);
        if (atStart)
            rings.insert(rings.begin(), Ring(r, sides));
        else
            rings.push_back(Ring(r, sides));
    }
    return CapCentre(s, length);
}

// Stations along a chain from s0 to s1: closer together round the joints.
std::vector<float> Stations(float s0, float s1, const std::vector<float>& joints)
{
    std::vector<float> out;
    for (float s = s0; s < s1 - 0.12f;) {
        out.push_back(s);
        bool near = false;
        for (float j : joints) near |= std::fabs(s - j) < 0.9f;
        s += near ? 0.3f : 0.55f;
    }
    out.push_back(s1);
    return out;
}

// Loose cloth over the rings before cut: each stands off the skin by room times its
// ease, and the hem (a ring of the skin a little past cut) by all of it; the hem goes in
// before cut so that the cloth turns in there to the ring where the skin comes out.
void Loosen(std::vector<std::vector<GeoVertex>>& rings, int cut, const std::vector<float>& ease, float room,
            std::vector<GeoVertex> hem)
{
    auto standOff = [](GeoVertex& g, float by) {
        Vec3 n = g.outward;
        n.Normalize();
        g.position.AddScaled(n, by);
    };
    for (int r = 0; r < cut; ++r)
        for (GeoVertex& g : rings[r]) standOff(g, room * ease[r]);
    for (GeoVertex& g : hem) standOff(g, room);
    rings.insert(rings.begin() + cut, hem);
}

}  // namespace

AthleteSkinBuilder::AthleteSkinBuilder(const BodyShape& shape) : shape_(shape)
{
    // From the crotch to the armpits, up the armholes, over the shoulders to the neck's
    // base, then up the neck to the middle of the head.
    const float crotch = shape.trunk.front().y, neckBase = shape.trunk.back().y;
    const float shoulder = AthleteBindPosition(12).y;
    const float armpit = shoulder - 0.9f, shoulderTop = shoulder + 0.35f;
    const int lowerRows = static_cast<int>(std::ceil((armpit - crotch) / 0.4f));
    for (int i = 0; i < lowerRows; ++i) heights_.push_back(Mix(crotch, armpit, static_cast<float>(i) / lowerRows));
    armpitRow_ = static_cast<int>(heights_.size());
    for (int i = 0; i <= kHoleRows; ++i) {
        const float k = static_cast<float>(i) / kHoleRows;
        heights_.push_back(Mix(armpit, shoulderTop, k * (1.3f - 0.3f * k)));  // closer near the top
    }
    shoulderRow_ = static_cast<int>(heights_.size()) - 1;
    for (float y : {Mix(shoulderTop, neckBase, 0.4f), Mix(shoulderTop, neckBase, 0.75f), neckBase})
        heights_.push_back(y);
    neckRow_ = static_cast<int>(heights_.size()) - 1;
    const float neckTop = shape.headCentre.y - 0.5f;
    for (int i = 1; i <= 4; ++i) heights_.push_back(Mix(neckBase, neckTop, i / 4.0f));
}

GeoVertex AthleteSkinBuilder::TrunkVertex(int row, int column) const
{
    const float y = heights_[row];
    TrunkRing ring = shape_.TrunkAt(y);
    const float neckBase = shape_.trunk.back().y;
    if (y > neckBase) {
        // The neck leans with its bone, a little slimmer toward the jaw.
        const Vec3 neck = V(AthleteBindPosition(10)), head = V(AthleteBindPosition(11));
        const float k = (y - neckBase) / (head.y - neck.y);
        ring.centreZ += k * (head.z - neck.z);
        ring.halfWidth *= 1.0f - 0.12f * std::min(k, 1.0f);
        ring.halfDepth *= 1.0f - 0.05f * std::min(k, 1.0f);
    }
    const float phi = 2.0f * kPi * (static_cast<float>(column) / kTrunkSides - 0.5f);  // 0 the front, +x the left
    GeoVertex g;
    g.position.Set(ring.halfWidth * std::sin(phi), y, ring.centreZ + ring.halfDepth * std::cos(phi));
    g.outward.Set(std::sin(phi) / ring.halfWidth, 0.0f, std::cos(phi) / ring.halfDepth);
    shape_.TrunkUv(g.position, g.u, g.v);
    g.u = static_cast<float>(column) / kTrunkSides;                           // exact at the texture's seam
    if (y > neckBase) g.v = kTrunkTopV + 0.25f * (kHeadStripV - kTrunkTopV);  // the skin between suit and face
    g.weights = TrunkWeights(shape_, g.position);
    return g;
}

AthleteSkinBuilder::Chain AthleteSkinBuilder::MakeChain(const std::vector<int>& bones,
                                                        const std::vector<float>& blends) const
{
    Chain chain;
    chain.bones = bones;
    chain.blends = blends;
    float s = 0.0f;
    for (int bone : bones) {
        chain.starts.push_back(s);
        s += BoneLength(bone);
    }
    chain.length = s;
    return chain;
}

AthleteSkinBuilder::Station AthleteSkinBuilder::StationAt(const Chain& chain, float s) const
{
    // The joint nearest to s decides between its two bones.
    size_t joint = 1;
    for (size_t i = 2; i < chain.bones.size(); ++i)
        if (std::fabs(s - chain.starts[i]) < std::fabs(s - chain.starts[joint])) joint = i;
    const int parent = chain.bones[joint - 1], child = chain.bones[joint];
    const float tp = s - chain.starts[joint - 1], tc = s - chain.starts[joint];
    const float h = chain.blends[joint];
    const float k = Smooth((tc + h) / (2.0f * h));
    const LimbSection a = shape_.SectionAt(parent, tp), b = shape_.SectionAt(child, tc);
    Station st;
    st.across = Mix(a.across, b.across, k);
    st.depth = Mix(a.depth, b.depth, k);
    const float shift = Mix(a.shift, b.shift, k);
    st.centre = Lerp(AlongBone(parent, tp, shift), AlongBone(child, tc, shift), k);
    st.x = Lerp(Axis(parent, 0), Axis(child, 0), k);
    st.x.Normalize();
    st.y = Lerp(Axis(parent, 1), Axis(child, 1), k);
    st.y.AddScaled(st.x, -st.y.Dot(st.x));
    st.y.Normalize();
    st.z.Cross(st.x, st.y);
    st.weights = BlendWeights({{parent, 1.0f}}, {{child, 1.0f}}, k);
    if (chain.rootBone >= 0) {
        const float share = chain.rootShare * (1.0f - Smooth((s + 0.2f) / (chain.rootReach + 0.2f)));
        st.weights = BlendWeights(st.weights, {{chain.rootBone, 1.0f}}, share);
    }
    if (chain.endBone >= 0) {
        const float e = Smooth((s - chain.endJoint + chain.endBlend) / (2.0f * chain.endBlend));
        st.weights = BlendWeights(st.weights, {{chain.endBone, 1.0f}}, e);
    }
    return st;
}

void AthleteSkinBuilder::AddTrunk(const Targets& targets) const
{
    const int rows = static_cast<int>(heights_.size());
    // The armholes: four quads either side of each flank, from the armpit to the shoulder.
    const int left = kTrunkSides * 3 / 4 - kHoleColumns / 2, right = kTrunkSides / 4 - kHoleColumns / 2;
    auto meshOf = [&](int band) {
        return band < targets.waistRow ? targets.lowerTrunk : band < neckRow_ ? targets.upperTrunk : targets.neck;
    };
    int topRing = 0;
    ForEachMeshRun(rows - 1, meshOf, [&](GeoMesh& mesh, int from, int to) {
        const int first = static_cast<int>(mesh.vertices.size());
        mesh.AddGrid(
            to - from + 1, kTrunkSides, true, [&](int row, int column) { return TrunkVertex(from + row, column); },
            [&](int row, int column) {
                const bool hole = from + row >= armpitRow_ && from + row < shoulderRow_;
                return !(hole && ((column >= left && column < left + kHoleColumns) ||
                                  (column >= right && column < right + kHoleColumns)));
            });
        topRing = first + (to - from) * (kTrunkSides + 1);
    });
    // The neck's top, inside the head.
    GeoVertex centre = TrunkVertex(rows - 1, 0);
    centre.position.Set(0.0f, heights_.back() + 0.15f, shape_.TrunkAt(heights_.back()).centreZ);
    centre.outward.Set(0.0f, 1.0f, 0.0f);
    centre.weights = {{11, 1.0f}};
    centre.u = 0.5f;
    targets.neck->AddFan(centre, topRing, kTrunkSides + 1, false);
}

void AthleteSkinBuilder::AddLeg(const Targets& targets, bool left) const
{
    const int thigh = left ? 2 : 5;
    // The top ring: the outer half is the trunk's bottom ring, the inner half runs along
    // the crotch from front to back, shared by both legs.
    const GeoVertex front = TrunkVertex(0, kTrunkSides / 2), back = TrunkVertex(0, 0);
    std::vector<GeoVertex> top(kLegSides + 1);
    for (int j = 0; j < kLegSides; ++j) {
        const bool outer = left ? j >= kLegSides / 2 : j <= kLegSides / 2;
        if (outer) {
            top[j] = TrunkVertex(0, left ? 3 * kLegSides / 2 - j : kLegSides / 2 - j);
            continue;
        }
        const float f = left ? static_cast<float>(j) / (kLegSides / 2)
                             : static_cast<float>(kLegSides - j) / (kLegSides / 2);  // front to back
        GeoVertex g;
        g.position = Lerp(front.position, back.position, f);
        g.position.x = 0.0f;
        g.position.y -= 0.12f * std::sin(kPi * f);
        g.outward.Set(left ? -0.7f : 0.7f, -0.7f, 0.0f);
        const float w = 0.3f * std::sin(kPi * f);
        g.weights = BlendWeights({{0, 1.0f - 2.0f * w}, {2, w}, {5, w}}, {}, 0.0f);
        top[j] = g;
    }
    top[kLegSides] = top[0];

    Chain chain = MakeChain({thigh, thigh + 1}, {0.0f, 0.6f});
    chain.endBone = thigh + 2;
    chain.endJoint = chain.length;
    chain.endBlend = 0.4f;
    const Vec3 hip = V(AthleteBindPosition(thigh));
    const float s0 = (hip.y - front.position.y) / -Axis(thigh, 0).y;  // the crotch's height
    const float s1 = chain.length + 0.3f;                             // past the ankle, in the foot
    constexpr float kJoinLength = 1.0f;
    std::vector<std::vector<GeoVertex>> rings = {top};
    std::vector<float> stations = Stations(s0, s1, {chain.starts[1], chain.length});
    for (size_t i = 1; i < stations.size(); ++i) {
        const Station st = StationAt(chain, stations[i]);
        const float k = Smooth((stations[i] - s0) / kJoinLength);
        std::vector<GeoVertex> ring(kLegSides + 1);
        for (int j = 0; j < kLegSides; ++j) {
            const GeoVertex tube = RingVertex(st, 2.0f * kPi * j / kLegSides);
            GeoVertex from = top[j];
            from.position.y += st.centre.y - front.position.y;
            ring[j] = tube;
            ring[j].position = Lerp(from.position, tube.position, k);
            ring[j].outward = Lerp(from.outward, tube.outward, k);
            ring[j].weights = BlendWeights(top[j].weights, st.weights, k);
        }
        ring[kLegSides] = ring[0];
        rings.push_back(ring);
    }
    const Station last = StationAt(chain, s1);
    const GeoVertex cap = CapCentre(last, 0.2f);
    int hem = NearestStation(stations, targets.hem);
    if (targets.hemRoom > 0.0f) {
        // Growing only past the leg's join with the crotch, so that the thighs keep apart there.
        std::vector<float> ease;
        const float flare = std::max(stations[hem] - s0 - kJoinLength, 0.3f);
        for (float s : stations) ease.push_back(Smooth((s - s0 - kJoinLength) / flare));
        Loosen(rings, hem, ease, targets.hemRoom, Ring(StationAt(chain, stations[hem] + targets.hemRoom), kLegSides));
        ++hem;
    }
    SetTexture(rings);
    AddRings([&](int band) { return band < hem ? targets.thigh : targets.leg; }, rings, nullptr, &cap);
}

void AthleteSkinBuilder::AddArm(const Targets& targets, bool left) const
{
    const int arm = left ? 12 : 15;
    // The armhole's loop on the trunk, ordered round the arm: front, armpit, back, top
    // for the left arm (its z axis points to the body), front, top, back, armpit for the right.
    const int c0 = left ? kTrunkSides * 3 / 4 - kHoleColumns / 2 : kTrunkSides / 4 - kHoleColumns / 2;
    std::vector<GeoVertex> loop;
    Vec3 middle;
    for (int r = armpitRow_; r <= shoulderRow_; ++r)
        for (int c = c0; c <= c0 + kHoleColumns; ++c)
            if (r == armpitRow_ || r == shoulderRow_ || c == c0 || c == c0 + kHoleColumns) {
                loop.push_back(TrunkVertex(r, c));
                middle.AddAssign(loop.back().position);
            }
    middle.Scale(1.0f / loop.size());
    std::vector<float> angles;
    for (const GeoVertex& g : loop) {
        const float psi = std::atan2(g.position.y - middle.y, g.position.z - middle.z);
        float theta = left ? -psi : psi;
        if (theta < 0.0f) theta += 2.0f * kPi;
        angles.push_back(theta);
    }
    std::vector<int> order(loop.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    std::sort(order.begin(), order.end(), [&](int a, int b) { return angles[a] < angles[b]; });
    // The turn of the loop that lies closest to the arm's own ring.
    int best = 0;
    float bestError = 1e30f;
    for (int start = 0; start < kArmSides; ++start) {
        float error = 0.0f;
        for (int j = 0; j < kArmSides; ++j) {
            float d = std::fabs(angles[order[(start + j) % kArmSides]] - 2.0f * kPi * j / kArmSides);
            d = std::min(d, 2.0f * kPi - d);
            error += d * d;
        }
        if (error < bestError) bestError = error, best = start;
    }
    std::vector<GeoVertex> top(kArmSides + 1);
    for (int j = 0; j < kArmSides; ++j) top[j] = loop[order[(best + j) % kArmSides]];
    top[kArmSides] = top[0];

    Chain chain = MakeChain({arm, arm + 1, arm + 2}, {0.0f, 0.45f, 0.3f});
    // The shoulder's skin shares the chest's turn with the arm's, so a raised arm
    // stretches it rather than folding it over the armhole.
    chain.rootBone = 9;
    chain.rootShare = 0.45f;
    chain.rootReach = 1.4f;
    const Vec3 joint = V(AthleteBindPosition(arm)), axis = Axis(arm, 0);
    const float armpitT = (joint.y - heights_[armpitRow_]) / -axis.y;
    const float joinEnd = armpitT + 0.6f;
    std::vector<std::vector<GeoVertex>> rings = {top};
    // The shoulder: each vertex of the loop sweeps down to the arm's ring below the
    // armpit, quickly at first so that the top rounds over the shoulder joint.
    constexpr int kJoinRows = 5;
    for (int r = 1; r <= kJoinRows; ++r) {
        const float b = static_cast<float>(r) / kJoinRows;
        const float k = 1.0f - (1.0f - b) * (1.0f - b);
        std::vector<GeoVertex> ring(kArmSides + 1);
        for (int j = 0; j < kArmSides; ++j) {
            Vec3 d;
            d.Sub(top[j].position, joint);
            const float t = Mix(d.Dot(axis), joinEnd, b);
            const GeoVertex tube = RingVertex(StationAt(chain, t), 2.0f * kPi * j / kArmSides);
            ring[j] = tube;
            ring[j].position = Lerp(top[j].position, tube.position, k);
            ring[j].outward = Lerp(top[j].outward, tube.outward, k);
            ring[j].weights = BlendWeights(top[j].weights, tube.weights, b);
        }
        ring[kArmSides] = ring[0];
        rings.push_back(ring);
    }
    const float end = chain.starts[2] + kKnuckles;
    std::vector<float> stations = Stations(joinEnd, end - 0.08f, {chain.starts[1], chain.starts[2]});
    for (size_t i = 1; i < stations.size(); ++i) {
        const Station st = StationAt(chain, stations[i]);
        std::vector<GeoVertex> ring(kArmSides + 1);
        for (int j = 0; j < kArmSides; ++j) ring[j] = RingVertex(st, 2.0f * kPi * j / kArmSides);
        ring[kArmSides] = ring[0];
        rings.push_back(ring);
    }
    const GeoVertex cap = RoundEnd(rings, StationAt(chain, end - 0.08f), 0.12f, false);  // the knuckles
    const int cut = NearestStation(stations, targets.sleeve);
    int sleeve = kJoinRows + cut;  // the join's last ring is stations[0]
    if (targets.sleeveRoom > 0.0f) {
        std::vector<float> ease;
        for (int r = 0; r < sleeve; ++r) ease.push_back(Smooth(static_cast<float>(r) / kJoinRows));
        const Station hem = StationAt(chain, stations[cut] + targets.sleeveRoom);
        Loosen(rings, sleeve, ease, targets.sleeveRoom, Ring(hem, kArmSides));
        ++sleeve;
    }
    SetTexture(rings);
    AddRings([&](int band) { return band < sleeve ? targets.upperArm : targets.arm; }, rings, nullptr, &cap);
}

void AthleteSkinBuilder::AddThumb(GeoMesh& limbs, bool left) const
{
    const int hand = left ? 14 : 17;
    // From inside the palm by the wrist, out past its front edge toward the fingers and a
    // little across the palm (which faces the body: the hand's +z for the left hand).
    const float palm = left ? 1.0f : -1.0f;
    const Vec3 root = AlongBone(hand, 0.28f, 0.2f);
    Vec3 along;
    along.WeightedSum(Axis(hand, 0), 0.8f, Axis(hand, 1), 0.45f);
    along.AddScaled(Axis(hand, 2), 0.3f * palm);
    along.Normalize();
    Station st;
    st.x = along;
    st.z = Axis(hand, 2);
    st.z.AddScaled(along, -st.z.Dot(along));
    st.z.Normalize();
    st.y.Cross(st.z, st.x);
    st.weights = {{hand, 1.0f}};
    constexpr float kLength = 0.95f;
    const float radii[] = {0.14f, 0.14f, 0.125f, 0.11f, 0.09f};
    std::vector<std::vector<GeoVertex>> rings;
    Station first, last;
    for (int i = 0; i < 5; ++i) {
        st.centre = root;
        st.centre.AddScaled(along, kLength * i / 4.0f);
        st.depth = radii[i] * 1.1f;
        st.across = radii[i] * 0.85f;
        std::vector<GeoVertex> ring(kThumbSides + 1);
        for (int j = 0; j < kThumbSides; ++j) ring[j] = RingVertex(st, 2.0f * kPi * j / kThumbSides);
        ring[kThumbSides] = ring[0];
        rings.push_back(ring);
        if (i == 0) first = st;
        last = st;
    }
    const GeoVertex a = CapCentre(first, -0.1f), b = RoundEnd(rings, last, 0.1f, false);
    SetTexture(rings);
    AddRings(limbs, rings, &a, &b);
}

void AthleteSkinBuilder::AddFingers(GeoMesh& limbs, bool left) const
{
    const int hand = left ? 14 : 17;
    // Index to little finger from the thumb's side of the palm (its front) to the back,
    // from inside the knuckles to the hand's tip, spread a little.
    const float handLength = BoneLength(hand);
    const LimbSection palm = shape_.SectionAt(hand, kKnuckles);
    const float lengths[4] = {0.92f, 1.0f, 0.93f, 0.75f};  // of the middle finger's
    for (int finger = 0; finger < 4; ++finger) {
        const float across = (1.5f - finger) / 1.5f;  // 1 the index, -1 the little finger
        const float y = palm.shift + 0.72f * palm.depth * across;
        const float length = lengths[finger] * (handLength - kKnuckles + 0.1f);
        const Vec3 root = AlongBone(hand, kKnuckles - 0.1f, y);
        Station st;
        st.x = Axis(hand, 0);
        st.x.AddScaled(Axis(hand, 1), 0.03f * across);
        st.x.Normalize();
        st.z = Axis(hand, 2);
        st.y.Cross(st.z, st.x);
        st.y.Normalize();
        st.z.Cross(st.x, st.y);
        st.weights = {{hand, 1.0f}};
        const float radius = 0.26f * palm.depth * (finger == 3 ? 0.85f : 1.0f);
        std::vector<std::vector<GeoVertex>> rings;
        Station first, last;
        for (int i = 0; i < 4; ++i) {
            const float k = i / 3.0f;
            st.centre = root;
            st.centre.AddScaled(st.x, (length - radius) * k);
            st.depth = radius * (1.0f - 0.2f * k);
            st.across = 0.85f * st.depth;
            rings.push_back(Ring(st, kFingerSides));
            if (i == 0) first = st;
            last = st;
        }
        const GeoVertex a = CapCentre(first, -0.05f), b = RoundEnd(rings, last, 0.8f * last.depth, false);
        SetTexture(rings);
        AddRings(limbs, rings, &a, &b);
    }
}

void AthleteSkinBuilder::AddFoot(GeoMesh& limbs, bool left, float room) const
{
    const int foot = left ? 4 : 7;
    const LimbShape* s = shape_.Limb(foot);
    constexpr int kRows = 9;
    std::vector<std::vector<GeoVertex>> rings;
    Station first, last;
    for (int r = 0; r < kRows; ++r) {
        const float k = static_cast<float>(r) / (kRows - 1);
        const float t = Mix(s->start, s->end, k);
        Station st;
        const float bulge = s->bulge * std::sin(kPi * k);
        st.across = Mix(s->radiusStart, s->radiusEnd, k) + bulge;
        st.depth = Mix(s->depthStart, s->depthEnd, k) + bulge;
        st.across += room, st.depth += room;
        st.centre = AlongBone(foot, t, Mix(s->offsetStart, s->offsetEnd, k));
        st.x = Axis(foot, 0);
        st.y = Axis(foot, 1);
        st.z = Axis(foot, 2);
        // The heel and the instep follow the lower leg a little: the ankle blends.
        const float leg = 0.5f * (1.0f - Smooth((t + 0.1f) / 0.7f));
        st.weights = BlendWeights({{foot, 1.0f}}, {{foot - 1, 1.0f}}, leg);
        std::vector<GeoVertex> ring(kFootSides + 1);
        for (int j = 0; j < kFootSides; ++j) ring[j] = RingVertex(st, 2.0f * kPi * j / kFootSides);
        ring[kFootSides] = ring[0];
        rings.push_back(ring);
        if (r == 0) first = st;
        last = st;
    }
    // A round heel and round toes.
    const GeoVertex a = RoundEnd(rings, first, -0.8f * std::min(first.across, first.depth), true);
    const GeoVertex b = RoundEnd(rings, last, 0.8f * std::min(last.across, last.depth), false);
    SetTexture(rings);
    AddRings(limbs, rings, &a, &b);
}

void AthleteSkinBuilder::Build(GeoMesh& trunk, GeoMesh& limbs) const
{
    Build(Targets{&trunk, &trunk, &trunk, &limbs, &limbs, &limbs, &limbs, &limbs, &limbs});
}

void AthleteSkinBuilder::Build(const Clothes& clothes) const
{
    Targets targets{clothes.shorts, clothes.shirt, clothes.skin, clothes.shorts, clothes.skin,
                    clothes.shirt,  clothes.skin,  clothes.skin, clothes.shoes};
    targets.waistRow = NearestIndex(heights_, clothes.waist, 1, armpitRow_);
    targets.sleeve = clothes.sleeveReach * BoneLength(12);  // the two sides are alike
    targets.hem = clothes.hemReach * BoneLength(2);
    targets.sleeveRoom = clothes.sleeveRoom;
    targets.hemRoom = clothes.shortsRoom;
    targets.footRoom = clothes.shoeRoom;
    Build(targets);
}

void AthleteSkinBuilder::Build(const Targets& targets) const
{
    AddTrunk(targets);
    for (bool left : {true, false}) {
        AddLeg(targets, left);
        AddFoot(*targets.foot, left, targets.footRoom);
        AddArm(targets, left);
        AddThumb(*targets.hand, left);
        AddFingers(*targets.hand, left);
    }
}
