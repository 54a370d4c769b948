/*
 * Reads and writes clip files, samples a pose at a given time, and answers where the root and the
 * contact point lie. Read takes in the rest of the file, checks its sizes, fills the tracks and
 * finishes with BuildSlerpTables, whose results Sample depends on. Code that changes the tracks or
 * the frame count directly must call BuildSlerpTables before sampling again. Write stores the
 * tracks and the event but not the tables, which are derived. The contact and root queries work
 * from the tracks alone.
 */
#include "graphics/animation/AnimationClip.h"

#include <cmath>
#include <cstring>

#include "platform/Files.h"

// Layout of a ".qnm" file, little-endian, no header:
//   0          2        frame count F (at least 2)
//   2          F x 12   root positions x, y, z
//   2 + 12F    18 x F x 16  rotations x, y, z, w, bone 0 first
//   2 + 300F   4        event kind 0, 1 or 2
//   then, for kinds 1 and 2: 2 bytes event count, and 12 bytes (kind 1: one point)
//   or count x 12 bytes (kind 2: the track). Kind 1's count is the contact frame + 1
//   (1 to F), kind 2's the number of track points, one a frame (2 to F).

namespace {

constexpr size_t kRootBytes = 12;
constexpr size_t kRotationBytes = 16;
// 12 + 18 x 16 = 300 bytes for one frame over all tracks, although the file stores them track by
// track.
constexpr size_t kFrameBytes = kRootBytes + kSkeletonBoneCount * kRotationBytes;

// A contact frame (count - 1) or a track of one point a frame must lie within the
// clip's frames; a track has at least 2 points.
bool EventCountFits(uint32_t kind, uint16_t count, uint16_t frames)
{
    return count >= (kind == kClipEventTrack ? 2 : 1) && count <= frames;
}

// Reads little-endian values in sequence without checking bounds: the caller must compare Left()
// with what it is about to read. It refers to the vector, which has to outlive it.
class ByteCursor {
public:
    ByteCursor(const std::vector<uint8_t>& bytes) : bytes_(bytes) {}
    size_t Left() const { return bytes_.size() - offset_; }
    uint16_t U16()
    {
        uint16_t v = uint16_t(bytes_[offset_] | bytes_[offset_ + 1] << 8);
        offset_ += 2;
        return v;
    }
    uint32_t U32()
    {
        uint32_t v = uint32_t(bytes_[offset_]) | uint32_t(bytes_[offset_ + 1]) << 8 |
                     uint32_t(bytes_[offset_ + 2]) << 16 | uint32_t(bytes_[offset_ + 3]) << 24;
        offset_ += 4;
        return v;
    }
    float F32()
    {
        uint32_t bits = U32();
        float v;
        // Copies the bit pattern instead of converting the number: bytes 00 00 80 3F become
        // 0x3F800000, which is 1.0.
        memcpy(&v, &bits, sizeof v);
        return v;
    }
    Vec3 Point()
    {
        Vec3 v;
        v.x = F32();
        v.y = F32();
        v.z = F32();
        return v;
    }

private:
    const std::vector<uint8_t>& bytes_;
    size_t offset_ = 0;
};

void PutU16(std::vector<uint8_t>& out, uint16_t v)
{
    // Low byte first whatever the host's byte order, matching ByteCursor.
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}

void PutU32(std::vector<uint8_t>& out, uint32_t v)
{
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i)));
}

void PutF32(std::vector<uint8_t>& out, float v)
{
    uint32_t bits;
    memcpy(&bits, &v, sizeof bits);
    PutU32(out, bits);
}

void PutPoint(std::vector<uint8_t>& out, const Vec3& v)
{
    PutF32(out, v.x);
    PutF32(out, v.y);
    PutF32(out, v.z);
}

