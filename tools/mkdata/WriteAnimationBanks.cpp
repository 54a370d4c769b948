// The two animation banks: every athlete slot of "Models\Woman\Animation\LOADING.KBO"
// and every referee slot of "Models\Referee\Animation\LOADING.QNF", each with its own
// small clip: standing, walking and running cycles, arm swings with a contact event.
// Poses are written in the body frame (every bone turned about the body's axes, as
// AthleteSkeleton describes) and turned into the bones' rest frames when stored.
// Rotations are made with the game's own maths (Quaternion::FromMatrix), so that the
// bone matrices the game builds from them are the ones intended here.
#include <cmath>
#include <cstdio>
#include <vector>

#include "graphics/animation/AnimationBank.h"
#include "graphics/animation/AnimationClip.h"
#include "graphics/animation/AnimationIndexFile.h"
#include "graphics/animation/AthleteSkeleton.h"
#include "platform/Files.h"
#include "tools/mkdata/DataWriter.h"

namespace {

constexpr const char* kAthleteFolder = "Models\\Woman\\Animation";
constexpr const char* kRefereeFolder = "Models\\Referee\\Animation";
constexpr float kPi = 3.14159265f;
constexpr float kDegrees = kPi / 180.0f;
constexpr uint8_t kLocomotionKind = 10;  // read only by the athletes' code

enum class Motion {
    Stand,          // breathing on the spot
    Walk,           // one walking cycle, 17 units a second forward
    Run,            // one running cycle, 48 units a second forward
    Overhead,       // both arms swing up to a contact above the head
    Low,            // knees bend, arms forward to a contact at the hips
    Jump,           // a jump with both arms up, contact at the top
    SignalLeft,     // the left arm raised sideways and lowered
    SignalRight,
};

struct SlotPlan {
    int first, last;
    Motion motion;
    uint8_t kind;
    const char* prefix;
};

// Kinds: 0 serve, 1 attack, 2 dig, 3 block, 4 set, 5 save, 6 standing, 9 referee.
constexpr SlotPlan kAthletePlans[] = {
    {0, 9, Motion::Overhead, 1, "atk"},    {10, 16, Motion::Overhead, 4, "set"},
    {17, 25, Motion::Low, 2, "dig"},       {26, 29, Motion::Overhead, 0, "srv"},
    {30, 35, Motion::Stand, 6, "wait"},    {36, 46, Motion::Stand, 6, "idle"},
    {47, 48, Motion::Walk, kLocomotionKind, "walk"}, {49, 55, Motion::Stand, 6, "wait"},
    {56, 65, Motion::Run, kLocomotionKind, "run"},   {66, 68, Motion::Jump, 3, "blk"},
    {69, 70, Motion::Stand, 6, "wait"},    {71, 78, Motion::Low, 2, "pass"},
    {79, 84, Motion::Stand, 6, "wait"},    {85, 99, Motion::Low, 5, "save"},
    {100, 112, Motion::Stand, 6, "wait"},  {113, 113, Motion::Overhead, 0, "toss"},
    {114, 118, Motion::Stand, 6, "wait"},  {119, 119, Motion::Low, 5, "save"},
    {120, 123, Motion::Stand, 6, "wait"},
};

constexpr SlotPlan kRefereePlans[] = {
    {124, 124, Motion::Stand, 9, "ref"},       {125, 125, Motion::SignalRight, 9, "ref"},
    {126, 126, Motion::SignalLeft, 9, "ref"},  {127, 127, Motion::SignalLeft, 9, "ref"},
    {128, 128, Motion::SignalRight, 9, "ref"}, {129, 134, Motion::Stand, 9, "ref"},
    {135, 137, Motion::SignalLeft, 9, "ref"},  {138, 140, Motion::SignalRight, 9, "ref"},
};

// The rotation turning basis column a toward column b, as a matrix turned into the
// quaternion the game reads back.
Quaternion AboutPlane(int a, int b, float angle)
{
    Matrix4 m;
    m.SetIdentity();
    m.m[5 * a] = std::cos(angle);
    m.m[4 * a + b] = std::sin(angle);
    m.m[4 * b + a] = -std::sin(angle);
    m.m[5 * b] = std::cos(angle);
    Quaternion q;
    return q.FromMatrix(m);
}

// About the body's x axis (positive turns +y toward +z) or z axis (positive turns +y
// toward -x).
Quaternion AboutX(float angle) { return AboutPlane(1, 2, angle); }
Quaternion AboutZ(float angle) { return AboutPlane(0, 1, angle); }

struct Frame {
    Vec3 root;
    ClipPose pose;
};

int FrameCount(Motion motion)
{
    switch (motion) {
    case Motion::Walk: return 31;
    case Motion::Run: return 21;
    default: return 16;
    }
}

// Arm angle about x that lifts a hanging arm forward and up by the given degrees.
Quaternion ArmLift(float degrees)
{
    return AboutX(-degrees * kDegrees);
}

Frame MakeFrame(Motion motion, int frame, int frames)
{
    Frame out;
    const Quaternion identity = AboutX(0.0f);
    out.pose.fill(identity);
    const float t = float(frame) / kClipFrameRate;
    const float cycle = float(frame) / float(frames - 1);  // 0 to 1 over the clip
    const float wave = std::sin(cycle * 2.0f * kPi);
    const float arc = std::sin(cycle * kPi);              // 0 -> 1 -> 0
    out.root.Set(0.0f, kAthleteRootHeight, 0.0f);

    switch (motion) {
    case Motion::Stand:
        out.root.y += 0.05f * wave;
        out.pose[8] = AboutX(2.0f * kDegrees * wave);
        break;
    case Motion::Walk:
    case Motion::Run: {
        const bool run = motion == Motion::Run;
        const float legSwing = (run ? 35.0f : 20.0f) * kDegrees;
        const float armSwing = (run ? 30.0f : 15.0f) * kDegrees;
        out.root.z = (run ? 48.0f : 17.0f) * t;
        out.root.y -= run ? 0.3f * (1.0f - std::fabs(wave)) : 0.1f * std::fabs(wave);
        out.pose[2] = AboutX(-legSwing * wave);
        out.pose[5] = AboutX(legSwing * wave);
        out.pose[3] = AboutX(legSwing * 0.8f * std::fmax(0.0f, wave));
        out.pose[6] = AboutX(legSwing * 0.8f * std::fmax(0.0f, -wave));
        out.pose[12] = AboutX(armSwing * wave);
        out.pose[15] = AboutX(-armSwing * wave);
        out.pose[13] = out.pose[16] = ArmLift(run ? 60.0f : 15.0f);
        break;
    }
    case Motion::Overhead:
        out.root.y += 0.8f * arc;
        out.pose[12] = out.pose[15] = ArmLift(170.0f * arc);
        break;
    case Motion::Low:
        out.root.y -= 1.5f * arc;
        out.pose[2] = out.pose[5] = AboutX(-40.0f * kDegrees * arc);
        out.pose[3] = out.pose[6] = AboutX(70.0f * kDegrees * arc);
        out.pose[12] = out.pose[15] = ArmLift(80.0f * arc);
        break;
    case Motion::Jump:
        out.root.y += 3.0f * arc;
        out.pose[12] = out.pose[15] = ArmLift(175.0f * std::fmin(1.0f, 2.0f * arc));
        break;
    case Motion::SignalLeft:
        out.pose[12] = AboutZ(150.0f * kDegrees * arc);
        break;
    case Motion::SignalRight:
        out.pose[15] = AboutZ(-150.0f * kDegrees * arc);
        break;
    }
    out.pose = PoseFromBodyFrame(out.pose);
    return out;
}

// The contact point of a stroke at its middle frame, in the clip's own space.
bool ContactPoint(Motion motion, Vec3& point)
{
    switch (motion) {
    case Motion::Overhead: point.Set(0.0f, 20.5f, 0.8f); return true;
    case Motion::Low: point.Set(0.0f, 9.5f, 4.5f); return true;
    case Motion::Jump: point.Set(0.0f, 23.5f, 0.5f); return true;
    default: return false;
    }
}

bool WriteClip(const char* folder, const char* name, Motion motion)
{
    AnimationClip clip;
    const int frames = FrameCount(motion);
    clip.frameCount = uint16_t(frames);
    clip.rootTrack.resize(frames);
    for (auto& track : clip.boneTracks) track.resize(frames);
    for (int f = 0; f < frames; ++f) {
        Frame frame = MakeFrame(motion, f, frames);
        clip.rootTrack[f] = frame.root;
        for (int bone = 0; bone < kSkeletonBoneCount; ++bone) clip.boneTracks[bone][f] = frame.pose[bone];
    }
    Vec3 point;
    if (ContactPoint(motion, point)) {
        clip.eventKind = kClipEventPoint;
        clip.eventCount = uint16_t(frames / 2 + 1);  // contact at the middle frame
        clip.eventPoints.push_back(point);
    }
    char path[256];
    snprintf(path, sizeof path, "%s\\%s.qnm", folder, name);
    return clip.Write(path);
}

template <size_t N>
bool WriteBank(const char* folder, const SlotPlan (&plans)[N], int firstSlot, int slotCount,
               AnimationIndexLayout layout, const char* indexName)
{
    if (!MakeDirectories(folder)) return false;
    std::vector<AnimationIndexRecord> records(slotCount);
    int written = 0;
    for (const SlotPlan& plan : plans) {
        for (int slot = plan.first; slot <= plan.last; ++slot) {
            AnimationIndexRecord& record = records[slot - firstSlot];
            snprintf(record.name, sizeof record.name, "%s%03d", plan.prefix, slot);
            record.kind = plan.kind;
            record.flags = 0;
            record.requirement = 0;
            if (!WriteClip(folder, record.name, plan.motion)) return false;
            ++written;
        }
    }
    if (written != slotCount) return false;
    char path[256];
    snprintf(path, sizeof path, "%s\\%s", folder, indexName);
    return AnimationIndexFile::Write(path, layout, records);
}

bool WriteAnimationBanks()
{
    return WriteBank(kAthleteFolder, kAthletePlans, 0, kAthleteSlotCount, AnimationIndexLayout::Athletes,
                     "LOADING.KBO") &&
           WriteBank(kRefereeFolder, kRefereePlans, kRefereeFirstSlot, kRefereeSlotCount,
                     AnimationIndexLayout::Referee, "LOADING.QNF");
}

}  // namespace

DNV_REGISTER_DATA_WRITER("animation banks", 45, WriteAnimationBanks);
