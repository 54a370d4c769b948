// The venues' models: the net in its moving ("Net") and resting ("NetLow") forms,
// the antennas ("feeler"), the referee's chair, and each venue's sponsor boards.
// The net and antennas are built where the cloth's rest points stand at model
// height, so that every vertex binds to its point.
#include "graphics/models/ModelFile.h"
#include "platform/Files.h"
#include "shell/GameNumbers.h"
#include "tools/mkdata/DataWriter.h"
#include "tools/mkdata/clips/ClipTable.h"
#include "tools/mkdata/venues/NetShape.h"
#include "tools/mkdata/venues/VenueMeshBuilder.h"
#include "tools/mkdata/venues/VenueStyles.h"
#include "world/net/Net.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

bool Save(const std::string& path, const std::vector<ModelSubmesh>& submeshes)
{
    ByteWriter writer;
    return ModelFile::Write(writer, submeshes) && writer.Save(path.c_str());
}

// The net's four parts: the mesh, the top tape, the bottom band and the edge cords.
std::vector<ModelSubmesh> NetParts()
{
    std::vector<ModelSubmesh> parts(4);
    ModelSubmesh& mesh = parts[0];
    for (int r = 0; r < kNetRows; ++r)
        for (int c = 0; c < kNetColumns; ++c) {
            const Vec3 p = NetRestPoint(r, c, 0);
            mesh.vertices.push_back({static_cast<float>(c), static_cast<float>(r), 1, 0, 0, p.x, p.y, p.z});
        }
    for (int r = 0; r + 1 < kNetRows; ++r)
        for (int c = 0; c + 1 < kNetColumns; ++c) {
            const uint16_t a = static_cast<uint16_t>(r * kNetColumns + c), b = static_cast<uint16_t>(a + kNetColumns);
            const uint16_t quad[6] = {a, static_cast<uint16_t>(a + 1), b, b, static_cast<uint16_t>(a + 1),
                                      static_cast<uint16_t>(b + 1)};
            mesh.indices.insert(mesh.indices.end(), quad, quad + 6);
        }
    ModelMeshBuilder(mesh).Finish({255, 255, 255}, "net");

    // Tape and band: strips with a vertex pair at every column, so that they bend with it.
    const float bands[2][2] = {{kNetTapeBottom, kNetTapeTop}, {kNetBandBottom, kNetBandTop}};
    for (int t = 0; t < 2; ++t) {
        ModelSubmesh& strip = parts[1 + t];
        for (int c = 0; c < kNetColumns; ++c) {
            const float z = 2.0f * c - 42.0f;
            for (float side : {-0.08f, 0.08f}) {
                strip.vertices.push_back({0, 0, side < 0 ? -1.0f : 1.0f, 0, 0, side, bands[t][0], z});
                strip.vertices.push_back({0, 1, side < 0 ? -1.0f : 1.0f, 0, 0, side, bands[t][1], z});
            }
        }
        for (int c = 0; c + 1 < kNetColumns; ++c)
            for (int s = 0; s < 2; ++s) {
                const uint16_t a = static_cast<uint16_t>(4 * c + 2 * s), b = static_cast<uint16_t>(a + 4);
                const uint16_t quad[6] = {a, b, static_cast<uint16_t>(a + 1), static_cast<uint16_t>(a + 1), b,
                                          static_cast<uint16_t>(b + 1)};
                strip.indices.insert(strip.indices.end(), quad, quad + 6);
            }
        ModelMeshBuilder(strip).Finish(t == 0 ? VenueColour{250, 250, 250} : VenueColour{40, 70, 160});
    }
    ModelSubmesh& edges = parts[3];
    ModelMeshBuilder edge(edges);
    for (float z : {-42.0f, 42.0f})
        for (int r = 0; r + 1 < kNetRows; ++r) {
            const float y0 = 24.0f - 2 * r - 2, y1 = 24.0f - 2 * r;
            edge.Quad({-0.12f, y0, z}, {0.12f, y0, z}, {0.12f, y1, z}, {-0.12f, y1, z});
        }
    edge.Finish({30, 30, 35});
    return parts;
}

std::vector<ModelSubmesh> Feelers()
{
    std::vector<ModelSubmesh> parts(1);
    ModelMeshBuilder builder(parts[0]);
    float heights[kAntennaPoints];
    for (int k = 0; k < kAntennaPoints; ++k) heights[k] = 2.0f * k;
    for (int a = 0; a < 2; ++a) builder.Cylinder(AntennaRestPoint(a, 0, 0), 0.12f, heights, kAntennaPoints, 6);
    builder.Finish({255, 255, 255}, "feeler");
    return parts;
}

// The height of the referee's soles in his idle clip: the platform's top, so that he
// stands on it whatever height his clips give him.
bool RefereeSoleHeight(float& height)
{
    ClipMotion idle;
    bool mirrored = false;
    if (!SlotMotion(kSlotRefereeIdle, idle, mirrored)) return false;
    const BodyPose pose = idle.pose(0.0f);
    height = pose.root.y + PosedSkeleton(pose).Lowest();
    return true;
}

