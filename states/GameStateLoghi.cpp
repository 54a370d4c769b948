/*
 * Plays the start-up pictures as a small state machine and then requests the menus. Init makes the
 * camera, loads the pictures and sets the first phase; each Update polls the controllers, adds to
 * the timer and runs one phase's method. The timer is shared by the phases and goes back to zero
 * when one ends. The button state is sampled before the phase runs and stored as the previous one
 * after it, which is what lets Released see a release for exactly one frame. Exit gives back the
 * textures and the camera.
 */
#include "states/GameStateLoghi.h"

#include "graphics/camera/Camera.h"
#include "graphics/render/RenderHelpers.h"
#include "graphics/render/ScreenQuad.h"
#include "graphics/textures/TextureManager.h"
#include "shell/input/Controllers.h"

#include <GL/gl.h>

namespace {

constexpr uint8_t kDownBit = 0x80;
// Only these button indices move the sequence on.
constexpr int kSkipButtons[4] = {0, 1, 8, 9};

// One answer for all controllers together, so a release counts only once none of these buttons is
// held anywhere.
bool AnyButtonDown()
{
    for (int i = 0; i < g_ControllerCount; ++i)
        for (int button : kSkipButtons)
            if (g_Controllers[i].button[button] & kDownBit) return true;
    return false;
}

// Image 0: a 410 x 410 square in the middle of the 640 x 480 screen; image 1 the
// whole screen; the logo slightly larger than the screen.
void DrawImage(int index, uint8_t alpha)
{
    // 410 / 640 and 410 / 480 give the two half-sizes, which differ so that the result is square
    // on a 4:3 screen.
    if (index == 0)
        DrawTintedQuad(-0.640625f, -0.8541667f, 0.640625f, 0.8541667f, alpha, 255, 255, 255, 0, 0, 1, 1);
    else
        DrawTintedQuad(-1, -1, 1, 1, alpha, 255, 255, 255, 0, 0, 1, 1);
}

}  // namespace

void GameStateLoghi::Init()
{
    id = kStateLoghi;
    camera = new Camera;
    camera->Init();
    glClearColor(1, 1, 1, 1);  // white around image 0
    BeginVirtualScreenDrawing();
    g_TextureManager.folderCount = 1;
    g_TextureManager.SetFolder(0, "textures\\");
    images[0] = g_TextureManager.Get("image0", nullptr, false);
    images[1] = g_TextureManager.Get("image1", nullptr, false);
    logo = g_TextureManager.Get("qwl", nullptr, false);
    phase = kLoghiImages;
    timer = 0.0f;
    buttonBefore = 0;
}

bool GameStateLoghi::Update(float dt)
{
    PollControllers(dt);
    timer += dt;
    buttonNow = AnyButtonDown() ? 1 : 0;
    switch (phase) {
    case kLoghiImages: DrawImages(); break;
    case kLoghiBeginLogo: BeginLogo(); break;
    default: DrawLogo(); break;
    }
    buttonBefore = buttonNow;
    return true;
}

void GameStateLoghi::DrawImages()
{
    camera->BeginFrame();
    if (Released()) {
        // A release at 1 s jumps to 3.5 s, the start of image 1; one at 4 s jumps to 7 s, which
        // ends the phase just below.
        if (timer < kLogoImageSeconds)
            timer = kLogoImageSeconds;
        else if (timer < 2 * kLogoImageSeconds)
            timer = 2 * kLogoImageSeconds;
    }
    if (timer >= 2 * kLogoImageSeconds) {
        phase = kLoghiBeginLogo;
        timer = 0.0f;
    }
    for (int i = 0; i < 2 && phase == kLoghiImages; ++i) {
        const float x = timer - kLogoImageSeconds * i;
        if (x < 0 || x >= kLogoImageSeconds) continue;
        // Goes from 0 to 255 over the last half second: 3.25 s into an image gives 127.
        const int fade = x < kLogoFadeStart ? 0 : static_cast<int>((x - kLogoFadeStart) * 510);
        // A missing picture ends the whole image phase early.
        if (!images[i]) {
            phase = kLoghiBeginLogo;
            timer = 0.0f;
            break;
        }
        BindTexture(images[i]);
        DrawImage(i, static_cast<uint8_t>(255 - (fade > 255 ? 255 : fade)));
        // Image 1 comes in over image 0 while that fades; image 1 itself fades with nothing laid
        // over it.
        if (fade != 0 && i == 0 && images[1]) {
            BindTexture(images[1]);
            DrawImage(1, static_cast<uint8_t>(fade > 255 ? 255 : fade));
        }
    }
    camera->EndFrame();
}

void GameStateLoghi::BeginLogo()
{
    // Takes one update of its own and draws nothing; the hold time counts from here.
    phase = kLoghiLogo;
    timer = 0.0f;
}

void GameStateLoghi::DrawLogo()
{
    camera->BeginFrame();
    if (Released() || timer >= kLogoHoldSeconds) g_RequestedStateId = kStateMenu;
    // Without the logo picture the white screen stays until the menus come.
    if (logo) {
        BindTexture(logo);
        DrawTintedQuad(-1.0375f, -1.375f, 1.040625f, 1.3958334f, 255, 255, 255, 255, 0, 0, 1, 1);
    }
    camera->EndFrame();
}

void GameStateLoghi::Exit()
{
    for (Texture** texture : {&images[0], &images[1], &logo}) {
        if (*texture) g_TextureManager.Release(*texture);
        *texture = nullptr;
    }
    if (camera) {
        camera->ReleaseTarget();
        // Cleared before the delete so that the global does not point at a freed camera.
        if (g_CurrentCamera == camera) g_CurrentCamera = nullptr;
        delete camera;
        camera = nullptr;
    }
}
