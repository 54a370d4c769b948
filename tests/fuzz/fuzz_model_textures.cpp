// Reads arbitrary bytes as a static model file and fetches the textures its
// submeshes name through the texture cache, without a GL context. The cache's
// folder holds a valid texture for every plain name the file gives and its parent
// folder one more: a model may take textures only from the cache's folders,
// whatever names it holds. The model is read twice, so the second takes the
// textures from the cache, and then freed.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "graphics/models/Model.h"
#include "graphics/models/ModelFile.h"
#include "graphics/textures/Texture.h"
#include "graphics/textures/TextureImage.h"
#include "graphics/textures/TextureManager.h"
#include "shell/display/RenderSwitches.h"
#include "shell/io/ByteReader.h"
#include "FuzzScratch.h"

namespace {

bool PlainName(const char* name) { return name[0] && !strchr(name, '/') && !strchr(name, '\\'); }

bool WriteTexture(const std::string& path, int channels)
{
    TextureImage image;
    image.width = image.height = 8;
    image.channels = static_cast<uint8_t>(channels);
    image.pixels.assign(8 * 8 * channels, 200);
    return image.Write(path.c_str(), 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static bool prepared = false;
    if (!prepared) {
        EnterFuzzScratch("fuzz_model_textures");
        MakeDirectory("tex");
        if (!WriteTexture("outside.kqt", 3)) abort();
        g_UseVertexBuffers = false;
        Texture::glUploads = false;
        prepared = true;
    }
    if (size == 0) return 0;
    std::vector<std::string> written;
    {
        ByteReader reader(data, size);
        std::vector<ModelSubmesh> submeshes;
        Aabb box;
        if (!ModelFile::Read(reader, submeshes, box)) return 0;
        for (const ModelSubmesh& submesh : submeshes)
            for (const char* name : {submesh.textureName, submesh.alphaTextureName})
                if (PlainName(name)) {
                    std::string path = std::string("tex/") + name + ".kqt";
                    if (WriteTexture(path, name == submesh.textureName ? 3 : 1)) written.push_back(path);
                }
    }
    g_TextureManager.folderCount = 1;
    g_TextureManager.SetFolder(0, "tex\\");
    for (int pass = 0; pass < 2; ++pass) {
        FILE* file = fmemopen(const_cast<uint8_t*>(data), size, "rb");
        if (!file) break;
        Model model;
        const bool ok = model.Read(file, pass == 0);
        fclose(file);
        if (!ok) abort();  // the same bytes read a moment ago
        for (const ModelSubmesh& submesh : model.submeshes)
            if (submesh.texture && (!PlainName(submesh.texture->name) || submesh.texture->glId != 0)) abort();
    }
    if (g_TextureManager.head) abort();  // every holder released its textures
    for (const std::string& path : written) RemoveFile(path.c_str());
    return 0;
}
