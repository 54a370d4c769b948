/*
 * Builds a body from a person's looks, puts it in its rest pose and takes it down again.
 * BuildFromLooks clamps the looks, borrows meshes from the library, sets up hair and parts, poses
 * the body and then fetches the textures of a dressed one. Ownership is split: the skinned meshes,
 * shadow parts and static hair belong to the library and are only forgotten in Unload, while the
 * CPU targets, composed skin, portrait, hair rig and textures fetched by name are the body's own
 * and are deleted or released there.
 */
#include "world/bodies/BodyModel.h"

#include <algorithm>

#include "graphics/models/Model.h"
#include "graphics/models/SkinnedModel.h"
#include "graphics/textures/TextureManager.h"
#include "shell/GameNumbers.h"
#include "shell/settings/MatchSetup.h"
#include "world/bodies/BodyDressing.h"
#include "world/bodies/SkeletonPose.h"
#include "world/sand/SandSpurts.h"

const uint8_t g_BodyPartBones[kCollisionPartCount] = {9, 11, 15, 12, 16, 13, 17, 14, 5, 2, 6, 3};

namespace {

constexpr float kBreastScales[3] = {0.85f, 1.0f, 1.1f};

// std::clamp requires low <= high, so an upper limit of 0 from an empty count is raised to low:
// Clamp(5, 1, 0) gives 1.
uint8_t Clamp(int value, int low, int high) { return static_cast<uint8_t>(std::clamp(value, low, std::max(low, high))); }

template <class T>
void DeleteAndClear(T*& pointer)
{
    delete pointer;
    pointer = nullptr;
}

}  // namespace

BodyModel::BodyModel() { ResetState(); }

// Does not call Unload, which is what gives back the meshes and textures the body owns.
BodyModel::~BodyModel() = default;

void BodyModel::ResetState()
{
    shadowCountdown = 255;
    lookBlend = -1.0f;
    headLook = Quaternion{0.0f, 0.0f, 0.0f, 1.0f};
    box.Reset();
    partsStale = 0;
    partsWorld.SetIdentity();
    for (Matrix4& m : breastBones) m.SetIdentity();
    neckMatrix.SetIdentity();
    chestInverse.SetIdentity();
    neckInverse.SetIdentity();
    for (BodyPart& part : parts) {
        part.matrix.SetIdentity();
        part.box.Reset();
    }
}

// Follows the match category, whereas the library's folders follow its kind.
const char* BodyModel::GenderFolder() { return kCategoryFolders[g_MatchSetup.category == 0 ? 0 : 1]; }

void BodyModel::ClampLooks(const BodyLibrary* library)
{
    // These three are clamped even without a library, because BuildFromLooks derives table indices
    // from them.
    looks.build = Clamp(looks.build, 1, 3);
    looks.breast1 = Clamp(looks.breast1, 1, 3);
    looks.breast2 = Clamp(looks.breast2, 1, 3);
    if (!library) return;
    looks.skin = Clamp(looks.skin, 1, library->skinCount);
    // The limit depends on the skin just clamped, so skin must come before face; likewise hair
    // style before hair colour.
    looks.face = Clamp(looks.face, 1, library->FaceCount(looks.skin));
    looks.suit = Clamp(looks.suit, 1, library->suitCount);
    // Style 0, no hair, passes unchanged. Its colour count is 0, so hair2 then becomes 1.
    if (looks.hair1 > library->hairCount) looks.hair1 = library->hairCount;
    looks.hair2 = Clamp(looks.hair2, 1, library->HairColourCount(looks.hair1));
}

