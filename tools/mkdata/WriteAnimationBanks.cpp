// The two animation banks: every athlete slot of "Models\Woman\Animation\LOADING.KBO"
// and every referee slot of "Models\Referee\Animation\LOADING.QNF", each clip made
// from its role's motion, plus the two clips the player editor previews by name.
#include <cstdio>
#include <cstring>
#include <vector>

#include "graphics/animation/AnimationBank.h"
#include "graphics/animation/AnimationClip.h"
#include "graphics/animation/AnimationIndexFile.h"
#include "platform/Files.h"
#include "tools/mkdata/DataWriter.h"
#include "tools/mkdata/clips/ClipLibrary.h"
#include "tools/mkdata/clips/ClipRoles.h"

namespace {

constexpr const char* kAthleteFolder = "Models\\Woman\\Animation";
constexpr const char* kRefereeFolder = "Models\\Referee\\Animation";
constexpr int kIdleSlot = 36;     // the editor's idle preview
constexpr int kCheerSlot = 109;   // the editor's variation preview

bool WriteClip(const char* folder, const char* name, const ClipMotion& motion, bool mirrored, uint32_t eventKind)
{
    const AnimationClip clip = BuildClip(motion, mirrored);
    if (clip.eventKind != eventKind) {
        fprintf(stderr, "mkdata: clip %s has event kind %u, its role %u\n", name, clip.eventKind, eventKind);
        return false;
    }
    char path[256];
    snprintf(path, sizeof path, "%s\\%s.qnm", folder, name);
    return clip.Write(path);
}

bool WriteBank(const char* folder, int firstSlot, int slotCount, AnimationIndexLayout layout, const char* indexName)
{
    if (!MakeDirectories(folder)) return false;
    std::vector<AnimationIndexRecord> records(slotCount);
    int written = 0;
    for (const ClipRole& role : ClipRoles()) {
        if (role.slot < firstSlot || role.slot >= firstSlot + slotCount) continue;
        if (std::strlen(role.name) > 6) return false;
        AnimationIndexRecord& record = records[role.slot - firstSlot];
        snprintf(record.name, sizeof record.name, "%s", role.name);
        record.kind = role.kind;
        record.flags = role.flags;
        record.requirement = role.requirement;
        if (!WriteClip(folder, record.name, role.motion(), role.mirrored, role.eventKind)) return false;
        ++written;
    }
    if (written != slotCount) return false;
    char path[256];
    snprintf(path, sizeof path, "%s\\%s", folder, indexName);
    return AnimationIndexFile::Write(path, layout, records);
}

bool WriteAnimationBanks()
{
    const auto& roles = ClipRoles();
    return WriteBank(kAthleteFolder, 0, kAthleteSlotCount, AnimationIndexLayout::Athletes, "LOADING.KBO") &&
           WriteBank(kRefereeFolder, kRefereeFirstSlot, kRefereeSlotCount, AnimationIndexLayout::Referee,
                     "LOADING.QNF") &&
           WriteClip(kAthleteFolder, "LAZ018", roles[kIdleSlot].motion(), false, kClipEventNone) &&
           WriteClip(kAthleteFolder, "VAR019", roles[kCheerSlot].motion(), false, kClipEventNone);
}

}  // namespace

DNV_REGISTER_DATA_WRITER("animation banks", 45, WriteAnimationBanks);
