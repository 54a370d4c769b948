// Reads arbitrary bytes as a skinned model file, ".qhr" or ".qpl" by the first byte,
// prepared for 1 to 4 influences (no GL), then skins it on the processor.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "graphics/models/SkinnedModel.h"
#include "graphics/textures/TextureManager.h"
#include "shell/display/RenderSwitches.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    g_UseVertexBuffers = false;
    g_TextureManager.folderCount = 0;
    if (size < 2) return 0;
    const bool fixedSkeleton = data[0] & 1;
    const int limit = 1 + ((data[0] >> 1) & 3);
    FILE* file = fmemopen(const_cast<uint8_t*>(data + 1), size - 1, "rb");
    if (!file) return 0;
    SkinnedModel model;
    const bool ok = model.Read(file, limit, fixedSkeleton);
    fclose(file);
    if (!ok) return 0;
    if (model.boneCount < 1 || model.boneCount > 20 || model.maxInfluences > limit) abort();
    for (const SkinnedSubmesh& submesh : model.submeshes)
        for (size_t v = 0; v < submesh.vertices.size(); ++v)
            for (int k = 0; k < 4; ++k)
                if (submesh.influenceData[v * 5 + k] >= model.boneCount) abort();
    std::vector<Matrix4> palette(model.boneCount);
    for (Matrix4& bone : palette) bone.SetIdentity();
    Model target;
    model.MakeCpuTarget(target);
    model.SkinOnCpu(target, palette.data(), static_cast<int>(palette.size()));
    return 0;
}
