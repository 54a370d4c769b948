// Loading and releasing a venue, its collision set and its per-step animation.
#include "world/venue/Arena.h"

#include "graphics/models/Model.h"
#include "graphics/models/ModelFile.h"
#include "graphics/render/RenderHelpers.h"
#include "graphics/textures/TextureManager.h"
#include "platform/Files.h"
#include "shell/sound/Sound.h"
#include "shell/sound/SoundDevice.h"
#include "world/net/Net.h"
#include "world/venue/ArenaLights.h"
#include "world/venue/CrowdClock.h"
#include "world/venue/PitchFile.h"
#include "world/venue/SponsorBoards.h"
#include "world/venue/sea/Sea.h"
#include "world/venue/sky/Cloud.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace {

const char* const kCrowdMoodFolders[kCrowdMoods] = {"calmi", "agitati", "esultanza"};

// Builds the path of a file in the venue's folder, so "Pitch.qpt" becomes
// "Palazzetti\<venue>\Pitch.qpt". A null venue counts as an empty name.
std::string VenuePath(const char* venue, const char* file)
{
    return std::string("Palazzetti\\") + (venue ? venue : "") + "\\" + file;
}

// Textures named without a path are looked up through these two folders, the venue's own in slot 0
// and the shared one in slot 1. Load must therefore call this before reading its models, and puts
// the single empty folder back afterwards.
void SetVenueFolders(const char* venue)
{
    g_TextureManager.folderCount = 2;
    g_TextureManager.SetFolder(0, VenuePath(venue, "Textures\\").c_str());
    g_TextureManager.SetFolder(1, "Palazzetti\\Textures\\");
}

void SetWorkingFolder()
{
    g_TextureManager.folderCount = 1;
    g_TextureManager.SetFolder(0, "");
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
    // A model without submeshes is refused here, because FindSponsorBoards and BuildCollision read
    // submeshes[0] of any model that is not null.
    if (!ModelFile::Read(reader, model->submeshes, model->box) || model->submeshes.empty()) {
        delete model;
        return nullptr;
    }
    model->submeshCount = static_cast<uint8_t>(model->submeshes.size());
    return model;
}

// A whole model with its textures and buffers; null when missing, invalid or empty.
Model* LoadModel(const char* path, bool isStatic)
{
    FILE* file = OpenFile(path, "rb");
    if (!file) return nullptr;
    Model* model = new Model;
    const bool ok = model->Read(file, isStatic) && model->submeshCount > 0;
    fclose(file);
    if (!ok) {
        delete model;
        return nullptr;
    }
    return model;
}

}  // namespace

Arena::Arena() = default;

Arena::~Arena() { Release(); }

void Arena::Redraw() const
{
    if (loadingRedraw) loadingRedraw();
}

// Drops the old meshes and collision triangles before reading, so a failed load leaves both counts
// at 0. firstAlphaMesh starts equal to meshCount, which means that no alpha mesh has been found
// yet.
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

bool Arena::LoadPitch(const char* venue)
{
    Release();
    SetVenueFolders(venue);
    const bool ok = ReadPitch(venue, true);
    for (int i = 0; i < meshCount; ++i) {
        meshes[i].FindTexture();
        // Only the first mesh with an alpha texture sets the split, since the equality no longer
        // holds afterwards. With 10 meshes and the first alpha texture on mesh 7, meshes 0 to 6 go
        // to the opaque pass and 7 to 9 to the transparent one.
        if (firstAlphaMesh == meshCount && meshes[i].texture && meshes[i].texture->hasAlpha)
            firstAlphaMesh = static_cast<uint8_t>(i);
        Redraw();
    }
    static const char* const kFlares[4] = {"l1", "l2", "l3", "l4"};
    for (int i = 0; i < 4; ++i) flareTextures[i] = g_TextureManager.Get(kFlares[i], nullptr, false);
    SetSunBasis();
    SetupArenaLights();
    return ok;
}

