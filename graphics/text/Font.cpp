/*
 * Turns strings into textured quads and collects them in one vertex batch that Flush draws with a
 * single GL call. DrawText and DrawTitle add their letters at once. Queued text objects are kept
 * as pointers and become quads only in DrawQueued, which then flushes. Both routes go through
 * AddGlyph and share the batch, so immediate text still waiting when DrawQueued runs is drawn with
 * it. Load must have succeeded before any glyph can be found, and immediate text appears only once
 * something flushes.
 */
#include "graphics/text/Font.h"

#include "graphics/text/FontCells.h"
#include "graphics/text/FontDescription.h"
#include "graphics/render/RenderHelpers.h"
#include "graphics/textures/TextureManager.h"
#include "graphics/ui/TitleAnim.h"
#include "shell/display/GlExtensions.h"
#include "shell/display/RenderSwitches.h"

#include <GL/gl.h>

#include <cmath>
#include <cstring>
#include <string>

namespace {

constexpr float kPi = 3.1416f;
// Time, in the units of waveFade, that the wave takes to blend in or out after its switch changes.
constexpr float kWaveFadeLength = 0.1f;
// Many faint dark copies add up to a soft edge.
const Rgba kOutlineColour = [] {
    Rgba colour;
    colour.Set(0, 0, 0, 2);
    return colour;
}();

float Lerp(float a, float b, float f) { return a + (b - a) * f; }

}  // namespace

// The indices never change, so they are built once. Each quad is split into corners 0, 1, 3 and 1,
// 2, 3, so quad 1 gets 4, 5, 7, 5, 6, 7. The highest index, 4 x 3000 - 1 = 11999, fits 16 bits.
Font::Font() : vertices(kFontBatchQuads * 4), quadIndices(kFontBatchQuads * 6)
{
    for (int q = 0; q < kFontBatchQuads; ++q) {
        const uint16_t first = static_cast<uint16_t>(4 * q);
        const uint16_t quad[6] = {first, static_cast<uint16_t>(first + 1), static_cast<uint16_t>(first + 3),
                                  static_cast<uint16_t>(first + 1), static_cast<uint16_t>(first + 2),
                                  static_cast<uint16_t>(first + 3)};
        memcpy(&quadIndices[static_cast<size_t>(q) * 6], quad, sizeof quad);
    }
}

Font::~Font()
{
    if (texture) Release();
}

bool Font::Load(const char* path)
{
    // Dropping the old font first means a failed load leaves an empty font, not the previous one.
    Release();
    FontDescription description;
    if (!description.Read(path)) return false;
    Texture* image = g_TextureManager.Get(description.textureName, description.alphaName, true);
    if (!image) return false;
    if (image->pixels) {
        // A non-square image is not scanned, so the glyph list stays empty and the load fails
        // below.
        if (image->width == image->height) ScanGlyphCells(image->pixels, image->width, description.glyphChars, glyphs);
        image->FreePixels();
    } else {
        // Already cached by another holder, its pixels freed: read a copy for the scan.
        std::string colourPath, alphaPath;
        Texture copy;
        if (g_TextureManager.FindFiles(description.textureName, description.alphaName, colourPath, alphaPath) &&
            copy.Load(colourPath.c_str(), alphaPath.c_str(), true, false) && copy.pixels && copy.width == copy.height)
            ScanGlyphCells(copy.pixels, copy.width, description.glyphChars, glyphs);
    }
    // The member texture is not set yet, so Release would not give this reference back; it has to
    // be done here.
    if (glyphs.empty()) {
        g_TextureManager.Release(image);
        return false;
    }
    texture = image;
    return true;
}

void Font::Release()
{
    if (texture) g_TextureManager.Release(texture);
    texture = nullptr;
    glyphs.clear();
    ClearQueue();
}

// The first match wins when a character is listed twice. The pointer goes into the glyph vector
// and is valid only until the next Load or Release.
const Glyph* Font::FindGlyph(uint8_t character) const
{
    for (const Glyph& glyph : glyphs)
        if (glyph.code == character) return &glyph;
    return nullptr;
}

float Font::GlyphWidth(uint8_t character, float size) const
{
    const Glyph* glyph = FindGlyph(character);
    if (!glyph) return 0.0f;
    // The image is square, so the ratio of the texture spans is the cell's pixel ratio: a cell 20
    // wide and 40 high at size 30 gives 15.
    return (glyph->uRight - glyph->uLeft) * size / (glyph->vBottom - glyph->vTop);
}

float Font::TextWidth(const char* text, float size) const
{
    float width = 0.0f;
    for (const char* c = text; *c; ++c) width += GlyphWidth(static_cast<uint8_t>(*c), size);
    return width;
}

float Font::TextObjectWidth(const TextObject& object) const
{
    return object.text ? TextWidth(object.text, object.size) : 0.0f;
}

