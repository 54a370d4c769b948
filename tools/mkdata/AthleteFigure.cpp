/*
 * Turns bone-space body and hair data into static, pre-lit meshes appended to the caller's list.
 * Body vertices go through ToBody once per bone and are summed by weight, then Placement turns
 * them to the heading, moves them to the ground point and bakes the light into their colour. Hair
 * takes the same path through the head bone alone. Finish comes after a part's vertices and
 * indices are filled in.
 */
#include "tools/mkdata/AthleteFigure.h"

#include "graphics/animation/AthleteSkeleton.h"
#include "graphics/models/SkinnedModelData.h"
#include "tools/mkdata/BodyMeshBuilder.h"
#include "tools/mkdata/BodyShape.h"
#include "tools/mkdata/BodyTextures.h"
#include "tools/mkdata/HairBuilder.h"

#include <strings.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr int kHeadBone = 11;
// Its length is about 1 (0.2025 + 0.5929 + 0.2025 = 0.998), so Vertex divides only by the normal's
// length.
const Vec3 kSun = {-0.45f, 0.77f, 0.45f};

// A bone-space point or direction in the body frame of the bind pose.
Vec3 ToBody(int bone, float x, float y, float z, bool point)
{
    const BoneFrame& f = g_AthleteRestFrames[bone];
    Vec3 out = {x * f.x.x + y * f.y.x + z * f.z.x, x * f.x.y + y * f.y.y + z * f.z.y,
                x * f.x.z + y * f.y.z + z * f.z.z};
    // A normal turns with the bone but must not move with it, so directions skip the joint.
    if (point) {
        const BoneOffset joint = AthleteBindPosition(bone);
        out = {out.x + joint.x, out.y + joint.y, out.z + joint.z};
    }
    return out;
}

// The athlete's place on the ground and heading.
struct Placement {
    Vec3 feet;
    float c, s;

    VertexT2fC4ubV3f Vertex(const Vec3& p, const Vec3& n, float u, float v) const
    {
        // At a quarter turn c is 0 and s is 1, so a point at +z lands at +x.
        const Vec3 world = {feet.x + p.x * c + p.z * s, feet.y + p.y + kAthleteRootHeight, feet.z - p.x * s + p.z * c};
        const Vec3 normal = {n.x * c + n.z * s, n.y, -n.x * s + n.z * c};
        const float length = std::sqrt(normal.x * normal.x + normal.y * normal.y + normal.z * normal.z);
        // Blended normals can be shorter than 1, hence the division; a zero normal has no
        // direction and takes 0.5.
        const float lit =
            length > 0 ? std::max(0.0f, (normal.x * kSun.x + normal.y * kSun.y + normal.z * kSun.z) / length) : 0.5f;
        // Faces turned from the sun keep half brightness (128); full brightness is reached at a
        // lit of about 0.91.
        const uint8_t shade = static_cast<uint8_t>(std::lround(std::min(1.0f, 0.5f + 0.55f * lit) * 255));
        VertexT2fC4ubV3f out;
        out.s = u;
        out.t = v;
        out.r = out.g = out.b = shade;
        out.a = 255;
        out.x = world.x;
        out.y = world.y;
        out.z = world.z;
        return out;
    }
};

// The suit over the trunk's skin, where the suit is not clear.
TextureImage Dressed(const TextureImage& skin, const TextureImage& suit)
{
    TextureImage out = skin;
    if (suit.channels != 4 || skin.channels < 3) return out;
    for (int y = 0; y < skin.height; ++y)
        for (int x = 0; x < skin.width; ++x) {
            // Nearest texel, so the images may differ in size: x = 511 of a 512-wide skin reads
            // column 255 of a 256-wide suit.
            const int sx = x * suit.width / skin.width, sy = y * suit.height / skin.height;
            const uint8_t* cloth = &suit.pixels[(static_cast<size_t>(sy) * suit.width + sx) * 4];
            uint8_t* p = &out.pixels[(static_cast<size_t>(y) * skin.width + x) * skin.channels];
            // Skin 100 under cloth 200 at alpha 128 gives 38300 / 255 = 150; a fourth skin channel
            // keeps its value.
            for (int ch = 0; ch < 3; ++ch)
                p[ch] = static_cast<uint8_t>((p[ch] * (255 - cloth[3]) + cloth[ch] * cloth[3]) / 255);
        }
    return out;
}

void Finish(TexturedMesh& part)
{
    std::strncpy(part.mesh.textureName, "athlete", sizeof part.mesh.textureName - 1);
    // The counts are 16-bit, so a part may hold at most 65535 vertices and 65535 indices.
    part.mesh.vertexCount = static_cast<uint16_t>(part.mesh.vertices.size());
    part.mesh.indexCount = static_cast<uint16_t>(part.mesh.indices.size());
}

}  // namespace

void AddAthleteFigure(std::vector<TexturedMesh>& parts, const AthleteLook& look, const Vec3& feet, float heading)
{
    const SkinTone tone = AthleteSkinTone(look.skin);
    const Placement place = {feet, std::cos(heading), std::sin(heading)};
    const SkinnedModelData data = BodyMeshBuilder(BodyVariant::Athlete).Build();
    for (const SkinnedSubmesh& submesh : data.submeshes) {
        TexturedMesh part;
        if (strcasecmp(submesh.textureName, "main") == 0)
            part.texture = Dressed(MainTexture(tone, false), SuitTexture(look.suit));
        else if (strcasecmp(submesh.textureName, "face") == 0)
            part.texture = FaceTexture(tone, look.face);
        else
            part.texture = BodyTexture(tone);
        for (const SkinnedVertex& vertex : submesh.vertices) {
            Vec3 p = {0, 0, 0}, n = {0, 0, 0};
            for (const SkinInfluence& influence : vertex.influences) {
                const int bone = static_cast<int>(influence.bone);
                // Skipped influences are not made up for: the weights kept must sum to 1, or the
                // vertex is drawn toward the body's origin.
                if (influence.weight <= 0.0f || bone < 0 || bone >= kMaxSkinBones) continue;
                const Vec3 bp = ToBody(bone, influence.x, influence.y, influence.z, true);
                const Vec3 bn = ToBody(bone, influence.nx, influence.ny, influence.nz, false);
                p = {p.x + bp.x * influence.weight, p.y + bp.y * influence.weight, p.z + bp.z * influence.weight};
                n = {n.x + bn.x * influence.weight, n.y + bn.y * influence.weight, n.z + bn.z * influence.weight};
            }
            part.mesh.vertices.push_back(place.Vertex(p, n, vertex.u, vertex.v));
        }
        part.mesh.indices = submesh.indices;
        Finish(part);
        parts.push_back(std::move(part));
    }
    // The body parts are already appended here, so a skinned style leaves the figure without hair.
    if (HairStyleIsSkinned(look.hair)) return;
    for (const ModelSubmesh& submesh : BuildStaticHair(MakeBodyShape(BodyVariant::Athlete), look.hair)) {
        TexturedMesh part;
        part.texture = HairTexture(look.hairColour);
        // Hair vertices are stored in the head bone's space, so one bone at full weight places
        // them.
        for (const ModelVertex& vertex : submesh.vertices)
            part.mesh.vertices.push_back(place.Vertex(ToBody(kHeadBone, vertex.x, vertex.y, vertex.z, true),
                                                      ToBody(kHeadBone, vertex.nx, vertex.ny, vertex.nz, false),
                                                      vertex.u, vertex.v));
        part.mesh.indices = submesh.indices;
        Finish(part);
        parts.push_back(std::move(part));
    }
}
