// The animated, skinned body of one person on screen: an athlete (a Player begins with
// one), the referee or an editor preview. Around its animator it adds the skin composed
// from the looks, a portrait, a sun shadow, twelve collision parts, a simulated hair
// chain and a two-point breast jiggle. Built without textures it touches no OpenGL and
// still poses, moves its hair and its collision parts exactly the same (headless play).
#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <type_traits>
#include <vector>

#include "graphics/animation/Animator.h"
#include "shell/maths/Maths.h"
#include "world/bodies/BodyLibrary.h"
#include "world/bodies/BodyLooks.h"
#include "world/bodies/BodyPart.h"
#include "world/bodies/HairRig.h"

class AnimationBank;
class Camera;
class Model;
class PlayerInfo;
class SandSpurts;
class SkinnedModel;
class Team;
class Texture;

enum BodyPartIndex : int {
    kPartChest = 0,
    kPartHead = 1,
    kPartRightArm = 2,
    kPartLeftArm = 3,
    kPartRightForearm = 4,
    kPartLeftForearm = 5,
    kPartRightHand = 6,
    kPartLeftHand = 7,
    kPartRightThigh = 8,
    kPartLeftThigh = 9,
    kPartRightLowerLeg = 10,
    kPartLeftLowerLeg = 11,
};

// Bone of each collision part.
extern const uint8_t g_BodyPartBones[kCollisionPartCount];

constexpr float kHairStep = 1.0f / 30.0f;  // the chain moves in fixed steps of this length
constexpr int kMinHairBones = 3;           // skinned hairs outside 3 to 20 bones get no chain

class BodyModel {
public:
    BodyModel();   // every pointer none, shadow countdown 255, look blend -1
    ~BodyModel();  // frees nothing: owners call Unload first

    // Building
    // Builds from a person record (any record with the looks fields; a PlayerInfo is
    // kept as info), a body library and an animation bank or none. With textures the
    // body also gets its drawing state: CPU skinning target, shadow target and, for
    // athletes (not the referee's kind), the shared and own textures, the composed skin
    // and, with a bank, the portrait; a dressed body's record gets 1 for a skin, face or
    // hair value of 0. Without textures (and with a library made without them)
    // nothing touches OpenGL. The caller sets team.
    template <class Record>
    void Build(bool textures, Record* record, BodyLibrary* library, AnimationBank* bank);
    void BuildFromLooks(bool textures, const BodyLooks* looks, BodyLibrary* library, AnimationBank* bank);
    // (Re)composes the skin and suit into this body's own skin texture.
    void ComposeSkin(uint8_t skin, uint8_t suit);
    // Renders the 128 x 128 portrait (clip 36, head turned to the eye).
    void RenderPortrait();
    // Releases everything the body holds; the body may then be deleted.
    void Unload();

    // Per step
    // Animation, head look toward the target, part boxes, hair and breast jiggle (while
    // looksAnimated), sand spurts where a foot lands.
    void Update(float dt, const Vec3& lookTarget);
    // The head look: turns the head toward the target while the clip allows it (bit 2
    // of its flags) and the target is within the look cone, blending in and out.
    void Pose(const Vec3& target, float dt);

    // Per drawn frame
    // Build and breast scaling (once per update), view depth and CPU skinning.
    void UpdateSkeleton();
    void Draw();
    void DrawHair();
    bool InView() const;                 // whether the ground shadow can be seen
    void RenderShadow(bool force);       // every 24th call unless forced
    void DrawProjectedShadow();
    void DrawBlobShadow(Texture* texture);

    // Collision parts and ball contact
    void SetUpParts(BodyLibrary* library);
    // Part boxes and the body box from the current matrices (animate is accepted for
    // the callers that pass it; both ways recompute from the matrices as they stand).
    void UpdatePartBoxes(bool animate = false);
    // With partsOnDemand, Update moves only the head's part (the head look reads it) and
    // leaves the others and the boxes to this, which the collision queries and the sand
    // spurts call first: it brings them to the last Update's pose, as Update would have.
    void EnsurePartBoxes();
    // True when the sphere touches a part's face; contactPoint and contactNormal then
    // hold the face nearest the centre.
    bool CollideSphere(const Vec3& centre, float radius);
    // Whether the segment meets a part box.
    bool SegmentHits(const Vec3& a, const Vec3& b);

    // Hair chain
    void InitHair();
    void ResetHair();  // hangs the chain straight down from its root
    void SimulateHair(float dt);
    void PoseHair(bool resetWhenDegenerate);
    void ConstrainHairNode(const Vec3& q, const Vec3& a, Vec3& b, float w, float previousLength, float length);
    void CollideHairWithHead(Vec3& node, Vec3& previous, const Vec3& headCentre);
    bool HasHairChain() const { return hairRig != nullptr; }
    int HairNodeCount() const { return hairRig ? hairRig->boneCount - 1 : 0; }

    // Queries
    const Matrix4& HeadMatrix() const { return parts[kPartHead].matrix; }
    const Matrix4& ChestMatrix() const { return parts[kPartChest].matrix; }
    float SizeFactor() const { return sizeFactor; }             // height / 190, or 1 without a record
    bool HasTextures() const { return textured; }
    // The composed skin's side for the display height: 128 below 256, 256 below 512, else 512.
    static int ComposedSkinSize();

