/*
 * Glides the logo from an oversized rectangle to its place in the menus, then hands over to the
 * main menu. Init gets the texture and resets the clock, Update advances the clock, and LogoRect
 * derives from it the position that Draw uses.
 */
#include "frontend/screens/EndLoghi.h"

#include "frontend/screens/MainMenu.h"
#include "graphics/render/RenderHelpers.h"
#include "graphics/textures/TextureManager.h"
#include "shell/GameState.h"

#include <GL/gl.h>

#include <cstring>

namespace {

// Slightly larger than the screen, as the logo state draws it; then where the menus
// show the logo (pixels 298..636 across, 32..370 down).
constexpr DeviceRect kStartRect = {-1.0375f, -1.375f, 1.040625f, 1.3958333f};
// On a 640 by 480 screen, x0 is (1 - 0.06875) x 320 = 298 and y1 is (1 - 0.8666667) x 240 = 32.
constexpr DeviceRect kEndRect = {-0.06875f, -0.5416667f, 0.9875f, 0.8666667f};

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

}  // namespace

EndLoghi::EndLoghi()
{
    live = 0;
    ownMusic = 0;
    backdrop = kBackdropNone;
}

void EndLoghi::Init(Font*, IniFile*)
{
    title[0] = 0;
    memset(helpLines, 0, sizeof helpLines);
    g_TextureManager.folderCount = 1;
    // Set before the texture is requested below; the manager is global, and Release does not undo
    // this setting.
    g_TextureManager.SetFolder(0, "Textures\\");
    logo = g_TextureManager.Get("qwl", nullptr, false);
    start = kStartRect;
    end = kEndRect;
    time = 0.0f;
    g_SkipNextUpdate = true;
}

MenuUpdateResult EndLoghi::Update(float dt, const MenuInput& input, SoundSource*)
{
    time += dt;
    if (time >= kEndLoghiSeconds) return new MainMenu;
    if (input.confirm) {
        // Past the 0.5 s limit, so a later Draw puts the logo at its end place and lets it fade
        // with alpha.
        time = 1.0f;
        return new MainMenu;
    }
    return MenuUpdateResult::Stay();
}

// At 0.25 s t is 0.5, so x0 is halfway, at -0.553125. The early return keeps a long frame from
// carrying the logo beyond its end.
DeviceRect EndLoghi::LogoRect() const
{
    if (time >= kEndLoghiSeconds) return end;
    const float t = time / kEndLoghiSeconds;
    return {Lerp(start.x0, end.x0, t), Lerp(start.y0, end.y0, t), Lerp(start.x1, end.x1, t), Lerp(start.y1, end.y1, t)};
}

void EndLoghi::Draw(uint8_t alpha, Font*)
{
    // The background goes down first and untextured, so that the logo lands on top of it.
    glDisable(GL_TEXTURE_2D);
    DrawFullScreenQuad(alpha, false, false);
    BindTexture(logo);
    const DeviceRect r = LogoRect();
    // The logo stays opaque while it moves; only the white behind it fades.
    DrawTintedQuad(r.x0, r.y0, r.x1, r.y1, time < kEndLoghiSeconds ? 255 : alpha, 255, 255, 255, 0, 0, 1, 1);
}

void EndLoghi::Release()
{
    if (logo) g_TextureManager.Release(logo);
    // Cleared so that a second Release does not give the texture back twice.
    logo = nullptr;
}