void BodyModel::BuildFromLooks(bool textures, const BodyLooks* recordLooks, BodyLibrary* library, AnimationBank* bank)
{
    textured = textures;
    // A dressed body implies a library, which is why the texture block below uses it without a
    // null check.
    dressed = textures && library && library->kind != kBodyKindReferee;
    sandSpurts = GetSandSpurts();
    looks = recordLooks ? *recordLooks : BodyLooks{};
    looks.secondName[kBodyNameSize - 1] = 0;
    // Zero looks of a dressed body count as 1 (the record gets them too).
    if (dressed) {
        if (looks.skin == 0) looks.skin = 1;
        if (looks.face == 0) looks.face = 1;
        if (looks.hair2 == 0) looks.hair2 = 1;
    }
    ClampLooks(library);
    sizeFactor = recordLooks ? looks.HeightFactor() : 1.0f;

    const int bodyIndex = looks.BodyIndex();
    if (library) {
        body = library->GetBody(static_cast<uint8_t>(bodyIndex));
        // A special athlete whose own mesh is missing gets the ordinary body, but still counts as
        // special below and so receives no face texture.
        if (!body && bodyIndex != 0) body = library->GetBody(0);
    }
    if (textures && body) {
        // The library's mesh is shared between bodies, so each textured body needs a target of its
        // own.
        cpuTarget = new Model;
        body->MakeCpuTarget(*cpuTarget);
    }
    if (textures && library)
        for (int i = 0; i < kShadowPartCount; ++i) shadowParts[i] = library->GetShadowPart(static_cast<uint8_t>(i));

    animator.Reset(sizeFactor);
    breastScale = kBreastScales[looks.breast1 - 1];
    buildIndex = static_cast<int8_t>(looks.build - 1);
    // Numbers the nine pairs from 0 to 8 in rows of three by breast1: breast1 2 with breast2 3
    // gives 3 + 3 - 1 = 5.
    jiggleIndex = static_cast<int8_t>(looks.breast2 + 3 * (looks.breast1 - 1) - 1);
    animator.bank = bank;

    // GetHairModel writes only one of the two, so both start as null.
    hairModel = nullptr;
    hairSkinnedModel = nullptr;
    if (looks.hair1 != 0 && library) {
        library->GetHairModel(looks.hair1, hairModel, hairSkinnedModel);
        // Returns at once for static hair. For skinned hair it needs sizeFactor, set above, and
        // with textures it makes hairModel a target the body owns.
        InitHair();
    }
    if (textures && g_BodyDressing) g_BodyDressing->MakeShadowTarget(*this);
    // The 190 undoes the division in HeightFactor: 180 cm gives 9.0.
    halfHeight = sizeFactor * 190.0f * 0.05f;
    SetUpParts(library);
    SetBindPose();

    if (dressed) {
        sharedMain = library->GetMainTexture();
        sharedHair = library->GetHairTexture();
        sharedBody = library->GetBodyTexture();
        sharedFace = library->GetFaceTexture();
        g_TextureManager.folderCount = 1;
        g_TextureManager.SetFolder(0, ".\\");
        char name[kTextureNameSize];
        snprintf(name, sizeof name, "Models\\%s\\Skin\\%03i\\body", GenderFolder(), looks.skin);
        bodyTexture = g_TextureManager.Get(name, nullptr, false);
        if (looks.IsSpecial()) {
            sharedFace = nullptr;
        } else {
            snprintf(name, sizeof name, "Models\\%s\\Skin\\%03i\\%03i", GenderFolder(), looks.skin, looks.face);
            faceTexture = g_TextureManager.Get(name, nullptr, false);
        }
        // A record without hair still takes the colour of style 1, as its record now says.
        const uint8_t style = looks.hair1 != 0 ? looks.hair1 : 1;
        const uint8_t colour = Clamp(looks.hair2, 1, library->HairColourCount(style));
        snprintf(name, sizeof name, "Models\\%s\\Hair\\%03i\\%03i", GenderFolder(), style, colour);
        hairTexture = g_TextureManager.Get(name, nullptr, false);
        if (g_BodyDressing) g_BodyDressing->Dress(*this, looks.skin, looks.suit, bank != nullptr);
    }
    animator.world.SetIdentity();
}

void BodyModel::SetBindPose()
{
    BuildPoseMatrices(RestPose(), BoneOffsets(), animator.boneMatrices);
    animator.limbsStale = 0;
    // Standing on the sand where it is: the first step then neither throws sand nor
    // finds the hair's root jumped.
    animator.position.y = kAthleteRootHeight * animator.scale;
    animator.BuildWorldMatrix();
    for (Matrix4& breast : breastBones) breast = animator.boneMatrices[9];
    UpdatePartBoxes();
    // The spurt trigger and the jiggle start from this pose, not from nothing.
    for (int side = 0; side < 2; ++side) {
        jiggleAnchors[side] = JiggleAnchor(side);
        // Each mass starts on its anchor with no velocity, so the first step finds nothing to pull
        // back.
        jiggleMasses[side] = jiggleAnchors[side];
        jiggleVelocities[side].Clear();
    }
    for (BodyPart& part : parts) part.previousBottom = part.box.min.y;
    // InitHair hung the chain before the body was posed, so it is hung again from the head's
    // present place.
    if (hairRig) ResetHair();
}

// With a mesh the span points into the library's mesh and lasts no longer than that. Without one
// it points to a static table, converted from g_AthleteBoneOffsets at the first such call and
// shared by all bodies.
std::span<const Vec3, kBoneOffsetCount> BodyModel::BoneOffsets() const
{
    static const std::array<Vec3, kMaxSkinBones> skeletonOffsets = [] {
        std::array<Vec3, kMaxSkinBones> offsets;
        for (int i = 0; i < kMaxSkinBones - 1; ++i)
            offsets[i].Set(g_AthleteBoneOffsets[i].x, g_AthleteBoneOffsets[i].y, g_AthleteBoneOffsets[i].z);
        return offsets;
    }();
    return std::span<const Vec3, kBoneOffsetCount>(body ? body->boneOffsets : skeletonOffsets.data(),
                                                   kBoneOffsetCount);
}

void BodyModel::Unload()
{
    // Only forgotten: the library holds these textures and releases them in its Free.
    sharedMain = sharedBody = sharedHair = sharedFace = nullptr;
    DeleteAndClear(composedSkin);
    DeleteAndClear(portrait);
    for (Texture** own : {&bodyTexture, &hairTexture, &faceTexture}) {
        if (*own) g_TextureManager.Release(*own);
        *own = nullptr;
    }
    DeleteAndClear(cpuTarget);
    for (int i = 0; i < kCollisionPartCount; ++i) {
        partModels[i] = nullptr;
        // Assigning a fresh vector gives the memory back, where clear() would keep the capacity.
        parts[i].triangles = std::vector<CollisionTriangle>();
        parts[i].triangleCount = 0;
    }
    for (Model*& part : shadowParts) part = nullptr;
    body = nullptr;
    // A skinned model means that hairModel, if set, was made by InitHair and must be deleted.
    // Otherwise hairModel is the library's static mesh, and deleting it would leave a dead pointer
    // in the library's slot.
    if (hairSkinnedModel) {
        hairSkinnedModel = nullptr;
        FreeHairChain();
        DeleteAndClear(hairModel);  // the CPU target of the skinned hair
    }
    FreeHairChain();
    hairModel = nullptr;
    if (shadowCamera && g_BodyDressing) g_BodyDressing->ReleaseShadowTarget(*this);
    textured = dressed = false;
}
