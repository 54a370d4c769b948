#include "sim/match/MatchClips.h"

#include <string>
#include <vector>

#include "graphics/animation/AnimationBank.h"
#include "platform/Files.h"
#include "platform/ProcessExit.h"

namespace {

struct SlotRange {
    int first, last;
};

struct ClipGroup {
    const char* what;
    bool referee;  // in the referee's index file
    std::vector<SlotRange> slots;
};

// The serves the team AI strikes and the ball holds before them (with 49, the
// follow-up of every clip whose track reaches its end); attacks, bumps, serves,
// blocks, sets, passes, dives and the toss; the referee's signals and gestures.
const ClipGroup kGroups[] = {
    {"serve", false, {{26, 28}, {47, 49}}},
    {"stroke", false, {{0, 25}, {29, 29}, {66, 99}, {113, 113}}},
    {"referee", true, {{kRefereeFirstSlot, kBankSlotCount - 1}}},
};

// "3, 5-9" for the slots of the list.
std::string Ranges(const std::vector<int>& slots)
{
    std::string text;
    for (size_t i = 0; i < slots.size();) {
        size_t j = i;
        while (j + 1 < slots.size() && slots[j + 1] == slots[j] + 1) ++j;
        if (!text.empty()) text += ", ";
        text += std::to_string(slots[i]);
        if (j > i) text += "-" + std::to_string(slots[j]);
        i = j + 1;
    }
    return text;
}

}  // namespace

std::string MissingMatchClips(const AnimationBank& bank, const char* athleteFolder, const char* refereeFolder)
{
    std::string said[2];  // athletes' file, referee's file
    for (const ClipGroup& group : kGroups) {
        std::vector<int> missing;
        for (const SlotRange& range : group.slots)
            for (int slot = range.first; slot <= range.last; ++slot)
                if (!bank.GetClip(slot)) missing.push_back(slot);
        if (missing.empty()) continue;
        std::string& text = said[group.referee ? 1 : 0];
        text += (text.empty() ? "" : " and ") + std::string("no ") + group.what + " clips " + Ranges(missing);
    }
    std::string text;
    for (int file = 0; file < 2; ++file) {
        if (said[file].empty()) continue;
        const std::string index =
            std::string(file == 0 ? athleteFolder : refereeFolder) + (file == 0 ? "\\LOADING.KBO" : "\\LOADING.QNF");
        text += (text.empty() ? "" : "; ") + ResolvePath(index.c_str()) + " has " + said[file];
    }
    return text;
}

void RefuseMatchWithoutClips(const AnimationBank& bank, const char* athleteFolder, const char* refereeFolder)
{
    const std::string missing = MissingMatchClips(bank, athleteFolder, refereeFolder);
    if (missing.empty()) return;
    ExitProcessWithFailure(("the installed data set was refused: " + missing).c_str());
}
