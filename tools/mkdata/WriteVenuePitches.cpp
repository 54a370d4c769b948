// Each venue's "Pitch.qpt" and "sea.txt": the sand court with its lines and posts,
// the stands with their crowd, the surroundings that give the venue its name, and
// the shadow decals; the sea side toward +x is left open. The light is baked into
// the vertex colours.
#include "platform/Files.h"
#include "tools/mkdata/DataWriter.h"
#include "tools/mkdata/VenueMeshBuilder.h"
#include "tools/mkdata/VenueStyles.h"
#include "world/venue/PitchFile.h"
#include "world/venue/sea/SeaText.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Builds the scenery of each venue as a list of textured meshes and saves it with a small text
// file for the sea. For each style, WritePitch adds the meshes in drawing order, lays sand, lines
// and posts, then hands builders to Stand and Surroundings, which place boxes, cylinders and quads
// through Tree, Palm and Building. Those helpers also call Decal, so shadows gather in one mesh
// that comes last. Geometry must be complete before the meshes are finished and written, and the
// first failure ends the whole run.
constexpr float kCourtHalfLength = 80.0f;
constexpr float kCourtHalfWidth = 40.0f;
constexpr float kLineWidth = 1.4f;
constexpr float kPostZ = 51.34f;
constexpr float kPostRadius = 0.62f;
constexpr float kPostHeight = 26.44f;
constexpr float kFar = 3400.0f;
constexpr float kDecalY = 0.08f;
constexpr VenueColour kWhite = {250, 250, 250};

struct Pitch {
    Pitch() { meshes.reserve(16); }  // builders hold on to the meshes while more are added
    // The returned reference stays valid only while the vector does not grow past the 16 reserved
    // in the constructor. WritePitch adds nine meshes; a seventeenth would move them all and leave
    // earlier builders dangling.
    ArenaMesh& Add(const char* texture)
    {
        meshes.emplace_back();
        // A name that does not fit is cut to kArenaNameSize - 1 characters and still terminated.
        snprintf(meshes.back().textureName, kArenaNameSize, "%s", texture);
        return meshes.back();
    }
    std::vector<ArenaMesh> meshes;
};

// A shadow decal on the sand, cast from a footprint of that height along the sun.
void Decal(PitchMeshBuilder& decals, float x0, float z0, float x1, float z1, float height)
{
    // The shadow's length is about 0.593 of the height, so a height of 14 reaches some 8.3 units.
    // It is added to the far x and z edges alone, which makes every shadow fall toward +x and +z;
    // the 2 units are a margin on all sides.
    const float reach = height * 0.45452f / 0.766f;
    decals.Ground(x0 - 2, z0 - 2, x1 + reach + 2, z1 + reach + 2, kDecalY, {255, 255, 255}, 0, 255, false);
}

// Stepped stands of six rows along x (facing +z when facingPositive) or along z.
void Stand(PitchMeshBuilder& stand, PitchMeshBuilder& crowd, PitchMeshBuilder& decals, VenueColour colour,
           bool alongX, float from, float to, float front)
{
    for (int k = 0; k < 6; ++k) {
        // Each row is a solid box from the ground up, 5 deep and 3 higher than the one before it.
        // With front at -116, row 0 spans -121 to -116 and is 3 high, while row 5 spans -146 to
        // -141 and is 18 high.
        const float a = front - 5.0f * k, b = front - 5.0f * (k + 1), top = 3.0f * (k + 1);
        if (alongX)
            stand.Box({from, 0, b}, {to, top, a}, colour, 8);
        else
            stand.Box({b, 0, from}, {a, top, to}, colour, 8);
    }
    // The crowd from the back row to the front one: seen from the court, the rows
    // behind are drawn first, so that the clear parts of a row in front hide nothing.
    for (int k = 5; k >= 0; --k) {
        // People stand 2 units behind the front edge of their step, on a quad 8 high whose texture
        // repeats every 20 units. Both branches start at the top left corner as seen from the
        // court, which is why the stand along z runs from "to" to "from".
        const float top = 3.0f * (k + 1), depth = front - 5.0f * k - 2.0f;
        if (alongX)
            crowd.Quad({from, top + 8, depth}, {to, top + 8, depth}, {to, top, depth}, {from, top, depth}, kWhite, 0, 0,
                       (to - from) / 20.0f, 1, 255, false);
        else
            crowd.Quad({depth, top + 8, to}, {depth, top + 8, from}, {depth, top, from}, {depth, top, to}, kWhite, 0, 0,
                       (to - from) / 20.0f, 1, 255, false);
    }
    // The rear wall closes the stand right behind the sixth row. At 28 it rises just over the
    // heads of the last crowd row, which end at 18 + 8 = 26.
    const float back = front - 30.0f;
    if (alongX) {
        stand.Box({from, 0, back - 1}, {to, 28, back}, colour, 8);
        Decal(decals, from, back, to, front, 14);
    } else {
        stand.Box({back - 1, 0, from}, {back, 28, to}, colour, 8);
        Decal(decals, back, from, front, to, 14);
    }
}

