/*
 * Converts skinned models between file bytes and SkinnedModelData. Reading and writing walk the
 * same fields in the same order, so a change to one needs the same change in the other. Both take
 * the number of bone offsets from one helper and leave the indices, colour and names to the
 * submesh tail functions. Reading validates as it goes, while writing makes its checks before the
 * first byte goes out.
 */
#include "graphics/models/SkinnedModelFile.h"

#include <cmath>

#include "graphics/models/SubmeshTail.h"

namespace {

constexpr size_t kVertexBytes = sizeof(SkinnedVertex);
constexpr size_t kMaterialBytes = 4 + 2 * kModelNameSize;

// Entry k - 1 belongs to bone k, so the fixed skeleton stores 17 offsets for 18 bones and none for
// bone 0. The other format stores as many offsets as bones.
int OffsetCount(bool fixedSkeleton, int boneCount) { return fixedSkeleton ? kFixedSkeletonBones - 1 : boneCount; }

// Bone numbers are stored as floats but used to pick matrices, so only exact whole numbers in
// range pass. With 18 bones, 17.0 is accepted, while 18.0, 3.5 and NaN are refused.
bool IsBoneOf(float bone, int boneCount)
{
    return std::isfinite(bone) && bone >= 0.0f && bone < static_cast<float>(boneCount) && std::floor(bone) == bone;
}

}  // namespace

// After a false return, out may hold the submeshes read so far and must not be used.
bool SkinnedModelFile::Read(ByteReader& reader, bool fixedSkeleton, SkinnedModelData& out)
{
    out.submeshes.clear();
    out.boneCount = fixedSkeleton ? kFixedSkeletonBones : reader.U8();
    const int submeshCount = reader.U8();
    if (!reader.Ok() || out.boneCount < 1 || out.boneCount > kMaxModelBones) return false;
    out.submeshes.resize(submeshCount);
    for (SkinnedSubmesh& submesh : out.submeshes) {
        submesh.vertexCount = reader.U16();
        submesh.indexCount = reader.U16();
        // The size is checked before the vertices are allocated, so a count larger than the file
        // costs no memory. For example, 100 vertices and 300 indices need 13600 + 600 + 164 =
        // 14364 bytes.
        const size_t needed = submesh.vertexCount * kVertexBytes + submesh.indexCount * 2u + kMaterialBytes;
        if (!reader.Ok() || submesh.indexCount % 3 != 0 || reader.Remaining() < needed) return false;
        submesh.vertices.resize(submesh.vertexCount);
        for (SkinnedVertex& vertex : submesh.vertices) {
            for (SkinInfluence& influence : vertex.influences) {
                float* fields[] = {&influence.x,  &influence.y,  &influence.z,  &influence.bone,
                                   &influence.nx, &influence.ny, &influence.nz, &influence.weight};
                for (float* field : fields) *field = reader.F32();
                // All four influences are checked, even those of zero weight, so an unused one
                // must still name a bone of the model.
                if (!IsBoneOf(influence.bone, out.boneCount)) return false;
            }
            vertex.u = reader.F32();
            vertex.v = reader.F32();
        }
        if (!ReadSubmeshTail(reader, submesh)) return false;
    }
    const int offsets = OffsetCount(fixedSkeleton, out.boneCount);
    // Entries beyond those stored are cleared too, so nothing from an earlier use of out remains.
    for (int i = 0; i < kMaxModelBones; ++i) {
        Vec3& offset = out.boneOffsets[i];
        offset.Clear();
        if (i < offsets) {
            // The floats are read into locals first because C++ does not fix the order in which
            // function arguments are evaluated.
            const float x = reader.F32(), y = reader.F32(), z = reader.F32();
            offset.Set(x, y, z);
        }
    }
    // The offsets were not part of the size check for any submesh, so a file that ends within them
    // is caught here.
    return reader.Ok();
}

bool SkinnedModelFile::Write(ByteWriter& writer, bool fixedSkeleton, const SkinnedModelData& data)
{
    // The submesh count is stored in one byte, hence the limit of 255.
    if (data.boneCount < 1 || data.boneCount > kMaxModelBones || data.submeshes.size() > 255 ||
        (fixedSkeleton && data.boneCount != kFixedSkeletonBones))
        return false;
    // The counts are written from the fields but the loops follow the arrays; a mismatch would
    // shift everything after it in the file.
    for (const SkinnedSubmesh& submesh : data.submeshes)
        if (submesh.vertices.size() != submesh.vertexCount || submesh.indices.size() != submesh.indexCount)
            return false;
    if (!fixedSkeleton) writer.U8(data.boneCount);
    writer.U8(static_cast<uint8_t>(data.submeshes.size()));
    for (const SkinnedSubmesh& submesh : data.submeshes) {
        writer.U16(submesh.vertexCount);
        writer.U16(submesh.indexCount);
        for (const SkinnedVertex& vertex : submesh.vertices) {
            for (const SkinInfluence& influence : vertex.influences) {
                const float fields[] = {influence.x,  influence.y,  influence.z,  influence.bone,
                                        influence.nx, influence.ny, influence.nz, influence.weight};
                for (float field : fields) writer.F32(field);
            }
            writer.F32(vertex.u);
            writer.F32(vertex.v);
        }
        WriteSubmeshTail(writer, submesh);
    }
    const int offsets = OffsetCount(fixedSkeleton, data.boneCount);
    for (int i = 0; i < offsets; ++i) {
        writer.F32(data.boneOffsets[i].x);
        writer.F32(data.boneOffsets[i].y);
        writer.F32(data.boneOffsets[i].z);
    }
    return true;
}
