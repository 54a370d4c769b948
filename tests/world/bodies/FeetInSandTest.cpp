// The generated clips played on the smallest athlete's body: runs, landings and dives
// push a lower leg into the sand and throw spurts; standing and walking do not.
#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <utility>
#include <string>

#include "shell/GameNumbers.h"
#include "tests/world/bodies/BodyFixture.h"
#include "world/sand/SandSpurts.h"

namespace {

constexpr uint8_t kSmallestHeight = 170;  // the team files' athletes stand 170 to 210

struct SandMarks {
    int spurts = 0;
    float lowest = 1e9f;  // the lowest bottom of a lower leg's box
};

}  // namespace

class FeetInSandTest : public BodyDataFixture {
protected:
    void SetUp() override
    {
        EnterDataSet();
        LoadLibraries(false);
        record = MakeRecord({.height = kSmallestHeight});
    }

    // The clip from its start to its end at 60 steps a second, the spurts of every step
    // counted as they are spawned (the slots are emptied before each step).
    SandMarks Play(BodyModel& body, int slot)
    {
        // From the ready stance, settled.
        body.animator.StartClipByIndex(kSlotReady);
        for (int step = 0; step < 30; ++step) body.Update(1.0f / 60.0f, Vec3{0, 20, 60});
        body.animator.StartClipByIndex(slot);
        body.Update(1.0f / 60.0f, Vec3{0, 20, 60});  // the legs' bottoms of this clip's first frame
        SandMarks marks;
        const AnimationClip* clip = bank.GetClip(slot);
        // A cycle shorter than a second plays on until both feet have come down.
        const int steps = clip ? int(std::max(clip->duration, 1.0f) * 60.0f) : 0;
        for (int step = 1; step < steps; ++step) {
            for (SpurtSlot& s : spurts.slots) s.active = 0;
            body.Update(1.0f / 60.0f, Vec3{0, 20, 60});
            for (const SpurtSlot& s : spurts.slots) marks.spurts += s.active;
            for (int part : {kPartRightLowerLeg, kPartLeftLowerLeg})
                marks.lowest = std::min(marks.lowest, body.parts[part].box.min.y);
        }
        return marks;
    }

    SandSpurts spurts;
    PlayerInfo record;
};

bool IsIn(int slot, std::initializer_list<std::pair<int, int>> ranges)
{
    for (const auto& [first, last] : ranges)
        if (slot >= first && slot <= last) return true;
    return false;
}

TEST_F(FeetInSandTest, RunsLandingsAndDivesThrowSandStandingDoesNot)
{
    BodyModel& body = Build(&record, false);
    ASSERT_NE(body.body, nullptr);
    // Runs and backpedals, the landings of spikes, jump serves, blocks and jump sets, the
    // lunges, the dives and the get-ups kick sand; standing, waiting, walking and the
    // shuffles along the net leave it.
    const std::initializer_list<std::pair<int, int>> kicking = {
        {kSlotSpikeLeft, kSlotDirectedLeft},   {kSlotLungeDig, kSlotLungeDig},
        {kSlotReceiveHigh, kSlotJumpServe},    {kSlotJog, kSlotJog},
        {kSlotJogVariant, kSlotJogVariant},    {kSlotRun, kSlotRunShuffleLeft},
        {kSlotBlock, kSlotSwingBlock},         {kSlotJumpSet, kSlotOneHandSet},
        {kSlotDiveFrontRight, kSlotGetUpRoll},
    };
    const std::initializer_list<std::pair<int, int>> quiet = {
        {kSlotNetSignals, kSlotStandBack},    {kSlotBackWalk, kSlotSideWalk},  {kSlotServeWalk, kSlotSideStepLeft},
        {kSlotShuffleLeft, kSlotShuffleLeft}, {kSlotHandshake, kSlotKickSand}, {kSlotHighTen, kSlotGiveUp},
    };
    int reaching = 0;
    for (int slot = 0; slot < kAthleteSlotCount; ++slot) {
        const SandMarks marks = Play(body, slot);
        SCOPED_TRACE("slot " + std::to_string(slot));
        reaching += marks.spurts > 0;
        if (IsIn(slot, kicking)) {
            EXPECT_GE(marks.spurts, 1) << "its lower legs reach " << marks.lowest;
        }
        if (IsIn(slot, quiet)) {
            EXPECT_EQ(marks.spurts, 0) << "its lower legs reach " << marks.lowest;
        }
    }
    printf("clips whose lower legs throw sand: %d of %d\n", reaching, kAthleteSlotCount);
}