// Relies on LoadPitch having run just before: it overwrites the chair, cloud, sea and sponsor
// pointers without freeing them, and needs the pitch meshes for the crowd and the collision set.
// Only a missing chair makes it return false; sponsor boards and crowd are optional.
bool Arena::Load(const char* venue)
{
    SetVenueFolders(venue);
    refereeChair = LoadModel("Palazzetti\\refereeChair.qmd", true);
    Redraw();
    cloud = new Cloud;
    cloud->Init(true);
    Redraw();
    sea = new Sea;
    sea->Init(venue, true);
    Redraw();

    sponsorsRunning = 0;
    sponsors = LoadModel(VenuePath(venue, "sponsors.qmd").c_str(), false);
    FindSponsorBoards();
    if (sponsors) {
        // FindSponsorBoards has just rewritten the v coordinates in memory, so the vertices are
        // sent again.
        sponsors->UploadVertices(0);
        Texture* boardTexture = sponsors->submeshes[0].texture;
        // Keeps the board texture's own GL id, which Release puts back before the model is
        // deleted.
        sponsorGlId = boardTexture ? boardTexture->glId : 0;
    }
    SetWorkingFolder();

    LoadCrowd(venue);
    crowdClock = 0.999f;
    crowdMood = 0;

    // Must come before the uploads below: with vertex buffers in use, Upload empties the vertex
    // and index arrays that BuildCollision reads.
    BuildCollision();
    for (ArenaMesh& mesh : meshes) {
        mesh.Upload();
        Redraw();
    }
    Redraw();
    SetWorkingFolder();
    return refereeChair != nullptr;
}

bool Arena::LoadCollision(const char* venue)
{
    Release();
    const bool pitch = ReadPitch(venue, false);
    refereeChair = ReadModelData("Palazzetti\\refereeChair.qmd");
    sponsors = ReadModelData(VenuePath(venue, "sponsors.qmd").c_str());
    FindSponsorBoards();
    BuildCollision();
    crowdClock = 0.999f;
    crowdMood = 0;
    return pitch && refereeChair;
}

// Resets the scroll state even without a sponsor model, so UpdateSponsors starts from a known
// phase. Otherwise it finds the boards in the index list of the first submesh and gives each
// corner a starting v computed from its height.
void Arena::FindSponsorBoards()
{
    sponsorQuads.clear();
    sponsorQuadCount = 0;
    sponsorTimer = 0.0f;
    sponsorScrolling = 1;  // the first phase is a scroll
    if (!sponsors) return;
    ModelSubmesh& boards = sponsors->submeshes[0];
    sponsorQuads = FindSponsorQuads(boards.indices.data(), static_cast<int>(boards.indices.size()));
    for (const SponsorQuad& quad : sponsorQuads)
        for (uint16_t index : quad.indices) boards.vertices[index].v = SponsorStartV(boards.vertices[index].y);
    sponsorQuadCount = static_cast<uint32_t>(sponsorQuads.size());
    for (size_t i = 0; i < sponsorQuads.size(); ++i) Redraw();
}

// Depends on the meshes having fetched their textures already. Its own Get adds one reference, so
// a count of 1 means that no mesh holds the crowd texture, and the frames are not loaded at all.
void Arena::LoadCrowd(const char* venue)
{
    crowdTexture = g_TextureManager.Get("Pub2-00", nullptr, false);
    if (crowdTexture && crowdTexture->refCount == 1) {
        g_TextureManager.Release(crowdTexture);  // no pitch mesh shows a crowd
        crowdTexture = nullptr;
    }
    if (!crowdTexture) return;
    crowdGlId = crowdTexture->glId;
    bool complete = true;
    char path[160];
    for (int mood = 0; mood < kCrowdMoods && complete; ++mood) {
        for (int frame = 0; frame < kCrowdFrames && complete; ++frame) {
            snprintf(path, sizeof path, "Palazzetti\\%s\\textures\\%s\\Pub2-%02i.kqt", venue, kCrowdMoodFolders[mood],
                     frame);
            Texture* texture = new Texture;
            if (!FileExists(path) || !texture->Load(path, "", false, true)) {
                delete texture;
                complete = false;
                break;
            }
            // A frame is stored only once it has loaded, so ReleaseCrowd can free a partly filled
            // table when a later file fails.
            crowdFrames[mood][frame] = texture;
        }
        Redraw();
    }
    // Without every frame the crowd would show holes: it stands still instead.
    if (!complete) ReleaseCrowd();
}

// Leaves every pointer null, so it can run after a failed crowd load and again from Release.
void Arena::ReleaseCrowd()
{
    for (auto& mood : crowdFrames)
        for (Texture*& frame : mood) {
            delete frame;
            frame = nullptr;
        }
    if (crowdTexture) {
        // UpdateCrowd points the shared texture at a frame's GL id. Without this line the cache
        // would get the texture back with that borrowed id, and its own id would be lost.
        crowdTexture->glId = crowdGlId;
        g_TextureManager.Release(crowdTexture);
    }
    crowdTexture = nullptr;
    crowdGlId = 0;
}

