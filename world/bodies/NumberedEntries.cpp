/*
 * Counts the matches of a folder pattern whose names start with an ASCII digit.
 */
#include "world/bodies/NumberedEntries.h"

#include "platform/FolderSearch.h"

uint8_t CountNumberedEntries(const char* pattern)
{
    uint8_t count = 0;
    for (const FolderEntry& entry : FindFolderEntries(pattern))
        if (!entry.name.empty() && entry.name[0] >= '0' && entry.name[0] <= '9') ++count;
    return count;
}
