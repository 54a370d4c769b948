/*
 * Covers a font from loading its image to measuring, laying out, queueing and drawing text. The
 * plain tests fill the glyph table with GiveGlyphs and read the resulting quads from the font's
 * vertex array, with no window or texture. The others use a GL window and the global texture
 * manager, loading either installed font files or small ones written to a temporary folder.
 * Vertices hold view coordinates, so the checks turn them back into pixels of a 640 x 480 screen
 * with (x + 1) * 320 and (y + 1) * 240.
 */
#include "graphics/text/Font.h"
#include "graphics/text/FontCells.h"
#include "graphics/textures/Texture.h"
#include "graphics/textures/TextureImage.h"
#include "graphics/textures/TextureManager.h"
#include "graphics/ui/TitleAnim.h"
#include "shell/ini/IniFile.h"
#include "shell/ini/TextKeys.h"
#include "tests/graphics/text/FontTestSupport.h"
#include "tests/support/GlTestWindow.h"
#include "tests/support/TempDir.h"

#include <GL/gl.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

TEST(Font, AdvanceWidthsAndHasGlyph)
{
    Font font;
    GiveGlyphs(font, "AB", 20, 32);
    // A glyph's width scales with the text height: 20 / 32 * 16 = 10. Characters without a glyph
    // count as 0 wide, so "AxB" measures the same as "AB".
    EXPECT_FLOAT_EQ(font.GlyphWidth('A', 16), 10.0f);
    EXPECT_FLOAT_EQ(font.GlyphWidth('x', 16), 0.0f);
    EXPECT_FLOAT_EQ(font.TextWidth("AxB", 16), 20.0f);
    EXPECT_TRUE(font.HasGlyph('B'));
    EXPECT_FALSE(font.HasGlyph('x'));
    TextObject object;
    // An object whose text has not been set measures 0, so it can be passed in without a check.
    EXPECT_FLOAT_EQ(font.TextObjectWidth(object), 0.0f);
    object.text = "AB";
    object.size = 32;
    EXPECT_FLOAT_EQ(font.TextObjectWidth(object), 40.0f);
}

TEST(Font, AddGlyphCentresTheGlyphInItsCell)
{
    Font font;
    GiveGlyphs(font, "A", 20, 32);
    Rgba colour;
    colour.Set(1, 2, 3, 4);
    // Nominal 32 (advance 20), drawn 16 high (10 wide): centred at (5, 8) inside.
    EXPECT_FLOAT_EQ(font.AddGlyph('A', 320, 240, 16, 32, colour), 20.0f);
    ASSERT_EQ(font.quadCount, 1u);
    const VertexT2fC4ubV3f* v = font.vertices.data();
    // The 10 x 16 glyph sits in a 20 x 32 cell, so it is moved in by (20 - 10) / 2 = 5 and (32 -
    // 16) / 2 = 8. Here y grows upwards: vertex 0 is the bottom left corner and takes the bottom
    // of the texture cell.
    EXPECT_FLOAT_EQ(v[0].x, 325.0f / 320.0f - 1.0f);
    EXPECT_FLOAT_EQ(v[0].y, 248.0f / 240.0f - 1.0f);
    EXPECT_FLOAT_EQ(v[2].x, 335.0f / 320.0f - 1.0f);
    EXPECT_FLOAT_EQ(v[2].y, 264.0f / 240.0f - 1.0f);
    EXPECT_FLOAT_EQ(v[0].t, font.glyphs[0].vBottom);
    EXPECT_FLOAT_EQ(v[3].t, font.glyphs[0].vTop);
    EXPECT_EQ(v[1].a, 4);
    // An unknown character adds no quad and returns no advance, so a caller can add the result to
    // its position without a test.
    EXPECT_FLOAT_EQ(font.AddGlyph('?', 0, 0, 16, 32, colour), 0.0f);
    EXPECT_EQ(font.quadCount, 1u);
    // Indices come six to a quad, so entry 6 starts the second quad, at vertex 4. They are right
    // although only one quad has been added, so the table does not depend on the quad count.
    EXPECT_EQ(font.quadIndices[6], 4);
    EXPECT_EQ(font.quadIndices[8], 7);
}

