/*
 * Checks that clips survive being written and read back, that malformed clip files are refused,
 * and that sampling and stepping give the right root motion and rotations. The byte helpers build
 * files by hand, so the reader is tested without relying on the writer, and ReadClip feeds those
 * bytes to it as a stream. The other tests describe a clip in a ClipSpec, build it with MakeClip,
 * then call Sample directly or go through ClipState, where Start comes before Advance and each
 * step is measured from the one before.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "graphics/animation/AnimationClip.h"
#include "graphics/animation/ClipState.h"
#include "platform/Random.h"
#include "tests/support/TempDir.h"
#include "tests/graphics/animation/ClipFixture.h"

namespace {

constexpr float kPi = 3.14159265f;

// Taking a list rather than a string literal lets a test include zero bytes without the text
// ending at the first one.
std::string Bytes(const std::initializer_list<uint8_t>& list)
{
    return std::string(list.begin(), list.end());
}

void PutU16(std::string& s, uint16_t v)
{
    s += char(v & 0xff);
    s += char(v >> 8);
}

void PutU32(std::string& s, uint32_t v)
{
    for (int i = 0; i < 4; ++i) s += char((v >> (8 * i)) & 0xff);
}

void PutF32(std::string& s, float v)
{
    uint32_t bits;
    // Copies the bit pattern. A plain conversion to an integer would turn 1.5 into 1 and lose the
    // float.
    memcpy(&bits, &v, 4);
    PutU32(s, bits);
}

// A clip file of F frames (root z = frame, identity rotations) and the given tail.
std::string ClipFile(uint16_t frames, const std::string& tail)
{
    // Each frame takes 300 bytes: 12 for the root and 18 * 16 for the quaternions. Three frames
    // therefore fill 2 + 900 bytes before the tail starts.
    std::string s;
    PutU16(s, frames);
    for (int f = 0; f < frames; ++f) {
        PutF32(s, 0.0f);
        PutF32(s, 9.0f);
        PutF32(s, float(f));
    }
    for (int b = 0; b < 18; ++b)
        for (int f = 0; f < frames; ++f) {
            PutF32(s, 0.0f);
            PutF32(s, 0.0f);
            PutF32(s, 0.0f);
            PutF32(s, 1.0f);
        }
    return s + tail;
}

// Count and points are separate so that a tail can promise more points than it holds. Kind 0 has
// no count field, so its tail is just four bytes and count is ignored.
std::string EventTail(uint32_t kind, uint16_t count, int points)
{
    std::string s;
    PutU32(s, kind);
    if (kind != 0) PutU16(s, count);
    for (int i = 0; i < points * 3; ++i) PutF32(s, float(i));
    return s;
}

bool ReadClip(const std::string& bytes, AnimationClip& clip)
{
    // The stream reads directly from the string's memory, so bytes must outlive the fclose below.
    // The cast only satisfies the signature, as mode rb does not write to the buffer.
    FILE* file = fmemopen(const_cast<char*>(bytes.data()), bytes.size(), "rb");
    if (!file) {  // fmemopen refuses empty buffers
        // An empty temporary file stands in, so that the empty case still reaches Read and meets
        // the end of the file at once.
        file = tmpfile();
    }
    bool ok = clip.Read(file);
    fclose(file);
    return ok;
}

// Signs count here: q and -q are the same rotation but compare as different, and the short arc
// check depends on that.
void ExpectQuaternion(const Quaternion& q, float x, float y, float z, float w, float tolerance = 1e-5f)
{
    EXPECT_NEAR(q.x, x, tolerance);
    EXPECT_NEAR(q.y, y, tolerance);
    EXPECT_NEAR(q.z, z, tolerance);
    EXPECT_NEAR(q.w, w, tolerance);
}

TEST(AnimationClip, WriteAndReadBackEveryEventKind)
{
    TempDir dir;
    for (uint32_t kind : {kClipEventNone, kClipEventPoint, kClipEventTrack}) {
        ClipSpec recipe = MovingSpec(5, 30.0f);
        recipe.rotation = [](int bone, int frame) { return YawQuaternion(0.1f * float(bone + frame)); };
        recipe.eventKind = kind;
        // With a count of 3 a track stores three points, but a contact still stores a single one.
        recipe.eventCount = kind == kClipEventNone ? 0 : 3;
        auto written = MakeClip(recipe);
        const std::string path = dir.File("clip" + std::to_string(kind) + ".qnm");
        ASSERT_TRUE(written->Write(path.c_str()));

        FILE* file = fopen(path.c_str(), "rb");
        ASSERT_NE(file, nullptr);
        AnimationClip read;
        ASSERT_TRUE(read.Read(file));
        fclose(file);
        EXPECT_EQ(read.frameCount, 5);
        // Five frames span four intervals, hence 4 / 30 s here and four slerp entries for bone 0
        // below.
        EXPECT_FLOAT_EQ(read.duration, 4.0f / 30.0f);
        EXPECT_EQ(read.eventKind, kind);
        EXPECT_EQ(read.eventCount, recipe.eventCount);
        EXPECT_EQ(read.eventPoints.size(), kind == kClipEventNone ? 0u : kind == kClipEventPoint ? 1u : 3u);
        EXPECT_FLOAT_EQ(read.rootTrack[4].z, 4.0f);
        EXPECT_FLOAT_EQ(read.boneTracks[17][4].y, written->boneTracks[17][4].y);
        EXPECT_EQ(read.slerpTables[0].size(), 4u);
        // The file is exactly what the format describes.
        const size_t expected = 2 + 5 * 300 + 4 + (kind == 0 ? 0 : 2 + 12 * (kind == 1 ? 1 : 3));
        // For five frames this comes to 1506 bytes without events, 1520 with a point and 1544 with
        // a track.
        EXPECT_EQ(dir.ReadBytes("clip" + std::to_string(kind) + ".qnm").size(), expected);
    }
    // Counts the reader would refuse are not written either.
    for (uint32_t kind : {kClipEventPoint, kClipEventTrack}) {
        ClipSpec recipe = MovingSpec(5, 30.0f);
        recipe.eventKind = kind;
        // One more than the clip's five frames.
        recipe.eventCount = 6;
        EXPECT_FALSE(MakeClip(recipe)->Write(dir.File("long.qnm").c_str())) << kind;
    }
    ClipSpec contactless = MovingSpec(5, 30.0f);
    contactless.eventKind = kClipEventPoint;
    // The count of a contact is a frame number starting at 1, so 0 names no frame.
    contactless.eventCount = 0;
    EXPECT_FALSE(MakeClip(contactless)->Write(dir.File("none.qnm").c_str()));
}

TEST(AnimationClip, RejectsFilesThatDoNotFormAClip)
{
    // A valid file of 906 bytes that two cases shorten: at 901 bytes the tracks lack their last
    // byte, at 905 the event kind does.
    const std::string full = ClipFile(3, EventTail(0, 0, 0));
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"one byte", Bytes({3})},
        {"no frames", ClipFile(0, EventTail(0, 0, 0))},
        {"one frame", ClipFile(1, EventTail(0, 0, 0))},
        {"tracks cut short", full.substr(0, 2 + 3 * 300 - 1)},
        {"event kind missing", full.substr(0, full.size() - 1)},
        {"event kind 3", ClipFile(3, EventTail(3, 1, 1))},
        {"event count missing", ClipFile(3, Bytes({1, 0, 0, 0, 5}))},
        {"event point cut short", ClipFile(3, EventTail(1, 5, 1)).substr(0, 2 + 900 + 4 + 2 + 11)},
        {"track of one point", ClipFile(3, EventTail(2, 1, 1))},
        {"track cut short", ClipFile(3, EventTail(2, 4, 3))},
        {"contact before the first frame", ClipFile(3, EventTail(1, 0, 1))},
        {"contact after the last frame", ClipFile(3, EventTail(1, 4, 1))},
        {"track longer than the clip", ClipFile(3, EventTail(2, 4, 4))},
    };
    for (const auto& c : cases) {
        AnimationClip clip;
        EXPECT_FALSE(ReadClip(c.bytes, clip)) << c.what;
        // This must hold even where the tracks were complete and only the tail is bad, so a failed
        // read may not leave a half-filled clip.
        EXPECT_EQ(clip.frameCount, 0) << c.what;
        EXPECT_TRUE(clip.rootTrack.empty()) << c.what;
        EXPECT_TRUE(clip.eventPoints.empty()) << c.what;
    }
    AnimationClip clip;
    EXPECT_TRUE(ReadClip(ClipFile(13, EventTail(1, 13, 1)), clip));  // kind 1: one point whatever the count
    // Count 13 means the thirteenth frame, 12 intervals after the start: 12 / 30 = 0.4 s. By the
    // same rule count 1 gives 0, and a count equal to the number of frames gives the duration.
    EXPECT_NEAR(clip.EventTime(), 0.4f, 1e-6f);
    EXPECT_TRUE(ReadClip(ClipFile(3, EventTail(1, 1, 1)), clip));
    EXPECT_FLOAT_EQ(clip.EventTime(), 0.0f);
    EXPECT_TRUE(ReadClip(ClipFile(2, EventTail(2, 2, 2)), clip));
    EXPECT_FLOAT_EQ(clip.EventTime(), clip.duration);
}

TEST(AnimationClip, SamplesBetweenFramesWithSlerp)
{
    // Bone 0 turns 90 degrees about y between the two frames; bone 1 goes to the same
    // rotation with its sign flipped (short arc); bone 2 moves by a dot of 0.9995.
    const float nearAngle = 2.0f * std::acos(0.9995f);
    ClipSpec recipe = MovingSpec(2, 30.0f);
    recipe.rotation = [nearAngle](int bone, int frame) {
        if (frame == 0) return IdentityQuaternion();
        Quaternion q = YawQuaternion(bone == 2 ? nearAngle : kPi / 2.0f);
        if (bone == 1) q = Quaternion{-q.x, -q.y, -q.z, -q.w};
        return q;
    };
    auto clip = MakeClip(recipe);
    EXPECT_FLOAT_EQ(clip->duration, 1.0f / 30.0f);
    // The flipped rotation has a negative w, so its dot with the identity is negative. The stored
    // -1 turns it back; without it bone 1 would take the long way round.
    EXPECT_FLOAT_EQ(clip->slerpTables[1][0].sign, -1.0f);
    EXPECT_TRUE(clip->slerpTables[2][0].nearlyEqual);

    Vec3 root;
    ClipPose pose;
    // Half of one frame interval: the 90 degree turn has reached 45 degrees, and the quaternion
    // holds half of that, hence pi / 8.
    clip->Sample(0.5f / 30.0f, root, pose);
    EXPECT_NEAR(root.z, 0.5f, 1e-5f);
    EXPECT_NEAR(root.y, 9.7f, 1e-5f);
    ExpectQuaternion(pose[0], 0.0f, std::sin(kPi / 8.0f), 0.0f, std::cos(kPi / 8.0f));
    ExpectQuaternion(pose[1], 0.0f, std::sin(kPi / 8.0f), 0.0f, std::cos(kPi / 8.0f));
    // Linear blend, not renormalised.
    const Quaternion end = YawQuaternion(nearAngle);
    // Here w is 0.5 + 0.5 * 0.9995 = 0.99975. Renormalising would raise it to 0.999875, far
    // outside the tolerance.
    ExpectQuaternion(pose[2], 0.0f, 0.5f * end.y, 0.0f, 0.5f + 0.5f * end.w, 1e-6f);

    // The end of the clip is exactly the second frame (last pair, fraction 1).
    clip->Sample(clip->duration, root, pose);
    EXPECT_FLOAT_EQ(root.z, 1.0f);
    ExpectQuaternion(pose[0], 0.0f, std::sin(kPi / 4.0f), 0.0f, std::cos(kPi / 4.0f));
}

TEST(AnimationClip, SamplingClampsTimeToTheClip)
{
    auto clip = MakeClip(MovingSpec(4, 30.0f));
    Vec3 root;
    ClipPose pose;
    // Four frames last 0.1 s and end at z = 3. NaN must land on the start instead of turning into
    // a frame index, and 0.1001 s would be frame 3.003, which has no next frame to blend with.
    const struct {
        float time;
        float rootZ;
    } cases[] = {{-1.0f, 0.0f}, {NAN, 0.0f}, {10.0f, 3.0f}, {0.1f + 1e-4f, 3.0f}, {INFINITY, 3.0f}};
    for (const auto& c : cases) {
        clip->Sample(c.time, root, pose);
        EXPECT_NEAR(root.z, c.rootZ, 1e-5f) << c.time;
    }
}

TEST(AnimationClip, KindSevenNeverMovesTheBodyHorizontally)
{
    ClipSpec recipe;
    recipe.frames = 4;
    recipe.kind = kClipKindInPlace;
    // x and z both change with every frame, so a step that let either through would not be zero.
    recipe.root = [](int f) { return Vec3{5.0f + f, 9.0f + 0.1f * f, 7.0f + 2.0f * f}; };
    auto clip = MakeClip(recipe);
    ClipState state;
    state.Start(clip.get(), 0.0f, Facing{});
    // Steps within the clip, across the looping wrap and held at the end.
    for (int i = 0; i < 12; ++i) {
        Vec3 step = state.Advance(0.03f, i < 8);
        EXPECT_FLOAT_EQ(step.x, 0.0f) << i;
        EXPECT_FLOAT_EQ(step.z, 0.0f) << i;
        EXPECT_GT(step.y, 8.9f);
    }
}

TEST(ClipState, AdvanceTurnsTheRootTrackIntoSteps)
{
    // Root z = 30 units a second; height rises by 1 a frame. Duration 0.1 s.
    ClipSpec recipe = MovingSpec(4, 30.0f);
    recipe.root = [](int f) { return Vec3{0.0f, 9.0f + f, float(f)}; };
    auto clip = MakeClip(recipe);
    ClipState state;
    // Start must leave the drift alone, since the copy below still expects 1.
    state.drift.Set(1.0f, 0.0f, 0.0f);
    state.Start(clip.get(), 0.0f, Facing{});
    EXPECT_FLOAT_EQ(state.rootReference.z, 0.0f);

    // The rows build on each other, so their order matters. The second goes from 0.05 to 0.09 s: z
    // runs from 1.5 to 2.7, a step of 1.2, and the height returned is the 10.5 that belonged to
    // 0.05 s.
    const struct {
        float dt;
        bool loop;
        float time, stepZ, stepY;
    } steps[] = {
        {0.05f, true, 0.05f, 1.5f, 9.0f},    // half way: y is the height one step behind
        {0.04f, true, 0.09f, 1.2f, 10.5f},
        {0.02f, true, 0.01f, 0.3f, 9.0f},    // wraps: measured from frame 0, not from 2.7
        {0.05f, false, 0.06f, 1.5f, 9.3f},
        {0.1f, false, 0.1f, 1.2f, 10.8f},    // held at the end
        {0.05f, false, 0.1f, 0.0f, 12.0f},
        {0.05f, false, 0.1f, 0.0f, 12.0f},
    };
    for (const auto& s : steps) {
        Vec3 step = state.Advance(s.dt, s.loop);
        EXPECT_NEAR(state.time, s.time, 1e-5f);
        EXPECT_NEAR(step.z, s.stepZ, 1e-4f);
        EXPECT_NEAR(step.y, s.stepY, 1e-4f);
    }

    ClipState copy;
    copy.CopyFrom(state);
    EXPECT_EQ(copy.clip, clip.get());
    EXPECT_FLOAT_EQ(copy.drift.x, 1.0f);
    copy.Reset();
    EXPECT_EQ(copy.clip, nullptr);
    EXPECT_FLOAT_EQ(copy.facing.z, 1.0f);
    EXPECT_FLOAT_EQ(copy.drift.x, 0.0f);
}

TEST(ClipState, RandomStartFlagDrawsTheStartTime)
{
    ClipSpec recipe = MovingSpec(31, 30.0f);
    recipe.flags = kClipFlagRandomStart;
    auto clip = MakeClip(recipe);
    SeedRandom(7);
    const int draw = NextRandom();
    // Seeding again with the same value makes Start repeat the draw taken above, provided it uses
    // the first number.
    SeedRandom(7);
    ClipState state;
    // The flag overrides the 0.5 s passed in.
    state.Start(clip.get(), 0.5f, Facing{});
    EXPECT_FLOAT_EQ(state.time, float(draw) * 1.0f / 32767.0f);
    // The reference must match the drawn time. Left at frame 0, it would make the first step jump
    // by up to 30 units.
    EXPECT_NEAR(state.rootReference.z, 30.0f * state.time, 1e-3f);
}

}  // namespace