// Collects the triangles of all pitch meshes and of the sponsor boards while their arrays are
// still in memory. The positions are copied out because AddTriangles takes plain points, and each
// mesh keeps its own index numbering.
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
    if (sponsors) {
        const ModelSubmesh& boards = sponsors->submeshes[0];
        positions.clear();
        for (const ModelVertex& v : boards.vertices) positions.push_back(Vec3{v.x, v.y, v.z});
        collision.AddTriangles(positions.data(), static_cast<int>(positions.size()), boards.indices.data(),
                               static_cast<int>(boards.indices.size()));
    }
    // CollideSphere stops at the first triangle that begins above the sphere, so an unsorted list
    // would lose contacts.
    collision.Sort();
    if (refereeChair) collision.chairBox = refereeChair->box;
}

// Frees everything the two loading paths create and nulls the pointers, so the destructor can
// follow an explicit call. The crowd goes before the meshes, so the shared texture has its own GL
// id again when the meshes release it.
void Arena::Release()
{
    sponsorQuads.clear();
    sponsorQuadCount = 0;
    collision.Clear();
    ReleaseCrowd();
    for (Texture*& flare : flareTextures) {
        if (flare) g_TextureManager.Release(flare);
        flare = nullptr;
    }
    if (sponsors) {
        Texture* boardTexture = sponsors->submeshes[0].texture;
        if (boardTexture && sponsorGlId) boardTexture->glId = sponsorGlId;
        delete sponsors;
        sponsors = nullptr;
    }
    sponsorGlId = 0;
    delete refereeChair;
    refereeChair = nullptr;
    meshes.clear();
    meshCount = firstAlphaMesh = 0;
    delete cloud;
    cloud = nullptr;
    if (sea) sea->Release();
    delete sea;
    sea = nullptr;
    delete chairShadow;
    chairShadow = nullptr;
}

// Cloud and sea exist only after Load, hence the checks; after LoadCollision just the crowd clock
// and the boards can advance.
void Arena::Update(float dt)
{
    if (cloud) cloud->Update(dt);
    if (sea) sea->Update(dt, false);
    UpdateCrowd(dt);
    UpdateSponsors(dt);
}

void Arena::UpdateCrowd(float dt)
{
    if (!crowdTexture) {
        // Headless play keeps the clock running for the replay all the same.
        AdvanceCrowdClock(crowdClock, dt);
        return;
    }
    const int frame = AdvanceCrowdClock(crowdClock, dt);
    // Changing the id inside the one shared texture switches every crowd mesh to the new frame
    // without touching the meshes. A negative frame leaves the picture as it is.
    if (frame >= 0 && crowdFrames[crowdMood][frame]) crowdTexture->glId = crowdFrames[crowdMood][frame]->glId;
}

void Arena::UpdateSponsors(float dt)
{
    if (!sponsors || sponsorQuads.empty() || !sponsorsRunning) return;
    std::vector<ModelVertex>& vertices = sponsors->submeshes[0].vertices;
    // The first corner of the first board stands for all of them: its v, the timer and the phase
    // decide the step, which is then added to every board corner so that the boards move together.
    const float step = SponsorScrollStep(dt, vertices[sponsorQuads[0].indices[0]].v, sponsorTimer, sponsorScrolling);
    if (step == 0.0f) return;
    for (const SponsorQuad& quad : sponsorQuads)
        for (uint16_t index : quad.indices) vertices[index].v += step;
    sponsors->UploadVertices(0);
}

void Arena::SetCrowdMood(int mood)
{
    // Clamping keeps the mood a valid row of crowdFrames: -1 becomes 0 and 5 becomes 2. The sound
    // below starts on every call that ends at mood 1, even if the mood was 1 already.
    crowdMood = static_cast<uint8_t>(mood < 0 ? 0 : (mood >= kCrowdMoods ? kCrowdMoods - 1 : mood));
    if (crowdMood == 1 && excitedSound) g_SoundDevice.Play(excitedSound, 1, false);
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
        // The ball's centre within 1 unit of the straight line through the sun point and the eye.
        Vec3 line, toBall, across;
        line.Sub(eye, sun);
        toBall.Sub(*ball, sun);
        across.Cross(line, toBall);
        // The cross product's length is the line's length times the ball's distance from it, so
        // comparing squares tests for a distance of 1 without a root or a division. For a line of
        // (45, -45, 45) the limit is 6075. A zero length, with eye and sun at one point, is left
        // out.
        const float lengthSquared = line.LengthSquared();
        if (lengthSquared > 0.0f && across.LengthSquared() <= lengthSquared) return true;
    }
    // Above this height neither the bodies nor the net are tested; the ball has been tested
    // already.
    if (eye.y > 33.0f) return false;
    for (const SunOccluder* body : bodies)
        if (body && body->SegmentHits(sun, eye)) return true;
    return net->HitBySegment(sun, eye);
}
