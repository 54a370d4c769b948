/*
 * Counts the numbered skins, faces, hair styles, hair colours and suits on disk for one kind of
 * body, then loads meshes and shared textures at the first request and keeps them. Init has to
 * come first: it picks the kind that decides the folders and sizes the tables the getters index. A
 * mesh goes into its slot only after a successful read, so a failed load leaves the slot empty and
 * the next request tries the disk again. The library owns what its slots hold; bodies merely
 * borrow the pointers, which are dead after Free.
 */
#include "world/bodies/BodyLibrary.h"

#include <cstdio>

#include "graphics/models/Model.h"
#include "graphics/models/SkinnedModel.h"
#include "graphics/textures/TextureManager.h"
#include "platform/Files.h"
#include "platform/ProcessExit.h"
#include "shell/display/RenderSwitches.h"
#include "world/bodies/NumberedEntries.h"

namespace {

// Indexed by BodyKind, so the order must follow the enum's values 0 to 2.
constexpr const char* kKindFolders[3] = {"man", "woman", "referee"};

// Entry i is the file of collision part i; reordering the list would give a part another part's
// mesh.
constexpr const char* kCollisionFiles[kCollisionPartCount] = {
    "chest.qmd",     "head.qmd",      "arm-r.qmd",  "arm-l.qmd",   "forearm-r.qmd", "forearm-l.qmd",
    "hand-r.qmd",    "hand-l.qmd",    "thigh-r.qmd", "thigh-l.qmd", "leg-r.qmd",     "leg-l.qmd",
};

constexpr char kBoneNames[kShadowPartSlots][20] = {
    "Pelvis", "chest-1", "Thigh-L", "leg-L", "Foot-L", "Thigh-R", "leg-R", "Foot-R", "chest-2",
    "Neck", "Head", "Arm-L", "Forearm-L", "Hand-L", "Arm-R", "Forearm-R", "Hand-R",
};

// Indexed by body number. Men take their bodies from this list too, although their other files
// come from their own folder.
constexpr const char* kBodyFiles[3] = {"Models\\Woman\\Body.qhr", "Models\\Woman\\Body1.qhr",
                                       "Models\\Woman\\Body2.qhr"};
constexpr const char* kRefereeBodyFile = "Models\\Referee\\Body.qpl";

// Indexed by SharedBodyTexture, so both orders have to change together.
constexpr const char* kSharedNames[kSharedTextureCount] = {"main", "hair", "body", "face"};

// While a headless library reads a mesh: no texture lookups and no vertex buffers.
class HeadlessReading {
public:
    // Saves both globals before clearing them. The destructor puts them back on every way out of
    // the scope, early returns after a failed read included. With headless false neither global is
    // touched.
    explicit HeadlessReading(bool headless) : headless_(headless)
    {
        if (!headless_) return;
        buffers_ = g_UseVertexBuffers;
        folders_ = g_TextureManager.folderCount;
        g_UseVertexBuffers = false;
        g_TextureManager.folderCount = 0;
    }
    ~HeadlessReading()
    {
        if (!headless_) return;
        g_UseVertexBuffers = buffers_;
        g_TextureManager.folderCount = folders_;
    }

private:
    bool headless_;
    bool buffers_ = false;
    uint8_t folders_ = 0;
};

// A part model (collision, shadow) read whole; null when the file is missing or
// unreadable or holds no submesh.
Model* ReadPart(const char* path, bool headless)
{
    FILE* file = OpenFile(path, "rb");
    if (!file) return nullptr;
    HeadlessReading reading(headless);
    auto* mesh = new Model;
    const bool read = mesh->Read(file, false);
    fclose(file);
    // GetShadowPart goes straight to submeshes[0], so a mesh without a submesh must count as a
    // failed read.
    if (!read || mesh->submeshCount == 0) {
        delete mesh;
        return nullptr;
    }
    return mesh;
}

// The null marks the slot as not loaded, so a getter can fill it again and a second Free finds
// nothing to delete.
template <class Mesh>
void DeleteAndClear(Mesh*& mesh)
{
    delete mesh;
    mesh = nullptr;
}

}  // namespace

BodyLibrary::BodyLibrary() = default;

BodyLibrary::~BodyLibrary() { Free(); }

const char* BodyLibrary::KindFolder() const
{
    // Before Init the kind is -1, which would index in front of the array; the range check turns
    // it into "woman".
    return kind >= kBodyKindMan && kind <= kBodyKindReferee ? kKindFolders[kind] : "woman";
}

