/*
 * Loads clips into numbered slots, picks idle and locomotion animations, and scales the shared
 * gait speeds for as long as the bank lives. Construction fills the move tables and applies the
 * factor; FreeMoveLists undoes both, and the destructor calls it. Load empties the slots, then
 * reads the athletes' index and the referee's independently, so a failure in one does not stop the
 * other. FindMoveAnimation needs the tables but no clips, as it returns a slot number that GetClip
 * turns into a clip.
 */
#include "graphics/animation/AnimationBank.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "graphics/animation/AnimationIndexFile.h"
#include "graphics/animation/Animator.h"
#include "graphics/animation/GaitSpeeds.h"
#include "shell/settings/GameOptions.h"
#include "platform/Files.h"
#include "platform/Random.h"

namespace {

constexpr float kDegreesPerRadian = 57.29578f;
constexpr float kGaitStepPerLevel = 0.075f;

// Row order matters, because the lookup takes the first fit. In list 0 a target at bearing -90
// gets animation 59 up to distance 20; at 25 it falls through to the wide last row and gets 58.
struct MoveRow {
    int list;
    MoveAnimEntry entry;
};

// The locomotion tables, in the order the lookup walks them.
constexpr MoveRow kMoveRows[] = {
    {0, {900, 120, -120, 0, 58}},  {0, {20, -120, -60, 90, 59}},  {0, {20, 60, 120, -90, 60}},
    {0, {900, -120, 120, 0, 58}},  {1, {30, -135, -80, 90, 63}},  {1, {30, 80, 135, -90, 65}},
    {1, {30, 135, -135, 180, 64}}, {1, {900, -180, 180, 0, 62}},  {2, {900, -135, -80, 90, 63}},
    {2, {900, 80, 135, -90, 65}},  {2, {900, 135, -135, 180, 64}}, {2, {900, -180, 180, 0, 62}},
    {3, {900, 0, 180, -90, 61}},   {3, {900, -180, 0, 90, 57}},   {4, {900, -180, 180, 0, 56}},
};

float GaitFactorForDifficulty()
{
    // Difficulty 2 leaves the speeds as they are; 3 gives a factor of 1.075 and 1 gives 0.925.
    return 1.0f + (float(g_GameOptions.difficult) - 2.0f) * kGaitStepPerLevel;
}

bool InRange(const MoveAnimEntry& entry, float bearing)
{
    // A positive start with a negative end means the range crosses 180 degrees behind the athlete:
    // 135 to -135 takes in 170 and -170 but not 0.
    if (entry.angleFrom > 0 && entry.angleTo < 0) return bearing >= entry.angleFrom || bearing <= entry.angleTo;
    return entry.angleFrom <= bearing && bearing <= entry.angleTo;
}

}  // namespace

AnimationBank::AnimationBank()
{
    for (const MoveRow& row : kMoveRows) moveLists[row.list].push_back(row.entry);
    gaitFactor = GaitFactorForDifficulty();
    // This changes a global table, so a second bank alive at the same time would scale the speeds
    // again. The factor is read once; a later change of difficulty has no effect on this bank.
    for (float& speed : g_GaitSpeeds) speed *= gaitFactor;
    gaitScaled = true;
}

AnimationBank::~AnimationBank()
{
    FreeMoveLists();
}

void AnimationBank::FreeMoveLists()
{
    for (auto& list : moveLists) list.clear();
    // The flag makes the division happen once, even when this is called directly and again by the
    // destructor.
    if (gaitScaled) {
        for (float& speed : g_GaitSpeeds) speed /= gaitFactor;
        gaitScaled = false;
    }
}

void AnimationBank::Load(const char* athleteFolder, const char* refereeFolder)
{
    Release();  // a slot whose record is gone must not keep an earlier clip
    LoadIndex(athleteFolder, false);
    LoadIndex(refereeFolder, true);
}

