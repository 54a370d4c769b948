// The two animation banks: every athlete slot of "Models\Woman\Animation\LOADING.KBO"
// and every referee slot of "Models\Referee\Animation\LOADING.QNF", each clip made
// from its role's motion, plus the two clips the player editor previews by name.
#include <cstdio>
#include <vector>

#include "graphics/animation/AnimationClip.h"
#include "graphics/animation/AnimationIndexFile.h"
#include "platform/Files.h"
#include "shell/GameNumbers.h"
#include "tools/mkdata/DataWriter.h"
#include "tools/mkdata/clips/ClipTable.h"

namespace {

bool WriteClip(const char* folder, const char* name, const ClipMotion& motion, bool mirrored, uint32_t eventKind)
{
    const AnimationClip clip = BuildClip(motion, mirrored);
    if (clip.eventKind != eventKind) {
        fprintf(stderr, "mkdata: clip %s has event kind %u, its entry %u\n", name, clip.eventKind, eventKind);
        return false;
    }
    char path[256];
    snprintf(path, sizeof path, "%s\\%s.qnm", folder, name);
    return clip.Write(path);
}

bool WriteBank(const char* folder, int firstSlot, int slotCount, AnimationIndexLayout layout, const char* indexName)
{
    if (!MakeDirectories(folder)) return false;
    const std::vector<ClipEntry>& table = ClipTable();
    if (table.empty()) return false;
    std::vector<AnimationIndexRecord> records(slotCount);
    for (int slot = firstSlot; slot < firstSlot + slotCount; ++slot) {
        const ClipEntry& entry = table[slot];
        AnimationIndexRecord& record = records[slot - firstSlot];
        snprintf(record.name, sizeof record.name, "%s", entry.name);
        record.kind = entry.kind;
        record.flags = entry.flags;
        record.requirement = entry.requirement;
        ClipMotion motion;
        bool mirrored = false;
        if (!SlotMotion(slot, motion, mirrored) || !WriteClip(folder, record.name, motion, mirrored, entry.eventKind))
            return false;
    }
    char path[256];
    snprintf(path, sizeof path, "%s\\%s", folder, indexName);
    return AnimationIndexFile::Write(path, layout, records);
}

// A preview clip plays a slot's motion unmirrored, without an event.
bool WritePreview(const char* name, ClipSlot slot)
{
    ClipMotion motion;
    bool mirrored = false;
    return SlotMotion(slot, motion, mirrored) && WriteClip(kAthleteClipFolder, name, motion, false, kClipEventNone);
}

bool WriteAnimationBanks()
{
    // The editor previews the ready stance as its idle and the arms thrown up as its variation.
    return WriteBank(kAthleteClipFolder, 0, kAthleteSlotCount, AnimationIndexLayout::Athletes, "LOADING.KBO") &&
           WriteBank(kRefereeClipFolder, kRefereeFirstSlot, kRefereeSlotCount, AnimationIndexLayout::Referee,
                     "LOADING.QNF") &&
           WritePreview("LAZ018", kSlotReady) && WritePreview("VAR019", kSlotArmsUp);
}

}  // namespace

DNV_REGISTER_DATA_WRITER("animation banks", 45, WriteAnimationBanks);
