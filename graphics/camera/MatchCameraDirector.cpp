/*
 * Chooses the match camera's shot from the state of play and moves the camera to it.
 * UpdateMatchCamera picks a shot, starts or paces a blend, lets the framing function of the
 * current mode write blendTo, and applies a view between blendFrom and blendTo. The blend and the
 * last shot live in the Camera, so the director's progress carries over from step to step there.
 * The shot is compared with camera.shot twice, for the blend and for the framing, so it may be
 * stored only after both.
 */
#include "graphics/camera/MatchCameraDirector.h"

#include <cmath>

namespace {

constexpr uint8_t kMatchState = 3;
constexpr uint8_t kTrainingState = 4;

// Team state ids the director tells moments by.
constexpr int32_t kPreMatch = 1;
constexpr int32_t kWaitServe = 3;
constexpr int32_t kOwnFirstTouch = 4;
constexpr int32_t kOwnSecondTouch = 5;
constexpr int32_t kOwnThirdTouch = 6;
constexpr int32_t kServeDrill = 14;
constexpr int32_t kReceiveDrill = 15;
constexpr int32_t kBlockDrill = 18;
constexpr int8_t kLastServeStep = 4;  // the reception drill frames the serve up to here

// Blends shorter than this jump.
constexpr float kMinBlend = 0.001f;
constexpr float kNoShotBlend = 1.0f;

// The window in which the ball counts as followed: the middle 0.3 to 0.7 of the
// view in screen units that run 0 to 1 across it.
constexpr float kWindowLow = 0.3f;
constexpr float kWindowHigh = 0.7f;
// Limits of the blend's speed; 1 is normal. PaceBlend tests them before changing the rate, so it
// can pass a limit by less than one dt.
constexpr float kMinRate = 0.2f;
constexpr float kMaxRate = 2.0f;

// Service and end views (modes 0 and 1), e = +1 or -1 for the end.
constexpr float kEndEyeX = 125.0f, kEndEyeY = 70.0f, kEndTargetX = 20.0f;
constexpr float kDeepEyeX = 145.0f, kDeepTargetX = 40.0f;
constexpr float kCourtHalfLength = 80.0f, kBackZone = 60.0f;
constexpr float kBackEyeOffset = 65.0f, kBackTargetOffset = 40.0f;
constexpr float kServerEyeOffset = 40.0f, kServerEyeY = 40.0f, kServerTargetX = 35.0f;

// Side view (mode 2).
constexpr float kSideServeEyeX = -84.0f, kSideServeEyeY = 60.0f, kSideServeEyeZ = 92.0f;
constexpr float kSideServeTargetZ = -20.0f;
constexpr float kSideEyeY = 82.0f, kSideEyeZ = 100.0f, kSideTargetZ = -40.0f;
constexpr float kSideShiftX = 80.0f, kSideShiftStart = 60.0f;
constexpr float kWideZ = 60.0f, kWideEyeZ = 120.0f, kWideTargetZ = -20.0f;
constexpr float kMidZ = 30.0f, kMidEyeOffset = 70.0f;

// Dynamic view (mode 3).
constexpr float kDynamicEyeScale = 1.5f, kDynamicEyeMaxX = 125.0f, kDynamicEyeY = 70.0f;
constexpr float kDynamicEyeZ = 84.0f, kDynamicEyeZSpread = 20.0f, kDynamicTargetScale = 0.36f;

Vec3 V(float x, float y, float z)
{
    Vec3 v;
    v.Set(x, y, z);
    return v;
}

// The athlete at play-order position 0 of the serving team (team A without team B).
const Vec3& ServerPosition(const MatchCameraInput& play)
{
    const MatchCameraTeam& a = play.teams[0];
    if (a.serving || !play.teams[1].present) return a.firstPosition;
    return play.teams[1].firstPosition;
}

// Must choose the team by the same rule as ServerPosition, so that side and position belong to the
// same server.
int ServingSide(const MatchCameraInput& play)
{
    const MatchCameraTeam& a = play.teams[0];
    if (a.serving || !play.teams[1].present) return a.sideSign;
    return play.teams[1].sideSign;
}

// The presence test keeps the state of an absent team from selecting a shot.
bool InState(const MatchCameraTeam& team, int32_t id) { return team.present && team.stateId == id; }

// side matters only to the side view, where fromLeftEnd is false: the serve drill gives -1 and the
// serve part of the reception drill 1.
CameraShot TrainingShot(const Camera& camera, const MatchCameraInput& play, int& side)
{
    const int32_t state = play.teams[0].stateId;
    const bool fromLeftEnd = camera.mode == kCameraService2;
    if (state == kServeDrill) {
        side = fromLeftEnd ? 1 : -1;
        return kShotService;
    }
    if (state == kReceiveDrill && play.drillStep >= 0 && play.drillStep <= kLastServeStep) {
        side = fromLeftEnd ? -1 : 1;
        return kShotService;
    }
    side = -1;
    // The reception drill comes here once its step is past the serve, together with the states up
    // to the block drill.
    if (state >= kReceiveDrill && state <= kBlockDrill) return kShotFirstTouch;
    return kShotNone;
}

// Picks the shot from the team states; a net client may also go by touch phase and rally team.
// Service is tested before the ball's flight, so it is chosen whatever the landing time.
CameraShot MatchShot(const MatchCameraInput& play, int& side)
{
    const MatchCameraTeam* teams = play.teams;
    const bool client = play.netClient != 0;
    if (InState(teams[0], kWaitServe) || InState(teams[0], kPreMatch) ||
        (client && play.touchPhase == 0)) {
        side = ServingSide(play);
        return kShotService;
    }
    if (play.landingTime <= play.flightTime) return kShotNone;  // the ball is down
    static constexpr int32_t kTouchStates[3] = {kOwnFirstTouch, kOwnSecondTouch, kOwnThirdTouch};
    // Touches form the outer loop, so a first touch by either team wins over a second. For a
    // client, phase 2 with rally team 1 matches at touch 1, team 1. The shot ids must be
    // consecutive for the sum below to hold.
    for (int touch = 0; touch < 3; ++touch) {
        for (int team = 0; team < 2; ++team) {
            const bool byState = InState(teams[team], kTouchStates[touch]);
            const bool byPhase = client && play.touchPhase == touch + 1 && play.rallyTeam == team;
            if (byState || byPhase) {
                side = teams[team].sideSign;
                return static_cast<CameraShot>(kShotFirstTouch + touch);
            }
        }
    }
    return kShotNone;
}

// Modes 0 and 1.
void FrameFromEnd(Camera& camera, const MatchCameraInput& play, CameraShot shot, bool rebuild)
{
    const float e = camera.mode == kCameraService1 ? 1.0f : -1.0f;
    CameraView& to = camera.blendTo;
    // The service framing ignores rebuild and is written on each step, so it follows the server.
    if (shot == kShotService) {
        bool near;
        if (play.gameStateId == kTrainingState) {
            near = camera.mode == kCameraService2;
            if (play.teams[0].stateId == kReceiveDrill) near = !near;
        } else {
            // True when the ball is on this camera's end. The view then goes 40 units beyond the
            // server: at x 80 and e 1 the eye is at 120. Otherwise it looks from the fixed end
            // position.
            near = e * play.ballPosition.x > 0.0f;
        }
        if (near) {
            const Vec3& p = ServerPosition(play);
            to.eye = V(p.x + kServerEyeOffset * e, kServerEyeY, p.z);
            to.target = V(kServerTargetX * e, 0.0f, p.z);
        } else {
            to.eye = V(kEndEyeX * e, kEndEyeY, 0.0f);
            to.target = V(kEndTargetX * e, 0.0f, 0.0f);
        }
        return;
    }
    // For touches the framing is fixed when the shot begins; later steps leave blendTo alone, so
    // the blend has a steady goal.
    if (shot == kShotNone || !rebuild) return;
    to.eye = V(kEndEyeX * e, kEndEyeY, 0.0f);
    to.target = V(kEndTargetX * e, 0.0f, 0.0f);
    const float lx = play.landingPoint.x;
    // Only a landing on the camera's own half moves the view back. Depth 70 gives eye 135 and
    // target 30; the formula meets the standard 125 and 20 at depth 60, and the deep 145 and 40 at
    // depth 80, so there is no jump at either limit.
    if (e * lx > 0.0f) {
        const float depth = std::fabs(lx);
        if (depth > kCourtHalfLength) {
            to.eye.x = kDeepEyeX * e;
            to.target.x = kDeepTargetX * e;
        } else if (depth > kBackZone) {
            to.eye.x = e * (depth + kBackEyeOffset);
            to.target.x = e * (depth - kBackTargetOffset);
        }
    }
}

// Mode 2.
void FrameFromSide(Camera& camera, const MatchCameraInput& play, CameraShot shot, int side, bool rebuild)
{
    if (shot == kShotNone || !rebuild) return;
    CameraView& to = camera.blendTo;
    if (shot == kShotService) {
        // The negative constant puts the eye on the half opposite to side.
        to.eye = V(kSideServeEyeX * side, kSideServeEyeY, kSideServeEyeZ);
        to.target = V(0.0f, 0.0f, kSideServeTargetZ);
        return;
    }
    to.eye = V(0.0f, kSideEyeY, kSideEyeZ);
    to.target = V(0.0f, 0.0f, kSideTargetZ);
    const Vec3& l = play.landingPoint;
    const bool blockMarked = play.teams[0].hasHitter || (play.teams[1].present && play.teams[1].hasHitter);
    // In a match with a hitter marked the view stays centred along x. Otherwise eye and target
    // shift together: depth 70 on side -1 moves both to x -10, and beyond 80 the shift is 80.
    if (!(play.gameStateId == kMatchState && blockMarked)) {
        const float depth = std::fabs(l.x);
        if (depth > kCourtHalfLength) {
            to.eye.x = to.target.x = kSideShiftX * side;
        } else if (depth > kSideShiftStart) {
            to.eye.x = to.target.x = (depth - kSideShiftStart) * side;
        }
    }
    if (l.z > kWideZ) {
        to.eye.z = kWideEyeZ;
        to.target.z = kWideTargetZ;
    } else if (l.z > kMidZ) {
        // A landing at z 40 gives eye z 110 and target z -30. At z 30 the formula equals the
        // standard 100 and -40, so it starts without a jump.
        to.eye.z = l.z + kMidEyeOffset;
        to.target.z = l.z - kMidEyeOffset;
    }
}

// Mode 3.
void FrameDynamic(Camera& camera, const MatchCameraInput& play, CameraShot shot)
{
    CameraView& to = camera.blendTo;
    if (shot == kShotNone) return;
    if (shot == kShotService) {
        const Vec3& p = ServerPosition(play);
        // With no athlete holding the ball yet the eye keeps to the server's side.
        const float holderX = play.touchAthletePresent ? play.touchAthletePosition.x : p.x;
        to.eye = V(p.x + (holderX > 0.0f ? kServerEyeOffset : -kServerEyeOffset), kServerEyeY, p.z);
        to.target = V(p.x > 0.0f ? kServerTargetX : -kServerTargetX, 0.0f, p.z);
        return;
    }
    float eyeX = kDynamicEyeScale * play.ballPosition.x;
    if (std::fabs(eyeX) > kDynamicEyeMaxX) eyeX = std::copysign(kDynamicEyeMaxX, play.ballPosition.x);
    // The eye stays on the side of the court that blendTo already has, so it does not cross over
    // during a rally.
    const float s = to.eye.z > 0.0f ? 1.0f : -1.0f;
    // The eye draws nearer in z as it moves out along x. A ball at x 50 gives eye x 75, z distance
    // 84 + 20 * 0.4 = 92 and target x 27.
    to.eye = V(eyeX, kDynamicEyeY,
               s * (kDynamicEyeZ + kDynamicEyeZSpread * (1.0f - std::fabs(eyeX) / kDynamicEyeMaxX)));
    to.target = V(kDynamicTargetScale * eyeX, 0.0f, 0.0f);
    // A zero length makes UpdateMatchCamera take blendTo at once, so the view tracks the ball with
    // no blend.
    camera.blendLength = 0.0f;
}

// Starts from the view now shown, so a shot that changes during a blend causes no jump. The goal
// is not set here; the framing function writes it afterwards.
void StartBlend(Camera& camera, float length)
{
    camera.blendFrom = camera.view;
    camera.blendLength = length;
    camera.blendTime = 0.0f;
    camera.blendRate = 1.0f;
}

}  // namespace

