// Loading and releasing a venue, its collision set and its per-step animation.
#include "world/venue/Arena.h"

#include "graphics/models/Model.h"
#include "graphics/models/ModelFile.h"
#include "platform/Files.h"
#include "world/net/Net.h"
#include "world/venue/PitchFile.h"

#include <cmath>
#include <string>

namespace {

std::string VenuePath(const char* venue, const char* file)
{
    return std::string("Palazzetti\\") + (venue ? venue : "") + "\\" + file;
}

// A model's submeshes and box alone: no texture, no buffer.
Model* ReadModelData(const char* path)
{
    FILE* file = OpenFile(path, "rb");
    if (!file) return nullptr;
    const std::vector<uint8_t> bytes = ByteReader::ReadRest(file);
    fclose(file);
    ByteReader reader(bytes.data(), bytes.size());
    Model* model = new Model;
    if (!ModelFile::Read(reader, model->submeshes, model->box) || model->submeshes.empty()) {
        delete model;
        return nullptr;
    }
    model->submeshCount = static_cast<uint8_t>(model->submeshes.size());
    return model;
}

}  // namespace

Arena::Arena() = default;

Arena::~Arena() { Release(); }

bool Arena::ReadPitch(const char* venue, bool graphics)
{
    withGraphics = graphics;
    collision.Clear();
    meshes.clear();
    if (!PitchFile::Load(VenuePath(venue, "Pitch.qpt").c_str(), meshes)) {
        meshCount = firstAlphaMesh = 0;
        return false;
    }
    meshCount = static_cast<uint8_t>(meshes.size());
    firstAlphaMesh = meshCount;
    return true;
}

bool Arena::LoadCollision(const char* venue)
{
    Release();
    const bool pitch = ReadPitch(venue, false);
    refereeChair = ReadModelData("Palazzetti\\refereeChair.qmd");
    sponsors = ReadModelData(VenuePath(venue, "sponsors.qmd").c_str());
    FindSponsorBoards();
    BuildCollision();
    return pitch && refereeChair;
}

void Arena::BuildCollision()
{
    collision.Clear();
    std::vector<Vec3> positions;
    for (const ArenaMesh& mesh : meshes) {
        positions.clear();
        for (const VertexT2fC4ubV3f& v : mesh.vertices) positions.push_back(Vec3{v.x, v.y, v.z});
        collision.AddTriangles(positions.data(), static_cast<int>(positions.size()), mesh.indices.data(),
                               static_cast<int>(mesh.indices.size()));
    }
    if (sponsors && sponsors->submeshCount > 0) {
        const ModelSubmesh& boards = sponsors->submeshes[0];
        positions.clear();
        for (const ModelVertex& v : boards.vertices) positions.push_back(Vec3{v.x, v.y, v.z});
        collision.AddTriangles(positions.data(), static_cast<int>(positions.size()), boards.indices.data(),
                               static_cast<int>(boards.indices.size()));
    }
    collision.Sort();
}

bool Arena::CollideSphere(const Vec3& centre, float radius, Vec3& point, Vec3& normal) const
{
    return collision.CollideSphere(centre, radius, point, normal);
}

bool Arena::IsSunOccluded(const Vec3& sun, const Vec3& eye, const Net* net, const Vec3* ball,
                          const std::vector<const SunOccluder*>& bodies)
{
    if (!net) return false;
    if (ball) {
        // The ball's centre within 1 unit of the line through the sun point and the eye.
        Vec3 line, toBall, across;
        line.Sub(eye, sun);
        toBall.Sub(*ball, sun);
        across.Cross(line, toBall);
        const float lengthSquared = line.LengthSquared();
        if (lengthSquared > 0.0f && across.LengthSquared() <= lengthSquared) return true;
    }
    if (eye.y > 33.0f) return false;
    for (const SunOccluder* body : bodies)
        if (body && body->SegmentHits(sun, eye)) return true;
    return net->HitBySegment(sun, eye);
}
