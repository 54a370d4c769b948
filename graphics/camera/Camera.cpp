/*
 * Sets up the OpenGL projection and view for a frame, and answers visibility questions with the
 * same view on the CPU. Set, Apply, ApplyOrbit and UpdateMove all end in ApplyLookAt, which loads
 * the matrices and stores the matching basis, factors and view. ProjectToScreen, SphereInView and
 * BoxInView read those stored values, so they answer for the view applied last. A scripted move
 * runs from moveStart to moveEnd and is evaluated afresh on each UpdateMove.
 */
#include "graphics/camera/Camera.h"

#include "shell/display/Display.h"
#include "shell/display/DisplayMode.h"
#include "shell/display/MainWindow.h"

#include <GL/glu.h>

#include <cmath>

Camera* g_CurrentCamera = nullptr;

namespace {

constexpr float kAspect = 1.333f;
constexpr float kProjectionNear = 1.0f;
constexpr float kProjectionFar = 5000.0f;
constexpr float kPi = 3.14159265358979f;
constexpr float kMoveMinEyeHeight = 1.0f;
constexpr float kOrbitMinEyeHeight = 0.1f;
// Below this the view direction counts as parallel to the world's up vector.
constexpr float kParallelLimit = 1e-4f;
// Depth used for points in the eye plane, so that they land far off screen.
constexpr float kMinProjectDepth = 1e-6f;

float Lerp(float a, float b, float f) { return (1.0f - f) * a + f * b; }

}  // namespace

Camera::Camera() = default;

Camera::~Camera()
{
    // Keeps readers of the global from following a pointer to a destroyed camera.
    if (g_CurrentCamera == this) g_CurrentCamera = nullptr;
}

void Camera::Init() {}

void Camera::ReleaseTarget()
{
    // Texture 0 means no target; once it is released, BeginFrame and EndFrame treat the camera as
    // drawing to the window.
    if (targetTexture != 0) {
        glDeleteTextures(1, &targetTexture);
        targetTexture = 0;
    }
}

void Camera::EndFrame()
{
    glFlush();
    // A target frame is copied from the lower left corner of the framebuffer and is not presented.
    // The viewport must go back to the display size here, because BeginFrame sets it only for
    // cameras with a target.
    if (targetTexture != 0) {
        glFinish();
        glBindTexture(GL_TEXTURE_2D, targetTexture);
        glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, targetWidth, targetHeight);
        glViewport(0, 0, g_DisplayMode.width, g_DisplayMode.height);
    } else {
        PresentFrame();
    }
}

void Camera::CopyFrom(const Camera& other)
{
    mode = other.mode;
    nearPlane = other.nearPlane;
    farPlane = other.farPlane;
    view = other.view;
    Apply(view);
}

