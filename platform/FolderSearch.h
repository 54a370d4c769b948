// Folder listing with the wildcard rules of the original platform: "*" and "?",
// case-insensitive, and a pattern ending in "." also matches names without a dot
// ("Team\Woman\*." lists the entries whose names contain no "."). The "." and ".."
// entries are listed like any other, as the original search returned them.
#pragma once
#include <string>
#include <vector>

struct FolderEntry {
    std::string name;
    bool isDirectory = false;
};

std::vector<FolderEntry> FindFolderEntries(const char* pattern);

// The wildcard test alone, for a single name (no folder part).
bool MatchesWildcard(const char* mask, const char* name);