TEST(Font, TextObjectLayout)
{
    Font font;
    GiveGlyphs(font, "AB", 20, 32);
    TextObject object;
    object.size = 32;

    // Centred text with spacing 1 is centred on its width less a pixel per letter.
    object.text = "ABA";
    object.spacing = 1;
    object.align = kAlignCentre;
    object.x = 100;
    font.DrawTextObject(object);
    ASSERT_EQ(font.quadCount, 3u);
    // Three letters of 20 less a pixel each make 57, so the text starts at 100 - 28.5 = 71.5. Each
    // letter advances 20 - 1 = 19, which puts the third one 38 further on.
    EXPECT_FLOAT_EQ((font.vertices[0].x + 1) * 320, 100 - (60 - 3) / 2.0f);
    EXPECT_FLOAT_EQ((font.vertices[8].x + 1) * 320, 100 - 28.5f + 38);
    font.ClearQueue();

    // A missing letter in the middle leaves no gap.
    object.text = "AxB";
    object.spacing = 0;
    object.align = kAlignLeft;
    object.x = 0;
    font.DrawTextObject(object);
    ASSERT_EQ(font.quadCount, 2u);
    EXPECT_FLOAT_EQ((font.vertices[4].x + 1) * 320, 20.0f);
    font.ClearQueue();

    // Outline: alpha 255, density 0.1, width 2 at size 20: 12 directions of 2 steps.
    object.text = "A";
    object.size = 20;
    object.outline = 1;
    object.outlineDensity = 0.1f;
    object.outlineWidth = 2;
    font.DrawTextObject(object);
    // The 24 outline copies come first and the letter itself last, so that it is drawn over them.
    // Its first vertex is therefore number 24 * 4.
    EXPECT_EQ(font.quadCount, 12u * 2u + 1u);
    EXPECT_EQ(font.vertices[0].a, 2);
    EXPECT_EQ(font.vertices[24 * 4].a, 255);
    // Ring 0 step 1 lies outlineWidth to the right of the glyph.
    EXPECT_NEAR((font.vertices[4].x - font.vertices[24 * 4].x) * 320, 2.0f, 1e-3f);
}

TEST(Font, WaveFadesOutOverATenthOfASecond)
{
    Font font;
    GiveGlyphs(font, "A", 32, 32);
    TextObject object;
    object.text = "A";
    object.size = 20;
    object.waveTime = 0.05f;
    // The expected values at wave time 0.05 and size 20: a lift of about 1.49 and a glyph height
    // of about 27.16.
    const float fullDy = std::sin(0.05f * 3.1416f * 3.3f) * 20 * 0.15f;
    const float fullG = (std::sin(2 * 0.05f * 3.1416f) * 0.35f + 1.25f) * 20;

    object.wave = 1;
    object.wasWaving = 1;
    // A fade time far beyond 0.1 s gives the wave at full strength. The wave and wasWaving values
    // agree, so drawing sees no change of the switch.
    object.waveFade = 10;
    font.DrawTextObject(object);
    const float bottom = (font.vertices[0].y + 1) * 240;
    const float top = (font.vertices[2].y + 1) * 240;
    EXPECT_NEAR(top - bottom, fullG, 1e-3f);
    // The taller glyph stays centred in its cell of 20, so its bottom drops by half the extra
    // height: 1.49 + (20 - 27.16) / 2 = -2.1.
    EXPECT_NEAR(bottom, fullDy + (20 - fullG) / 2, 1e-3f);
    font.ClearQueue();

    // Switched off 0.05 s ago: half the wave height, glyph halfway to nominal.
    object.wave = 0;
    object.wasWaving = 0;
    object.waveFade = 0.05f;
    font.DrawTextObject(object);
    // 0.05 of 0.1 s is a blend of one half, giving a height of about 23.58 between the full 27.16
    // and the nominal 20.
    const float g = 0.5f * fullG + 0.5f * 20;
    const float b = (font.vertices[0].y + 1) * 240;
    EXPECT_NEAR((font.vertices[2].y + 1) * 240 - b, g, 1e-3f);
    EXPECT_NEAR(b, 0.5f * fullDy + (20 - g) / 2, 1e-3f);
    font.ClearQueue();

    // A change of the switch restarts the fade.
    object.wave = 1;
    object.waveFade = 5;
    font.DrawTextObject(object);
    // Drawing writes the fade state back into the object, so a text object has to be kept between
    // frames for its wave to fade.
    EXPECT_FLOAT_EQ(object.waveFade, 0.0f);
    EXPECT_EQ(object.wasWaving, 1);
}