void Camera::CreateRenderTarget(uint16_t width, uint16_t height)
{
    if (height == 0) height = width;
    ReleaseTarget();  // a second call replaces the first texture
    targetWidth = width;
    targetHeight = height;
    glGenTextures(1, &targetTexture);
    glBindTexture(GL_TEXTURE_2D, targetTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB8, width, height, 0, GL_RGB, GL_UNSIGNED_BYTE, nullptr);
    // The default minifying filter needs mipmaps, and only level 0 is allocated, so without this
    // the texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}

void Camera::BeginFrame()
{
    g_CurrentCamera = this;
    if (targetTexture != 0) glViewport(0, 0, targetWidth, targetHeight);
    // The clear is not limited by the viewport, so a target frame begun in the middle of another
    // camera's frame wipes what that camera has drawn.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void Camera::Set(const Vec3& eye, const Vec3& target, float fov, float nearPlaneValue,
                 float farPlaneValue)
{
    nearPlane = nearPlaneValue;
    farPlane = farPlaneValue;
    CameraView newView;
    newView.eye = eye;
    newView.target = target;
    newView.fov = fov;
    Apply(newView);
}

void Camera::Apply(const CameraView& newView)
{
    const CameraView copy = newView;  // newView may be this->view
    ApplyLookAt(copy.eye, copy.target, copy.fov);
}

// The turned eye is written back into v, so applying the same v again turns it further. With the
// eye 10 units from the target along +x, an orbit of 90 degrees puts it 10 units along -z.
void Camera::ApplyOrbit(CameraOrbitView& v)
{
    if (v.view.eye.y <= kOrbitMinEyeHeight) v.view.eye.y = kOrbitMinEyeHeight;
    const float angle = v.orbit * kPi / 180.0f;
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    const float ox = v.view.eye.x - v.view.target.x;
    const float oz = v.view.eye.z - v.view.target.z;
    v.view.eye.x = v.view.target.x + ox * c + oz * s;
    v.view.eye.z = v.view.target.z + oz * c - ox * s;
    ApplyLookAt(v.view.eye, v.view.target, v.view.fov);
}

void Camera::ApplyLookAt(const Vec3& eye, const Vec3& target, float fov)
{
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(fov, kAspect, kProjectionNear, kProjectionFar);

    forward.Sub(target, eye);
    if (forward.Normalize() == 0.0f) forward.Set(0.0f, 0.0f, 1.0f);  // eye on the target
    Vec3 lookUp = g_WorldUp;
    // The cross product shortens towards zero as the view nears vertical, which is what the length
    // test below detects.
    right.Cross(forward, lookUp);
    if (right.Normalize() < kParallelLimit) {
        // Looking straight down or up: the world's up vector gives no side, so the
        // view's up is taken along -z instead.
        lookUp.Set(0.0f, 0.0f, -1.0f);
        right.Cross(forward, lookUp);
        right.Normalize();
    }
    up.Cross(right, forward);
    up.Normalize();

    Vec3 centre;
    // A point one unit ahead stands in for the target, so that the +z fallback for an eye on its
    // target also gives OpenGL a usable direction.
    centre.Add(eye, forward);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    gluLookAt(eye.x, eye.y, eye.z, centre.x, centre.y, centre.z, lookUp.x, lookUp.y, lookUp.z);

    // Scales a sideways offset divided by depth to the -1..1 screen range. A field of view of 90
    // degrees gives yFactor 1 / tan(45) = 1 and xFactor about 0.75.
    yFactor = 1.0f / std::tan(fov * kPi / 360.0f);
    xFactor = yFactor / kAspect;
    view.eye = eye;
    view.target = target;
    view.fov = fov;
}

// Puts both ends of the move on the current view and drops the followed points and frames. The
// next StartMove then departs from here, since it takes its start from moveEnd.
void Camera::StopMove()
{
    for (CameraMovePose* pose : {&moveStart, &moveEnd}) {
        pose->eye = view.eye;
        pose->target = view.target;
        pose->fov = view.fov;
        pose->spare = 0.0f;
        pose->orbit = 0.0f;
        pose->eyeFollow = nullptr;
        pose->targetFollow = nullptr;
        pose->eyeFrame = nullptr;
        pose->targetFrame = nullptr;
    }
}

// Chains moves by making the old end the new start, even if the old move had not finished. Call it
// before StartTargetMove: in the other order the new target would be copied into the start as
// well. Without a StartTargetMove the old target stays.
void Camera::StartMove(const Vec3* eyeFollow, const Vec3& endEye, float endFov, float endSpare,
                       float duration, const Matrix4* eyeFrame)
{
    moveStart = moveEnd;
    moveEnd.eyeFollow = eyeFollow;
    moveEnd.eye = endEye;
    moveEnd.fov = endFov;
    moveEnd.spare = endSpare;
    moveEnd.eyeFrame = eyeFrame;
    moveTime = 0.0f;
    moveDuration = duration;
}

void Camera::StartTargetMove(const Vec3* targetFollow, const Vec3& endTarget, float endOrbit,
                             const Matrix4* targetFrame)
{
    moveEnd.targetFollow = targetFollow;
    moveEnd.target = endTarget;
    moveEnd.orbit = endOrbit;
    moveEnd.targetFrame = targetFrame;
}

// The frame is applied before the followed point is added. The pointers are read on each update,
// so a move tracks moving objects, and what they point to must outlive the move.
void Camera::ResolvePose(const CameraMovePose& pose, Vec3& eye, Vec3& target) const
{
    eye = pose.eye;
    if (pose.eyeFrame) pose.eyeFrame->TransformPoint(eye, pose.eye);
    if (pose.eyeFollow) eye.AddAssign(*pose.eyeFollow);
    target = pose.target;
    if (pose.targetFrame) pose.targetFrame->TransformPoint(target, pose.target);
    if (pose.targetFollow) target.AddAssign(*pose.targetFollow);
}

void Camera::UpdateMove(float dt)
{
    if (mode != kCameraScripted) return;
    moveTime += dt;
    // Holding the time at the duration keeps the camera on the end pose, still following its
    // points.
    if (moveTime >= moveDuration) moveTime = moveDuration;

    CameraOrbitView result;
    // A zero duration goes straight to the end and avoids dividing by it.
    if (moveDuration == 0.0f) {
        ResolvePose(moveEnd, result.view.eye, result.view.target);
        result.view.fov = moveEnd.fov;
        result.spare = moveEnd.spare;
        result.orbit = moveEnd.orbit;
    } else {
        const float f = moveTime / moveDuration;
        Vec3 startEye, startTarget, endEye, endTarget;
        ResolvePose(moveStart, startEye, startTarget);
        ResolvePose(moveEnd, endEye, endTarget);
        result.view.eye.WeightedSum(startEye, 1.0f - f, endEye, f);
        result.view.target.WeightedSum(startTarget, 1.0f - f, endTarget, f);
        result.view.fov = Lerp(moveStart.fov, moveEnd.fov, f);
        result.spare = Lerp(moveStart.spare, moveEnd.spare, f);
        result.orbit = Lerp(moveStart.orbit, moveEnd.orbit, f);
    }
    if (result.view.eye.y < kMoveMinEyeHeight) result.view.eye.y = kMoveMinEyeHeight;
    ApplyOrbit(result);
}

// At yFactor 1 a point 10 ahead and 5 above the eye gets y 0.5. Callers should check the sign of
// out.z first, because dividing by a negative depth mirrors x and y.
void Camera::ProjectToScreen(const Vec3& point, Vec3& out) const
{
    Vec3 d;
    d.Sub(point, view.eye);
    out.z = d.Dot(forward);
    float depth = out.z;
    if (std::fabs(depth) < kMinProjectDepth) depth = kMinProjectDepth;
    out.x = d.Dot(right) * xFactor / depth;
    out.y = d.Dot(up) * yFactor / depth;
}

bool Camera::SphereInView(const Vec3& centre, float radius) const
{
    Vec3 d;
    d.Sub(centre, view.eye);
    const float depth = d.Dot(forward);
    if (depth <= 0.0f) return false;  // behind or in the eye plane
    // The radius is projected like an offset and widens the limits: radius 2 at depth 10 with
    // xFactor 0.75 gives 0.15, so a centre up to x 1.15 passes.
    const float rx = radius * xFactor / depth;
    const float ry = radius * yFactor / depth;
    const float x = d.Dot(right) * xFactor / depth;
    if (x < -1.0f - rx || x > 1.0f + rx) return false;
    const float y = d.Dot(up) * yFactor / depth;
    if (y < -1.0f - ry || y > 1.0f + ry) return false;
    return true;
}

float Camera::BoxInView(const Aabb& box) const
{
    if (!box.IsValid()) return -1.0f;
    float depths[8];
    Vec3 corners[8];
    int behind = 0;
    float depthSum = 0.0f;
    for (int i = 0; i < 8; ++i) {
        Vec3 corner;
        // The three low bits of i pick the corner: i = 5 takes max x, min y and max z.
        corner.Set((i & 1) ? box.max.x : box.min.x, (i & 2) ? box.max.y : box.min.y,
                   (i & 4) ? box.max.z : box.min.z);
        corners[i].Sub(corner, view.eye);
        depths[i] = corners[i].Dot(forward);
        // Corners behind the eye are counted, then given a positive depth so that the division
        // below leaves them on their own side of the screen.
        if (depths[i] < 0.0f) {
            depths[i] = -depths[i];
            ++behind;
        }
        depthSum += depths[i];
    }
    if (behind == 8) return -1.0f;
    int left = 0, rightOut = 0, below = 0, above = 0;
    for (int i = 0; i < 8; ++i) {
        const float x = corners[i].Dot(right) * xFactor / depths[i];
        const float y = corners[i].Dot(up) * yFactor / depths[i];
        if (x < -1.0f) ++left;
        if (x > 1.0f) ++rightOut;
        if (y < -1.0f) ++below;
        if (y > 1.0f) ++above;
    }
    // The box is rejected only when all eight corners lie past the same edge. One with corners
    // past both left and right may span the view and is kept.
    if (left == 8 || rightOut == 8 || below == 8 || above == 8) return -1.0f;
    return depthSum / 8.0f;
}