void AnimationBank::LoadIndex(const char* folder, bool referee)
{
    const AnimationIndexLayout layout = referee ? AnimationIndexLayout::Referee : AnimationIndexLayout::Athletes;
    char path[512];
    snprintf(path, sizeof path, "%s\\%s", folder, referee ? "LOADING.QNF" : "LOADING.KBO");
    std::vector<AnimationIndexRecord> records;
    if (!AnimationIndexFile::Read(path, layout, records)) return;

    const int firstSlot = referee ? kRefereeFirstSlot : 0;
    for (size_t i = 0; i < records.size(); ++i) {
        const AnimationIndexRecord& record = records[i];
        // The slot follows the record's position in the index, counting failed records too, so one
        // bad clip does not shift those after it.
        const int slot = firstSlot + int(i);
        snprintf(path, sizeof path, "%s\\%s.qnm", folder, record.name);
        // A clip is a file of the index's own folder: a name holding a folder separator
        // ("..\\x") leaves its slot empty.
        const bool plainName = !strpbrk(record.name, "/\\");
        if (FILE* file = plainName ? OpenFile(path, "rb") : nullptr) {
            auto clip = std::make_unique<AnimationClip>();
            const bool read = clip->Read(file);
            fclose(file);
            // The clip is built aside and moved into its slot only after a full read, so a slot
            // holds a complete clip or null.
            if (read) {
                clip->slot = int16_t(slot);
                snprintf(clip->clipName, sizeof clip->clipName, "ANIM_%s", record.name);
                clip->kind = record.kind;
                clip->clipFlags = record.flags;
                clip->requirement = record.requirement;
                slots[slot] = std::move(clip);
            }
        }
        // Runs for skipped and unreadable records as well, so the number of calls equals the
        // number of records.
        if (onClipLoaded) onClipLoaded();
    }
}

void AnimationBank::Release()
{
    for (auto& clip : slots) clip.reset();
}

// The bank keeps ownership: the pointer dangles after the next Load or Release.
AnimationClip* AnimationBank::GetClip(int index) const
{
    if (index < 0 || index >= kBankSlotCount) return nullptr;
    return slots[index].get();
}

int16_t AnimationBank::RandomIdleAnimation(bool calm) const
{
    // Rows by (bit 0, bit 8) of one draw: 00, 01, 10, 11.
    static constexpr int16_t kCalm[4] = {kSlotReady, kSlotTired, kSlotRelaxed, kSlotReady};
    static constexpr int16_t kRestless[4] = {kSlotRelaxed, kSlotShakeLoose, kSlotLively, kSlotReady};
    const int r = NextRandom();
    // Bit 0 picks the half of the table and bit 8 the row within it: a draw of 1 gives row 2,
    // relaxed when calm and lively when restless.
    const int row = (r & 1) * 2 + ((r >> 8) & 1);
    return calm ? kCalm[row] : kRestless[row];
}

void AnimationBank::FindMoveAnimation(int list, const Animator& athlete, const Vec3& targetPoint,
                                      MoveAnimChoice& choice) const
{
    Vec3 d;
    d.Sub(targetPoint, athlete.position);
    // Height is dropped, so distance and bearing are measured on the ground plane.
    d.y = 0.0f;
    choice.distance = d.Length();

    // While a target clip is set, its facing counts instead of the present one.
    const Facing& view = athlete.target.clip ? athlete.target.facing : athlete.facing;
    const float sine = view.x;
    const float cosine = view.z;
    // Turns the offset into the athlete's own axes. Facing +x (sine 1, cosine 0) with the target 5
    // away along +x gives localX 0 and localZ 5, hence bearing 0, straight ahead.
    const float localX = d.x * cosine - d.z * sine;
    const float localZ = d.z * cosine + d.x * sine;
    const float bearing = std::atan2(localX, localZ) * kDegreesPerRadian;

    // Stays -1 when the list number is bad or no row fits; turn and heading are then left
    // untouched, so the caller must test animation first.
    choice.animation = -1;
    if (list < 0 || list >= kMoveListCount) return;
    for (const MoveAnimEntry& entry : moveLists[list]) {
        if (choice.distance <= entry.maxDistance && InRange(entry, bearing)) {
            choice.animation = entry.animation;
            choice.turn = entry.turn;
            // The heading starts from the world direction to the target, not the bearing, and adds
            // the row's turn: a target along +x, at 90, with turn -90 gives 0.
            float heading = std::atan2(d.x, d.z) * kDegreesPerRadian + float(entry.turn);
            if (heading > 180.0f) heading -= 360.0f;
            choice.heading = heading;
            return;
        }
    }
}