TEST(Font, QueueOncePerDrawAndNeverPastItsSlots)
{
    Font font;
    TextObject object;
    font.Queue(&object);  // no text
    EXPECT_EQ(font.queueCount, 0);
    object.text = "A";
    font.Queue(&object);
    // Queueing the same object twice keeps one entry, so it is not drawn twice in a frame.
    font.Queue(&object);
    EXPECT_EQ(font.queueCount, 1);
    // The queue stores addresses, not copies, so these objects must neither move nor be destroyed
    // while they are queued. Those that find the queue full are dropped.
    std::vector<TextObject> many(400);
    for (TextObject& t : many) {
        t.text = "A";
        font.Queue(&t);
    }
    EXPECT_EQ(font.queueCount, kFontQueueSize);
    font.ClearQueue();
    EXPECT_EQ(font.queueCount, 0);
}

TEST(Font, TitleLettersFollowTheirAnimations)
{
    Font font;
    GiveGlyphs(font, "AB", 32, 32);
    TitleAnim anims[1];
    // At progress 0.5 the letter is halfway between its previous and current values: x = 3, z =
    // -1, scale = 0.75. The z value moves it vertically on the screen.
    anims[0].previousX = 2;
    anims[0].x = 4;
    anims[0].previousZ = -2;
    anims[0].z = 0;
    anims[0].previousScale = 1;
    anims[0].scale = 0.5f;
    anims[0].progress = 0.5f;
    // Only one animation is passed for two letters, which checks that the count is respected and
    // the array is not read past its end.
    font.DrawTitle("AB", anims, 1, 0, 0, 20, 255, 255, 255, 255, kAlignLeft);
    ASSERT_EQ(font.quadCount, 2u);
    // Height 20 x 0.75 = 15, centred in the 20 cell and offset by (3, -1).
    EXPECT_NEAR((font.vertices[0].x + 1) * 320, 3 + 2.5f, 1e-3f);
    EXPECT_NEAR((font.vertices[0].y + 1) * 240, -1 + 2.5f, 1e-3f);
    // The second letter has no animation and keeps the nominal advance.
    EXPECT_NEAR((font.vertices[4].x + 1) * 320, 20.0f, 1e-3f);
}

TEST(FontGl, ThreeThousandAndFirstGlyphFlushesFirst)
{
    GlTestWindow window;
    ASSERT_TRUE(window.Ok());
    Font font;
    GiveGlyphs(font, "A", 8, 8);
    glDisable(GL_DEPTH_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    Rgba colour;
    colour.Set(255, 255, 255, 255);
    // Untextured 8 x 8 squares, each on its own spot of an 80 x 60 grid.
    auto cellX = [](int i) { return static_cast<float>(i % 80 * 8); };
    // The integer division is intended: it gives the row, and the remainder above gives the
    // column. The grid has 4800 spots, so 3001 glyphs never overlap.
    auto cellY = [](int i) { return static_cast<float>(i / 80 * 8); };
    for (int i = 0; i < kFontBatchQuads; ++i) font.AddGlyph('A', cellX(i), cellY(i), 8, 8, colour);
    EXPECT_EQ(font.quadCount, 3000u);
    std::vector<unsigned char> frame(640 * 480 * 3);
    auto readFrame = [&frame] {
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, 640, 480, GL_RGB, GL_UNSIGNED_BYTE, frame.data());
    };
    // Samples the red byte at the middle of a square. For i = 81, column 1 and row 1, that is
    // pixel (12, 12). Both glReadPixels and AddGlyph count rows from the bottom, so no flip is
    // needed.
    auto lit = [&frame](int i) { return frame[((i / 80 * 8 + 4) * 640 + i % 80 * 8 + 4) * 3] > 200; };
    readFrame();
    // Adding glyphs only fills the batch, so the screen is still black with 3000 quads waiting.
    EXPECT_FALSE(lit(0));
    font.AddGlyph('A', cellX(3000), cellY(3000), 8, 8, colour);
    EXPECT_EQ(font.quadCount, 1u);
    readFrame();
    int drawn = 0;
    for (int i = 0; i < kFontBatchQuads; ++i) drawn += lit(i) ? 1 : 0;
    EXPECT_EQ(drawn, kFontBatchQuads);  // the first 3000 were drawn by the flush
    EXPECT_FALSE(lit(3000));            // the new one waits in the batch
    // Drawing the queue also sends out quads left in the batch, even though no text object was
    // queued here.
    font.DrawQueued();
    EXPECT_EQ(font.quadCount, 0u);
    readFrame();
    EXPECT_TRUE(lit(3000));
}