// A lifeguard-style umpire's stand at (0, 0, -57), the platform's top at the referee's soles.
std::vector<ModelSubmesh> RefereeChair(float sole)
{
    std::vector<ModelSubmesh> parts(2);
    ModelMeshBuilder frame(parts[0]);
    constexpr float kDeck = 0.8f;
    const float z0 = -60.5f, z1 = -53.5f, top = sole - kDeck;  // the deck's underside
    for (float x : {-3.0f, 2.5f})
        for (float z : {z0, z1 - 0.5f}) frame.Box({x, 0, z}, {x + 0.5f, top, z + 0.5f});
    for (float y = 3; y < top; y += 3) frame.Box({-3, y, z0 - 0.3f}, {3, y + 0.35f, z0});   // ladder rungs
    for (float x : {-3.0f, 2.5f}) frame.Box({x, top, z0}, {x + 0.5f, top + 5, z0 + 0.5f});  // rail posts
    frame.Box({-3, top + 4.6f, z0}, {3, top + 5, z0 + 0.5f});
    for (float x : {-3.0f, 2.5f}) frame.Box({x, top + 4.6f, z0}, {x + 0.5f, top + 5, z1 - 2});
    frame.Finish({245, 245, 245});
    ModelMeshBuilder deck(parts[1]);
    deck.Box({-3.5f, top, z0 - 0.5f}, {3.5f, sole, z1});
    deck.Box({-3.2f, 6, z0 - 0.2f}, {3.2f, 6.6f, z1});  // the step half way up
    deck.Finish({40, 90, 180});
    return parts;
}

// Boards of four vertices each (the first a top corner) in submesh 0, their posts in 1.
std::vector<ModelSubmesh> SponsorBoards()
{
    std::vector<ModelSubmesh> parts(2);
    ModelSubmesh& boards = parts[0];
    ModelMeshBuilder posts(parts[1]);
    const auto board = [&](const Vec3& left, const Vec3& right, const Vec3& normal) {
        const uint16_t first = static_cast<uint16_t>(boards.vertices.size());
        const Vec3 corners[4] = {{left.x, 8, left.z}, {right.x, 8, right.z}, {right.x, 0.5f, right.z},
                                 {left.x, 0.5f, left.z}};
        const float us[4] = {0, 1, 1, 0};
        for (int i = 0; i < 4; ++i)
            boards.vertices.push_back({us[i], 0, normal.x, normal.y, normal.z, corners[i].x, corners[i].y, corners[i].z});
        // Wound so that the collision normal faces the court (the ball bounces off the front).
        const uint16_t tris[6] = {first, static_cast<uint16_t>(first + 2), static_cast<uint16_t>(first + 1), first,
                                  static_cast<uint16_t>(first + 3), static_cast<uint16_t>(first + 2)};
        boards.indices.insert(boards.indices.end(), tris, tris + 6);
        Vec3 back;
        back.SetScaled(normal, -0.6f);
        for (const Vec3* end : {&left, &right})
            posts.Box({end->x + back.x - 0.3f, 0, end->z + back.z - 0.3f}, {end->x + back.x + 0.3f, 8.2f, end->z + back.z + 0.3f});
        // A plain back panel, so that the board reads only from the court.
        const Vec3 a{std::fmin(left.x, right.x) + back.x * 0.5f, 0.5f, std::fmin(left.z, right.z) + back.z * 0.5f};
        const Vec3 b{std::fmax(left.x, right.x) + back.x * 0.5f, 8.0f, std::fmax(left.z, right.z) + back.z * 0.5f};
        posts.Box({a.x - (normal.x != 0 ? 0.1f : 0), a.y, a.z - (normal.z != 0 ? 0.1f : 0)},
                  {b.x + (normal.x != 0 ? 0.1f : 0), b.y, b.z + (normal.z != 0 ? 0.1f : 0)});
    };
    const float xs[4][2] = {{-97, -53}, {-47, -3}, {3, 47}, {53, 97}};
    for (const auto& x : xs) {
        // Each reads from the court: its u runs left to right as seen from there.
        board({x[1], 0, 108}, {x[0], 0, 108}, {0, 0, -1});
        board({x[0], 0, -108}, {x[1], 0, -108}, {0, 0, 1});
    }
    const float zs[3][2] = {{-66, -22}, {-20, 20}, {22, 66}};
    for (const auto& z : zs) board({-195, 0, z[1]}, {-195, 0, z[0]}, {1, 0, 0});
    ModelMeshBuilder(boards).Finish({255, 255, 255}, "sponsors");
    posts.Finish({60, 60, 65});
    return parts;
}

bool WriteVenueModels()
{
    float sole = 0.0f;
    if (!RefereeSoleHeight(sole)) return false;
    std::vector<ModelSubmesh> low = NetParts();
    std::swap(low[0], low[3]);  // the resting net's parts are stored in another order
    if (!Save(VenuePath(nullptr, "Net.qmd"), NetParts()) || !Save(VenuePath(nullptr, "NetLow.qmd"), low) ||
        !Save(VenuePath(nullptr, "feeler.qmd"), Feelers()) ||
        !Save(VenuePath(nullptr, "refereeChair.qmd"), RefereeChair(sole)))
        return false;
    for (const VenueStyle& style : g_VenueStyles)
        if (!Save(VenuePath(style.name, "sponsors.qmd"), SponsorBoards())) return false;
    return true;
}

}  // namespace

DNV_REGISTER_DATA_WRITER("venue models", 51, WriteVenueModels);
