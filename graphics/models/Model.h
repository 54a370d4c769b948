// A rigid, textured triangle mesh read from a model file, drawn with its materials;
// made empty in memory it is also the target of skinning on the processor. Vertices
// go to GL buffers when the renderer's switch allows; a model whose vertices change
// after loading keeps them in memory and uploads them again.
#pragma once
#include "graphics/models/ModelSubmesh.h"
#include "shell/maths/Maths.h"

#include <cstdint>
#include <cstdio>
#include <vector>

class Model {
public:
    Model();
    ~Model();  // deletes the buffers and releases the textures
    Model(const Model&) = delete;
    Model& operator=(const Model&) = delete;

    // Loading
    // Reads one model from the file's current position, then Finish. A file that does
    // not hold a whole, valid model leaves the model empty and gives false.
    bool Read(FILE* file, bool isStatic);
    // Fetches the textures from the cache's search folders, sets the materials and
    // makes the buffers; a static model then drops its arrays.
    void Finish(bool isStatic);

    // Building a processor-skinning target
    void AllocateSubmeshes(int count);
    void AllocateSubmesh(int index, int vertexCount, int indexCount);
    // Copies a submesh's vertices into its vertex buffer again (none: nothing to do).
    void UploadVertices(int submesh);

    // Drawing; the vertex buffers stay bound afterwards.
    void Draw();
    // In black with each submesh's alpha and texture, for shadow textures.
    void DrawSilhouette();

    Aabb box;
    uint8_t submeshCount = 0;
    std::vector<ModelSubmesh> submeshes;

private:
    void FreeSubmeshes();
};