TEST(Font, UnqueueDropsObjectsInARangeAndKeepsTheOrder)
{
    Font font;
    TextObject objects[4];
    TextObject other;
    for (TextObject& object : objects) object.text = "a";
    other.text = "b";
    font.Queue(&objects[0]);
    font.Queue(&other);
    font.Queue(&objects[2]);
    font.Queue(&objects[3]);
    // The range is matched by address, so the separate object queued between the array elements
    // stays. Later entries move up without changing their order.
    font.UnqueueRange(&objects[1], &objects[3]);  // [1, 3): only 2 is queued
    ASSERT_EQ(font.queueCount, 3);
    EXPECT_EQ(font.queue[0], &objects[0]);
    EXPECT_EQ(font.queue[1], &other);
    EXPECT_EQ(font.queue[2], &objects[3]);
    font.Unqueue(&other);
    ASSERT_EQ(font.queueCount, 2);
    EXPECT_EQ(font.queue[1], &objects[3]);
    font.Unqueue(&other);  // not queued: nothing changes
    EXPECT_EQ(font.queueCount, 2);
}

namespace {

// A window for the texture uploads and the installed font's folder as the search folder.
class InstalledFontGl : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(window.Ok());
        g_TextureManager.folderCount = 1;
        g_TextureManager.SetFolder(0, folder.c_str());
    }
    // Runs before the window member is destroyed, so the GL context still exists while the
    // textures are cleared.
    void TearDown() override { g_TextureManager.Clear(); }

    GlTestWindow window;
    const std::string folder = std::string(DNV_TEST_DATA) + "/font/";
};

}  // namespace

TEST_F(InstalledFontGl, LoadsTheInstalledFont)
{
    Font font;
    ASSERT_TRUE(font.Load((folder + "txt1.qfn").c_str()));
    ASSERT_NE(font.texture, nullptr);
    EXPECT_EQ(font.texture->pixels, nullptr);  // the scan's copy is freed
    const std::string printable = " !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~";
    // Plain char may be signed, so the cast keeps codes above 127 from turning negative; it is
    // used for the same reason wherever text is checked.
    for (char c : printable) EXPECT_TRUE(font.HasGlyph(static_cast<uint8_t>(c))) << c;
    for (int c = 192; c <= 223; ++c) EXPECT_TRUE(font.HasGlyph(static_cast<uint8_t>(c))) << c;
    EXPECT_TRUE(font.HasGlyph(163));
    EXPECT_GT(font.GlyphWidth('W', 20), font.GlyphWidth('i', 20));
    EXPECT_GT(font.GlyphWidth(' ', 20), 0.0f);
    font.Release();
    EXPECT_EQ(font.texture, nullptr);
    EXPECT_TRUE(font.glyphs.empty());
}

TEST_F(InstalledFontGl, InstalledTextsHaveTheirGlyphsAndTheMessagesFitTheScreen)
{
    Font font;
    ASSERT_TRUE(font.Load((folder + "txt1.qfn").c_str()));
    IniFile texts;
    texts.SetFile(DNV_TEST_DATA "/languages/english.ini");
    ASSERT_TRUE(texts.Load());
    for (const TextKey& key : AllTextKeys()) {
        const char* text = texts.GetValue(key.section, key.key);
        // A missing text has to end the test here, because the loop below reads through the
        // pointer.
        ASSERT_NE(text, nullptr) << key.key;
        for (const char* c = text; *c; ++c) EXPECT_TRUE(font.HasGlyph(static_cast<uint8_t>(*c))) << key.key << ": " << *c;
    }
    // The HUD shows its messages centred at size 60 on the 640-pixel screen.
    for (int id = 1; id < kGameMessageCount; ++id) {
        const char* text = texts.GetValue(kGameMessageKeys[id].section, kGameMessageKeys[id].key);
        // A centred line wider than 640 would lose letters at both ends of the screen.
        EXPECT_LE(font.TextWidth(text, 60), 640.0f) << text;
    }
    font.Release();
}

