// Builds the venue and team folders from arbitrary bytes and lists them as the game
// does at start-up: every listing holds exactly the entries the rules admit (no dot
// or a final one, not hidden, not "Texture..."), upper-cased, cut to fit and sorted, and a data set
// whose lists are the expected ones passes the check. The first byte's low bit
// starts from the expected folders; each further line adds ("P" venue, "T" team;
// lower case makes a file instead of a folder) or, after "-", removes a name.
#include <strings.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "FuzzScratch.h"
#include "shell/data/FolderLists.h"

namespace {

namespace fs = std::filesystem;

const char* const kArenas[] = {"Camping", "City", "Countryside", "Light House", "Mansion", "Tropical island"};
const char* const kTeams[] = {"ANIMAL", "BARBER", "CONE", "DINO", "FRUIT", "LAND",
                              "SHAPE",  "STONE",  "TOWN", "TREE", "WOOD",  "ZODIAC"};

bool UsableName(const std::string& name)
{
    return !name.empty() && name.size() < 200 && name != "." && name != ".." &&
           name.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

// What the game lists of the names on disk, in its order.
std::vector<std::string> Listed(const fs::path& folder)
{
    std::vector<std::string> names;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        std::string name = entry.path().filename().string();
        // "*." takes the names without a dot, and those that end in one.
        const size_t dot = name.find('.');
        if (name[0] == '.' || (dot != std::string::npos && name.back() != '.') ||
            strncasecmp(name.c_str(), "Texture", 7) == 0)
            continue;
        name.resize(std::min(name.size(), static_cast<size_t>(kListNameSize - 1)));
        for (char& c : name) c = static_cast<char>(toupper(static_cast<unsigned char>(c)));
        names.push_back(name);
    }
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return strcasecmp(a.c_str(), b.c_str()) < 0; });
    return names;
}

template <size_t N>
bool Expected(const std::vector<std::string>& names, const char* const (&expected)[N])
{
    if (names.size() != N) return false;
    for (size_t i = 0; i < N; ++i)
        if (strcasecmp(names[i].c_str(), expected[i]) != 0) return false;
    return true;
}

// Lists a folder through the game's code and checks it against what is on disk.
std::vector<std::string> CheckList(const char* pattern, const fs::path& folder)
{
    char text[32];
    snprintf(text, sizeof text, "%s", pattern);
    uint8_t count = 0;
    char(*list)[kListNameSize] = nullptr;
    InitList(text, &count, &list);
    const std::vector<std::string> expected = Listed(folder);
    if ((count == 0) != (list == nullptr)) abort();
    if (expected.size() > 255) {
        if (count != 255) abort();  // a list holds 255 names: which ones is the folder's order
    } else {
        if (count != expected.size()) abort();
        for (uint8_t i = 0; i < count; ++i) {
            if (strnlen(list[i], kListNameSize) >= static_cast<size_t>(kListNameSize)) abort();
            if (i > 0 && CompareListNames(list[i - 1], list[i]) > 0) abort();
            if (strcasecmp(list[i], expected[i].c_str()) != 0) abort();
        }
    }
    delete[] list;
    return expected;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    EnterFuzzScratch("fuzz_folder_lists");
    std::error_code error;
    const fs::path arenas = "Palazzetti", teams = fs::path("Team") / "Woman";
    fs::remove_all("Palazzetti", error);
    fs::remove_all("Team", error);
    fs::create_directories(arenas, error);
    fs::create_directories(teams, error);
    if (size > 0 && (data[0] & 1)) {
        for (const char* name : kArenas) fs::create_directory(arenas / name, error);
        for (const char* name : kTeams) fs::create_directory(teams / name, error);
    }
    const std::string text(reinterpret_cast<const char*>(data), size);
    size_t start = size > 0 ? 1 : 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        start = end + 1;
        const bool remove = !line.empty() && line[0] == '-';
        if (remove) line.erase(0, 1);
        if (line.size() < 2) continue;
        const char kind = line[0];
        const std::string name = line.substr(1);
        if (!UsableName(name) || !kind || !strchr("PpTt", kind)) continue;
        const fs::path path = (kind == 'P' || kind == 'p' ? arenas : teams) / name;
        if (remove) {
            fs::remove_all(path, error);
        } else if (isupper(static_cast<unsigned char>(kind))) {
            fs::create_directory(path, error);
        } else if (FILE* file = fopen(path.c_str(), "wb")) {
            fclose(file);
        }
    }
    const bool arenasExpected = Expected(CheckList("Palazzetti\\*.", arenas), kArenas);
    const bool teamsExpected = Expected(CheckList("Team\\Woman\\*.", teams), kTeams);
    // Any other data set is refused by ending the process, which the fuzzer cannot follow.
    if (arenasExpected && teamsExpected) {
        if (BuildArenaAndTeamLists(nullptr) != 0 || g_ArenaCount != 6 || g_TeamCounts[1] != 12) abort();
        FreeArenaAndTeamLists();
    }
    return 0;
}
