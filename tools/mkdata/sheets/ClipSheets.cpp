// The clip sheets: every slot of the two banks as a row of five key frames from its
// start to its end, the event's frame (the contact, the strike, the release) among them
// and shaded. The skeleton is posed by forward kinematics from the motion the clip file
// is made of and seen from the front left, the left limbs blue, the right red, the ball
// yellow where the clip's event puts it. Twelve slots a sheet, in slot order.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <vector>

#include "graphics/animation/AthleteSkeleton.h"
#include "tools/mkdata/clips/ClipTable.h"
#include "tools/mkdata/sheets/PngFile.h"
#include "tools/mkdata/sheets/SheetText.h"
#include "tools/mkdata/sheets/Sheets.h"

namespace {

// Each slot takes 150 pixels of label and five 120-pixel cells, 750 in all, so a sheet of two
// columns and six rows with 16-pixel gaps is 1548 by 1372 pixels.
constexpr int kKeyFrames = 5;
constexpr int kFrameWidth = 120, kFrameHeight = 210, kLabelWidth = 150;
constexpr int kRowWidth = kLabelWidth + kKeyFrames * kFrameWidth;
constexpr int kColumns = 2, kRows = 6, kGap = 16;
constexpr int kSlotsPerSheet = kColumns * kRows;
constexpr float kPixelsPerUnit = 4.0f;
constexpr float kViewYaw = 0.95f;  // radians from the side view toward the front
constexpr float kBallRadius = 1.05f;
constexpr int kSamples = 3;  // a pixel's samples across: thin lines need no more

const CanvasColour kPaper = {250, 250, 246, 255}, kShaded = {232, 236, 248, 255}, kSand = {200, 180, 130, 255};
const CanvasColour kInk = {40, 40, 48, 255}, kLeft = {40, 90, 220, 255}, kRight = {215, 45, 40, 255};
const CanvasColour kBall = {240, 200, 20, 255}, kFaint = {120, 120, 130, 255}, kStand = {205, 205, 212, 255};

// Indexed by the entry's kind, so the order must follow the kinds' numbers; Label tests against
// 10, the length of this list, and both must change together.
const char* const kKindNames[] = {"serve", "attack",   "bump",     "block",        "set",
                                  "dive",  "standing", "in place", "keeps facing", "referee"};

struct Point2 {
    float x, y;
};

// Rounds to the nearest frame rather than down, so that a time a hair below a frame by float error
// still finds that frame.
int FrameOf(float time) { return static_cast<int>(std::lround(time * kClipFrameRate)); }

// The frames shown: the start, the end, and the event's frames between them (the
// release of a thrown ball, the contact or the strike).
std::array<int, kKeyFrames> KeyFrames(const ClipMotion& motion, const AnimationClip& clip, int& eventFrame)
{
    // Frames count from 0, so a clip of 41 frames ends at frame 40.
    const int last = clip.frameCount - 1;
    // Stays at -1 when the clip has no event. No frame equals -1, so DrawSlot then shades nothing.
    eventFrame = -1;
    // The event is on the last counted frame, hence the count less one; a count of zero gives -1
    // and falls back to even spacing. When the event is on the clip's last frame, the spacing is
    // even too but eventFrame keeps its value, so the final cell is still shaded.
    if (clip.eventKind == kClipEventPoint) eventFrame = clip.eventCount - 1;
    if (clip.eventKind == kClipEventTrack) eventFrame = clip.eventCount - 1;
    // Without an event, or with one at the end (a ball held throughout), evenly.
    if (eventFrame < 0 || eventFrame >= last) return {0, last / 4, last / 2, last * 3 / 4, last};
    // With an event at frame 20 of a clip ending at 40 the row is 0, 10, 20, 30, 40. A track with
    // a release shows the release instead of the halfway frame, clamped so that the row never runs
    // backwards.
    int before = eventFrame / 2;
    if (clip.eventKind == kClipEventTrack && motion.event.release >= 0.0f)
        before = std::clamp(FrameOf(motion.event.release), 0, eventFrame);
    return {0, before, eventFrame, (eventFrame + last) / 2, last};
}

// One sheet in the making: DrawSlot fills places 0 to 11 on the canvas and Save writes the result.
// The text is only referred to, so it must be open already and outlive the sheet.
class ClipSheet {
public:
    explicit ClipSheet(SheetText& text)
        : canvas_(kColumns * kRowWidth + (kColumns + 1) * kGap, kRows * (kFrameHeight + kGap) + kGap, kPaper),
          text_(text)
    {}