void BodyLibrary::Init(bool isReferee, bool isMan, bool withTextures)
{
    // Drops everything loaded for an earlier kind, so that a library can be set up again without
    // mixing meshes of two folders.
    Free();
    textures = withTextures;
    kind = isReferee ? kBodyKindReferee : (isMan ? kBodyKindMan : kBodyKindWoman);
    const char* folder = KindFolder();
    char pattern[160];

    // The ending "*." is the Windows wildcard for names without an extension, here the numbered
    // folders; the files inside are counted by "*.kqt".
    snprintf(pattern, sizeof pattern, "models\\%s\\skin\\*.", folder);
    skinCount = CountNumberedEntries(pattern);
    skinTextureCounts.assign(skinCount, 0);
    // Numbers on disk start at 1 and table entries at 0: skin 3 is folder 003 and entry 2.
    for (int n = 1; n <= skinCount; ++n) {
        snprintf(pattern, sizeof pattern, "models\\%s\\skin\\%03i\\*.kqt", folder, n);
        skinTextureCounts[n - 1] = CountNumberedEntries(pattern);
    }

    snprintf(pattern, sizeof pattern, "models\\%s\\hair\\*.", folder);
    hairCount = CountNumberedEntries(pattern);
    snprintf(pattern, sizeof pattern, "models\\%s\\suit\\*.kqt", folder);
    suitCount = CountNumberedEntries(pattern);
    if (kind == kBodyKindWoman && suitCount != kWomenSuitCount) {
        snprintf(pattern, sizeof pattern, "models\\%s\\suit", folder);
        char reason[400];
        snprintf(reason, sizeof reason,
                 "the installed data set was refused: %s holds %d numbered suit textures (*.kqt); the game needs "
                 "exactly %d",
                 ResolvePath(pattern).c_str(), suitCount, kWomenSuitCount);
        ExitProcessWithFailure(reason);
    }

    // Each style gets an empty slot in both tables, because whether its mesh is static or skinned
    // is known only once GetHairModel finds the file.
    staticHairs.assign(hairCount, nullptr);
    skinnedHairs.assign(hairCount, nullptr);
    hairColourCounts.assign(hairCount, 0);
    for (int n = 1; n <= hairCount; ++n) {
        snprintf(pattern, sizeof pattern, "models\\%s\\hair\\%03i\\*.kqt", folder, n);
        hairColourCounts[n - 1] = CountNumberedEntries(pattern);
    }
}

// With withCollisionParts false the collision meshes stay loaded and GetCollisionPart goes on
// returning them. The hair tables shrink to nothing, so GetHairModel gives no hair for any style
// until the next Init.
void BodyLibrary::Free(bool withCollisionParts)
{
    skinTextureCounts.clear();
    hairColourCounts.clear();
    for (SkinnedModel*& mesh : bodies) DeleteAndClear(mesh);
    for (size_t i = 0; i < skinnedHairs.size(); ++i) DeleteAndClear(skinnedHairs[i]);
    for (size_t i = 0; i < staticHairs.size(); ++i) DeleteAndClear(staticHairs[i]);
    skinnedHairs.clear();
    staticHairs.clear();
    if (withCollisionParts)
        for (Model*& part : collisionParts) DeleteAndClear(part);
    for (Model*& part : shadowParts) DeleteAndClear(part);
    for (int i = 0; i < kSharedTextureCount; ++i) {
        if (!sharedTextures[i]) continue;
        // Bodies wrote their own ids into the shared record: the cache deletes its own.
        sharedTextures[i]->glId = sharedTextureIds[i];
        g_TextureManager.Release(sharedTextures[i]);
        sharedTextures[i] = nullptr;
        sharedTextureIds[i] = 0;
    }
}

uint8_t BodyLibrary::FaceCount(int skin) const
{
    // The bound is the table's size, not skinCount, so every skin gives 0 after Free has emptied
    // the table.
    return skin >= 1 && skin <= static_cast<int>(skinTextureCounts.size()) ? skinTextureCounts[skin - 1] : 0;
}

uint8_t BodyLibrary::HairColourCount(int hair) const
{
    return hair >= 1 && hair <= static_cast<int>(hairColourCounts.size()) ? hairColourCounts[hair - 1] : 0;
}

SkinnedModel* BodyLibrary::GetBody(uint8_t index)
{
    if (index >= kBodyMeshSlots) return nullptr;
    if (bodies[index]) return bodies[index];
    const bool referee = kind == kBodyKindReferee;
    // There are five slots but only three athlete files, so athletes stop at index 2. The referee
    // kind may fill all five, each slot with its own copy of the one mesh.
    if (!referee && index > 2) return nullptr;
    g_TextureManager.SetFolder(0, referee ? "Models\\Referee\\textures\\" : "Models\\textures\\");
    FILE* file = OpenFile(referee ? kRefereeBodyFile : kBodyFiles[index], "rb");
    if (!file) return nullptr;
    HeadlessReading headless(!textures);
    auto* mesh = new SkinnedModel;
    const bool read = mesh->Read(file, 4, referee);
    fclose(file);
    if (!read) {
        delete mesh;
        return nullptr;
    }
    bodies[index] = mesh;
    return mesh;
}