void Tree(PitchMeshBuilder& props, PitchMeshBuilder& decals, float x, float z, float size)
{
    props.Cylinder({x, 0, z}, 0.9f * size, 0.6f * size, 10 * size, 6, {110, 80, 50});
    // The crown is a cone that starts at 7 * size, below the trunk's top at 10 * size, so no gap
    // shows between them. At size 1.9 the tree is 29 * 1.9 = 55.1 high.
    props.Cylinder({x, 7 * size, z}, 7 * size, 0, 22 * size, 8, {50, 120, 60});
    Decal(decals, x - 6 * size, z - 6 * size, x + 6 * size, z + 6 * size, 14 * size);
}

// The trunk is a stack of upright pieces, each shifted further along x than the last, which reads
// as a curve. The shifts add up to 7.35 * lean: a lean of 1.2 carries the crown 8.8 units toward
// +x, a negative one toward -x.
void Palm(PitchMeshBuilder& props, PitchMeshBuilder& decals, float x, float z, float height, float lean)
{
    float px = x, pz = z;
    const int segments = 6;
    for (int i = 0; i < segments; ++i) {
        const float y = height * i / segments;
        // The extra 0.3 of height lets each piece run into the next one.
        props.Cylinder({px, y, pz}, 1.1f, 0.9f, height / segments + 0.3f, 6, {130, 95, 60}, false);
        px += lean * (i + 1) * 0.35f;
    }
    const float top = height;
    for (int leaf = 0; leaf < 7; ++leaf) {
        const float a = leaf * 2 * 3.14159f / 7;
        const float ex = px + 16 * std::cos(a), ez = pz + 16 * std::sin(a);
        // This offset is perpendicular to the leaf's direction: a leaf is 6 wide at the crown,
        // narrows to 1.8 at its tip 16 units out, and droops by 7.
        const float sx = -std::sin(a) * 3, sz = std::cos(a) * 3;
        props.Quad({px - sx, top + 1, pz - sz}, {px + sx, top + 1, pz + sz}, {ex + sx * 0.3f, top - 6, ez + sz * 0.3f},
                   {ex - sx * 0.3f, top - 6, ez - sz * 0.3f}, {60, 150, 60});
    }
    props.Cylinder({px, top - 1.5f, pz}, 2.0f, 1.5f, 2.5f, 6, {100, 80, 40});
    // The shadow is centred on px after the bend, so it lies under the leaves and not at the foot
    // of the trunk.
    Decal(decals, px - 12, pz - 12, px + 12, pz + 12, top);
}

// Walls and roof go to different meshes because only the walls carry the wall texture. A ridge
// roof rises by 0.35 of the depth in z: a house 50 deep and 25 high tops out at 42.5. The
// footprint is taken to stand on the ground, since the shadow is derived from hi.y alone.
void Building(PitchMeshBuilder& walls, PitchMeshBuilder& props, PitchMeshBuilder& decals, const Vec3& lo,
              const Vec3& hi, VenueColour roof, bool ridge)
{
    walls.Box(lo, hi, {255, 255, 255}, 16);
    if (ridge)
        props.Prism({lo.x - 1, hi.y, lo.z - 1}, {hi.x + 1, hi.y + (hi.z - lo.z) * 0.35f, hi.z + 1}, true, roof);
    else
        props.Box({lo.x - 0.5f, hi.y, lo.z - 0.5f}, {hi.x + 0.5f, hi.y + 1.5f, hi.z + 0.5f}, roof);
    Decal(decals, lo.x, lo.z, hi.x, hi.z, hi.y * 0.6f);
}

