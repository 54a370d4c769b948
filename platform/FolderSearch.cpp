/*
 * Splits a pattern at its last separator, resolves the folder part through ResolvePath and tests
 * each entry's name against the rest. Wildcards therefore work only in the last component. A null
 * pattern or an unreadable folder gives an empty list.
 */
#include "platform/FolderSearch.h"

#include "platform/Files.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cctype>
#include <cstring>

namespace {

bool MatchFrom(const char* mask, const char* name)
{
    for (; *mask; ++mask, ++name) {
        if (*mask == '*') {
            while (mask[1] == '*') ++mask;
            if (!mask[1]) return true;
            // The star is tried against every suffix, the empty one included: for "*b" and "ab",
            // "b" fails on "ab" and then matches "b".
            for (const char* rest = name; ; ++rest) {
                if (MatchFrom(mask + 1, rest)) return true;
                if (!*rest) return false;
            }
        }
        if (!*name) return false;
        // The casts keep bytes above 127 from reaching tolower as negative values, which is
        // undefined.
        if (*mask != '?' && std::tolower(static_cast<unsigned char>(*mask)) !=
                                std::tolower(static_cast<unsigned char>(*name)))
            return false;
    }
    return *name == 0;
}

}  // namespace

bool MatchesWildcard(const char* mask, const char* name)
{
    if (!mask || !name) return false;
    if (MatchFrom(mask, name)) return true;
    // A name without an extension also matches a mask that asks for an empty one.
    size_t length = strlen(mask);
    // "*." fails on "Readme" but matches the retried "Readme."; "a.txt" has a dot and gets no
    // retry.
    if (length > 0 && mask[length - 1] == '.' && !strchr(name, '.')) {
        std::string dotted = std::string(name) + ".";
        return MatchFrom(mask, dotted.c_str());
    }
    return false;
}

std::vector<FolderEntry> FindFolderEntries(const char* pattern)
{
    std::vector<FolderEntry> entries;
    if (!pattern) return entries;
    std::string text = pattern;
    size_t split = text.find_last_of("/\\");
    std::string folder = split == std::string::npos ? "." : text.substr(0, split);
    std::string mask = split == std::string::npos ? text : text.substr(split + 1);
    // A pattern such as "/x*" leaves nothing before its slash, which means the root.
    if (folder.empty()) folder = "/";
    std::string resolved = ResolvePath(folder.c_str());
    DIR* dir = opendir(resolved.c_str());
    if (!dir) return entries;
    while (dirent* entry = readdir(dir)) {
        if (!MatchesWildcard(mask.c_str(), entry->d_name)) continue;
        struct stat info;
        std::string full = resolved + "/" + entry->d_name;
        FolderEntry found;
        found.name = entry->d_name;
        // stat follows links, so a link to a folder counts as a folder.
        found.isDirectory = stat(full.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
        entries.push_back(found);
    }
    closedir(dir);
    return entries;
}