// Looks for a static model.qmd first and a skinned model.qhr second, and remembers the result in
// the style's slot. The output that is not chosen stays as it was, so the caller must set both to
// null beforehand.
void BodyLibrary::GetHairModel(uint8_t hair, Model*& staticModel, SkinnedModel*& skinnedModel)
{
    if (kind == kBodyKindMan || hair < 1 || hair > staticHairs.size()) {
        staticModel = nullptr;
        return;
    }
    const int slot = hair - 1;
    if (staticHairs[slot]) {
        staticModel = staticHairs[slot];
        return;
    }
    if (skinnedHairs[slot]) {
        skinnedModel = skinnedHairs[slot];
        return;
    }
    // Has to precede the headless guard, which saves this count and sets it to 0; done after it,
    // the line would switch texture lookups on again during a headless read.
    g_TextureManager.folderCount = 1;
    g_TextureManager.SetFolder(0, "Models\\textures\\");
    HeadlessReading headless(!textures);
    char path[160];
    snprintf(path, sizeof path, "Models\\%s\\Hair\\%03i\\model.qmd", KindFolder(), static_cast<int>(hair));
    if (FILE* file = OpenFile(path, "rb")) {
        auto* mesh = new Model;
        const bool read = mesh->Read(file, true);
        fclose(file);
        // An unreadable model.qmd ends the search as well: the slot and the static output are
        // null, and model.qhr is not tried.
        if (read) staticHairs[slot] = mesh;
        else delete mesh;
        staticModel = staticHairs[slot];
        return;
    }
    snprintf(path, sizeof path, "Models\\%s\\Hair\\%03i\\model.qhr", KindFolder(), static_cast<int>(hair));
    FILE* file = OpenFile(path, "rb");
    if (!file) {
        staticModel = nullptr;  // a style without a mesh has no hair
        return;
    }
    auto* mesh = new SkinnedModel;
    const bool read = mesh->Read(file, 2, false);
    fclose(file);
    if (read) skinnedHairs[slot] = mesh;
    else delete mesh;
    if (skinnedHairs[slot])
        skinnedModel = skinnedHairs[slot];
    else
        staticModel = nullptr;
}

Model* BodyLibrary::GetCollisionPart(uint8_t part)
{
    if (part >= kCollisionPartCount) return nullptr;
    if (collisionParts[part]) return collisionParts[part];
    char path[160];
    snprintf(path, sizeof path, "Models\\%s\\collision\\%s", KindFolder(), kCollisionFiles[part]);
    Model* mesh = ReadPart(path, !textures);  // the collision code reads the first submesh's triangles
    if (!mesh) return nullptr;
    collisionParts[part] = mesh;
    return mesh;
}

Model* BodyLibrary::GetShadowPart(uint8_t index)
{
    if (index >= kShadowPartCount) return nullptr;
    if (shadowParts[index]) return shadowParts[index];
    char path[160];
    // Entry 9, "Neck", has no shadow part and is stepped over: index 8 is "chest-2", 9 is "Head"
    // and 15 is "Hand-R".
    snprintf(path, sizeof path, "Models\\%s\\shadow\\%s.qmd", KindFolder(), kBoneNames[index <= 8 ? index : index + 1]);
    Model* mesh = ReadPart(path, !textures);
    if (!mesh) return nullptr;
    ModelSubmesh& first = mesh->submeshes[0];
    // Written once into the shared mesh at loading, so every body that draws this part gets the
    // white.
    for (uint8_t& channel : first.colour) channel = 255;
    first.diffuse[0] = first.diffuse[1] = first.diffuse[2] = 1.0f;
    shadowParts[index] = mesh;
    return mesh;
}

Texture* BodyLibrary::GetSharedTexture(int which)
{
    if (which < 0 || which >= kSharedTextureCount || !textures) return nullptr;
    if (sharedTextures[which]) return sharedTextures[which];
    Texture* texture = g_TextureManager.Get(kSharedNames[which], nullptr, false);
    if (!texture) return nullptr;
    sharedTextures[which] = texture;
    // Noted at once, before any body can write its own id into the record, so that Free can
    // restore it.
    sharedTextureIds[which] = texture->glId;
    return texture;
}
