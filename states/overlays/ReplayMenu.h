// The replay viewer that the pause menu opens with REPLAY: the last rally played back
// under a held transport (play, reverse, four times as fast with the fast button),
// a camera button cycling SERVICE1, SERVICE2, SIDE and FREE, and in FREE an orbit
// about the ball flown with the directions and a zoom button. It reads every
// controller in use itself; only button 8 leaves it, back to the pause menu.
#pragma once
#include <cstdint>

#include "frontend/framework/MenuBase.h"
#include "graphics/camera/CameraView.h"
#include "graphics/render/ScreenQuad.h"
#include "graphics/text/TextObject.h"

class Button;
class FrameBox;
class Replay;
class Texture;

constexpr int kReplayLegends = 5;
constexpr int kReplayCameraLabelSize = 100;

// The transport by the held buttons: 0 back fast, 1 back, 2 still, 3 forward, 4 forward fast.
int ReplayTransportSpeed(bool play, bool reverse, bool fast);
// The replay step of a speed for a frame of dt seconds.
float ReplayTransportStep(int speed, float dt);
// The camera button's cycle: 0, 1, 2, 4 (free), and back to 0; anything else goes to 0.
int32_t NextReplayCameraMode(int32_t mode);
// Builds a quad on MakeScreenQuad's corners with its texture turned a quarter.
ScreenQuad& MakeScreenQuadTurned(ScreenQuad& quad, float x0, float y0, float x1, float y1, bool flip);

class ReplayMenu : public MenuBase {
public:
    ReplayMenu();
    ~ReplayMenu() override;

    void Init(Font* font, IniFile* texts) override;
    // A new pause menu when button 8 is held, else stay.
    MenuUpdateResult Update(float dt, const MenuInput& input, SoundSource* click) override;
    void Draw(uint8_t alpha, Font* font) override;
    void Release() override;

    // Free flight (mode 4): turns and zooms the eye's offset from the ball for one frame.
    void FlyFree(float dt, int sumX, int sumY, bool zoomDown);

    // State
    int32_t savedCameraMode = 0;
    Button* cameraButton = nullptr;
    FrameBox* frame = nullptr;
    Texture* arrowNormal = nullptr;
    Texture* arrowClick = nullptr;
    ScreenQuad arrows[4];  // up, right, down, left
    Texture* centreNormal = nullptr;
    ScreenQuad centre;
    Texture* zoomNormal = nullptr;
    Texture* zoomClick = nullptr;
    ScreenQuad zoom;
    Texture* pauseNormal = nullptr;
    Texture* pauseClick = nullptr;
    Texture* fastNormal = nullptr;
    Texture* fastClick = nullptr;
    ScreenQuad fastReverse, reverse, pause, play, fastForward;
    TextObject legends[kReplayLegends];
    char cameraLabels[4][kReplayCameraLabelSize] = {};
    int32_t speed = 2;
    uint8_t controlFlags = 0;  // bit 0 up, 1 right, 2 down, 3 left, 4 zoom
    CameraView view;           // between frames its eye holds the offset from the ball
    float distance = 50.0f;
    uint8_t zoomIn = 0;
    uint8_t zoomHeld = 0;
    Replay* replay = nullptr;  // the replay played

private:
    void SetCameraLabel(int32_t mode);
};

// Offers the viewer to the pause menu's REPLAY (once; another registration stays).
void RegisterReplayMenu();