CameraShot MatchCameraDirector::ChooseShot(const Camera& camera, const MatchCameraInput& play, int& side)
{
    // The ball's half is the fallback side. It still counts when MatchShot finds no shot, since a
    // restart turns that into a first touch.
    side = play.ballPosition.x < 0.0f ? -1 : 1;
    if (play.gameStateId == kTrainingState) return TrainingShot(camera, play, side);
    return MatchShot(play, side);
}

bool MatchCameraDirector::BallOffWindow(const Camera& camera, const MatchCameraInput& play)
{
    if (camera.mode == kCameraDynamic) return false;
    Vec3 screen;
    camera.ProjectToScreen(play.ballPosition, screen);
    if (screen.z <= 0.0f) return true;  // behind the eye
    // Maps -1..1 to 0..1: a screen x of 0.5 becomes 0.75 and lies outside the window. The test
    // uses the view applied on the previous step.
    const float u = (screen.x + 1.0f) * 0.5f;
    const float v = (screen.y + 1.0f) * 0.5f;
    return u < kWindowLow || u > kWindowHigh || v < kWindowLow || v > kWindowHigh;
}

void MatchCameraDirector::PaceBlend(Camera& camera, const MatchCameraInput& play, float dt, uint8_t pace)
{
    if (pace != kPaceKeep) {
        const bool off = BallOffWindow(camera, play);
        float& rate = camera.blendRate;
        if (pace == kPaceSlowOffWindow) {
            // The rate changes by dt per step. With the ball off the window it falls from 1 to
            // about 0.2 over 0.8 units of time, which holds the blend back, and it climbs to 1
            // again once the ball returns.
            if (off && rate > kMinRate) rate -= dt;
            if (!off && rate < 1.0f) rate += dt;
        } else if (pace == kPaceFastOffWindow) {
            // The opposite case: the blend speeds up towards 2 until the ball is back in the
            // window.
            if (off && rate < kMaxRate) rate += dt;
            if (!off && rate > 1.0f) rate -= dt;
        }
    }
    camera.blendTime += dt * camera.blendRate;
}

