/*
 * Checks the animation bank from its index files up to an athlete playing its clips. The early
 * tests need no files: they build a bank and ask it for gait speeds, start animations and idles.
 * The folder tests write small clips and index files into a temporary folder, load them and look
 * at which slots were filled. The last test loads the installed banks and runs an animator on them
 * for ten seconds. Difficulty, gait speeds and the random sequence are global state, so the tests
 * set or restore what they depend on.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <cmath>
#include <cstring>
#include <set>
#include <string>

#include "shell/settings/GameOptions.h"
#include "graphics/animation/AnimationBank.h"
#include "graphics/animation/AnimationIndexFile.h"
#include "graphics/animation/Animator.h"
#include "graphics/animation/GaitSpeeds.h"
#include "platform/Files.h"
#include "platform/Random.h"
#include "tests/graphics/animation/ClipFixture.h"
#include "tests/support/TempDir.h"

namespace {

constexpr float kDegrees = 3.14159265f / 180.0f;
// The gait speeds expected when no bank exists. A bank scales the global table while it lives: by
// 1.15 at difficulty 4, by 1 at difficulty 2 and by 0.85 at difficulty 0, so 17 becomes 19.55, 17
// or 14.45.
constexpr float kBaseGaits[kGaitCount] = {17.0f, 48.0f, 50.0f, 35.0f, 17.0f};

// Sets the global difficulty for one scope and puts back the value found at construction, even if
// the test changes the option again in between.
class DifficultyGuard {
public:
    explicit DifficultyGuard(uint8_t difficulty) : saved_(g_GameOptions.difficult)
    {
        g_GameOptions.difficult = difficulty;
    }
    ~DifficultyGuard() { g_GameOptions.difficult = saved_; }

private:
    uint8_t saved_;
};

TEST(AnimationBank, ScalesGaitSpeedsByDifficultyAndRestoresThem)
{
    const struct {
        uint8_t difficulty;
        float speeds[kGaitCount];
    } cases[] = {
        {4, {19.55f, 55.2f, 57.5f, 40.25f, 19.55f}},
        {2, {17.0f, 48.0f, 50.0f, 35.0f, 17.0f}},
        {0, {14.45f, 40.8f, 42.5f, 29.75f, 14.45f}},
    };
    for (const auto& c : cases) {
        // The guard must be declared outside the bank's block: the bank reads the difficulty when
        // it is built, and its destructor has to run before the base speeds are checked below.
        DifficultyGuard difficulty(c.difficulty);
        {
            AnimationBank bank;
            for (int i = 0; i < kGaitCount; ++i) EXPECT_NEAR(g_GaitSpeeds[i], c.speeds[i], 1e-4f);
            // The difficulty changes while the bank exists (an options screen): the
            // bank still undoes exactly the factor it applied.
            g_GameOptions.difficult = 1;
        }
        for (int i = 0; i < kGaitCount; ++i) EXPECT_NEAR(g_GaitSpeeds[i], kBaseGaits[i], 1e-4f);
    }
}

// Builds a facing from a yaw in degrees, measured like the bearings below: 0 gives (0, 1), which
// is +z, and 90 gives (1, 0), which is +x.
Facing YawFacing(float degrees)
{
    Facing f;
    f.Set(std::sin(degrees * kDegrees), std::cos(degrees * kDegrees));
    return f;
}

// A target at a distance and world bearing (degrees, 0 = +z) from the origin.
Vec3 TargetAt(float distance, float bearing)
{
    return Vec3{distance * std::sin(bearing * kDegrees), 0.0f, distance * std::cos(bearing * kDegrees)};
}

TEST(AnimationBank, FindsTheStartAnimationInTheLocomotionLists)
{
    AnimationBank bank;
    // The turn is chosen from the bearing relative to the facing, but the expected heading is the
    // world bearing plus that turn, wrapped to within 180 degrees. In the first row -90 + 90 gives
    // 0. The same bearing at distance 25 gets animation 58, which has no turn, so the heading
    // stays at -90.
    const struct {
        int list;
        float distance, bearing, facingYaw;
        int animation, turn;
        float heading;
    } cases[] = {
        {0, 10, -90, 0, 59, 90, 0},
        {0, 25, -90, 0, 58, 0, -90},
        {0, 10, 90, 0, 60, -90, 0},
        {0, 5, 150, 0, 58, 0, 150},
        {0, 899, 150, 0, 58, 0, 150},
        {0, 10, 0, 0, 58, 0, 0},
        {1, 10, 180, 0, 64, 180, 0},      // wraps: 180 + 180 - 360
        {1, 10, -179.9f, 0, 64, 180, 0.1f},
        {1, 31, -179, 0, 62, 0, -179},
        {1, 10, -100, 0, 63, 90, -10},
        {2, 500, 100, 0, 65, -90, 10},
        {3, 50, 45, 0, 61, -90, -45},
        {3, 50, -45, 0, 57, 90, 45},
        {4, 50, 10, 0, 56, 0, 10},
        {0, 10, 170, -100, 59, 90, -100},  // bearing -90 seen from the facing; 170 + 90 wraps to -100
        {0, 901, 0, 0, -1, 0, 0},
        {4, 901, 0, 0, -1, 0, 0},
        {7, 10, 0, 0, -1, 0, 0},          // no such list
    };
    for (const auto& c : cases) {
        Animator athlete;
        athlete.facing = YawFacing(c.facingYaw);
        MoveAnimChoice choice;
        // A value no lookup can produce, so the rows without a match can show that the heading was
        // left alone. The distance is checked before the early exit because it is filled in even
        // when no animation is found.
        choice.heading = 1234.0f;
        bank.FindMoveAnimation(c.list, athlete, TargetAt(c.distance, c.bearing), choice);
        EXPECT_EQ(choice.animation, c.animation) << c.list << " " << c.distance << " " << c.bearing;
        EXPECT_NEAR(choice.distance, c.distance, 1e-3f);
        if (c.animation < 0) {
            EXPECT_FLOAT_EQ(choice.heading, 1234.0f);  // unchanged
            continue;
        }
        EXPECT_EQ(choice.turn, c.turn);
        EXPECT_NEAR(choice.heading, c.heading, 1e-3f) << c.list << " " << c.bearing;
    }
}

// While a clip is fading in, its facing decides the turn. The target lies 10 units along +z,
// bearing 0, which is -90 relative to +x: animation 59 turns by 90 and the heading becomes 0 + 90.
// Measured from a +z facing the same target would give 58, as in the table above.
TEST(AnimationBank, LookupUsesTheCrossFadeTargetsFacing)
{
    AnimationBank bank;
    auto clip = MakeClip(MovingSpec(4, 0.0f));
    Animator athlete;
    athlete.position.Set(5.0f, 9.0f, 5.0f);
    athlete.target.Start(clip.get(), 0.0f, YawFacing(90.0f));  // fading in, facing +x
    MoveAnimChoice choice;
    bank.FindMoveAnimation(0, athlete, Vec3{5.0f, 0.0f, 15.0f}, choice);  // +z: on the left
    EXPECT_EQ(choice.animation, 59);
    EXPECT_NEAR(choice.heading, 90.0f, 1e-4f);
}

TEST(AnimationBank, RandomIdleAnimationUsesBitsZeroAndEight)
{
    AnimationBank bank;
    for (bool calm : {true, false}) {
        // The seed is set twice: first to record the draws, then to replay them inside the bank.
        // The comparison holds only while RandomIdleAnimation takes exactly one draw per call; a
        // second draw would shift all later expectations.
        SeedRandom(11);
        std::vector<int> draws;
        for (int i = 0; i < 64; ++i) draws.push_back(NextRandom());
        SeedRandom(11);
        std::set<int> seen;
        for (int r : draws) {
            // Bit 0 picks the half of the table and bit 8 the entry within it. A draw of 256 gives
            // row 1, so 44 when calm and 38 otherwise.
            const int row = (r & 1) * 2 + ((r >> 8) & 1);
            const int expected = calm ? std::array{36, 44, 41, 36}[row] : std::array{41, 38, 45, 36}[row];
            EXPECT_EQ(bank.RandomIdleAnimation(calm), expected);
            seen.insert(row);
        }
        // Makes sure the 64 draws reached all four rows, so no table entry goes unchecked.
        EXPECT_EQ(seen.size(), 4u);
    }
}

TEST(AnimationIndexFile, RoundTripsAndRejectsBadCounts)
{
    TempDir dir;
    for (AnimationIndexLayout layout : {AnimationIndexLayout::Athletes, AnimationIndexLayout::Referee}) {
        const int max = AnimationIndexFile::MaxRecords(layout);
        std::vector<AnimationIndexRecord> records(max);
        for (int i = 0; i < max; ++i) {
            snprintf(records[i].name, sizeof records[i].name, "n%06d", i % 1000);  // all seven characters
            records[i].kind = uint8_t(i);
            records[i].flags = uint8_t(i & 7);
            // Starts below zero and outside the range of one byte, so a lost sign or a lost high
            // byte would show up.
            records[i].requirement = int16_t(-300 + i);
        }
        const std::string path = dir.File("index");
        ASSERT_TRUE(AnimationIndexFile::Write(path.c_str(), layout, records));
        const std::string bytes = dir.ReadBytes("index");
        // One count byte, then fixed-size records: 211 bytes each for the athletes and 13 for the
        // referee.
        EXPECT_EQ(bytes.size(), 1u + max * (layout == AnimationIndexLayout::Athletes ? 211u : 13u));

        std::vector<AnimationIndexRecord> read;
        ASSERT_TRUE(AnimationIndexFile::Read(path.c_str(), layout, read));
        ASSERT_EQ(read.size(), records.size());
        for (int i = 0; i < max; ++i) {
            EXPECT_STREQ(read[i].name, records[i].name);
            EXPECT_EQ(read[i].kind, records[i].kind);
            EXPECT_EQ(read[i].flags, records[i].flags);
            EXPECT_EQ(read[i].requirement, records[i].requirement);
        }

        // The 1000 added bytes more than cover the one extra record claimed, so the refusal must
        // come from the count and not from a lack of data. The vector still holds the records read
        // above, which makes the emptiness check prove that a failed parse clears it.
        std::string tooMany = bytes;
        tooMany[0] = char(max + 1);
        tooMany += std::string(1000, 'x');
        EXPECT_FALSE(AnimationIndexFile::Parse(reinterpret_cast<const uint8_t*>(tooMany.data()), tooMany.size(),
                                               layout, read));
        EXPECT_TRUE(read.empty());
        // Here the count is valid but the last record lacks one byte.
        const std::string cut = bytes.substr(0, bytes.size() - 1);
        EXPECT_FALSE(AnimationIndexFile::Parse(reinterpret_cast<const uint8_t*>(cut.data()), cut.size(), layout,
                                               read));
        // The writer keeps the same limit as the parser: one record above the maximum is refused.
        records.push_back(records[0]);
        EXPECT_FALSE(AnimationIndexFile::Write(path.c_str(), layout, records));
    }
}

// Writes a clip file and an index naming it, plus one name without a file.
class BankFolderTest : public ::testing::Test {
protected:
    // Everything below uses relative paths, so the temporary folder must be the working folder
    // before a test writes anything.
    void SetUp() override { dir.Enter(); }

    // The path needs a folder part, since all of it up to the last slash is created as a
    // directory. A failed assertion here ends only this helper; the calling test is marked as
    // failed but runs on.
    void WriteClipFile(const std::string& path, uint32_t eventKind)
    {
        ClipSpec recipe = MovingSpec(4, 30.0f);
        recipe.eventKind = eventKind;
        recipe.eventCount = eventKind == kClipEventNone ? 0 : 3;
        MakeDirectories(path.substr(0, path.rfind('/')).c_str());
        ASSERT_TRUE(MakeClip(recipe)->Write(path.c_str()));
    }

    static AnimationIndexRecord Record(const char* name, uint8_t kind, uint8_t flags, int16_t requirement)
    {
        AnimationIndexRecord record;
        snprintf(record.name, sizeof record.name, "%s", name);
        record.kind = kind;
        record.flags = flags;
        record.requirement = requirement;
        return record;
    }

    TempDir dir;
};

TEST_F(BankFolderTest, LoadsBothIndexFilesAndSkipsMissingClips)
{
    WriteClipFile("Ath/stand.qnm", kClipEventNone);
    WriteClipFile("Ath/hit.qnm", kClipEventPoint);
    WriteClipFile("Ref/wave.qnm", kClipEventTrack);
    // A record's position decides its slot: athletes count from 0 and the referee from 124. "hit"
    // therefore lands in slot 2 and "wave" in slot 125, and the names without a file leave slots 1
    // and 124 empty instead of moving the later clips down.
    ASSERT_TRUE(AnimationIndexFile::Write("Ath/LOADING.KBO", AnimationIndexLayout::Athletes,
                                          {Record("stand", 6, 1, 40), Record("gone", 1, 0, 0),
                                           Record("hit", 1, 2, -5)}));
    ASSERT_TRUE(AnimationIndexFile::Write("Ref/LOADING.QNF", AnimationIndexLayout::Referee,
                                          {Record("nothing", 9, 0, 0), Record("wave", 9, 4, 300)}));
    AnimationBank bank;
    // Static so that the lambda can reach it without a capture. It is reset separately because a
    // static keeps its value if the test runs again in the same process.
    static int progressCalls;
    progressCalls = 0;
    bank.onClipLoaded = [] { ++progressCalls; };
    bank.Load("Ath", "Ref");
    EXPECT_EQ(progressCalls, 5);  // once per record

    const struct {
        int slot;
        const char* name;
        uint8_t kind, flags;
        int16_t requirement;
        uint32_t eventKind;
    } loaded[] = {
        {0, "ANIM_stand", 6, 1, 40, kClipEventNone},
        {2, "ANIM_hit", 1, 2, -5, kClipEventPoint},
        {125, "ANIM_wave", 9, 4, 300, kClipEventTrack},
    };
    for (const auto& c : loaded) {
        const AnimationClip* clip = bank.GetClip(c.slot);
        ASSERT_NE(clip, nullptr) << c.slot;
        EXPECT_EQ(clip->slot, c.slot);
        EXPECT_STREQ(clip->clipName, c.name);
        EXPECT_EQ(clip->kind, c.kind);
        EXPECT_EQ(clip->clipFlags, c.flags);
        EXPECT_EQ(clip->requirement, c.requirement);
        EXPECT_EQ(clip->eventKind, c.eventKind);
    }
    // Covers the two missing clips, slots beyond the records of each index, and indices off the
    // ends such as -1, which must give null too.
    for (int slot : {1, 3, 123, 124, 126, 140, -1, 141}) EXPECT_EQ(bank.GetClip(slot), nullptr) << slot;
    bank.Release();
    EXPECT_EQ(bank.GetClip(0), nullptr);
}

TEST_F(BankFolderTest, InvalidOrMissingIndexFilesLeaveTheirSlotsEmpty)
{
    WriteClipFile("Ath/stand.qnm", kClipEventNone);
    WriteClipFile("Ref/wave.qnm", kClipEventNone);
    ASSERT_TRUE(AnimationIndexFile::Write("Ref/LOADING.QNF", AnimationIndexLayout::Referee,
                                          {Record("wave", 9, 0, 0)}));
    // An athletes' index claiming 125 records, and a bad clip file.
    std::string tooMany(1 + 125 * 211, '\0');
    // The buffer really has room for 125 records and the first one names an existing clip, so slot
    // 0 would be filled if the count were accepted.
    tooMany[0] = char(125);
    memcpy(&tooMany[1], "stand", 5);
    dir.WriteBytes("Ath/LOADING.KBO", tooMany);
    // 1 + 13 = 14 bytes, the size of an index with one record. The explicit lengths are needed
    // because the contents hold zero bytes, at which a plain literal would end.
    dir.WriteBytes("Ref2/LOADING.QNF", std::string("\x01wave\0\0\0\x09\0\0\0\0\0", 14));
    dir.WriteBytes("Ref2/wave.qnm", std::string("\x01\0", 2));

    AnimationBank bank;
    bank.Load("Ath", "Ref");
    EXPECT_EQ(bank.GetClip(0), nullptr);
    EXPECT_NE(bank.GetClip(124), nullptr);  // the referee's file still loads

    AnimationBank other;
    other.Load("Nowhere", "Ref2");
    for (int slot = 0; slot < kBankSlotCount; ++slot) EXPECT_EQ(other.GetClip(slot), nullptr) << slot;
}

TEST_F(BankFolderTest, IndexNamesNeverReachOutsideTheirFolder)
{
    // Files exist where the refused names would lead, so an empty slot means the name was rejected
    // and not that nothing was found. A subfolder counts as outside as well, and the plain name
    // after them must still load.
    WriteClipFile("Top/out.qnm", kClipEventNone);
    WriteClipFile("Top/Ath/Sub/in.qnm", kClipEventNone);
    WriteClipFile("Top/Ath/ok.qnm", kClipEventNone);
    ASSERT_TRUE(AnimationIndexFile::Write("Top/Ath/LOADING.KBO", AnimationIndexLayout::Athletes,
                                          {Record("../out", 1, 0, 0), Record("..\\out", 1, 0, 0),
                                           Record("Sub/in", 1, 0, 0), Record("ok", 1, 0, 0)}));
    AnimationBank bank;
    bank.Load("Top/Ath", "Nowhere");
    for (int slot : {0, 1, 2}) EXPECT_EQ(bank.GetClip(slot), nullptr) << slot;
    EXPECT_NE(bank.GetClip(3), nullptr);
}

TEST_F(BankFolderTest, LoadingAgainEmptiesSlotsTheNewIndexDoesNotFill)
{
    WriteClipFile("Ath/stand.qnm", kClipEventNone);
    WriteClipFile("Ath/hit.qnm", kClipEventPoint);
    WriteClipFile("Ref/wave.qnm", kClipEventNone);
    ASSERT_TRUE(AnimationIndexFile::Write("Ath/LOADING.KBO", AnimationIndexLayout::Athletes,
                                          {Record("stand", 6, 0, 0), Record("hit", 1, 0, 0)}));
    ASSERT_TRUE(AnimationIndexFile::Write("Ref/LOADING.QNF", AnimationIndexLayout::Referee,
                                          {Record("wave", 9, 0, 0)}));
    // The clip has the same name as the one in the first folder but another event kind, which is
    // how the test tells that slot 0 was replaced.
    WriteClipFile("Ath2/stand.qnm", kClipEventTrack);
    ASSERT_TRUE(AnimationIndexFile::Write("Ath2/LOADING.KBO", AnimationIndexLayout::Athletes,
                                          {Record("stand", 6, 0, 0), Record("gone", 1, 0, 0)}));
    AnimationBank bank;
    bank.Load("Ath", "Ref");
    ASSERT_NE(bank.GetClip(1), nullptr);
    ASSERT_NE(bank.GetClip(124), nullptr);
    // There is no Release between the two loads: Load itself must drop the earlier clips,
    // including the referee's when the new folder has no index.
    bank.Load("Ath2", "Nowhere");
    ASSERT_NE(bank.GetClip(0), nullptr);
    EXPECT_EQ(bank.GetClip(0)->eventKind, kClipEventTrack);  // the new clip
    EXPECT_EQ(bank.GetClip(1), nullptr);    // its record names a missing file
    EXPECT_EQ(bank.GetClip(124), nullptr);  // no referee index at all
}

TEST(AnimationBankDataSet, LoadsEverySlotOfTheInstalledBanks)
{
    TempDir scratch;
    // Must come before the chdir, so that the folder restored at the end is the one the test
    // started in.
    scratch.Enter();  // returns to the present folder afterwards
    ASSERT_EQ(chdir(DNV_TEST_DATA), 0);
    AnimationBank bank;
    bank.Load("Models\\Woman\\Animation", "Models\\Referee\\Animation");
    std::set<std::string> names;
    for (int slot = 0; slot < kBankSlotCount; ++slot) {
        const AnimationClip* clip = bank.GetClip(slot);
        ASSERT_NE(clip, nullptr) << slot;
        EXPECT_EQ(clip->slot, slot);
        EXPECT_GE(clip->frameCount, 2);
        names.insert(clip->clipName);
        if (slot >= kRefereeFirstSlot) {
            EXPECT_EQ(clip->kind, kClipKindReferee) << slot;
        }
        if (clip->eventKind == kClipEventPoint) {
            EXPECT_GE(clip->EventTime(), 0.0f);
            EXPECT_LE(clip->EventTime(), clip->duration);
        }
    }
    // Equal sizes mean that no two slots share a clip name.
    EXPECT_EQ(names.size(), size_t(kBankSlotCount));
    for (int idle : {36, 38, 41, 44, 45, 49}) EXPECT_EQ(bank.GetClip(idle)->kind, kClipKindStanding);
    EXPECT_EQ(bank.GetClip(58)->rootTrack.back().z, 0.0f);  // walking moves the legs, not the body

    // An athlete plays through strokes, follow-ups and idles for a while.
    std::array<Vec3, kBoneOffsetCount> offsets;
    for (int i = 0; i < kBoneOffsetCount; ++i)
        offsets[i] = Vec3{g_AthleteBoneOffsets[i].x, g_AthleteBoneOffsets[i].y, g_AthleteBoneOffsets[i].z};
    // A fixed seed makes the random choice of idles, and so the count of follow-ups, the same on
    // each run.
    SeedRandom(5);
    Animator athlete;
    athlete.bank = &bank;
    athlete.StartClipByIndex(0);
    int followUps = 0;
    // 600 steps of 1/60 s make 10 seconds of play. The ending flag is cleared by hand after
    // counting, so that one ending is not counted again in the next step.
    for (int i = 0; i < 600; ++i) {
        athlete.Update(1.0f / 60.0f, offsets);
        if (athlete.clipEnding) {
            ++followUps;
            athlete.clipEnding = 0;
        }
        ASSERT_TRUE(std::isfinite(athlete.position.y));
        EXPECT_GT(athlete.position.y, 5.0f);
        EXPECT_LT(athlete.position.y, 17.0f);  // a spike jumps about 6
    }
    EXPECT_GE(followUps, 3);  // the spike, then idles of 2 to 4 s
    EXPECT_TRUE(athlete.current.clip->kind == kClipKindStanding);
    // Released last, because the check above still reads the clip the athlete is playing.
    bank.Release();
}

}  // namespace
