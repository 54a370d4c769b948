/*
 * Breaks a caption into two lines by searching outwards from the middle for the nearest blank and
 * overwriting it with the terminator.
 */
#include <cstring>

#include "frontend/loading/GameLoading.h"

void SplitInTwoLines(char* text, char* second, int secondSize)
{
    if (secondSize > 0) second[0] = 0;
    const int n = static_cast<int>(std::strlen(text));
    const int m = n / 2;
    int cut = -1;
    if (n > 0 && text[m] == ' ') {
        cut = m;
    } else {
        int left = -1, right = -1;
        for (int i = m - 1; i >= 0; --i)
            if (text[i] == ' ') {
                left = i;
                break;
            }
        for (int i = m + 1; i < n; ++i)
            if (text[i] == ' ') {
                right = i;
                break;
            }
        if (left < 0 && right < 0) return;
        // A side without a blank counts as 255 away; a tie goes right: "AB CDE FG" has blanks 2
        // either side of index 4 and becomes "AB CDE" and "FG".
        const int toLeft = left < 0 ? 255 : m - left;
        const int toRight = right < 0 ? 255 : right - m;
        cut = toLeft < toRight ? left : right;
    }
    if (secondSize > 0) {
        std::strncpy(second, text + cut + 1, static_cast<size_t>(secondSize - 1));
        second[secondSize - 1] = 0;
    }
    text[cut] = 0;
}