    void DrawSlot(int index, const ClipEntry& entry, const ClipMotion& motion, bool mirrored)
    {
        // The index is the place on this sheet, not the slot's number, and runs along a row first:
        // place 7 is column 1, row 3, with its corner at (782, 694).
        const int left = kGap + (index % kColumns) * (kRowWidth + kGap);
        const int top = kGap + (index / kColumns) * (kFrameHeight + kGap);
        // The flag is needed again in DrawFrame, because the motion itself stays as it was made
        // and only the built clip has the mirroring in it.
        const AnimationClip clip = BuildClip(motion, mirrored);
        int eventFrame = -1;
        const std::array<int, kKeyFrames> frames = KeyFrames(motion, clip, eventFrame);
        Label(left, top, entry, clip);
        for (int k = 0; k < kKeyFrames; ++k) {
            const int x = left + kLabelWidth + k * kFrameWidth;
            const bool atEvent = frames[k] == eventFrame;
            // Filled before the figure so that the limbs lie on top; the pixel left free at each
            // side keeps the shade off the neighbouring cells.
            if (atEvent) canvas_.FillBox(x + 1, top, x + kFrameWidth - 1, top + kFrameHeight, kShaded);
            DrawFrame(x, top, entry, motion, clip, mirrored, frames[k], atEvent);
            char time[16];
            snprintf(time, sizeof time, "%.2f s", frames[k] / kClipFrameRate);
            text_.Draw(canvas_, x + kFrameWidth / 2 - 18, top + kFrameHeight - 3, time, kFaint);
        }
    }

    bool Save(const std::string& path) const { return WritePng(path, canvas_); }

private:
    void Label(int left, int top, const ClipEntry& entry, const AnimationClip& clip)
    {
        char line[64];
        snprintf(line, sizeof line, "%d  %s", static_cast<int>(entry.slot), entry.name);
        text_.Draw(canvas_, left + 4, top + 20, line, kInk);
        text_.Draw(canvas_, left + 4, top + 40, entry.kind < 10 ? kKindNames[entry.kind] : "?", kInk);
        if (entry.requirement != 0)
            snprintf(line, sizeof line, "flags %d, defence over %d", entry.flags, entry.requirement);
        else
            snprintf(line, sizeof line, "flags %d", entry.flags);
        text_.Draw(canvas_, left + 4, top + 60, line, kFaint);
        // Frames are the ends of intervals, so the length in seconds comes from one less than the
        // count: at 30 frames a second, 31 frames would last 1.00 s.
        snprintf(line, sizeof line, "%.2f s, %d frames", (clip.frameCount - 1) / kClipFrameRate, clip.frameCount);
        text_.Draw(canvas_, left + 4, top + 80, line, kFaint);
        if (clip.eventKind == kClipEventPoint)
            snprintf(line, sizeof line, "contact %.2f s", (clip.eventCount - 1) / kClipFrameRate);
        else if (clip.eventKind == kClipEventTrack)
            snprintf(line, sizeof line, "ball track to %.2f s", (clip.eventCount - 1) / kClipFrameRate);
        else
            snprintf(line, sizeof line, "no event");
        text_.Draw(canvas_, left + 4, top + 100, line, kFaint);
        const ClipSource& source = entry.motion;
        // A slot without a maker of its own borrows the motion of another, and this extra line
        // names that slot and whether it is mirrored.
        if (!source.make) {
            snprintf(line, sizeof line, "%s %d", source.mirrored ? "mirrors" : "plays", source.sharedSlot);
            text_.Draw(canvas_, left + 4, top + 120, line, kFaint);
        }
    }

    // A point of the body (relative to the root) at its height above the sand, seen
    // across the frame's cell with the root in the middle.
    Point2 Project(const Vec3& p, float rootHeight, int cellX, int cellY) const
    {
        // A parallel projection: the two ground axes are turned by the yaw and the depth is
        // dropped. One unit along z moves a point about 3.3 pixels right, one along x about 2.3
        // pixels left.
        const float across = p.z * std::sin(kViewYaw) - p.x * std::cos(kViewYaw);
        // Pixel rows grow downward, so heights are subtracted from the ground line; adding the
        // root's height turns a position relative to the root into one above the sand.
        const float ground = cellY + kFrameHeight - 22.0f;
        return {cellX + kFrameWidth * 0.5f + across * kPixelsPerUnit, ground - (p.y + rootHeight) * kPixelsPerUnit};
    }

    void Line(Point2 a, Point2 b, float width, CanvasColour colour)
    {
        // The box handed to Fill must enclose the whole stroke, round ends included, so it is
        // widened by the width and one pixel more for the soft edge.
        const float pad = width + 1.0f;
        canvas_.Fill(Capsule(a.x, a.y, b.x, b.y, width), colour, std::min(a.x, b.x) - pad, std::min(a.y, b.y) - pad,
                     std::max(a.x, b.x) + pad, std::max(a.y, b.y) + pad, kSamples);
    }

    void Disc(Point2 c, float radius, CanvasColour colour)
    {
        canvas_.Fill(Circle(c.x, c.y, radius), colour, c.x - radius - 1, c.y - radius - 1, c.x + radius + 1,
                     c.y + radius + 1, kSamples);
    }