// The rest of the file from its present position; false when it cannot be read.
bool ReadRest(FILE* file, std::vector<uint8_t>& bytes)
{
    // Measured from the present position, so a clip may start part-way into a file but must run to
    // its end.
    long start = ftell(file);
    if (start < 0 || fseek(file, 0, SEEK_END) != 0) return false;
    long end = ftell(file);
    if (end < start || fseek(file, start, SEEK_SET) != 0) return false;
    bytes.resize(size_t(end - start));
    return bytes.empty() || fread(bytes.data(), 1, bytes.size(), file) == bytes.size();
}

}  // namespace

AnimationClip::AnimationClip() = default;

// Resets what comes from the clip file. The slot, name, kind, flags and requirement, which the
// bank sets from the index, are left alone.
void AnimationClip::Clear()
{
    eventKind = kClipEventNone;
    eventCount = 0;
    eventPoints.clear();
    rootTrack.clear();
    for (auto& track : boneTracks) track.clear();
    for (auto& table : slerpTables) table.clear();
    sampleFrames.clear();
    frameCount = 0;
    duration = 0.0f;
}

bool AnimationClip::Read(FILE* file)
{
    // Clearing first means that a false return leaves an empty clip, not the previous one; the
    // later failures clear again because the tracks are filled by then.
    Clear();
    std::vector<uint8_t> bytes;
    if (!file || !ReadRest(file, bytes)) return false;
    ByteCursor in(bytes);

    if (in.Left() < 2) return false;
    uint16_t frames = in.U16();
    // The extra 4 bytes cover the event kind, so the reads down to U32 below need no further
    // check. Two frames need 604 bytes after the count.
    if (frames < 2 || in.Left() < frames * kFrameBytes + 4) return false;

    rootTrack.resize(frames);
    for (Vec3& root : rootTrack) root = in.Point();
    for (auto& track : boneTracks) {
        track.resize(frames);
        for (Quaternion& q : track) {
            q.x = in.F32();
            q.y = in.F32();
            q.z = in.F32();
            q.w = in.F32();
        }
    }
    uint32_t kind = in.U32();
    if (kind > kClipEventTrack) {
        Clear();
        return false;
    }
    if (kind != kClipEventNone) {
        if (in.Left() < 2) {
            Clear();
            return false;
        }
        uint16_t count = in.U16();
        // For a single contact the count is a frame number plus one, not a quantity: a count of 13
        // means contact at frame 12 and is still followed by one point.
        size_t points = kind == kClipEventPoint ? 1 : count;
        if (!EventCountFits(kind, count, frames) || in.Left() < points * 12) {
            Clear();
            return false;
        }
        eventPoints.resize(points);
        for (Vec3& point : eventPoints) point = in.Point();
        eventCount = count;
    }
    eventKind = kind;
    // Must be set before BuildSlerpTables, which sizes its tables and the duration from it.
    frameCount = frames;
    BuildSlerpTables();
    return true;
}

bool AnimationClip::Write(const char* path) const
{
    // Refuses a clip whose tracks, kind or event count disagree, before the path is touched, so
    // that Read accepts whatever is written.
    if (frameCount < 2 || rootTrack.size() != frameCount || eventKind > kClipEventTrack) return false;
    for (const auto& track : boneTracks)
        if (track.size() != frameCount) return false;
    size_t points = eventKind == kClipEventNone ? 0 : eventKind == kClipEventPoint ? 1 : eventCount;
    if (eventPoints.size() != points) return false;
    if (eventKind != kClipEventNone && !EventCountFits(eventKind, eventCount, frameCount)) return false;

    std::vector<uint8_t> out;
    // The 6 bytes are the event kind (4) and the event count (2); the count goes unused for a clip
    // without an event.
    out.reserve(2 + frameCount * kFrameBytes + 6 + points * 12);
    PutU16(out, frameCount);
    for (const Vec3& root : rootTrack) PutPoint(out, root);
    for (const auto& track : boneTracks) {
        for (const Quaternion& q : track) {
            PutF32(out, q.x);
            PutF32(out, q.y);
            PutF32(out, q.z);
            PutF32(out, q.w);
        }
    }
    PutU32(out, eventKind);
    if (eventKind != kClipEventNone) {
        PutU16(out, eventCount);
        for (const Vec3& point : eventPoints) PutPoint(out, point);
    }

    AtomicFileWriter writer;
    // Commit is reached only when opening and writing have both succeeded.
    return writer.Open(path) && writer.Write(out.data(), out.size()) && writer.Commit();
}

