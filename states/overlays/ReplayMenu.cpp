/*
 * Plays back the recorded replay while the user works the transport, the camera choice and a free
 * orbit around the ball. Init borrows the match camera and a replay and builds the controls;
 * Update reads the controllers directly, seeks the replay, then changes or moves the camera; Draw
 * shows the state Update left in speed and controlFlags. Release stops the playback and gives the
 * camera its saved mode back, so it has to follow Init before play uses the camera again.
 */
#include "states/overlays/ReplayMenu.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "graphics/camera/Camera.h"
#include "graphics/text/Font.h"
#include "graphics/textures/Texture.h"
#include "graphics/textures/TextureManager.h"
#include "graphics/ui/Button.h"
#include "graphics/ui/FrameBox.h"
#include "shell/ini/IniFile.h"
#include "shell/input/Controllers.h"
#include "states/overlays/MainInGame.h"
#include "states/overlays/ReplayViewerSource.h"
#include "frontend/framework/ScreenRegistry.h"
#include "states/replay/Replay.h"

namespace {

constexpr uint8_t kDown = 0x80;
constexpr int kPlayButton = 0;
constexpr int kReverseButton = 1;
constexpr int kCameraButton = 2;
constexpr int kFastButton = 4;
constexpr int kZoomButton = 5;
constexpr int kLeaveButton = 8;
constexpr int kStickThreshold = 127;
constexpr int kSmallSkin = 2;
constexpr float kFastFactor = 4.0f;
constexpr float kQuarterTurnPerSecond = 1.5707964f;
constexpr float kSteepest = 0.9f;
constexpr float kStartDistance = 50.0f;
constexpr float kNearest = 20.0f;
constexpr float kFarthest = 100.0f;
constexpr float kZoomRate = 30.0f;
constexpr float kLowestEye = 2.0f;
constexpr float kViewerFov = 54.432f;

enum ControlBit : uint8_t { kUp = 1, kRight = 2, kDownBit = 4, kLeft = 8, kZoom = 16 };

struct Legend {
    const char* text;
    float x;
};
const Legend kLegends[kReplayLegends] = {{"*", 411}, {"\xA3", 510}, {"]", 545}, {"[", 579}, {"$", 614}};
const char* const kLabelKeys[4] = {"SERVICE1", "SERVICE2", "SIDE", "FREE"};

// Keeps the index within the four labels: free takes the last one, and another mode above 2 is
// shown as SIDE.
int LabelIndex(int32_t mode) { return mode == kCameraFree ? 3 : std::clamp<int32_t>(mode, 0, 2); }

void DrawQuadWith(Texture* texture, const ScreenQuad& quad, uint8_t alpha)
{
    // Without a texture the quad is still drawn, as plain white at the given alpha.
    if (texture)
        texture->Bind();
    else
        glDisable(GL_TEXTURE_2D);
    glColor4ub(255, 255, 255, alpha);
    DrawScreenQuad(quad);
}

Texture* Load(const char* name) { return g_TextureManager.Get(name, nullptr, false); }

}  // namespace

// Turns the held buttons into a speed from 0 to 4: fast reverse, reverse, pause, play, fast
// forward. Fast only strengthens a direction, so play with fast gives 4, reverse with fast gives
// 0, and fast alone stays at 2. With all three held, reverse wins and the result is 0.
int ReplayTransportSpeed(bool play, bool reverse, bool fast)
{
    int speed = 2;
    if (play) speed = 3;
    if (reverse) speed = 1;  // reverse wins over play
    if (fast) speed = speed == 3 ? 4 : (speed == 1 ? 0 : speed);
    return speed;
}

// Gives the signed time to seek by: with a dt of 0.02, speed 4 moves 0.08 forward and speed 0
// moves 0.08 back.
float ReplayTransportStep(int speed, float dt)
{
    switch (speed) {
    case 0: return -kFastFactor * dt;
    case 1: return -dt;
    case 3: return dt;
    case 4: return kFastFactor * dt;
    default: return 0.0f;
    }
}

// Cycles service 1, service 2, side, free; any mode outside the cycle starts it again at service
// 1.
int32_t NextReplayCameraMode(int32_t mode)
{
    switch (mode) {
    case kCameraService1: return kCameraService2;
    case kCameraService2: return kCameraSide;
    case kCameraSide: return kCameraFree;
    default: return kCameraService1;
    }
}