    void DrawFrame(int cellX, int cellY, const ClipEntry& entry, const ClipMotion& motion, const AnimationClip& clip,
                   bool mirrored, int frame, bool atEvent)
    {
        // Only the root's height is used for the body, not its travel over the ground, so a
        // running or diving figure stays in the middle of its cell.
        BodyPose pose = motion.pose(frame / kClipFrameRate);
        if (mirrored) pose = Mirror(pose);
        const PosedSkeleton body(pose);
        const float height = pose.root.y;
        // A point the root's height below the root is at height zero, which gives the ground
        // line's row in this cell.
        const Point2 groundLeft = Project({0, -height, 0}, height, cellX, cellY);
        Line({cellX + 6.0f, groundLeft.y}, {cellX + kFrameWidth - 6.0f, groundLeft.y}, 0.8f, kSand);
        if (entry.kind == kClipKindReferee) {
            // His stand, up to his soles.
            const Point2 sole = Project({0, body.Lowest(), 0}, height, cellX, cellY);
            canvas_.FillBox(sole.x - 14, sole.y, sole.x + 14, groundLeft.y, kStand);
        }
        // Picks the colour by the limb a bone belongs to; bones of neither side, such as the
        // spine's, stay in ink.
        const auto colourOf = [](int bone) {
            for (int side = 0; side < 2; ++side)
                if (bone == ThighBone(side) || bone == ShinBone(side) || bone == FootBone(side) ||
                    bone == UpperArmBone(side) || bone == ForearmBone(side) || bone == HandBone(side))
                    return side == 0 ? kLeft : kRight;
            return kInk;
        };
        const float width = atEvent ? 1.6f : 1.3f;
        // Starts at 1 because a line joins a bone to its parent, and the first bone is the root of
        // the tree.
        for (int bone = 1; bone < kSkeletonBoneCount; ++bone) {
            const int parent = g_AthleteBoneParents[bone];
            Line(Project(body.Joint(parent), height, cellX, cellY), Project(body.Joint(bone), height, cellX, cellY),
                 width, colourOf(bone));
        }
        // Hands and feet are the ends of their chains, so the loop above stops at the wrist and
        // ankle; these short strokes, offset in the bone's own axes, show which way they point.
        for (int side = 0; side < 2; ++side) {
            const CanvasColour colour = side == 0 ? kLeft : kRight;
            Line(Project(body.Joint(HandBone(side)), height, cellX, cellY),
                 Project(body.Point(HandBone(side), Vec3{0.0f, -1.4f, 0.0f}), height, cellX, cellY), width, colour);
            Line(Project(body.Joint(FootBone(side)), height, cellX, cellY),
                 Project(body.Point(FootBone(side), Vec3{0.0f, -0.7f, 1.6f}), height, cellX, cellY), width, colour);
        }
        Disc(Project(body.Point(kBoneHead, Vec3{0.0f, 1.1f, 0.0f}), height, cellX, cellY), 1.2f * kPixelsPerUnit, kInk);

        // The ball: at the contact on its frame, along the track up to its end.
        Vec3 ball;
        // The ball has no position until one of the two cases below sets it, so nothing may draw
        // it while this is false.
        bool shown = false;
        if (clip.eventKind == kClipEventPoint && atEvent && !clip.eventPoints.empty()) {
            // Project wants positions relative to the root, so the root is taken off the contact
            // point. The pose was mirrored above if needed, which keeps both on the same side.
            ball.Sub(clip.eventPoints[0], pose.root);
            shown = true;
        } else if (clip.eventKind == kClipEventTrack && frame < static_cast<int>(clip.eventPoints.size())) {
            // Track points go to Project as they are, one for each frame from frame 0; a frame
            // beyond the last point shows no ball.
            ball = clip.eventPoints[frame];
            shown = true;
        }
        if (shown) Disc(Project(ball, height, cellX, cellY), kBallRadius * kPixelsPerUnit, kBall);
    }

    Canvas canvas_;
    SheetText& text_;
};

}  // namespace

// Draws the slots in order and stops at the first failure, leaving the sheets already written in
// the folder. The table is indexed by slot number, so it must hold an entry for each slot of the
// banks.
bool DrawClipSheets(const std::string& folder)
{
    const std::vector<ClipEntry>& table = ClipTable();
    if (table.empty()) return false;
    SheetText text;
    if (!text.Open(13)) return false;
    for (int first = 0; first < kBankSlotCount; first += kSlotsPerSheet) {
        // A fresh canvas for each group of twelve, while the opened font is shared by them.
        ClipSheet sheet(text);
        // The last sheet may hold fewer than twelve slots; its other places stay blank, and its
        // file name ends with the last slot really drawn.
        const int end = std::min(kBankSlotCount, first + kSlotsPerSheet);
        for (int slot = first; slot < end; ++slot) {
            ClipMotion motion;
            bool mirrored = false;
            if (!SlotMotion(slot, motion, mirrored)) return false;
            sheet.DrawSlot(slot - first, table[slot], motion, mirrored);
        }
        char name[64];
        // Numbers are padded to three digits so that the files sort in slot order: the second full
        // sheet is clips-012-023.png.
        snprintf(name, sizeof name, "/clips-%03d-%03d.png", first, end - 1);
        if (!sheet.Save(folder + name)) {
            fprintf(stderr, "mkdata: cannot write %s%s\n", folder.c_str(), name);
            return false;
        }
    }
    return true;
}