bool Font::HasGlyph(uint8_t character) const { return FindGlyph(character) != nullptr; }

float Font::AddGlyph(uint8_t character, float x, float y, float glyphHeight, float nominalSize, const Rgba& colour)
{
    // A full batch is drawn here to make room, so a long text may take several draw calls and GL
    // state must be ready for drawing even while text is only being added.
    if (quadCount >= kFontBatchQuads) Flush();
    const Glyph* glyph = FindGlyph(character);
    if (!glyph) return 0.0f;
    // The glyph is scaled about the middle of its nominal cell. With aspect 0.5, nominal size 40
    // and glyph height 60, the advance stays 20 while the quad is 30 wide, starting 5 left of x
    // and 10 below y.
    const float aspect = (glyph->uRight - glyph->uLeft) / (glyph->vBottom - glyph->vTop);
    const float advance = aspect * nominalSize;
    const float width = aspect * glyphHeight;
    const float left = x + (advance - width) / 2.0f;
    const float bottom = y + (nominalSize - glyphHeight) / 2.0f;
    const float right = left + width;
    const float top = bottom + glyphHeight;
    const float xs[4] = {left, right, right, left};
    const float ys[4] = {bottom, bottom, top, top};
    const float ss[4] = {glyph->uLeft, glyph->uRight, glyph->uRight, glyph->uLeft};
    // Texture v grows downwards from the image's first row, so the lower corners take vBottom.
    const float ts[4] = {glyph->vBottom, glyph->vBottom, glyph->vTop, glyph->vTop};
    VertexT2fC4ubV3f* quad = &vertices[static_cast<size_t>(quadCount) * 4];
    for (int i = 0; i < 4; ++i) {
        quad[i].s = ss[i];
        quad[i].t = ts[i];
        quad[i].r = colour.r;
        quad[i].g = colour.g;
        quad[i].b = colour.b;
        quad[i].a = colour.a;
        // Maps 640 x 480 to the range -1 to 1: x = 480 becomes 0.5 and y = 0 becomes -1, the
        // bottom edge.
        quad[i].x = xs[i] / 320.0f - 1.0f;
        quad[i].y = ys[i] / 240.0f - 1.0f;
        quad[i].z = 0.0f;
    }
    ++quadCount;
    return advance;
}

void Font::DrawText(const char* text, float x, float y, float size, uint8_t r, uint8_t g, uint8_t b, uint8_t a,
                    uint8_t align)
{
    DrawTitle(text, nullptr, 0, x, y, size, r, g, b, a, align);
}

void Font::DrawTitle(const char* text, const TitleAnim* anims, int animCount, float x, float y, float size,
                     uint8_t r, uint8_t g, uint8_t b, uint8_t a, uint8_t align)
{
    if (!text) return;
    // The whole text is measured first to find its left end: a width of 100 centred at 320 starts
    // at 270.
    if (align == kAlignCentre) x -= TextWidth(text, size) / 2.0f;
    if (align == kAlignRight) x -= TextWidth(text, size);
    Rgba colour;
    colour.Set(r, g, b, a);
    for (int i = 0; text[i]; ++i) {
        const uint8_t c = static_cast<uint8_t>(text[i]);
        float advance;
        // Progress 0 shows the previous offset and scale, 1 the current ones. The index counts
        // every byte of the text, including characters the font lacks, so anims must be laid out
        // the same way.
        if (anims && i < animCount) {
            const TitleAnim& anim = anims[i];
            const float p = anim.progress;
            const float height = size * Lerp(anim.previousScale, anim.scale, p);
            AddGlyph(c, x + Lerp(anim.previousX, anim.x, p), y + Lerp(anim.previousZ, anim.z, p), height, size,
                     colour);
            // The pen moves by the nominal width, so a letter that swells or shifts does not push
            // the letters after it.
            advance = GlyphWidth(c, size);
        } else {
            advance = AddGlyph(c, x, y, size, size, colour);
        }
        x += advance;
    }
}

void Font::Flush()
{
    if (quadCount == 0) return;
    BindTexture(texture);
    UseClientArrays();
    // GL reads straight from the vectors. The draw call has finished with them when it returns, so
    // the batch can be refilled right after.
    glInterleavedArrays(GL_T2F_C4UB_V3F, 0, vertices.data());
    const GLsizei indexCount = static_cast<GLsizei>(quadCount * 6);
    // The range variant also tells the driver the lowest and highest vertex used, hence the - 1.
    if (g_UseDrawRangeElements && glDrawRangeElementsEXT)
        glDrawRangeElementsEXT(GL_TRIANGLES, 0, quadCount * 4 - 1, indexCount, GL_UNSIGNED_SHORT, quadIndices.data());
    else
        glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_SHORT, quadIndices.data());
    quadCount = 0;
}

