// The HUD's art and drawing; the play states call these, headless play never does.
#include <GL/gl.h>

#include <cmath>
#include <cstdio>

#include "graphics/models/Model.h"
#include "graphics/textures/TextureManager.h"
#include "platform/Files.h"
#include "shell/settings/GameOptions.h"
#include "sim/teams/TeamHud.h"

namespace {

const char* const kHudTextureNames[kHudTextureCount] = {
    "empty", "filler", "player01", "player02", "player03", "player04", "ball", "wall",
};
enum HudTexture { kTexEmpty = 0, kTexFiller = 1 };

constexpr float kMeterLeft = 0.275f;
constexpr float kMeterTop = -0.758333f;
constexpr float kMeterBottom = -1.0f;
// The filling starts at u 49/512 and spans 373/512, so a full meter would end at u 422/512, about
// 0.824.
constexpr float kFillerStart = 0.095703125f;   // 49 / 512
constexpr float kFillerSpan = 373.0f / 512.0f;

void BindOrUntextured(Texture* texture)
{
    if (texture && texture->glId) {
        glEnable(GL_TEXTURE_2D);
        glBindTexture(GL_TEXTURE_2D, texture->glId);
    } else {
        // With texturing off the quad is still drawn in the flat current colour, so missing art
        // leaves a plain bar.
        glDisable(GL_TEXTURE_2D);
    }
}

void DrawMeterQuad(float x0, float x1, float u1)
{
    glBegin(GL_TRIANGLE_STRIP);
    glTexCoord2f(0.0f, 0.0f);
    glVertex3f(x0, kMeterTop, 0.0f);
    glTexCoord2f(0.0f, 1.0f);
    glVertex3f(x0, kMeterBottom, 0.0f);
    glTexCoord2f(u1, 0.0f);
    glVertex3f(x1, kMeterTop, 0.0f);
    glTexCoord2f(u1, 1.0f);
    glVertex3f(x1, kMeterBottom, 0.0f);
    glEnd();
}

}  // namespace

void TeamHud::LoadArt()
{
    g_TextureManager.folderCount = 1;
    g_TextureManager.SetFolder(0, "Interface\\Textures\\");
    if (FILE* file = OpenFile("Interface\\OnHead.qmd", "rb")) {
        gaugeModel = new Model();
        // A model that fails to read or holds no submesh is dropped, so a non-null gaugeModel has
        // something to draw.
        if (!gaugeModel->Read(file, true) || gaugeModel->submeshCount == 0) {
            delete gaugeModel;
            gaugeModel = nullptr;
        }
        std::fclose(file);
    }
    for (int i = 0; i < kHudTextureCount; ++i)
        textures[i] = g_TextureManager.Get(kHudTextureNames[i], nullptr, false);
}

void TeamHud::ReleaseArt()
{
    for (Texture*& texture : textures) {
        if (texture)
            g_TextureManager.Release(texture);
        // Cleared so that a second release does nothing and drawing falls back to untextured
        // quads.
        texture = nullptr;
    }
    delete gaugeModel;
    gaugeModel = nullptr;
}

void TeamHud::DrawPowerMeter() const
{
    if (!IsCharging())
        return;
    const int d = g_GameOptions.difficult > 4 ? 4 : g_GameOptions.difficult;
    // The exponent, 2.0 to 2.5 by difficulty, makes the bar climb slowly at first. A sweep of 0.5
    // gives 0.9375 * 0.25 + 0.0265 = 0.261 at difficulty 0 and 0.192 at difficulty 4.
    const float f = std::fmin(0.9375f * std::pow(SweepValue(), d / 8.0f + 2.0f) + 0.0265f, 1.0f);
    const float u = f * kFillerSpan + kFillerStart;
    glColor4ub(255, 255, 255, 255);
    BindOrUntextured(textures[kTexEmpty]);
    DrawMeterQuad(kMeterLeft, 1.0f, 1.0f);
    BindOrUntextured(textures[kTexFiller]);
    // Width and texture coordinate share the same u, so the filler is cropped, not stretched;
    // 0.725 is the full width from 0.275 to 1.
    DrawMeterQuad(kMeterLeft, kMeterLeft + 0.725f * u, u);
}