void Surroundings(const VenueStyle& style, PitchMeshBuilder& walls, PitchMeshBuilder& props,
                  PitchMeshBuilder& decals)
{
    const float shore = style.shoreline;
    // The main features stand behind the long stand (toward -z) and toward -x, where a
    // spectator of the court sees them over the stands; the sea side stays open.
    switch (style.kind) {
    case VenueKind::Camping: {
        static const VenueColour kTents[5] = {{220, 70, 50}, {60, 130, 210}, {250, 200, 50}, {80, 170, 90},
                                              {240, 130, 40}};
        for (int i = 0; i < 10; ++i) {
            // Odd tents line up at z = 150, even ones stand behind the long stand at -175, -203 or
            // -189, so neighbours in x end up on opposite sides of the court.
            const float x = -170.0f + 34.0f * i, z = i % 2 ? 150.0f : -175.0f - 14.0f * (i % 3);
            props.Prism({x, 0, z}, {x + 16, 10, z + 13}, false, kTents[i % 5]);
            Decal(decals, x, z, x + 16, z + 13, 5);
        }
        props.Box({-300, 0, -60}, {-270, 12, -45}, {240, 240, 235});  // a caravan
        props.Box({-300, 12, -60}, {-270, 13, -45}, {90, 110, 140});
        props.Box({-110, 0, -215}, {-80, 12, -200}, {235, 235, 230});  // and another one
        props.Box({-110, 12, -215}, {-80, 13, -200}, {180, 80, 60});
        for (int i = 0; i < 12; ++i) Tree(props, decals, -240.0f + 30 * i, -245.0f - 18 * (i % 2), 1.9f);
        for (int i = 0; i < 6; ++i) Tree(props, decals, -310.0f, -120.0f + 50 * i, 1.6f);
        break;
    }
    case VenueKind::City: {
        static const VenueColour kRoofs[3] = {{90, 90, 95}, {140, 70, 60}, {70, 80, 90}};
        for (int i = 0; i < 6; ++i) {
            // The remainder varies the skyline without random numbers: the heights run 60, 92,
            // 124, 156, 60, 92. Blocks 58 wide at steps of 70 leave gaps of 12.
            const float x = -280.0f + 70.0f * i, h = 60.0f + 32.0f * ((i * 5) % 4);
            Building(walls, props, decals, {x, 0, -260}, {x + 58, h, -200}, kRoofs[i % 3], false);
        }
        for (int i = 0; i < 5; ++i) {
            const float z = -180.0f + 80.0f * i, h = 50.0f + 30.0f * ((i * 3) % 4);
            Building(walls, props, decals, {-360, 0, z}, {-300, h, z + 60}, kRoofs[(i + 1) % 3], false);
        }
        for (int i = 0; i < 8; ++i) {  // street lamps along the promenade
            const float x = -160.0f + 45.0f * i;
            props.Cylinder({x, 0, 150}, 0.4f, 0.4f, 22, 5, {60, 60, 65});
            props.Box({x - 1.5f, 22, 149}, {x + 1.5f, 23, 151}, {240, 230, 180});
            props.Cylinder({x, 0, -170}, 0.4f, 0.4f, 22, 5, {60, 60, 65});
            props.Box({x - 1.5f, 22, -171}, {x + 1.5f, 23, -169}, {240, 230, 180});
        }
        break;
    }
    case VenueKind::Countryside: {
        // The field overlaps the sand beyond z = -200, hence its small lift. It meets the meadow
        // below edge to edge at that z, so the two, which share a height, never overlap.
        props.Ground(-600, -600, 150, -200, 0.03f, {205, 185, 80}, 0);  // a field of wheat
        props.Ground(-600, -200, -280, 600, 0.03f, {90, 150, 60}, 0);
        props.Box({-60, 0, -290}, {10, 32, -230}, {170, 50, 40});  // the barn
        props.Prism({-62, 32, -292}, {12, 50, -228}, false, {90, 60, 50});
        Decal(decals, -60, -290, 10, -230, 30);
        for (int i = 0; i < 7; ++i) props.Cylinder({-230.0f + 28 * i, 0, -215}, 4, 4, 6, 8, {230, 200, 90});
        for (int i = 0; i < 7; ++i) Tree(props, decals, 30.0f + 30 * i, -240.0f + 12 * (i % 2), 1.8f);
        for (int i = 0; i < 6; ++i) Tree(props, decals, -300.0f, 50.0f * i - 120, 1.7f);
        break;
    }
    case VenueKind::LightHouse: {
        const float x = shore - 80, z = -200;
        props.Box({x - 30, 0, z - 25}, {x + 30, 6, z + 25}, {120, 118, 110});  // the rock it stands on
        for (int band = 0; band < 8; ++band) {
            // Each band's top radius equals the next one's bottom radius, so the tower tapers
            // without steps. Eight bands of 14 on the rock's 6 end at 118, where the gallery is
            // placed; changing one number means moving the parts above.
            const float y0 = 6 + band * 14.0f, r0 = 11.0f - band * 0.5f;
            props.Cylinder({x, y0, z}, r0, r0 - 0.5f, 14, 12, band % 2 ? VenueColour{250, 250, 250} : VenueColour{210, 40, 40},
                           false);
        }
        props.Cylinder({x, 118, z}, 8, 8, 2, 12, {40, 40, 45});
        props.Cylinder({x, 120, z}, 5, 5, 8, 12, {250, 240, 170});
        props.Cylinder({x, 128, z}, 6.5f, 0, 8, 12, {200, 40, 40});
        // A height of 60, well below the tower's real 136, ends the shadow near x + 50, short of
        // the waterline at x + 80.
        Decal(decals, x - 12, z - 12, x + 12, z + 12, 60);
        for (int i = 0; i < 9; ++i) {
            const float rx = -150.0f + 40 * i, s = 6.0f + (i * 7) % 5;
            props.Box({rx, 0, -185 - (i % 3) * 8.0f}, {rx + s * 2, s, -185 - (i % 3) * 8.0f + s * 1.5f}, {130, 128, 120});
        }
        Building(walls, props, decals, {-80, 0, -250}, {-30, 25, -200}, {60, 70, 110}, true);  // keeper's house
        break;
    }
    case VenueKind::Mansion: {
        Building(walls, props, decals, {-160, 0, -300}, {40, 45, -220}, {170, 80, 60}, true);
        for (int i = 0; i < 9; ++i) props.Cylinder({-140.0f + 20 * i, 0, -214}, 2, 2, 42, 8, {250, 248, 240});
        // The beam rests on the columns' tops at 42 and ends level with the house's walls at 45.
        props.Box({-150, 42, -218}, {30, 45, -210}, {245, 240, 230});
        for (float x : {-200.0f, 80.0f})
            for (int i = 0; i < 4; ++i) props.Cylinder({x + 14.0f * i, 0, -200}, 3, 0, 34, 8, {40, 100, 50});  // cypresses
        for (float z : {-170.0f, 160.0f}) props.Box({-260, 0, z - 3}, {140, 6, z + 3}, {60, 120, 55});  // hedges
        props.Cylinder({-250, 0, 0}, 12, 12, 2, 16, {200, 200, 205});  // a fountain
        props.Cylinder({-250, 2, 0}, 2, 1, 10, 8, {230, 230, 235});
        break;
    }
    case VenueKind::Tropical: {
        for (int i = 0; i < 14; ++i) {
            // The first seven palms form a row on the +z side, the other seven one behind the long
            // stand, moved 12 along x.
            const float x = -250.0f + 32 * (i % 7) + 12 * (i / 7), z = i < 7 ? 190.0f + 9 * (i % 3) : -175.0f - 10 * (i % 3);
            Palm(props, decals, x, z, 32.0f + 6 * (i % 4), (i % 2 ? 1.0f : -1.0f) * 0.8f);
        }
        for (int i = 0; i < 4; ++i) Palm(props, decals, shore - 70, -140.0f + 90 * i, 36, 1.2f);
        // The huts skip Building because their roof is a cone. Its radius of 17 exceeds the 15.6
        // from a hut's centre to its corners, so the straw covers the walls all round.
        for (int i = 0; i < 3; ++i) {
            const float x = -60.0f + 50 * i, z = -230.0f;
            walls.Box({x, 0, z}, {x + 22, 12, z + 22}, {255, 255, 255}, 16);
            props.Cylinder({x + 11, 12, z + 11}, 17, 0, 12, 10, {190, 160, 90});  // straw roofs
            Decal(decals, x, z, x + 22, z + 22, 12);
        }
        break;
    }
    }
}