void AnimationClip::BuildSlerpTables()
{
    // Time runs between frames, so F frames last F - 1 intervals; likewise each bone gets F - 1
    // steps, step j leading from frame j to j + 1.
    duration = frameCount >= 1 ? float(frameCount - 1) / kClipFrameRate : 0.0f;
    for (int bone = 0; bone < kSkeletonBoneCount; ++bone) {
        const std::vector<Quaternion>& track = boneTracks[bone];
        std::vector<SlerpStep>& table = slerpTables[bone];
        table.assign(frameCount >= 2 ? frameCount - 1 : 0, SlerpStep{});
        for (size_t j = 0; j < table.size(); ++j) {
            const Quaternion& p = track[j];
            const Quaternion& q = track[j + 1];
            float d = p.x * q.x + p.y * q.y + p.z * q.z + p.w * q.w;
            SlerpStep& step = table[j];
            step.sign = 1.0f;
            // A quaternion and its negative are the same rotation. A negative dot product means
            // the stored pair goes the long way round, so the second one's weight is negated: -0.6
            // becomes 0.6 with sign -1.
            if (d < 0.0f) {
                step.sign = -1.0f;
                d = -d;
            }
            // Close to 1 the sine nears zero and dividing by it would spoil the weights, so Sample
            // blends such pairs linearly. Rounding can even push d above 1 and make the angle NaN,
            // but Sample does not read the angle of a nearly equal pair.
            step.nearlyEqual = d > 0.999f;
            step.angle = std::acos(d);
            step.sinAngle = std::sin(step.angle);
        }
    }
    // Regroups the data by frame, with the 18 bones of a frame side by side, so Sample walks two
    // neighbouring runs instead of jumping between 18 tracks. This is a copy: edits to boneTracks
    // do not show until it is rebuilt.
    sampleFrames.assign(static_cast<size_t>(frameCount) * kSkeletonBoneCount, SampleBone{});
    for (int bone = 0; bone < kSkeletonBoneCount; ++bone) {
        const std::vector<Quaternion>& track = boneTracks[bone];
        for (size_t f = 0; f < frameCount && f < track.size(); ++f) {
            SampleBone& entry = sampleFrames[f * kSkeletonBoneCount + bone];
            entry.rotation = track[f];
            // The last frame has no step of its own and keeps the default one; Sample does not
            // start an interval there.
            if (f < slerpTables[bone].size()) entry.step = slerpTables[bone][f];
        }
    }
}

