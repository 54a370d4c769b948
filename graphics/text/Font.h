// The bitmap font every text of the game is drawn with: a texture whose glyph cells
// are found from marker pixels when it loads, described by a ".qfn" file. Text goes
// into one batch of up to 3000 glyph quads, drawn with one call; text objects are
// queued during a frame and drawn together.
//
// Positions are virtual pixels of the 640 x 480 screen with y up from the bottom
// edge; a text's position is the bottom-left of its first glyph cell (bottom centre
// or bottom right for centred or right-aligned text).
#pragma once
#include <cstdint>
#include <vector>

#include "graphics/text/Glyph.h"
#include "graphics/render/GlVertex.h"
#include "graphics/text/TextObject.h"
#include "shell/maths/Maths.h"

class Texture;
class TitleAnim;

constexpr int kFontBatchQuads = 3000;
constexpr int kFontQueueSize = 300;

class Font {
public:
    Font();
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // Loading; the caller sets the texture search folders first. A file that does
    // not read, or an image that is not square RGBA with the marker layout, leaves
    // an empty font that draws nothing (false).
    bool Load(const char* path);
    void Release();

    // Measures
    // (uRight - uLeft) x size / (vBottom - vTop); 0 for a character the font lacks.
    float GlyphWidth(uint8_t character, float size) const;
    float TextWidth(const char* text, float size) const;
    float TextObjectWidth(const TextObject& object) const;  // spacing not included
    bool HasGlyph(uint8_t character) const;

    // Immediate text
    // Adds one glyph of height glyphHeight centred in its cell of the nominal size;
    // returns the advance (0, and nothing added, for a missing character).
    float AddGlyph(uint8_t character, float x, float y, float glyphHeight, float nominalSize, const Rgba& colour);
    void DrawText(const char* text, float x, float y, float size, uint8_t r, uint8_t g, uint8_t b, uint8_t a,
                  uint8_t align);
    // Letter i is moved and sized by anims[i]; letters beyond animCount are drawn
    // plain.
    void DrawTitle(const char* text, const TitleAnim* anims, int animCount, float x, float y, float size,
                   uint8_t r, uint8_t g, uint8_t b, uint8_t a, uint8_t align);
    // Draws the batch and empties it.
    void Flush();

    // Queued text objects
    // Once per draw; objects without text, already queued or beyond the 300 slots
    // are not queued.
    void Queue(TextObject* object);
    void DrawTextObject(TextObject& object);
    void DrawQueued();
    void ClearQueue();
    // Drops queued objects that are about to go away or whose text is about to
    // move: one object, or every object stored in [begin, end). Order is kept.
    void Unqueue(const TextObject* object);
    void UnqueueRange(const void* begin, const void* end);

    // State
    Texture* texture = nullptr;
    std::vector<VertexT2fC4ubV3f> vertices;  // 4 per quad
    std::vector<uint16_t> quadIndices;       // 6 per quad
    uint32_t quadCount = 0;
    std::vector<Glyph> glyphs;
    uint16_t queueCount = 0;
    TextObject* queue[kFontQueueSize] = {};

private:
    const Glyph* FindGlyph(uint8_t character) const;
};