bool WritePitch(const VenueStyle& style)
{
    Pitch pitch;
    const float shore = style.shoreline;
    // Opaque meshes first, then the crowd (cut-outs), then the decals.
    PitchMeshBuilder sand(pitch.Add("sand"));
    // Five rectangles tile everything from x = -260 to the shoreline without overlap, and the
    // ground mesh takes over beyond -260. Moving one edge means moving its neighbour's too, or a
    // gap or a doubled surface appears.
    sand.Ground(-260, -220, shore - 24, 220, 0, style.sand, 16);
    // The last 24 units before the water are a darker strip, with blue dimmed the most.
    sand.Ground(shore - 24, -kFar, shore, kFar, 0, {static_cast<uint8_t>(style.sand.r * 0.82f),
                                                  static_cast<uint8_t>(style.sand.g * 0.8f),
                                                  static_cast<uint8_t>(style.sand.b * 0.78f)}, 16);
    sand.Ground(-260, 220, shore - 24, kFar, 0, style.sand, 16);
    sand.Ground(-260, -kFar, shore - 24, -220, 0, style.sand, 16);
    PitchMeshBuilder ground(pitch.Add("ground"));
    ground.Ground(-kFar, -kFar, -260, kFar, 0, style.ground, 24);

    PitchMeshBuilder lines(pitch.Add(""));
    const float y = 0.05f, w = kLineWidth, L = kCourtHalfLength, W = kCourtHalfWidth;
    // Lines are drawn inward from the court's limits, so their outer edges lie exactly at 80 and
    // 40; this one covers z from 38.6 to 40.
    lines.Ground(-L, W - w, L, W, y, kWhite, 0, 255, false);
    lines.Ground(-L, -W, L, -W + w, y, kWhite, 0, 255, false);
    lines.Ground(-L, -W, -L + w, W, y, kWhite, 0, 255, false);
    lines.Ground(L - w, -W, L, W, y, kWhite, 0, 255, false);

    PitchMeshBuilder posts(pitch.Add(""));
    for (float z : {-kPostZ, kPostZ}) {
        posts.Cylinder({0, 0, z}, kPostRadius, kPostRadius, kPostHeight, 10, style.posts);
        posts.Cylinder({0, 0, z}, kPostRadius + 0.5f, kPostRadius + 0.5f, 17, 10, {40, 70, 160});  // padding
        const float toNet = z > 0 ? 42.0f : -42.0f;
        // Sorting the ends gives Box its low corner first on both sides: for the post at -51.34
        // the cord runs from -51.34 to -42.
        const float z0 = std::fmin(toNet, z), z1 = std::fmax(toNet, z);
        posts.Box({-0.12f, 20.2f, z0}, {0.12f, 20.5f, z1}, {240, 240, 240});  // the tape's cord to the post
        posts.Box({-0.12f, 10.2f, z0}, {0.12f, 10.5f, z1}, {40, 70, 160});
    }

    // All five are added before any is filled, because the order of the Add calls, not of the
    // building, sets their order in the file.
    ArenaMesh& standMesh = pitch.Add("stand");
    ArenaMesh& wallMesh = pitch.Add("wall");
    ArenaMesh& propMesh = pitch.Add("");
    ArenaMesh& crowdMesh = pitch.Add("Pub2-00");
    ArenaMesh& decalMesh = pitch.Add("ombra");
    PitchMeshBuilder stands(standMesh), walls(wallMesh), props(propMesh), crowd(crowdMesh), decals(decalMesh);
    Stand(stands, crowd, decals, style.stands, true, -100, 100, -116);
    Stand(stands, crowd, decals, style.stands, false, -75, 75, -205);
    Surroundings(style, walls, props, decals);

    // Finishing waits until every helper is done, as stands and surroundings share the decal mesh.
    // The wall mesh goes through this too when it is empty, as for Camping and Countryside.
    for (ArenaMesh& mesh : pitch.meshes)
        if (!PitchMeshBuilder(mesh).Finish()) return false;
    ByteWriter writer;
    const std::string folder = std::string("Palazzetti/") + style.name;
    // The file is saved only if the meshes could be encoded. If the sea text fails afterwards, the
    // pitch file already saved stays on disk.
    if (!PitchFile::Write(writer, pitch.meshes) || !writer.Save((folder + "/Pitch.qpt").c_str())) return false;
    SeaText sea;
    sea.waterHeight = style.waterHeight;
    sea.shorelineX = shore;
    return sea.Write((folder + "/sea.txt").c_str());
}

bool WriteVenuePitches()
{
    for (const VenueStyle& style : g_VenueStyles)
        if (!WritePitch(style)) return false;
    return true;
}

}  // namespace

// The venue photos writer, registered with 60, loads the Pitch.qpt files saved here, so this one
// has to run before it.
DNV_REGISTER_DATA_WRITER("venue pitches", 52, WriteVenuePitches);
