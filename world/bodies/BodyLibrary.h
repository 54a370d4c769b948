// What the bodies of one kind (men, women, referee) share: how many skins, faces, hair
// styles, hair colours and suits the installed data offers, and the meshes and shared
// textures every body of that kind draws from, loaded the first time they are asked for.
#pragma once
#include <cstdint>
#include <vector>

class Model;
class SkinnedModel;
class Texture;

enum BodyKind : int32_t {
    kBodyKindNone = -1,
    kBodyKindMan = 0,
    kBodyKindWoman = 1,
    kBodyKindReferee = 2,
};

constexpr int kBodyMeshSlots = 5;       // bodies 0 ordinary, 1 and 2 the special athletes
constexpr int kCollisionPartCount = 12;
constexpr int kShadowPartCount = 16;
constexpr int kShadowPartSlots = 17;
constexpr int kWomenSuitCount = 41;     // the women's data set must hold exactly this many

enum SharedBodyTexture : int {
    kSharedMain = 0,
    kSharedHair = 1,
    kSharedBody = 2,
    kSharedFace = 3,
    kSharedTextureCount = 4,
};

class BodyLibrary {
public:
    BodyLibrary();
    ~BodyLibrary();  // Free
    BodyLibrary(const BodyLibrary&) = delete;
    BodyLibrary& operator=(const BodyLibrary&) = delete;

    // Set-up. Chooses the kind (referee, else man, else woman) and counts the installed
    // data. A women's library without exactly 41 suits ends the program (status 255).
    // Without textures nothing touches OpenGL: meshes are read without textures or
    // vertex buffers and the shared texture getters give none (headless play).
    void Init(bool isReferee, bool isMan, bool textures = true);
    // Deletes every loaded mesh (the collision parts only when asked) and releases the
    // shared textures with the GL ids they were loaded with; a second call does nothing.
    void Free(bool withCollisionParts = true);

    // Meshes, loaded on first use and kept until Free; none when the file is missing.
    // Body 0 is the ordinary athlete, 1 and 2 the two special ones; the referee kind
    // loads its one body under every index.
    SkinnedModel* GetBody(uint8_t index);
    // Hair styles are numbered from 1. Writes exactly one output: the static mesh
    // (none for the man kind, for a style out of range or without a mesh), or the
    // skinned one.
    void GetHairModel(uint8_t hair, Model*& staticModel, SkinnedModel*& skinnedModel);
    Model* GetCollisionPart(uint8_t part);  // 0 to 11, in the body's part order
    Model* GetShadowPart(uint8_t index);    // 0 to 15, drawn white

    // The shared textures the body meshes name ("main", "body", "hair", "face").
    Texture* GetMainTexture() { return GetSharedTexture(kSharedMain); }
    Texture* GetHairTexture() { return GetSharedTexture(kSharedHair); }
    Texture* GetBodyTexture() { return GetSharedTexture(kSharedBody); }
    Texture* GetFaceTexture() { return GetSharedTexture(kSharedFace); }
    Texture* GetSharedTexture(int which);

    // Counts, also bounding the editor's look rows. Skins, faces, styles and colours
    // are numbered from 1; out-of-range numbers give 0.
    uint8_t FaceCount(int skin) const;
    uint8_t HairColourCount(int hair) const;
    const char* KindFolder() const;  // "man", "woman", "referee"
    bool WithTextures() const { return textures; }

    // State
    BodyKind kind = kBodyKindNone;
    SkinnedModel* bodies[kBodyMeshSlots] = {};
    std::vector<Model*> staticHairs;           // one entry per hair style
    std::vector<SkinnedModel*> skinnedHairs;   // at most one of the two entries is set
    Model* shadowParts[kShadowPartSlots] = {};
    Model* collisionParts[kCollisionPartCount] = {};
    Texture* sharedTextures[kSharedTextureCount] = {};
    uint32_t sharedTextureIds[kSharedTextureCount] = {};  // GL ids as fetched
    uint8_t skinCount = 0;
    std::vector<uint8_t> skinTextureCounts;  // faces of each skin
    uint8_t suitCount = 0;
    uint8_t hairCount = 0;
    std::vector<uint8_t> hairColourCounts;

private:
    bool textures = true;
};
