/*
 * Turns a list of props into boxes, cylinders, prisms and quads appended to three meshes the
 * caller owns. BuildScenery hands each prop to BuildProp, which picks the shape by kind and then
 * lays a shadow if the prop asks for one; trees, palms and buildings lay their own. Finish is left
 * to the caller, once everything has been added.
 */
#include "tools/mkdata/venues/VenueScenery.h"

#include <cmath>

namespace {

// Above the sand at 0 and the court lines at 0.05, so that the surfaces don't share a plane and
// flicker.
constexpr float kDecalY = 0.08f;
constexpr VenueColour kWallWhite = {255, 255, 255};  // the wall texture carries the colour
constexpr VenueColour kBark = {110, 80, 50}, kPalmTrunk = {130, 95, 60}, kCoconuts = {100, 80, 40};
constexpr VenueColour kLampPole = {60, 60, 65};
constexpr float kWallTextureRepeat = 16.0f;

// Makes sense only for kinds whose place is a corner, not the centre of a base.
Vec3 FarCorner(const VenueProp& prop)
{
    return {prop.place.x + prop.size.x, prop.place.y + prop.size.y, prop.place.z + prop.size.z};
}

void Footprint(PitchMeshBuilder& decals, const VenueProp& prop, float height)
{
    const Vec3 hi = FarCorner(prop);
    ShadowDecal(decals, prop.place.x, prop.place.z, hi.x, hi.z, height);
}

// Stands at y = 0 whatever the prop's place says. The trunk ends at 10 and the cone of leaves
// starts at 7, so the trunk's top is hidden inside; at size 2 the tree reaches from 0 to 58.
void Tree(SceneryMeshes& m, float x, float z, float size, VenueColour leaves)
{
    m.props.Cylinder({x, 0, z}, 0.9f * size, 0.6f * size, 10 * size, 6, kBark);
    m.props.Cylinder({x, 7 * size, z}, 7 * size, 0, 22 * size, 8, leaves);
    ShadowDecal(m.decals, x - 6 * size, z - 6 * size, x + 6 * size, z + 6 * size, 14 * size);
}

void Palm(SceneryMeshes& m, float x, float z, float height, float lean, VenueColour leaves)
{
    float px = x, pz = z;
    const int segments = 6;
    for (int i = 0; i < segments; ++i) {
        const float y = height * i / segments;
        // Each piece is 0.3 taller than its step, so it overlaps the next and needs no cap.
        m.props.Cylinder({px, y, pz}, 1.1f, 0.9f, height / segments + 0.3f, 6, kPalmTrunk, false);
        // The steps grow, which bends the trunk: with lean 1 the pieces stand at 0, 0.35, 1.05,
        // 2.1, 3.5 and 5.25, and the crown at 7.35.
        px += lean * (i + 1) * 0.35f;
    }
    const float top = height;
    for (int leaf = 0; leaf < 7; ++leaf) {
        const float a = leaf * 2 * 3.14159f / 7;
        const float ex = px + 16 * std::cos(a), ez = pz + 16 * std::sin(a);
        // Half the leaf's width, at right angles to its direction. The leaf narrows from 6 at the
        // crown to 1.8 at the tip.
        const float sx = -std::sin(a) * 3, sz = std::cos(a) * 3;
        m.props.Quad({px - sx, top + 1, pz - sz}, {px + sx, top + 1, pz + sz},
                     {ex + sx * 0.3f, top - 6, ez + sz * 0.3f}, {ex - sx * 0.3f, top - 6, ez - sz * 0.3f}, leaves);
    }
    m.props.Cylinder({px, top - 1.5f, pz}, 2.0f, 1.5f, 2.5f, 6, kCoconuts);
    ShadowDecal(m.decals, px - 12, pz - 12, px + 12, pz + 12, top);
}

void Building(SceneryMeshes& m, const Vec3& lo, const Vec3& hi, VenueColour roof, bool ridge)
{
    m.walls.Box(lo, hi, kWallWhite, kWallTextureRepeat);
    if (ridge)
        m.props.Prism({lo.x - 1, hi.y, lo.z - 1}, {hi.x + 1, hi.y + (hi.z - lo.z) * 0.35f, hi.z + 1}, true, roof);
    else
        m.props.Box({lo.x - 0.5f, hi.y, lo.z - 0.5f}, {hi.x + 0.5f, hi.y + 1.5f, hi.z + 0.5f}, roof);
    ShadowDecal(m.decals, lo.x, lo.z, hi.x, hi.z, hi.y * 0.6f);
}

void Lamp(SceneryMeshes& m, const VenueProp& prop)
{
    const Vec3& foot = prop.place;
    const float top = foot.y + prop.size.y;
    m.props.Cylinder(foot, 0.4f, 0.4f, prop.size.y, 5, kLampPole);
    m.props.Box({foot.x - 1.5f, top, foot.z - 1}, {foot.x + 1.5f, top + 1, foot.z + 1}, prop.colour);
}

void BuildProp(const VenueProp& prop, SceneryMeshes& m)
{
    const Vec3& at = prop.place;
    switch (prop.kind) {
    case PropKind::Box: m.props.Box(at, FarCorner(prop), prop.colour); break;
    case PropKind::Walls: m.walls.Box(at, FarCorner(prop), kWallWhite, kWallTextureRepeat); break;
    case PropKind::Building: Building(m, at, FarCorner(prop), prop.colour, false); break;
    case PropKind::House: Building(m, at, FarCorner(prop), prop.colour, true); break;
    case PropKind::Tent: m.props.Prism(at, FarCorner(prop), false, prop.colour); break;
    case PropKind::Field: {
        const Vec3 hi = FarCorner(prop);
        m.props.Ground(at.x, at.z, hi.x, hi.z, at.y, prop.colour, 0);
        break;
    }
    case PropKind::Drum:
    // A band leaves out its top, which suits a piece with another one standing on it.
    case PropKind::Band:
        m.props.Cylinder(at, prop.size.x, prop.size.z, prop.size.y, prop.sides, prop.colour,
                         prop.kind == PropKind::Drum);
        break;
    case PropKind::Tree: Tree(m, at.x, at.z, prop.size.y, prop.colour); break;
    case PropKind::Palm: Palm(m, at.x, at.z, prop.size.y, prop.size.x, prop.colour); break;
    case PropKind::Lamp: Lamp(m, prop); break;
    // Handled below, where size.y serves as the casting height.
    case PropKind::Shadow: break;
    }
    if (prop.kind == PropKind::Shadow)
        Footprint(m.decals, prop, prop.size.y);
    else if (prop.shadow > 0.0f)
        Footprint(m.decals, prop, prop.shadow);
}

}  // namespace

void ShadowDecal(PitchMeshBuilder& decals, float x0, float z0, float x1, float z1, float height)
{
    // Horizontal over vertical part of the sun's direction: a height of 14 reaches 8.3 along both
    // x and z.
    const float reach = height * 0.45452f / 0.766f;
    // The sun stands toward -x and -z, so only the far edges move out, besides a margin of 2 all
    // round. With height 14, a footprint from 0 to 10 becomes -2 to 20.3. Unlit white leaves the
    // texture's own colour unchanged.
    decals.Ground(x0 - 2, z0 - 2, x1 + reach + 2, z1 + reach + 2, kDecalY, {255, 255, 255}, 0, 255, false);
}

void BuildScenery(const std::vector<VenueProp>& scenery, SceneryMeshes& meshes)
{
    for (const VenueProp& prop : scenery) BuildProp(prop, meshes);
}
