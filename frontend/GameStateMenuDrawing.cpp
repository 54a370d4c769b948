// The menu state's drawing: backdrop with the sea, band and logo, the screens with
// their titles and leaves, the help lines and the message box; and its exit.
#include "frontend/GameStateMenu.h"

#include "graphics/camera/Camera.h"
#include "graphics/render/RenderHelpers.h"
#include "graphics/text/Font.h"
#include "graphics/textures/TextureManager.h"
#include "graphics/ui/Button.h"
#include "graphics/ui/FrameBox.h"
#include "graphics/ui/TitleAnim.h"
#include "shell/sound/Sound.h"
#include "shell/sound/SoundDevice.h"
#include "world/venue/sea/Sea.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cstring>

namespace {

constexpr uint8_t kWhite = 250;
// InitTitle sizes the leaves with the same 30 and 38 written out as numbers, so a change here has
// to be made there too.
constexpr float kTitleX = 30, kTitleY = 430, kTitleSize = 38;

// Sets no colour of its own: the caller's glColor4f tints and fades the strip. Stride 0 means
// tightly packed vertices, in the order u, v, x, y, z.
void DrawStrip(Texture* texture, const VertexT2fV3f* vertices, int count)
{
    BindTexture(texture);
    UseClientArrays();
    glInterleavedArrays(GL_T2F_V3F, 0, vertices);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, count);
}

}  // namespace

void GameStateMenu::DrawBackdrop(float opacity, uint8_t flags, bool withSea)
{
    glColor4f(1, 1, 1, opacity);
    // Fully opaque, the picture replaces what is there: no blending to pay for.
    if (opacity >= 1.0f) glDisable(GL_BLEND);
    DrawStrip(background, backgroundQuad, 4);
    glEnable(GL_BLEND);
    if (withSea && sea) {
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        // The view looks straight down from height 100 with -x pointing up the screen, so it takes
        // in x from 0 to 150 and z from -100 to 100. The camera goes into the projection matrix,
        // which leaves the modelview at identity for the sea.
        glOrtho(-100, 100, -75, 75, 1, 200);
        gluLookAt(75, 100, 0, 75, 0, 0, -1, 0, 0);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        sea->DrawFish();
        sea->DrawShore();
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        // Set again here so that what follows does not depend on the state the sea's drawing
        // leaves behind.
        glDisable(GL_DEPTH_TEST);
        glDepthMask(GL_FALSE);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    }
    glColor4f(1, 1, 1, opacity);
    auto drawBand = [this, opacity]() {
        const uint8_t a = static_cast<uint8_t>(opacity * 255);
        // Vertices 2 to 5 are the two middle rows; the outer ones keep alpha 0. An opacity of 0.5
        // gives them 127.
        for (int i = 2; i < 6; ++i) band[i].a = a;
        glDisable(GL_TEXTURE_2D);
        UseClientArrays();
        glInterleavedArrays(GL_C4UB_V3F, 0, band);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 8);
    };
    if (flags & kBackdropBandBit) drawBand();
    if (flags & kBackdropLogoBit) {
        // Drawing with a colour array leaves the current colour undefined, so it has to be set
        // again after the band.
        glColor4f(1, 1, 1, opacity);
        DrawStrip(logo, logoQuad, 4);
    }
    // The second pass paints over the logo, while the first lies beneath it.
    if (flags & kBackdropBandBit) drawBand();
}

void GameStateMenu::DrawLeaves(int row)
{
    for (int q = 0; q < 3; ++q) DrawStrip(leaves[q], &leafQuads[row][4 * q], 4);
}

void GameStateMenu::AnimateTitle(const char* text, TitleAnim* animations, float dt)
{
    if (!animations) return;
    const size_t letters = strlen(text);
    for (size_t i = 0; i < letters; ++i) {
        animations[i].Update(dt);
        // A letter whose z falls on the same side of zero as the next one's is flipped, with zero
        // counted as negative. If Update leaves the signs alone, + + + becomes - - + in one pass
        // and + - + in the next.
        if (i > 0 && (animations[i - 1].z > 0) == (animations[i].z > 0)) animations[i - 1].z = -animations[i - 1].z;
    }
}

