// Builds a body library's folders from arbitrary bytes and counts their numbered
// entries as the library does: each count is the number of entries that begin with a
// digit and match the pattern, kept in 8 bits, and the library's tables are as long
// as its counts. The first byte picks the kind (man, woman, referee) and, with bit 2,
// starts from the 41 suits a women's library needs; each further line is a path
// under the kind's folder (its folders in lower case), made as a file (or as a
// folder when it ends in "/").
#include <strings.h>

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "FuzzScratch.h"
#include "graphics/textures/Texture.h"
#include "world/bodies/BodyLibrary.h"
#include "world/bodies/NumberedEntries.h"

namespace {

namespace fs = std::filesystem;

const char* const kKinds[3] = {"man", "woman", "referee"};

// Entries of a folder that begin with a digit and, for "*.kqt", end in ".kqt", or
// for "*.", have an empty extension: no dot, or a name ending in one ("5.").
uint8_t Numbered(const fs::path& folder, bool textures)
{
    unsigned count = 0;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (!isdigit(static_cast<unsigned char>(name[0]))) continue;
        const bool matches = textures ? name.size() >= 4 && strcasecmp(name.c_str() + name.size() - 4, ".kqt") == 0
                                      : name.find('.') == std::string::npos || name.back() == '.';
        count += matches ? 1 : 0;
    }
    return static_cast<uint8_t>(count);
}

bool UsablePath(const std::string& path)
{
    if (path.empty() || path.size() > 200 || path[0] == '/' || path.find('\\') != std::string::npos) return false;
    for (const fs::path& part : fs::path(path))
        if (part == ".." || part == ".") return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    EnterFuzzScratch("fuzz_body_entries");
    Texture::glUploads = false;
    std::error_code error;
    fs::remove_all("models", error);
    const int kind = size > 0 ? data[0] % 3 : 0;
    const fs::path folder = fs::path("models") / kKinds[kind];
    fs::create_directories(folder, error);
    if (size > 0 && (data[0] & 4)) {
        fs::create_directories(folder / "suit", error);
        for (int n = 1; n <= kWomenSuitCount; ++n) {
            char name[16];
            snprintf(name, sizeof name, "%03d.kqt", n);
            if (FILE* file = fopen((folder / "suit" / name).c_str(), "wb")) fclose(file);
        }
    }
    const std::string text(reinterpret_cast<const char*>(data), size);
    size_t start = size > 0 ? 1 : 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        start = end + 1;
        // Folders in lower case, as the checks below spell them; file names as given.
        const size_t slash = line.rfind('/', line.size() > 1 ? line.size() - 2 : 0);
        for (size_t i = 0; slash != std::string::npos && i < slash; ++i)
            line[i] = static_cast<char>(tolower(static_cast<unsigned char>(line[i])));
        if (line.find('\0') != std::string::npos || !UsablePath(line)) continue;
        const fs::path path = folder / line;
        if (line.back() == '/') {
            fs::create_directories(path, error);
        } else {
            fs::create_directories(path.parent_path(), error);
            if (FILE* file = fopen(path.c_str(), "wb")) fclose(file);
        }
    }

    const std::string prefix = std::string("models\\") + kKinds[kind] + "\\";
    const uint8_t suits = CountNumberedEntries((prefix + "suit\\*.kqt").c_str());
    if (suits != Numbered(folder / "suit", true)) abort();
    // A women's library without its 41 suits ends the process, which the fuzzer cannot follow.
    if (kind == kBodyKindWoman && suits != kWomenSuitCount) return 0;
    BodyLibrary library;
    library.Init(kind == kBodyKindReferee, kind == kBodyKindMan, false);
    if (library.suitCount != suits || library.skinCount != Numbered(folder / "skin", false) ||
        library.hairCount != Numbered(folder / "hair", false))
        abort();
    if (library.skinTextureCounts.size() != library.skinCount || library.hairColourCounts.size() != library.hairCount)
        abort();
    for (int n = 1; n <= library.skinCount; ++n) {
        char number[8];
        snprintf(number, sizeof number, "%03d", n);
        if (library.skinTextureCounts[n - 1] != Numbered(folder / "skin" / number, true)) abort();
    }
    return 0;
}