// Maps the texture a quarter turn round, with s running along y and t along x. In the plain case s
// grows from 0 at y0 to 1 at y1; flip reverses it, so the same arrow image serves for up and down.
ScreenQuad& MakeScreenQuadTurned(ScreenQuad& quad, float x0, float y0, float x1, float y1, bool flip)
{
    const float xs[4] = {x0, x0, x1, x1};
    const float ys[4] = {y0, y1, y0, y1};
    static const float kFlipped[4][2] = {{1, 0}, {0, 0}, {1, 1}, {0, 1}};
    static const float kPlain[4][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    for (int i = 0; i < 4; ++i) {
        VertexT2fV3f& v = quad.vertices[i];
        v.x = VirtualToDeviceX(xs[i]);
        v.y = VirtualToDeviceY(ys[i]);
        v.z = 0.0f;
        v.s = flip ? kFlipped[i][0] : kPlain[i][0];
        v.t = flip ? kFlipped[i][1] : kPlain[i][1];
    }
    return quad;
}

ReplayMenu::ReplayMenu()
{
    live = 0;
    ownMusic = 1;
    backdrop = 0;
    for (int i = 0; i < kReplayLegends; ++i) {
        TextObject& t = legends[i];
        t.text = kLegends[i].text;
        t.x = kLegends[i].x;
        t.y = 3.0f;
        t.size = 18.0f;
        t.colour.Set(250, 250, 250, 255);
        t.align = kAlignCentre;
        t.outline = 0;
    }
}

ReplayMenu::~ReplayMenu() { Release(); }

void ReplayMenu::Init(Font* font, IniFile* texts)
{
    for (int i = 0; i < 4; ++i)
        if (!texts || !texts->GetString("REPLAY", kLabelKeys[i], cameraLabels[i], kReplayCameraLabelSize, "ERROR"))
            std::snprintf(cameraLabels[i], kReplayCameraLabelSize, "ERROR");

    ReplayViewerSource& source = GetReplayViewerSource();
    Camera* camera = source.MatchCamera();
    savedCameraMode = camera ? camera->mode : kCameraService1;
    // While a script holds the camera, the mode worth restoring is the one the script saved, not
    // the scripted mode itself.
    if (savedCameraMode == kCameraScripted) {
        savedCameraMode = source.ScriptSavedCameraMode();
        if (camera) camera->mode = static_cast<CameraMode>(savedCameraMode);
    }
    // The dynamic mode is not in this viewer's cycle, so it is shown as free; savedCameraMode
    // still holds dynamic for Release.
    if (camera && camera->mode == kCameraDynamic) camera->mode = kCameraFree;

    replay = source.LiveReplay();
    // In this case playback runs on a copy in the view replay, and the live replay is not put into
    // playback.
    if (source.NoLocalHuman() && source.ViewReplay() && replay) {
        source.ViewReplay()->CopyFrom(*replay);
        replay = source.ViewReplay();
    }
    if (replay) replay->StartPlayback();

    cameraButton = new Button;
    cameraButton->LoadSkin(kSmallSkin);
    cameraButton->SetFont(font);
    cameraButton->Layout(351, 432, 479, 448);
    SetCameraLabel(camera ? camera->mode : kCameraService1);
    frame = new FrameBox;
    frame->SetTexture("Frame2");
    frame->Layout(258, 420, 650, 510, 80);

    g_TextureManager.folderCount = 1;
    // The folder list belongs to the shared texture manager, so it is set before the first Load
    // below.
    g_TextureManager.SetFolder(0, "textures\\");
    arrowNormal = Load("RA_normal");
    arrowClick = Load("RA_click");
    centreNormal = Load("RC_normal");
    zoomNormal = Load("RL_normal");
    zoomClick = Load("RL_click");
    pauseNormal = Load("RP_normal");
    pauseClick = Load("RP_click");
    fastNormal = Load("RF_normal");
    fastClick = Load("RF_click");
    // The arrows are stored as up, right, down, left, the order of the bits array in Draw.
    MakeScreenQuadTurned(arrows[0], 302, 424, 334, 448, true);
    MakeScreenQuad(arrows[1], 322, 436, 346, 468, false);
    MakeScreenQuadTurned(arrows[2], 302, 456, 334, 480, false);
    MakeScreenQuad(arrows[3], 290, 436, 314, 468, true);
    MakeScreenQuad(centre, 298, 432, 338, 472, false);
    MakeScreenQuad(zoom, 480, 411, 540, 471, false);
    MakeScreenQuad(fastReverse, 588, 420, 620, 460, true);
    MakeScreenQuad(reverse, 528, 420, 556, 460, true);
    MakeScreenQuad(pause, 544, 420, 576, 460, false);
    MakeScreenQuad(play, 565, 420, 593, 460, false);
    MakeScreenQuad(fastForward, 607, 420, 639, 460, false);
    controlFlags = 0;
    cameraButton->Focus();

    // The orbit starts 50 units back from the ball along the last frame's view.
    distance = kStartDistance;
    // Used when there is no current camera: normalised and scaled by -50 it puts the eye at about
    // (0, 22.4, 44.7), above the ball and looking down at it.
    Vec3 direction{0.0f, -0.5f, -1.0f};
    if (g_CurrentCamera) direction = g_CurrentCamera->forward;
    direction.y = std::clamp(direction.y, -kSteepest, kSteepest);
    if (direction.Normalize() == 0.0f) direction.Set(0.0f, 0.0f, -1.0f);
    // The eye is stored as an offset from the ball with the target at zero; Update adds the ball's
    // position, so the orbit follows the ball.
    view.eye.SetScaled(direction, -kStartDistance);
    view.target.Clear();
    view.fov = kViewerFov;
    // The zoom direction flips when the button is let go, so the first hold moves away from the
    // ball and the next one moves closer.
    zoomIn = 0;
    zoomHeld = 0;
}

void ReplayMenu::SetCameraLabel(int32_t mode)
{
    if (cameraButton) cameraButton->SetText(cameraLabels[LabelIndex(mode)]);
}

MenuUpdateResult ReplayMenu::Update(float dt, const MenuInput& /*input*/, SoundSource* /*click*/)
{
    controlFlags = 0;
    int sumX = 0, sumY = 0;
    bool held[kControllerButtonCount] = {};
    for (int c = 0; c < g_ControllerCount && c < kControllerRecordCount; ++c) {
        const ControllerState& state = g_Controllers[c];
        sumX += state.x;
        sumY += state.y;
        // Controllers are merged: a button counts as held if any of them holds it, while stick
        // values add up, so two sticks pushed in opposite directions cancel out.
        for (int b = 0; b < kControllerButtonCount; ++b) held[b] = held[b] || (state.button[b] & kDown);
    }
    speed = ReplayTransportSpeed(held[kPlayButton], held[kReverseButton], held[kFastButton]);
    const float step = ReplayTransportStep(speed, dt);
    if (replay && step != 0.0f) replay->Seek(step);

    ReplayViewerSource& source = GetReplayViewerSource();
    Camera* camera = source.MatchCamera();
    MenuInput press;
    // The button receives a fresh input that carries only the camera button, so the other controls
    // cannot trigger it.
    press.confirm = held[kCameraButton] ? 1 : 0;
    if (cameraButton && cameraButton->HandleInput(press) && camera) {
        camera->mode = static_cast<CameraMode>(NextReplayCameraMode(camera->mode));
        SetCameraLabel(camera->mode);
        cameraButton->Focus();
        source.RunDirector(dt);
    }
    if (camera && camera->mode == kCameraFree) {
        FlyFree(dt, sumX, sumY, held[kZoomButton]);
        const Vec3 ball = source.BallPosition();
        // The ball is added to a copy, because view must stay relative to the ball for the next
        // frame.
        CameraView shown = view;
        shown.eye.AddAssign(ball);
        shown.target = ball;
        camera->Apply(shown);
    }
    if (held[kLeaveButton]) return new MainInGame;
    return MenuUpdateResult::Stay();
}

// Turns, tilts and zooms the eye's offset around the ball, and leaves the controls in controlFlags
// for Draw to highlight. Tilt and turn keep the eye's distance; zoom alone changes the distance
// field, which the height limit at the end relies on.
void ReplayMenu::FlyFree(float dt, int sumX, int sumY, bool zoomDown)
{
    if (sumX > kStickThreshold) controlFlags |= kRight;
    if (sumX < -kStickThreshold) controlFlags |= kLeft;
    if (sumY < -kStickThreshold) controlFlags |= kUp;
    if (sumY > kStickThreshold) controlFlags |= kDownBit;
    if (zoomDown) controlFlags |= kZoom;
    if (zoomHeld && !zoomDown) zoomIn = !zoomIn;
    zoomHeld = zoomDown ? 1 : 0;

    Vec3& o = view.eye;  // the eye's offset from the ball
    if (controlFlags) {
        const float a = dt * kQuarterTurnPerSecond;
        const float c = std::cos(a), s = std::sin(a);
        const float length = o.Length();
        const float dirY = length > 0.0f ? -o.y / length : 0.0f;  // the view looks at the ball
        // Rotates the offset in the vertical plane through the ball. From (0, 0, 50) with a dt of
        // 0.1, sign 1 gives a height of about 7.8 and a z of about 49.4, so the length stays 50.
        auto tilt = [&](float sign) {
            const float h = std::sqrt(o.x * o.x + o.z * o.z);
            const float h2 = h * c - sign * o.y * s;
            const float y2 = sign * h * s + o.y * c;
            // Straight above or below the ball the orbit has no horizontal direction.
            if (h > 0.0f) {
                o.x *= h2 / h;
                o.z *= h2 / h;
            }
            o.y = y2;
        };
        const bool up = (controlFlags & kUp) && !(controlFlags & kDownBit);
        const bool down = (controlFlags & kDownBit) && !(controlFlags & kUp);
        // Tilting up stops once the view points down by 0.9 of its length, which is a height of 45
        // at distance 50. The test comes before the step, so the last step can go a little past
        // it.
        if (up && dirY > -kSteepest) tilt(1.0f);
        if (down && dirY < kSteepest) tilt(-1.0f);
        const bool left = (controlFlags & kLeft) && !(controlFlags & kRight);
        const bool right = (controlFlags & kRight) && !(controlFlags & kLeft);
        if (left || right) {
            const float k = left ? 1.0f : -1.0f;
            // Both results are computed from the old x and z before either is stored; height does
            // not change.
            const float x = o.x * c - k * o.z * s;
            const float z = k * o.x * s + o.z * c;
            o.x = x;
            o.z = z;
        }
        if (controlFlags & kZoom) {
            Vec3 direction = o;
            direction.Scale(-1.0f);
            direction.Normalize();
            const float zoomStep = kZoomRate * dt;
            if (zoomIn && distance > kNearest) {
                // The smaller value stops the zoom exactly at its limit: at distance 20.3 with a
                // dt of 0.02 the full step is 0.6, but only 0.3 is taken.
                const float d = std::min(zoomStep, distance - kNearest);
                o.AddScaled(direction, d);
                distance -= d;
            } else if (!zoomIn && distance < kFarthest) {
                const float d = std::min(zoomStep, kFarthest - distance);
                o.AddScaled(direction, -d);
                distance += d;
            }
        }
    }
    const Vec3 ball = GetReplayViewerSource().BallPosition();
    // Checked even with no control held, because a falling ball carries the eye down with it.
    if (ball.y + o.y <= kLowestEye) {
        o.y = kLowestEye - ball.y;
        const float h = std::sqrt(o.x * o.x + o.z * o.z);
        // After the eye is lifted to height 2, the horizontal part is stretched to keep the
        // distance. With the ball at height 1 and distance 50, o.y is 1 and the horizontal length
        // becomes the root of 2499. Straight above the ball there is nothing to stretch, so only
        // the height changes.
        const float wanted = distance * distance - o.y * o.y;
        if (h > 0.0f && wanted > 0.0f) {
            const float k = std::sqrt(wanted) / h;
            o.x *= k;
            o.z *= k;
        }
    }
}

void ReplayMenu::Draw(uint8_t alpha, Font* font)
{
    for (TextObject& legend : legends) {
        legend.colour.a = alpha;
        // The font is given the address of a member, so the queued text outlives this call.
        if (font) font->Queue(&legend);
    }
    if (frame) frame->Draw(alpha);
    DrawQuadWith(centreNormal, centre, alpha);
    const uint8_t bits[4] = {kUp, kRight, kDownBit, kLeft};
    for (int i = 0; i < 4; ++i) DrawQuadWith(controlFlags & bits[i] ? arrowClick : arrowNormal, arrows[i], alpha);
    if (cameraButton) cameraButton->Draw(alpha, true);
    DrawQuadWith(controlFlags & kZoom ? zoomClick : zoomNormal, zoom, alpha);
    DrawQuadWith(speed == 1 ? arrowClick : arrowNormal, reverse, alpha);
    DrawQuadWith(speed == 3 ? arrowClick : arrowNormal, play, alpha);
    DrawQuadWith(speed == 2 ? pauseClick : pauseNormal, pause, alpha);
    DrawQuadWith(speed == 0 ? fastClick : fastNormal, fastReverse, alpha);
    DrawQuadWith(speed == 4 ? fastClick : fastNormal, fastForward, alpha);
}

void ReplayMenu::Release()
{
    if (replay) replay->StopPlayback();
    replay = nullptr;
    // Only a viewer that was shown gives the camera back.
    if (cameraButton)
        if (Camera* camera = GetReplayViewerSource().MatchCamera())
            camera->mode = static_cast<CameraMode>(savedCameraMode);
    // Deleted only after the test above, which takes a set cameraButton as the sign that Init ran.
    // Once it is null, a second Release from the destructor no longer overwrites a camera mode
    // chosen since.
    delete cameraButton;
    cameraButton = nullptr;
    delete frame;
    frame = nullptr;
    for (Texture** t : {&arrowNormal, &arrowClick, &centreNormal, &zoomNormal, &zoomClick, &pauseNormal, &pauseClick,
                        &fastNormal, &fastClick}) {
        if (*t) g_TextureManager.Release(*t);
        *t = nullptr;
    }
}

namespace {

MenuBase* NewReplayMenu() { return new ReplayMenu; }

}  // namespace

void RegisterReplayMenu()
{
    // The test lets this be called repeatedly and keeps a viewer that is already registered. Until
    // one is, PauseSource::ReplayAvailable is false and the pause menu's REPLAY button stays
    // disabled.
    if (!IsScreenRegistered(ScreenId::ReplayViewer)) RegisterScreen(ScreenId::ReplayViewer, NewReplayMenu);
}
