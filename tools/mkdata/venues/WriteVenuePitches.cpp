// Each venue's "Pitch.qpt" and "sea.txt": the sand court with its lines and posts,
// the stands with their crowd, the props of the scenery that give the venue its name,
// and the shadow decals; the sea side toward +x is left open. The light is baked into
// the vertex colours.
#include "platform/Files.h"
#include "tools/mkdata/DataWriter.h"
#include "tools/mkdata/venues/CourtLayout.h"
#include "tools/mkdata/venues/VenueMeshBuilder.h"
#include "tools/mkdata/venues/VenueScenery.h"
#include "tools/mkdata/venues/VenueStyles.h"
#include "world/venue/PitchFile.h"
#include "world/venue/sea/SeaText.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr float kLineWidth = 1.4f;
constexpr float kFar = 3400.0f;
constexpr VenueColour kWhite = {250, 250, 250};

struct Pitch {
    Pitch() { meshes.reserve(16); }  // builders hold on to the meshes while more are added
    ArenaMesh& Add(const char* texture)
    {
        meshes.emplace_back();
        snprintf(meshes.back().textureName, kArenaNameSize, "%s", texture);
        return meshes.back();
    }
    std::vector<ArenaMesh> meshes;
};

// A stand of its rows with the crowd on them and its back wall.
void Stand(PitchMeshBuilder& stand, PitchMeshBuilder& crowd, PitchMeshBuilder& decals, VenueColour colour,
           const StandPlacement& placement)
{
    const bool alongX = placement.alongX;
    const float from = placement.from, to = placement.to, front = placement.front;
    for (int k = 0; k < kStandRows; ++k) {
        const float a = front - kStandRowDepth * k, b = front - kStandRowDepth * (k + 1), top = kStandRowRise * (k + 1);
        if (alongX)
            stand.Box({from, 0, b}, {to, top, a}, colour, 8);
        else
            stand.Box({b, 0, from}, {a, top, to}, colour, 8);
    }
    // The crowd from the back row to the front one: seen from the court, the rows
    // behind are drawn first, so that the clear parts of a row in front hide nothing.
    for (int k = kStandRows - 1; k >= 0; --k) {
        const float top = kStandRowRise * (k + 1), depth = front - kStandRowDepth * k - 2.0f;
        if (alongX)
            crowd.Quad({from, top + 8, depth}, {to, top + 8, depth}, {to, top, depth}, {from, top, depth}, kWhite, 0, 0,
                       (to - from) / 20.0f, 1, 255, false);
        else
            crowd.Quad({depth, top + 8, to}, {depth, top + 8, from}, {depth, top, from}, {depth, top, to}, kWhite, 0, 0,
                       (to - from) / 20.0f, 1, 255, false);
    }
    const float back = front - kStandRowDepth * kStandRows;
    if (alongX) {
        stand.Box({from, 0, back - 1}, {to, kStandWallHeight, back}, colour, 8);
        ShadowDecal(decals, from, back, to, front, 14);
    } else {
        stand.Box({back - 1, 0, from}, {back, kStandWallHeight, to}, colour, 8);
        ShadowDecal(decals, back, from, front, to, 14);
    }
}

bool WritePitch(const VenueStyle& style)
{
    Pitch pitch;
    const float shore = style.shoreline;
    // Opaque meshes first, then the crowd (cut-outs), then the decals.
    PitchMeshBuilder sand(pitch.Add("sand"));
    sand.Ground(kSandFromX, -220, shore - kWetSandWidth, 220, 0, style.sand, 16);
    sand.Ground(shore - kWetSandWidth, -kFar, shore, kFar, 0,
                {static_cast<uint8_t>(style.sand.r * 0.82f), static_cast<uint8_t>(style.sand.g * 0.8f),
                 static_cast<uint8_t>(style.sand.b * 0.78f)},
                16);
    sand.Ground(kSandFromX, 220, shore - kWetSandWidth, kFar, 0, style.sand, 16);
    sand.Ground(kSandFromX, -kFar, shore - kWetSandWidth, -220, 0, style.sand, 16);
    PitchMeshBuilder ground(pitch.Add("ground"));
    ground.Ground(-kFar, -kFar, kSandFromX, kFar, 0, style.ground, 24);

    PitchMeshBuilder lines(pitch.Add(""));
    const float y = 0.05f, w = kLineWidth, L = kCourtEndX, W = kCourtSideZ;
    lines.Ground(-L, W - w, L, W, y, kWhite, 0, 255, false);
    lines.Ground(-L, -W, L, -W + w, y, kWhite, 0, 255, false);
    lines.Ground(-L, -W, -L + w, W, y, kWhite, 0, 255, false);
    lines.Ground(L - w, -W, L, W, y, kWhite, 0, 255, false);

    PitchMeshBuilder posts(pitch.Add(""));
    for (float z : {-kPostZ, kPostZ}) {
        posts.Cylinder({0, 0, z}, kPostRadius, kPostRadius, kPostHeight, 10, style.posts);
        posts.Cylinder({0, 0, z}, kPostRadius + 0.5f, kPostRadius + 0.5f, 17, 10, {40, 70, 160});  // padding
        const float toNet = z > 0 ? 42.0f : -42.0f;
        const float z0 = std::fmin(toNet, z), z1 = std::fmax(toNet, z);
        posts.Box({-0.12f, 20.2f, z0}, {0.12f, 20.5f, z1}, {240, 240, 240});  // the tape's cord to the post
        posts.Box({-0.12f, 10.2f, z0}, {0.12f, 10.5f, z1}, {40, 70, 160});
    }

    ArenaMesh& standMesh = pitch.Add("stand");
    ArenaMesh& wallMesh = pitch.Add("wall");
    ArenaMesh& propMesh = pitch.Add("");
    ArenaMesh& crowdMesh = pitch.Add("Pub2-00");
    ArenaMesh& decalMesh = pitch.Add("ombra");
    PitchMeshBuilder stands(standMesh), walls(wallMesh), props(propMesh), crowd(crowdMesh), decals(decalMesh);
    for (const StandPlacement& stand : kStands) Stand(stands, crowd, decals, style.stands, stand);
    SceneryMeshes scenery{walls, props, decals};
    BuildScenery(style.scenery, scenery);

    for (ArenaMesh& mesh : pitch.meshes)
        if (!PitchMeshBuilder(mesh).Finish()) return false;
    ByteWriter writer;
    const std::string folder = VenuePath(style.name);
    if (!PitchFile::Write(writer, pitch.meshes) || !writer.Save((folder + "Pitch.qpt").c_str())) return false;
    SeaText sea;
    sea.waterHeight = style.waterHeight;
    sea.shorelineX = shore;
    return sea.Write((folder + "sea.txt").c_str());
}

bool WriteVenuePitches()
{
    for (const VenueStyle& style : g_VenueStyles)
        if (!WritePitch(style)) return false;
    return true;
}

}  // namespace

DNV_REGISTER_DATA_WRITER("venue pitches", 52, WriteVenuePitches);