TEST_F(InstalledFontGl, ALayoutSavedWithCrlfLineEndsLoads)
{
    std::string text;
    {
        FILE* file = fopen((folder + "txt1.qfn").c_str(), "rb");
        ASSERT_NE(file, nullptr);
        // Each line feed becomes a carriage return and a line feed. The variable c is an int so
        // that EOF stays distinct from a byte of 255. If the carriage return stayed on the first
        // line, it would become part of the texture name and the image would not be found.
        for (int c; (c = fgetc(file)) != EOF;) text += c == '\n' ? std::string("\r\n") : std::string(1, char(c));
        fclose(file);
    }
    TempDir dir;
    dir.WriteBytes("crlf.qfn", text);
    Font font;
    ASSERT_TRUE(font.Load(dir.File("crlf.qfn").c_str()));
    EXPECT_TRUE(font.HasGlyph('A'));
    EXPECT_TRUE(font.HasGlyph('z'));
    font.Release();
}

TEST_F(InstalledFontGl, TwoFontsOnTheSameImageBothHaveGlyphs)
{
    {
        // The inner block destroys both fonts before the check that the manager's list is empty.
        Font first, second;
        ASSERT_TRUE(first.Load((folder + "txt1.qfn").c_str()));
        // The first load has already freed the pixels of the shared texture, so the second must
        // get them again for its own scan; otherwise it would have a texture but no glyphs.
        ASSERT_TRUE(second.Load((folder + "txt1.qfn").c_str()));  // the cached texture, pixels freed
        EXPECT_EQ(second.texture, first.texture);
        EXPECT_EQ(second.texture->refCount, 2u);
        EXPECT_EQ(second.texture->pixels, nullptr);
        EXPECT_EQ(second.glyphs.size(), first.glyphs.size());
        EXPECT_TRUE(second.HasGlyph('W'));
        EXPECT_FLOAT_EQ(second.GlyphWidth('W', 20), first.GlyphWidth('W', 20));
    }
    EXPECT_EQ(g_TextureManager.head, nullptr);  // both holders released
}

TEST(Font, InstalledGlyphInkStaysInsideItsCells)
{
    // Ink cut at a cell's edge would reach the cell's last column; there is always a
    // clear column before the next marker.
    const std::string path = std::string(DNV_TEST_DATA) + "/font/txt1.kqt";
    int width = 0, height = 0, channels = 0;
    uint8_t* pixels = nullptr;
    ASSERT_TRUE(Texture::ReadImage(path.c_str(), width, height, channels, pixels));
    // Takes over the buffer that ReadImage allocated, so it is freed even when an ASSERT leaves
    // the test early.
    std::unique_ptr<uint8_t[]> owned(pixels);
    ASSERT_EQ(channels, 4);
    ASSERT_EQ(width, height);
    std::vector<uint8_t> chars;
    // The scan hands out cells in order, so this list must follow the order of the cells in the
    // image, starting at the space.
    for (int c = 32; c <= 126; ++c) chars.push_back(static_cast<uint8_t>(c));
    std::vector<Glyph> glyphs;
    const int cellHeight = ScanGlyphCells(pixels, width, chars, glyphs);
    ASSERT_GT(cellHeight, 0);
    ASSERT_EQ(glyphs.size(), chars.size());
    int inked = 0;
    for (const Glyph& glyph : glyphs) {
        // Texture coordinates are whole pixels divided by the image width, and rounding avoids
        // landing one pixel low through float error.
        const int x1 = static_cast<int>(std::lround(glyph.uRight * width));
        const int y0 = static_cast<int>(std::lround(glyph.vTop * width));
        // Row y0 holds the markers, so the ink area starts one row below it and is cellHeight rows
        // high.
        for (int y = y0 + 1; y <= y0 + cellHeight && y < height; ++y) {
            EXPECT_EQ(pixels[(static_cast<size_t>(y) * width + x1 - 1) * 4 + 3], 0)
                << "'" << static_cast<char>(glyph.code) << "' row " << y - y0;
            // Starts one past the left marker column and counts pixels with any alpha, so that a
            // blank image cannot pass the test.
            for (int x = static_cast<int>(std::lround(glyph.uLeft * width)) + 1; x < x1; ++x)
                inked += pixels[(static_cast<size_t>(y) * width + x) * 4 + 3] > 0 ? 1 : 0;
        }
    }
    EXPECT_GT(inked, 1000);  // the glyphs are there at all
}

