// A mesh whose vertices follow up to four bones each (athlete and referee bodies,
// skinned hair). Drawn by the skinning vertex program for its largest influence count,
// or skinned on the processor into a Model that is then drawn as usual.
#pragma once
#include "graphics/models/Model.h"
#include "graphics/models/SkinnedModelFile.h"
#include "graphics/models/SkinnedSubmesh.h"
#include "shell/maths/Maths.h"

#include <cstdint>
#include <cstdio>
#include <span>
#include <vector>

class Animator;

class SkinnedModel {
public:
    SkinnedModel() = default;
    ~SkinnedModel();  // deletes the buffers and releases the textures
    SkinnedModel(const SkinnedModel&) = delete;
    SkinnedModel& operator=(const SkinnedModel&) = delete;

    // Loading
    // Reads a ".qhr" (fixedSkeleton clear) or ".qpl" (set) model from the file's current
    // position and prepares it for at most influenceLimit influences per vertex. A file
    // that does not hold a whole, valid model leaves the model empty and gives false.
    bool Read(FILE* file, int influenceLimit, bool fixedSkeleton);

    // Processor skinning
    // Makes target a dynamic model of the same submeshes, indices, colours, textures
    // and texture coordinates, for SkinOnCpu to fill.
    void MakeCpuTarget(Model& target) const;
    // Skins every vertex into target with the palette of paletteSize matrices, which
    // must cover every bone of the model, and uploads each submesh.
    void SkinOnCpu(Model& target, const Matrix4* palette, int paletteSize) const;
    // The same with the animator's 18 bone matrices (models of at most 18 bones).
    void SkinForAnimator(Model& target, const Animator& animator) const;
    // The same with the 20-matrix palette of a 20-bone body: the animator's 18 bone
    // matrices followed by the two breast bones (18 left, 19 right).
    void SkinForAnimator(Model& target, const Animator& animator, std::span<const Matrix4, 2> breastBones) const;

    // Drawing with the vertex programs, between EnableSkinProgramState and
    // DisableSkinProgramState; world may be null. Draws nothing when the palette does not
    // cover every bone or the program is missing.
    void Draw(const Matrix4* world, const Matrix4* palette, int paletteSize);
    // With the animator's world matrix and its 18 bone matrices.
    void DrawForAnimator(const Animator& animator);
    // With the animator's world matrix and the 20-matrix palette (the animator's 18
    // bone matrices, then the two breast bones).
    void DrawForAnimator(const Animator& animator, std::span<const Matrix4, 2> breastBones);

    uint8_t boneCount = 0;      // at most 20
    uint8_t maxInfluences = 0;  // 1 to 4 once prepared
    Vec3 boneOffsets[kMaxModelBones];  // entry k - 1: bone k from its parent
    uint8_t submeshCount = 0;
    std::vector<SkinnedSubmesh> submeshes;

private:
    // Sorts, limits and normalises the influences, fetches the textures and makes the
    // buffers. Only Read calls it, once for each model it reads: it scales the bone
    // fields in place and takes texture references.
    void Prepare(int influenceLimit);
    void FreeSubmeshes();
};