    // State. The animator plays the clips and owns the world matrix, the scale and the
    // 18 skeleton bone matrices; the breast bones are kept after them in the palette.
    Animator animator;
    // Whether the hair chain and the breast jiggle move with the body. They are only ever
    // drawn: a match played without a screen turns them off and plays the same.
    bool looksAnimated = true;
    // Whether the collision parts, and the limbs' bones they hang from, wait for a query
    // instead of moving every step (see EnsurePartBoxes and Animator::EnsureLimbs). For
    // bodies that are never drawn: the drawing reads the parts as they stand.
    bool partsOnDemand = false;
    Matrix4 breastBones[2];  // bone matrices 18 and 19
    float breastScale = 1.0f;
    int8_t jiggleIndex = 4;
    int8_t buildIndex = 1;
    float halfHeight = 9.5f;
    std::vector<Vec3> hairNodes;
    std::vector<Vec3> hairPrevNodes;
    Vec3 hairRootOffset;
    Vec3 hairLag;
    std::vector<float> hairSegmentLengths;
    HairRig* hairRig = nullptr;  // owned
    float hairTime = 0.0f;
    float chestShape[8] = {};
    Vec3 jiggleAnchors[2], jiggleMasses[2], jiggleVelocities[2];
    uint8_t skeletonDirty = 0;
    Texture* sharedMain = nullptr;    // the library's, not owned
    Texture* composedSkin = nullptr;  // owned, not cached
    Texture* sharedBody = nullptr;
    Texture* bodyTexture = nullptr;   // one cache reference
    Texture* sharedHair = nullptr;
    Texture* hairTexture = nullptr;   // one cache reference
    Texture* sharedFace = nullptr;
    Texture* faceTexture = nullptr;   // one cache reference
    Texture* portrait = nullptr;      // owned, not cached
    BodyPart parts[kCollisionPartCount];
    Matrix4 neckMatrix;
    Vec3 contactPoint, contactNormal;
    Team* team = nullptr;             // the athlete's side; none for the referee
    float viewDepth = 0.0f;
    SkinnedModel* body = nullptr;     // the library's
    Model* cpuTarget = nullptr;       // owned
    Model* hairModel = nullptr;       // the library's static hair, or the owned CPU target of a skinned one
    SkinnedModel* hairSkinnedModel = nullptr;
    PlayerInfo* info = nullptr;       // not owned
    Matrix4 chestInverse, neckInverse;
    Camera* shadowCamera = nullptr;   // owned
    Model* shadowParts[kShadowPartCount] = {};
    uint8_t shadowCountdown = 255;
    uint8_t shadowInView = 0;
    Model* extraShadowModel = nullptr;  // not owned (the referee's chair)
    Quaternion headLook;
    float lookBlend = -1.0f;
    Aabb box;
    uint8_t partsStale = 0;  // partsOnDemand: the parts but the head wait for the world matrix below
    Matrix4 partsWorld;      // the world matrix of the last Update
    Model* partModels[kCollisionPartCount] = {};
    SandSpurts* sandSpurts = nullptr;
    BodyLooks looks;                  // as built, clamped to the library

private:
    // What the portrait's posing changes and puts back.
    struct BodyState {
        Animator animator;
        Matrix4 breastBones[2];
        std::vector<Vec3> hairNodes, hairPrevNodes;
        Vec3 hairLag;
        float hairTime = 0.0f;
        HairRig hairRig;
        Vec3 jiggleAnchors[2], jiggleMasses[2], jiggleVelocities[2];
        uint8_t skeletonDirty = 0;
        Aabb partBoxes[kCollisionPartCount];
        Matrix4 partMatrices[kCollisionPartCount];
        float previousBottoms[kCollisionPartCount] = {};
        Matrix4 neckMatrix, chestInverse, neckInverse;
        Aabb box;
        uint8_t partsStale = 0;
        Matrix4 partsWorld;
        Quaternion headLook;
        float lookBlend = -1.0f;
    };
    BodyState SaveState() const;
    void RestoreState(const BodyState& state);

    static const char* GenderFolder();  // by the match's category: "Man" or "Woman"
    void ResetState();
    void ClampLooks(const BodyLibrary* library);
    void SetBindPose();
    std::span<const Vec3, kBoneOffsetCount> BoneOffsets() const;
    Vec3 JiggleAnchor(int side) const;
    void FreeHairChain();
    void RunBreastJiggle(float dt);
    void KickSand();
    void ComputePartBoxes(const Matrix4& world);
    void SwapTextures();
    Vec3 HairRoot() const;
    bool HardwareSkinning() const;
    void SanitiseHeadMatrix();

    float sizeFactor = 1.0f;
    bool textured = false;
    bool dressed = false;
};

template <class Record>
void BodyModel::Build(bool textures, Record* record, BodyLibrary* library, AnimationBank* bank)
{
    BodyLooks recordLooks;
    if (record) recordLooks = BodyLooks::From(*record);
    BuildFromLooks(textures, record ? &recordLooks : nullptr, library, bank);
    if constexpr (std::is_same_v<Record, PlayerInfo>) info = record;
    if (record && dressed) {
        // A dressed body's zero looks become 1 in the caller's record too.
        if (record->skin == 0) record->skin = 1;
        if (record->face == 0) record->face = 1;
        if (record->hair1 == 0) record->hair1 = 1;
        if (record->hair2 == 0) record->hair2 = 1;
    }
}