void GameStateMenu::DrawFrame(float dt)
{
    if (fadeTime == -1.0f) {
        glColor4f(1, 1, 1, 1);
        if (current->backdrop != kBackdropNone) DrawBackdrop(1.0f, current->backdrop, true);
        for (TextObject& text : helpTexts[0]) {
            // A fade leaves its own alpha in these objects, so it is put back to full here.
            text.colour.a = 255;
            font->Queue(&text);
        }
        current->Draw(255, font);
        if (current->title[0]) {
            glColor4f(1, 1, 1, 1);
            DrawLeaves(0);
            AnimateTitle(current->title, titleAnims, dt);
            font->DrawTitle(current->title, titleAnims, static_cast<int>(strlen(current->title)), kTitleX, kTitleY,
                            kTitleSize, kWhite, kWhite, kWhite, 255, kAlignLeft);
        }
    } else {
        const uint8_t a = static_cast<uint8_t>(fadeTime * 255);
        // The two alphas add up to 255: at fadeTime 0.25, a is 63 and b is 192.
        const uint8_t b = static_cast<uint8_t>(255 - a);
        for (TextObject& text : helpTexts[0]) {
            text.colour.a = a;
            font->Queue(&text);
        }
        for (TextObject& text : helpTexts[1]) {
            text.colour.a = b;
            font->Queue(&text);
        }
        // The old backdrop stays opaque and the new one is blended over it, so the picture does
        // not darken halfway through. The sea is left to the incoming backdrop, which keeps it
        // from being drawn twice.
        if (current->backdrop != kBackdropNone) DrawBackdrop(1.0f, current->backdrop, false);
        glColor4f(1, 1, 1, fadeTime);
        current->Draw(a, font);
        if (current->title[0]) {
            glColor4f(1, 1, 1, fadeTime);
            DrawLeaves(0);
        }
        if (incoming->backdrop != kBackdropNone) DrawBackdrop(1.0f - fadeTime, incoming->backdrop, true);
        glColor4f(1, 1, 1, 1.0f - fadeTime);
        incoming->Draw(b, font);
        if (incoming->title[0]) {
            glColor4f(1, 1, 1, 1.0f - fadeTime);
            DrawLeaves(1);
        }
        // Both titles come after both screens, so the incoming backdrop cannot cover the outgoing
        // letters.
        AnimateTitle(current->title, titleAnims, dt);
        AnimateTitle(incoming->title, incomingTitleAnims, dt);
        if (current->title[0])
            font->DrawTitle(current->title, titleAnims, static_cast<int>(strlen(current->title)), kTitleX, kTitleY,
                            kTitleSize, kWhite, kWhite, kWhite, a, kAlignLeft);
        if (incoming->title[0])
            font->DrawTitle(incoming->title, incomingTitleAnims, static_cast<int>(strlen(incoming->title)), kTitleX,
                            kTitleY, kTitleSize, kWhite, kWhite, kWhite, b, kAlignLeft);
    }
    DrawNetText();
    // Flushed before the box is drawn, so that the panel covers these texts; the box then queues
    // and flushes its own lines.
    font->DrawQueued();
    DrawMessageBox(dt);
}

void GameStateMenu::DrawMessageBox(float dt)
{
    if (!boxActive && boxFadeTime == -1.0f) {
        // The buttons outlive the answer because the fade-out still draws them; they are freed in
        // the first frame after it ends.
        if (boxPanel) {
            delete boxPanel;
            delete boxFirst;
            delete boxSecond;
            boxPanel = nullptr;
            boxFirst = boxSecond = nullptr;
        }
        return;
    }
    if (!boxPanel) return;
    uint8_t alpha = 255;
    if (boxFadeTime != -1.0f) {
        // At boxFadeTime 0.75 an opening box has alpha 63 and a closing one 192. The timer then
        // counts down, and falling below 0 it becomes the -1 that marks the end.
        const uint8_t in = static_cast<uint8_t>((1.0f - boxFadeTime) * 255);
        alpha = boxActive ? in : static_cast<uint8_t>(255 - in);
        boxFadeTime -= dt;
        if (boxFadeTime < 0.0f) boxFadeTime = -1.0f;
    }
    boxPanel->Draw(alpha);
    if (boxFirst) boxFirst->Draw(alpha, false);
    if (boxSecond) boxSecond->Draw(alpha, false);
    const char* lines[2] = {boxUpper, boxLower};
    const float ys[2] = {290, 250};
    for (int i = 0; i < 2; ++i) {
        TextObject& text = boxTexts[i];
        text.text = lines[i];
        text.x = 320;
        text.y = ys[i];
        text.size = 20;
        text.colour = {kWhite, kWhite, kWhite, alpha};
        text.align = kAlignCentre;
        font->Queue(&text);
    }
    font->DrawQueued();
}
