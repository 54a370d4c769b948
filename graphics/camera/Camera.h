// The view, projection and optional render target of one frame. A frame is drawn
// between BeginFrame and EndFrame; the camera that began it is g_CurrentCamera,
// which billboards and culling read (the simulation reads the view through its own
// input record, sim/hooks/ViewInput). It also runs the keyframed move of the
// cut-scene camera instructions.
#pragma once
#include <cstdint>

#include <GL/gl.h>

#include "graphics/camera/CameraMode.h"
#include "graphics/camera/CameraMovePose.h"
#include "graphics/camera/CameraView.h"
#include "shell/maths/Maths.h"

class Camera final {
public:
    Camera();
    ~Camera();
    Camera(const Camera&) = delete;
    Camera& operator=(const Camera&) = delete;

    // Slots
    virtual void Init();                    // nothing; owners call it once after construction
    virtual void ReleaseTarget();           // deletes the render-target texture
    virtual void EndFrame();                // copies into the target, or presents the frame
    virtual void CopyFrom(const Camera& other);  // mode, planes and view, then applied

    // Frames and targets
    // height 0 makes the target square; must not be larger than the window.
    void CreateRenderTarget(uint16_t width, uint16_t height);
    void BeginFrame();

    // Views
    void Set(const Vec3& eye, const Vec3& target, float fov, float nearPlaneValue, float farPlaneValue);
    void Apply(const CameraView& newView);
    // Turns the eye about the target by the orbit angle and writes it back into v.
    void ApplyOrbit(CameraOrbitView& v);

    // Scripted move (mode 5)
    void StopMove();
    void StartMove(const Vec3* eyeFollow, const Vec3& endEye, float endFov, float endSpare,
                   float duration, const Matrix4* eyeFrame);
    void StartTargetMove(const Vec3* targetFollow, const Vec3& endTarget, float endOrbit,
                         const Matrix4* targetFrame);
    void UpdateMove(float dt);

    // View tests
    // out.z = depth; out.x, out.y in -1..1 across the visible area.
    void ProjectToScreen(const Vec3& point, Vec3& out) const;
    bool SphereInView(const Vec3& centre, float radius) const;
    // Mean depth of the corners, or -1 when the box is outside the view.
    float BoxInView(const Aabb& box) const;

    // State
    CameraMovePose moveStart;
    CameraMovePose moveEnd;
    float moveTime = 0.0f;
    float moveDuration = 0.0f;
    float nearPlane = 1.0f;
    float farPlane = 5000.0f;
    float xFactor = 1.0f;
    float yFactor = 1.0f;
    Vec3 right;
    Vec3 up;
    Vec3 forward;
    CameraView blendFrom;
    CameraView blendTo;
    float blendLength = 0.0f;
    float blendTime = 0.0f;
    float blendRate = 1.0f;
    CameraShot shot = -1;
    CameraView view;
    CameraMode mode = kCameraFree;
    uint16_t targetWidth = 0;
    uint16_t targetHeight = 0;
    GLuint targetTexture = 0;

private:
    // Projection, look-at, projection factors, basis and stored view from an eye and target.
    void ApplyLookAt(const Vec3& eye, const Vec3& target, float fov);
    void ResolvePose(const CameraMovePose& pose, Vec3& eye, Vec3& target) const;
};

extern Camera* g_CurrentCamera;
