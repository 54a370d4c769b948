/*
 * Draws a team's aids from the state held in TeamHud, which it only reads. LoadArt fetches the
 * textures and the gauge model, the draw methods use them each frame, and Release gives them back.
 * Markers are flat quads on the ground, the power meter is two overlaid strips, and the head
 * gauges are one shared model drawn once per bar. No draw method sets up a projection or view, so
 * the caller's matrices must already suit the pass.
 */
#include "simdraw/TeamHudDrawing.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "graphics/animation/AnimationClip.h"
#include "graphics/camera/Camera.h"
#include "graphics/models/Model.h"
#include "graphics/textures/TextureManager.h"
#include "platform/Files.h"
#include "shell/settings/GameOptions.h"
#include "sim/athletes/Player.h"
#include "sim/teams/Team.h"
#include "sim/teams/TeamHud.h"

namespace {

// The order must match the HudTexture values, which index the loaded textures. Marker slot i uses
// kTexPlayer + i, so slot 3 takes entry 5, "player04".
const char* const kHudTextureNames[kHudTextureCount] = {
    "empty", "filler", "player01", "player02", "player03", "player04", "ball", "wall",
};
enum HudTexture { kTexEmpty = 0, kTexFiller = 1, kTexPlayer = 2, kTexBall = 6, kTexWall = 7 };

// Half sizes: a full marker is 14 units across and a small one 10, before the pulse scales them.
constexpr float kMarkerFull = 7.0f;
constexpr float kMarkerSmall = 5.0f;
constexpr int kHeadBone = 15;

constexpr float kMeterLeft = 0.275f;
constexpr float kMeterTop = -0.758333f;
constexpr float kMeterBottom = -1.0f;
constexpr float kFillerStart = 0.095703125f;   // 49 / 512
constexpr float kFillerSpan = 373.0f / 512.0f;

void BindOrUntextured(Texture* texture)
{
    // Switching texturing off for a missing texture lets the quad come out in plain colour instead
    // of with whatever was bound before. The setting stays as the last call left it.
    if (texture && texture->glId) {
        glEnable(GL_TEXTURE_2D);
        glBindTexture(GL_TEXTURE_2D, texture->glId);
    } else {
        glDisable(GL_TEXTURE_2D);
    }
}

void DrawMeterQuad(float x0, float x1, float u1)
{
    // The left edge has texture coordinate 0 and the right edge u1, so a narrower quad with a
    // matching u1 cuts the image off instead of squeezing it.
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

// A white ground quad of half size h at c, textured when the texture is there.
void GroundQuad(const Vec3& c, float h, Texture* texture)
{
    BindOrUntextured(texture);
    glColor4ub(255, 255, 255, 255);
    glBegin(GL_TRIANGLE_STRIP);
    glTexCoord2f(0.0f, 1.0f);
    glVertex3f(c.x - h, kMarkerHeight, c.z + h);
    glTexCoord2f(1.0f, 1.0f);
    glVertex3f(c.x + h, kMarkerHeight, c.z + h);
    glTexCoord2f(0.0f, 0.0f);
    glVertex3f(c.x - h, kMarkerHeight, c.z - h);
    glTexCoord2f(1.0f, 0.0f);
    glVertex3f(c.x + h, kMarkerHeight, c.z - h);
    glEnd();
}

// Gives -1 for an empty clip slot, so a comparison with a real kind fails without touching a null
// clip.
int KindOf(const ClipState& c) { return c.clip ? c.clip->kind : -1; }

}  // namespace

TeamHudDrawing::~TeamHudDrawing() { Release(); }

void TeamHudDrawing::LoadArt()
{
    Release();
    g_TextureManager.folderCount = 1;
    g_TextureManager.SetFolder(0, "Interface\\Textures\\");
    if (FILE* file = OpenFile("Interface\\OnHead.qmd", "rb")) {
        gaugeModel = new Model();
        // A model without submeshes is dropped as well, because the gauges write their colour into
        // submesh 0.
        if (!gaugeModel->Read(file, true) || gaugeModel->submeshCount == 0) {
            delete gaugeModel;
            gaugeModel = nullptr;
        }
        std::fclose(file);
    }
    for (int i = 0; i < kHudTextureCount; ++i)
        textures[i] = g_TextureManager.Get(kHudTextureNames[i], nullptr, false);
}

void TeamHudDrawing::Release()
{
    // Iterating by reference lets the null reach the array itself, so a second Release finds
    // nothing to give back.
    for (Texture*& texture : textures) {
        if (texture)
            g_TextureManager.Release(texture);
        texture = nullptr;
    }
    delete gaugeModel;
    gaugeModel = nullptr;
}

void TeamHudDrawing::DrawPowerMeter(const TeamHud& hud) const
{
    if (!hud.IsCharging())
        return;
    // Difficulty is capped at 4, which keeps the exponent below at 2.5 or less.
    const int d = g_GameOptions.difficult > 4 ? 4 : g_GameOptions.difficult;
    // The fill rises slowly at first and faster later, more so at higher difficulty. A sweep of
    // 0.5 fills 0.261 at difficulty 0 (exponent 2) but 0.192 at difficulty 4 (exponent 2.5). The
    // 0.0265 keeps a sliver visible at a sweep of 0.
    const float f = std::fmin(0.9375f * std::pow(hud.SweepValue(), d / 8.0f + 2.0f) + 0.0265f, 1.0f);
    const float u = f * kFillerSpan + kFillerStart;
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glColor4ub(255, 255, 255, 255);
    BindOrUntextured(textures[kTexEmpty]);
    DrawMeterQuad(kMeterLeft, 1.0f, 1.0f);
    BindOrUntextured(textures[kTexFiller]);
    // The same u sets both the width and the texture cut, so the filler stays in register with the
    // empty bar under it. A full fill gives u = 422 / 512 = 0.824 and a right edge at 0.275 +
    // 0.725 * 0.824 = 0.873.
    DrawMeterQuad(kMeterLeft, kMeterLeft + 0.725f * u, u);
    glDisable(GL_BLEND);
}

void TeamHudDrawing::DrawMarkers(const TeamHud& hud) const
{
    const Team* owner = hud.owner;
    if (!owner)
        return;
    const Player* hitter = hud.hitter;
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    if (g_GameOptions.wallMrk == 1 && hitter) {
        // The net marker shows during a stroke, and during the striking command only if the
        // current or the target clip is of kind 1, so it can appear while the animation is still
        // blending in.
        const bool striking = hitter->current.kind == CmdStroke ||
                              (hitter->current.kind == CmdStriking &&
                               (KindOf(hitter->animator.current) == 1 || KindOf(hitter->animator.target) == 1));
        if (striking) {
            Vec3 c;
            c.Set(0.0f, 0.0f, hitter->current.target.z);
            // The marker grows as the timer runs down: half size 0 at 0.1, 2.5 at 0.05 and the
            // full 5 at 0.
            GroundQuad(c, 5.0f * (1.0f - hud.netMarkerTimer / 0.1f), textures[kTexWall]);
        }
    }
    if (hud.ballTargetShown)
        GroundQuad(hud.ballTarget, 20.0f, textures[kTexBall]);
    if (IsDrillMarkerShown())
        GroundQuad(GetDrillMarker(), 5.0f, textures[kTexBall]);
    // One scale for all athlete markers: a pulse of 0.1 shrinks them to nothing and a pulse of 0
    // gives full size.
    const float grow = 1.0f - hud.markerPulse / 0.1f;
    for (int i = 0; i < kHudMarkerSlots; ++i) {
        const Player* a = hud.markerAthletes[i];
        if (!a)
            continue;
        Texture* texture = textures[kTexPlayer + i];
        // The slot stores only the athlete, so the team is found by looking for him in team 0;
        // failing that, team 1 is taken.
        const Team* t = FindTeam(0) && (FindTeam(0)->PlayerByIndex(0) == a || FindTeam(0)->PlayerByIndex(1) == a)
                            ? FindTeam(0)
                            : FindTeam(1);
        if (!t)
            continue;
        const bool bothHuman = t->Control().BothHuman();
        switch (hud.markerKinds[i]) {
        case kMarkerUnder: GroundQuad(a->Position(), kMarkerFull * grow, texture); break;
        case kMarkerPartner:
        case kMarkerServeWait:
            // These kinds mark the athlete who is second in the team's order, not necessarily the
            // one stored in the slot.
            if (const Player* p = t->PlayerByOrder(1))
                GroundQuad(p->Position(), kMarkerSmall * grow, texture);
            break;
        case kMarkerBlock: {
            const Player* active = t->GetActivePlayer();
            if (active)
                GroundQuad(active->Position(), kMarkerFull * grow, texture);
            // With two humans only the active athlete is marked here; otherwise the others in the
            // role pair get small markers.
            if (!bothHuman)
                for (uint8_t r : t->GetFormation().rolePair)
                    if (const Player* p = r < kNoSlot ? t->PlayerByOrder(r) : nullptr)
                        if (p != active)
                            GroundQuad(p->Position(), kMarkerSmall * grow, texture);
            break;
        }
        case kMarkerCover:
            for (uint8_t r : owner->GetFormation().rolePair) {
                // Role entries can be kNoSlot, so the range is tested before the lookup.
                const Player* p = r < kNoSlot ? owner->PlayerByOrder(r) : nullptr;
                if (!p || p == owner->GetActivePlayer())
                    continue;
                // Skips an athlete already held by the other slot of the pair, so he is not marked
                // twice. With slotBase 2, slot 2 looks at slot 3 and slot 3 at slot 2.
                if (owner->Control().BothHuman() && p == hud.markerAthletes[hud.slotBase + (1 - (i - hud.slotBase))])
                    continue;
                GroundQuad(p->Position(), kMarkerSmall * grow, texture);
            }
            break;
        case kMarkerBoth:
            for (int s = 0; s < 2; ++s)
                if (const Player* p = t->PlayerByIndex(s))
                    GroundQuad(p->Position(), kMarkerSmall * grow, texture);
            break;
        default: break;  // unknown kinds draw nothing
        }
    }
    glDisable(GL_BLEND);
}

int TeamHudDrawing::CollectHeadGauges(const TeamHud& hud, const Vec3& eye, HeadGauge (&gauges)[4])
{
    const Team* owner = hud.owner;
    if (!owner || !hud.defenceValues || !hud.attackValues)
        return 0;
    int count = 0;
    for (int position = 0; position < 2; ++position) {
        const Player* a = owner->PlayerByOrder(position);
        if (!a)
            continue;
        Vec3 bone, anchor;
        // The head bone's position is in the model's space; the athlete's world matrix takes it to
        // the court, and the anchor is then raised 5 units above it.
        a->animator.boneMatrices[kHeadBone].GetTranslation(bone);
        a->animator.world.TransformPoint(anchor, bone);
        anchor.y += 5.0f;
        for (int kind = 1; kind <= 2; ++kind) {
            // Two athletes with two bars each fill at most the four entries; a missing athlete
            // leaves no gap.
            HeadGauge& e = gauges[count++];
            e.kind = kind;
            e.anchor = anchor;
            e.level = TeamHud::GaugeLevel(kind == 1 ? hud.defenceValues[position] : hud.attackValues[position]);
            // The side sign decides which bar is mirrored, so on either side of the net one bar of
            // the pair is mirrored and the other is not.
            e.mirrored = kind == 1 ? owner->GetSideSign() > 0 : owner->GetSideSign() < 0;
            // The distance is measured to a point 1.1 units to the bar's own side of the anchor.
            // Without that the two bars of an athlete would tie and their order would be
            // arbitrary.
            const float dx = anchor.x + (e.mirrored ? -1.1f : 1.1f) - eye.x;
            e.key = dx * dx + (anchor.y - eye.y) * (anchor.y - eye.y) + (anchor.z - eye.z) * (anchor.z - eye.z);
        }
    }
    std::sort(gauges, gauges + count, [](const HeadGauge& a, const HeadGauge& b) { return a.key > b.key; });
    return count;
}

void TeamHudDrawing::DrawOnHeadGauges(const TeamHud& hud) const
{
    if (!hud.gaugesShown || !gaugeModel || gaugeModel->submeshCount == 0 || gaugeModel->submeshes.empty())
        return;
    // Sorted by where the view stands this frame, not where a camera move heads.
    const Vec3 eye = g_CurrentCamera ? g_CurrentCamera->view.eye : Vec3{};
    HeadGauge entries[4];
    const int count = CollectHeadGauges(hud, eye, entries);
    ModelSubmesh& material = gaugeModel->submeshes[0];
    for (int i = 0; i < count; ++i) {
        const HeadGauge& e = entries[i];
        // The bars share one model, so the colour has to be written again before each draw.
        const float colour[4] = {e.kind == 1 ? 0.0f : 1.0f, 0.0f, e.kind == 1 ? 1.0f : 0.0f, 1.0f};
        for (int c = 0; c < 4; ++c)
            material.diffuse[c] = colour[c];
        Matrix4 m;
        m.SetIdentity();
        if (e.mirrored)
            m.m[0] = -1.0f;
        // Element 0 flips the bar in x and element 5 scales its height by the level, both about
        // the model's origin, which the translation then puts at the anchor.
        m.m[5] = e.level;
        m.SetTranslation(e.anchor);
        glPushMatrix();
        glMultMatrixf(m.m);
        gaugeModel->Draw();
        glPopMatrix();
    }
}
