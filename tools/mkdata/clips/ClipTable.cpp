/*
 * Gathers the clip entries of the six theme lists into one table in slot order, refusing a bad set
 * with a message and an empty table. SlotMotion reads that table, which is built on first use and
 * then kept. SameAs and MirrorOf make the sources that borrow another slot's motion.
 */
#include "tools/mkdata/clips/ClipTable.h"

#include <cstdio>
#include <cstring>

ClipSource SameAs(ClipSlot slot)
{
    ClipSource source;
    source.sharedSlot = slot;
    return source;
}

ClipSource MirrorOf(ClipSlot slot)
{
    ClipSource source = SameAs(slot);
    source.mirrored = true;
    return source;
}

namespace {

constexpr size_t kNameLength = 6;

bool Fault(const char* what, int slot)
{
    fprintf(stderr, "mkdata: clip slot %d %s\n", slot, what);
    return false;
}

bool Gather(std::vector<ClipEntry>& table)
{
    std::vector<ClipEntry> bySlot(kBankSlotCount);
    std::vector<bool> given(kBankSlotCount, false);
    for (auto list : {AttackClips, ReceptionClips, ServeClips, StandingClips, LocomotionClips, RefereeClips})
        for (ClipEntry& entry : list()) {
            if (entry.slot < 0 || entry.slot >= kBankSlotCount) return Fault("is past the banks", entry.slot);
            if (given[entry.slot]) return Fault("is given twice", entry.slot);
            if (std::strlen(entry.name) > kNameLength) return Fault("has a name longer than 6 characters", entry.slot);
            given[entry.slot] = true;
            bySlot[entry.slot] = std::move(entry);
        }
    for (int slot = 0; slot < kBankSlotCount; ++slot)
        if (!given[slot]) return Fault("is missing", slot);
    // Sharing is checked only once the slots are filled, since a slot may share one from a later
    // list.
    for (const ClipEntry& entry : bySlot) {
        const int shared = entry.motion.sharedSlot;
        if (entry.motion.make) continue;
        // A shared motion must be a motion of its own: no chains, no loops.
        if (shared < 0 || shared >= kBankSlotCount || !bySlot[shared].motion.make)
            return Fault("shares the motion of a slot that has none of its own", entry.slot);
    }
    table = std::move(bySlot);
    return true;
}

}  // namespace

const std::vector<ClipEntry>& ClipTable()
{
    static const std::vector<ClipEntry> table = [] {
        std::vector<ClipEntry> gathered;
        // The result can be ignored: Gather fills the vector only at its very end, so a fault
        // leaves it empty.
        Gather(gathered);
        return gathered;
    }();
    return table;
}

bool SlotMotion(int slot, ClipMotion& motion, bool& mirrored)
{
    const std::vector<ClipEntry>& table = ClipTable();
    if (slot < 0 || slot >= static_cast<int>(table.size())) return false;
    const ClipSource& source = table[slot].motion;
    // The flag is the asked slot's own; a shared slot lends its motion, and its own flag is not
    // read.
    mirrored = source.mirrored;
    motion = source.make ? source.make() : table[source.sharedSlot].motion.make();
    return true;
}