// Only the pointer is stored, so the object and its text must stay alive and in place until
// DrawQueued, or be unqueued first. Changes made in between show up in the drawing.
void Font::Queue(TextObject* object)
{
    if (!object || !object->text) return;
    for (int i = 0; i < queueCount; ++i)
        if (queue[i] == object) return;
    if (queueCount >= kFontQueueSize) return;
    queue[queueCount++] = object;
}

// Adds the object's quads to the batch without flushing, and updates its wave state.
void Font::DrawTextObject(TextObject& object)
{
    if (!object.text) return;
    const int length = static_cast<int>(strlen(object.text));
    float x = object.x;
    const float y = object.y;
    // Spacing is taken off after every letter, the last included: 5 letters measuring 100 with
    // spacing 2 occupy 90, so centring moves left by 45.
    if (object.align == kAlignCentre) x -= (TextObjectWidth(object) - length * object.spacing) / 2.0f;
    if (object.align == kAlignRight) x -= TextObjectWidth(object) - length * object.spacing;
    const float x0 = x;

    int rings = 0;
    int steps = 0;
    if (object.outline) {
        // The number of directions follows the text's alpha, so the outline thins out as the text
        // fades: alpha 200 with density 0.1 gives 10. Steps are the copies along each direction:
        // width 3 at size 20 gives 3. If either truncates to 0, there is no outline.
        rings = static_cast<int>(object.colour.a * object.outlineDensity * 0.5f);
        if (object.size > 0.0f) steps = static_cast<int>(object.outlineWidth * 20.0f / object.size);
    }
    // A flipped switch restarts the fade; wasWaving is updated at the end so this happens once per
    // change.
    if (object.wasWaving != object.wave) object.waveFade = 0.0f;

    float dy = 0.0f;
    float g = object.size;
    for (int i = 0; i < length; ++i) {
        const uint8_t c = static_cast<uint8_t>(object.text[i]);
        // The wave is still computed while fading after it was switched off, so that it dies away
        // smoothly.
        const bool fading = object.waveFade < kWaveFadeLength;
        if (object.wave || fading) {
            // The phase depends on the distance from the text's start, not on x, so moving the
            // text does not disturb its wave. The lift reaches 15% of the size.
            dy = std::sin(object.waveTime * kPi * 3.3f + (x - x0) / 10.0f) * object.size * 0.15f;
            // Heights swing between 0.9 and 1.6 times the size, and the pattern repeats about
            // every ten letters.
            g = (std::sin(i * -0.628f + 2.0f * object.waveTime * kPi) * 0.35f + 1.25f) * object.size;
        }
        if (fading) {
            // At waveFade 0.025 a starting wave has a quarter of its strength and a stopping one
            // three quarters; the height blends towards the plain size accordingly.
            float f = object.waveFade / kWaveFadeLength;
            if (!object.wave) f = 1.0f - f;
            dy *= f;
            g = g * f + (1.0f - f) * object.size;
        }
        // The copies enter the batch before their letter, so the letter is drawn over its own
        // outline.
        for (int r = 0; r < rings; ++r) {
            const float angle = static_cast<float>(r) * 2.0f * kPi / static_cast<float>(rings);
            for (int k = 0; k < steps; ++k) {
                const float d = object.outlineWidth * static_cast<float>(k + 1) / static_cast<float>(steps);
                AddGlyph(c, x + std::cos(angle) * d, y - std::sin(angle) * d + dy, g, object.size, kOutlineColour);
            }
        }
        // A missing character still moves the pen back by the spacing, which matches the length
        // used for alignment.
        x += AddGlyph(c, x, y + dy, g, object.size, object.colour) - object.spacing;
    }
    object.wasWaving = object.wave;
}

void Font::DrawQueued()
{
    // Objects are drawn in queue order, so later ones lie on top.
    for (int i = 0; i < queueCount; ++i) DrawTextObject(*queue[i]);
    Flush();
    ClearQueue();
}

void Font::Unqueue(const TextObject* object) { UnqueueRange(object, object + 1); }

void Font::UnqueueRange(const void* begin, const void* end)
{
    // Addresses are compared as integers because ordering pointers to unrelated objects is
    // unspecified in C++.
    const uintptr_t first = reinterpret_cast<uintptr_t>(begin);
    const uintptr_t last = reinterpret_cast<uintptr_t>(end);
    int kept = 0;
    for (int i = 0; i < queueCount; ++i) {
        const uintptr_t address = reinterpret_cast<uintptr_t>(queue[i]);
        if (address >= first && address < last) continue;
        // Compacts in place; kept never passes i, so no unread entry is overwritten.
        queue[kept++] = queue[i];
    }
    queueCount = static_cast<uint16_t>(kept);
}

void Font::ClearQueue()
{
    queueCount = 0;
    // Glyphs added but not flushed are dropped too, so Release leaves none to be drawn with
    // another texture.
    quadCount = 0;
}