TEST(FontGl, AnImageWithoutTheLayoutLoadsAsAnEmptyFont)
{
    GlTestWindow window;
    ASSERT_TRUE(window.Ok());
    // The widget skins are RGBA but have no marker layout.
    const std::string folder = std::string(DNV_TEST_DATA) + "/textures/";
    g_TextureManager.folderCount = 1;
    g_TextureManager.SetFolder(0, folder.c_str());
    TempDir dir;
    dir.WriteBytes("bad.qfn", "L_ACTIVE\n\nABC\n");
    Font font;
    // The texture itself loads; it is the scan that finds no cells. Load must then give up its
    // hold on the texture, which the empty manager list below confirms.
    EXPECT_FALSE(font.Load(dir.File("bad.qfn").c_str()));
    EXPECT_EQ(font.texture, nullptr);
    EXPECT_TRUE(font.glyphs.empty());
    EXPECT_EQ(g_TextureManager.head, nullptr);  // released again
    // Drawing with a font that failed to load adds nothing and returns 0, so text is missing
    // rather than the program stopping.
    EXPECT_FLOAT_EQ(font.AddGlyph('A', 0, 0, 10, 10, Rgba()), 0.0f);
}

TEST(FontGl, OnlySquareFourChannelImagesGiveGlyphs)
{
    GlTestWindow window;
    ASSERT_TRUE(window.Ok());
    TempDir dir;
    struct Case {
        int width, height, channels;
        bool loads;
    };
    // Only the square image with four channels may load. Each of the others breaks just one of the
    // two conditions, so a failure shows which check is wrong.
    const Case cases[] = {{32, 32, 4, true}, {32, 32, 3, false}, {64, 32, 4, false}, {32, 32, 1, false}};
    for (const Case& c : cases) {
        // A cell 0-5 of height 7 in the top row, ended by two markers.
        TextureImage image;
        image.width = static_cast<uint16_t>(c.width);
        image.height = static_cast<uint16_t>(c.height);
        image.channels = static_cast<uint8_t>(c.channels);
        // The background is 200 and the markers are 7 in every channel, unlike the marker colour
        // used in other tests. The scan accepts them because it takes the marker colour from the
        // image's top left pixel.
        image.pixels.assign(static_cast<size_t>(c.width) * c.height * c.channels, 200);
        for (int x : {0, 5, 6})
            for (int k = 0; k < c.channels; ++k) image.pixels[static_cast<size_t>(x) * c.channels + k] = 7;
        // The marker at row 8 of the left column sets the cell height: 8 - 0 - 1 = 7.
        for (int k = 0; k < c.channels; ++k) image.pixels[static_cast<size_t>(8) * c.width * c.channels + k] = 7;
        ASSERT_TRUE(image.Write(dir.File("img.kqt").c_str(), 1));
        dir.WriteBytes("f.qfn", "img\n\nA\n");
        g_TextureManager.folderCount = 1;
        g_TextureManager.SetFolder(0, (dir.Path() + "/").c_str());
        Font font;
        EXPECT_EQ(font.Load(dir.File("f.qfn").c_str()), c.loads) << c.width << "x" << c.height << "x" << c.channels;
        EXPECT_EQ(font.HasGlyph('A'), c.loads);
        if (c.loads) {
            // The cell is 5 wide and 7 high, so at size 14 it is 5 / 7 * 14 = 10 wide.
            EXPECT_FLOAT_EQ(font.GlyphWidth('A', 14), 10.0f);
        }
        font.Release();
        // Each pass writes a different image under the same name, so a texture still held here
        // could be found again by the next pass in place of the new file.
        EXPECT_EQ(g_TextureManager.head, nullptr);
        g_TextureManager.Clear();
    }
}