void AnimationClip::Sample(float time, Vec3& root, ClipPose& rotations) const
{
    // A clip too short to interpolate gives the origin and identity rotations, so the outputs are
    // filled in either way.
    if (frameCount < 2) {
        root.Clear();
        for (Quaternion& q : rotations) q = Quaternion{0.0f, 0.0f, 0.0f, 1.0f};
        return;
    }
    if (!(time >= 0.0f)) time = 0.0f;  // also catches NaN
    if (time > duration) time = duration;

    float s = time * kClipFrameRate;
    int c = int(s);
    // At the very end of a 10-frame clip s is 9, and frame 10 would lie outside the track.
    // Stepping c back to 8 makes u equal 1, which lands exactly on the last frame.
    if (c > frameCount - 2) c = frameCount - 2;
    float u = s - float(c);

    root.WeightedSum(rootTrack[c], 1.0f - u, rootTrack[c + 1], u);
    // Such a clip keeps its vertical movement but loses the horizontal travel.
    if (kind == kClipKindInPlace) {
        root.x = 0.0f;
        root.z = 0.0f;
    }

    const SampleBone* here = &sampleFrames[static_cast<size_t>(c) * kSkeletonBoneCount];
    const SampleBone* next = here + kSkeletonBoneCount;
    for (int bone = 0; bone < kSkeletonBoneCount; ++bone) {
        const SlerpStep& e = here[bone].step;
        float a, b;
        // Both branches yield a weight for each end and carry the sign into the second. An angle
        // of 60 degrees at u = 0.5 gives sin 30 / sin 60, about 0.577 for both.
        if (e.nearlyEqual) {
            a = 1.0f - u;
            b = u * e.sign;
        } else {
            a = std::sin((1.0f - u) * e.angle) / e.sinAngle;
            b = std::sin(u * e.angle) * e.sign / e.sinAngle;
        }
        const Quaternion& p = here[bone].rotation;
        const Quaternion& q = next[bone].rotation;
        Quaternion& out = rotations[bone];
        out.x = a * p.x + b * q.x;
        out.y = a * p.y + b * q.y;
        out.z = a * p.z + b * q.z;
        out.w = a * p.w + b * q.w;
    }
}

Vec3 AnimationClip::FirstRoot() const
{
    Vec3 root;
    if (rootTrack.empty()) return root;
    root = rootTrack[0];
    // Matches what Sample does to the root, so for a readable clip this equals the root sampled at
    // time 0.
    if (kind == kClipKindInPlace) {
        root.x = 0.0f;
        root.z = 0.0f;
    }
    return root;
}

float AnimationClip::EventTime() const
{
    // The count is the contact frame plus one, so 16 means frame 15. For a track this is the time
    // of its last point; without an event the count is 0 and the result is negative, so check
    // eventKind first.
    return (float(eventCount) - 1.0f) / kClipFrameRate;
}

namespace {

// The root of a frame, clamped into the track (an empty clip gives the origin).
Vec3 RootAtFrame(const std::vector<Vec3>& track, int frame)
{
    if (track.empty()) return Vec3{};
    if (frame < 0) frame = 0;
    if (frame >= int(track.size())) frame = int(track.size()) - 1;
    return track[frame];
}

Vec3 TurnedAndScaled(const Vec3& v, float scale, const Facing& facing)
{
    Vec3 out;
    facing.RotateScaled(out, v, scale);
    return out;
}

}  // namespace

// For a track this is its first point; a clip without an event gives the origin.
Vec3 AnimationClip::ContactPoint() const
{
    return eventPoints.empty() ? Vec3{} : eventPoints.front();
}

Vec3 AnimationClip::ContactOffset(float scale, const Facing& facing) const
{
    return TurnedAndScaled(ContactPoint(), scale, facing);
}

Vec3 AnimationClip::ContactOffsetAt(float scale, const Facing& facing, float time) const
{
    const float frame = time * kClipFrameRate;
    const int last = int(rootTrack.size()) - 1;
    const int index = !(frame >= 0.0f) ? 0 : frame >= float(last) ? last : int(frame);  // NaN gives 0
    Vec3 local;
    // Measured from the root at that moment, taken from the whole frame at or before `time`
    // without blending. The raw track is used, so horizontal travel counts even for an in-place
    // clip.
    local.Sub(ContactPoint(), RootAtFrame(rootTrack, index));
    return TurnedAndScaled(local, scale, facing);
}

Vec3 AnimationClip::RootAtContact() const
{
    // With no event the index is -1, which RootAtFrame clamps to the first frame.
    return RootAtFrame(rootTrack, int(eventCount) - 1);
}

Vec3 AnimationClip::RootAtEnd() const
{
    // Unlike Sample, this keeps x and z for in-place clips too.
    return RootAtFrame(rootTrack, int(rootTrack.size()) - 1);
}
