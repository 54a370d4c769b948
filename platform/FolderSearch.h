// Folder listing with these wildcard rules: "*" and "?", case-insensitive, and a
// pattern ending in "." also matches names without a dot ("Team\Woman\*." lists the
// entries whose names contain no "."). The "." and ".." entries are listed like any
// other entry.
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