void MatchCameraDirector::UpdateMatchCamera(Camera& camera, const MatchCameraInput& play, float dt, bool restart)
{
    if (camera.mode == kCameraFree || camera.mode == kCameraScripted) {
        // The call has an effect only in scripted mode; a free camera keeps the view its owner
        // set.
        camera.UpdateMove(dt);
        return;
    }

    // A replay skips ChooseShot and leaves this at 0, which cancels the side view's shift along x.
    int side = 0;
    CameraShot shot;
    const bool replay = play.gameStateId != kTrainingState && play.replayPlaying;
    if (replay) {
        shot = kShotFirstTouch;
        PaceBlend(camera, play, dt, kPaceFastOffWindow);
        // Rebuilds the framing on each replay step and cuts to it without a blend.
        restart = true;
    } else {
        shot = ChooseShot(camera, play, side);
        const bool same = shot == camera.shot;
        // Blend lengths come from the ball's remaining flight. With landing time 2.0 and flight
        // time 0.8, a second touch blends over 1.2 and a first or third over 0.6, at rate 1.
        const float remaining = play.landingTime - play.flightTime;
        switch (shot) {
        case kShotService:
            camera.blendRate = 1.0f;
            camera.blendTime = 0.0f;
            camera.blendLength = 0.0f;
            break;
        case kShotFirstTouch:
            if (same) PaceBlend(camera, play, dt, kPaceSlowOffWindow);
            else StartBlend(camera, remaining * 0.5f);
            break;
        case kShotSecondTouch:
            if (same) PaceBlend(camera, play, dt, kPaceFastOffWindow);
            else StartBlend(camera, remaining);
            break;
        case kShotThirdTouch:
            if (same) PaceBlend(camera, play, dt, kPaceFastOffWindow);
            else StartBlend(camera, remaining * 0.5f);
            break;
        default:
            // Without a shot the framing functions leave blendTo as it is, so the view settles on
            // the last framing.
            if (same) PaceBlend(camera, play, dt, kPaceKeep);
            else StartBlend(camera, kNoShotBlend);
            break;
        }
        // Also turns a negative length into a cut; a training shot can have one, as TrainingShot
        // does not check whether the ball is down.
        if (camera.blendLength < kMinBlend) camera.blendLength = 0.0f;
    }

    if (restart && shot != kShotService) shot = kShotFirstTouch;

    // Uses the shot after the restart rule above, while the blend choice used the shot before it.
    const bool rebuild = restart || shot != camera.shot;
    switch (camera.mode) {
    case kCameraService1:
    case kCameraService2: FrameFromEnd(camera, play, shot, rebuild); break;
    case kCameraSide: FrameFromSide(camera, play, shot, side, rebuild); break;
    // Free and scripted modes have already returned, which leaves the dynamic mode.
    default: FrameDynamic(camera, play, shot); break;
    }

    if (restart) {
        camera.blendLength = 0.0f;
        camera.blendTime = 0.0f;
    }
    camera.shot = shot;

    CameraView next = camera.view;
    // Finished and very short blends take the goal outright, so the division below does not meet a
    // zero length.
    if (camera.blendTime >= camera.blendLength || camera.blendLength < kMinBlend) {
        camera.blendTime = camera.blendLength;
        next.eye = camera.blendTo.eye;
        next.target = camera.blendTo.target;
    } else {
        const float f = camera.blendTime / camera.blendLength;
        next.eye.WeightedSum(camera.blendFrom.eye, 1.0f - f, camera.blendTo.eye, f);
        next.target.WeightedSum(camera.blendFrom.target, 1.0f - f, camera.blendTo.target, f);
    }
    // The field of view is set outright on each step and is not blended.
    next.fov = kDirectorFov;
    camera.Apply(next);
}
