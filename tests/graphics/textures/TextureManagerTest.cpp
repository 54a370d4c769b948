/*
 * Exercises the global g_TextureManager with small files written by the fixture. Get first looks
 * for a record with the same name and alpha name, ignoring case, and searches the folders in order
 * if there is none; either way a successful call adds one holder. Release takes one holder off and
 * deletes the record at zero, so Get and Release must balance before the list is empty. The
 * folders, the game state and the compression flag are globals as well.
 */
#include "graphics/textures/TextureManager.h"
#include "shell/GameState.h"
#include "tests/graphics/GlFixture.h"

using TextureManagerTest = GlFixture;

TEST_F(TextureManagerTest, CountsHoldersPerNameAndAlphaName)
{
    WriteTexture("Sand.kqt", 8, 8, 3, {1, 2, 3});
    WriteTexture("mask.kqt", 8, 8, 1, {9});
    Texture* first = g_TextureManager.Get("sand", "", false);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->refCount, 1u);
    EXPECT_EQ(g_TextureManager.Get("SAND", nullptr, false), first);  // empty and null alpha match
    EXPECT_EQ(first->refCount, 2u);
    Texture* withAlpha = g_TextureManager.Get("Sand", "MASK", false);
    ASSERT_NE(withAlpha, nullptr);
    EXPECT_NE(withAlpha, first);
    EXPECT_EQ(g_TextureManager.Get("sand", "mask", false), withAlpha);
    EXPECT_EQ(g_TextureManager.head, first);
    EXPECT_EQ(first->next, withAlpha);  // new records go to the tail

    g_TextureManager.Release(first);
    EXPECT_EQ(first->refCount, 1u);
    EXPECT_EQ(g_TextureManager.head, first);
    g_TextureManager.Release(first);
    EXPECT_EQ(g_TextureManager.head, withAlpha);  // unlinked and deleted at no holders
    g_TextureManager.Release(withAlpha);
    g_TextureManager.Release(withAlpha);
    EXPECT_EQ(g_TextureManager.head, nullptr);
}

// 300 holders exceed the range of a byte, where the count would read 44 and the record would be
// deleted after 44 releases. It must survive 299 and go at the 300th.
TEST_F(TextureManagerTest, CountsDoNotWrapPastTwoHundredAndFiftyFive)
{
    WriteTexture("ball.kqt", 8, 8, 3, {1, 2, 3});
    Texture* texture = nullptr;
    for (int i = 0; i < 300; ++i) texture = g_TextureManager.Get("ball", nullptr, false);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->refCount, 300u);
    for (int i = 0; i < 299; ++i) g_TextureManager.Release(texture);
    EXPECT_EQ(g_TextureManager.head, texture);
    g_TextureManager.Release(texture);
    EXPECT_EQ(g_TextureManager.head, nullptr);
}

TEST_F(TextureManagerTest, SearchesFoldersInOrderWithBothFilesInOneFolder)
{
    WriteTexture("venue/Textures/wall.kqt", 8, 8, 3, {10, 10, 10});
    WriteTexture("shared/Textures/wall.kqt", 8, 8, 3, {200, 200, 200});
    WriteTexture("venue/Textures/net.kqt", 8, 8, 3, {1, 1, 1});
    WriteTexture("shared/Textures/netalpha.kqt", 8, 8, 1, {5});
    g_TextureManager.folderCount = 2;
    g_TextureManager.SetFolder(0, "Venue\\textures\\");
    g_TextureManager.SetFolder(1, "Shared\\Textures\\");

    Texture* wall = g_TextureManager.Get("wall", nullptr, true);
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(wall->glId != 0, true);
    glBindTexture(GL_TEXTURE_2D, wall->glId);
    uint8_t texel[3];
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // Level 3 of an 8 x 8 texture is 1 x 1, so three bytes hold all that GL writes.
    glGetTexImage(GL_TEXTURE_2D, 3, GL_RGB, GL_UNSIGNED_BYTE, texel);
    EXPECT_EQ(texel[0], 10);  // the first folder wins

    // The colour file alone in the first folder and its alpha only in the second: not found.
    EXPECT_EQ(g_TextureManager.Get("net", "netalpha", false), nullptr);
    // The failed Get leaves no record behind, so the same request can succeed once one folder has
    // both files.
    EXPECT_EQ(g_TextureManager.head, wall);
    EXPECT_EQ(wall->next, nullptr);
    WriteTexture("shared/Textures/net.kqt", 8, 8, 3, {1, 1, 1});
    EXPECT_NE(g_TextureManager.Get("net", "netalpha", false), nullptr);

    // Cached names ignore the folders set later.
    g_TextureManager.folderCount = 1;
    g_TextureManager.SetFolder(0, "nowhere\\");
    EXPECT_EQ(g_TextureManager.Get("WALL", nullptr, false), wall);
    EXPECT_EQ(g_TextureManager.Get("other", nullptr, false), nullptr);
}

// outside.kqt really exists, two levels above the search folder, so the names with enough steps up
// would reach it if they were simply joined to the folder. For those, null means that the name was
// refused, not that the file is absent.
TEST_F(TextureManagerTest, NamesNeverLeaveTheirSearchFolder)
{
    WriteTexture("outside.kqt", 8, 8, 3, {1, 1, 1});
    WriteTexture("venue/Textures/crowd/frame.kqt", 8, 8, 3, {2, 2, 2});
    g_TextureManager.folderCount = 1;
    g_TextureManager.SetFolder(0, "venue\\Textures\\");
    EXPECT_NE(g_TextureManager.Get("crowd\\frame", nullptr, false), nullptr);  // a subfolder is fine
    for (const char* name : {"..\\..\\outside", "../../outside", "crowd\\..\\..\\..\\outside", "\\outside", "c:outside"})
        EXPECT_EQ(g_TextureManager.Get(name, nullptr, false), nullptr) << name;
    EXPECT_EQ(g_TextureManager.Get("crowd\\frame", "..\\..\\outside", false), nullptr);
}

TEST_F(TextureManagerTest, DamagedFilesCountAsMissing)
{
    // The literal is split because a hex escape takes in all hex digits that follow, and a to f
    // are hex digits. Three bytes after the eight-byte header are too few: even 8 x 8 with one
    // channel needs 64.
    folder_.WriteBytes("short.kqt", std::string("\x09\x01" "abcdef" "xyz", 11));
    EXPECT_EQ(g_TextureManager.Get("short", nullptr, false), nullptr);
    EXPECT_EQ(g_TextureManager.head, nullptr);
}

TEST_F(TextureManagerTest, CompressesOnlyDuringAMatchAndNeverKeptPixels)
{
    g_UseTextureCompression = true;
    InitGLExtensions();
    if (!g_UseTextureCompression) GTEST_SKIP() << "no texture compression";
    WriteTexture("crowd.kqt", 64, 64, 3, {90, 60, 30});
    WriteTexture("font.kqt", 64, 64, 4, {90, 60, 30, 255});
    GameState match;
    match.id = kStateInGame;
    g_GameState = &match;
    Texture* crowd = g_TextureManager.Get("crowd", nullptr, false);
    Texture* font = g_TextureManager.Get("font", nullptr, true);
    // match is a local, so the global pointer is cleared before the ASSERT, which returns on
    // failure.
    g_GameState = nullptr;
    ASSERT_TRUE(crowd && font);
    GLint compressed = 0;
    glBindTexture(GL_TEXTURE_2D, font->glId);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_COMPRESSED_ARB, &compressed);
    EXPECT_EQ(compressed, GL_FALSE);
    EXPECT_NE(font->pixels, nullptr);
    GLint format = 0;
    glBindTexture(GL_TEXTURE_2D, crowd->glId);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_INTERNAL_FORMAT, &format);
    EXPECT_NE(format, GL_RGB8);  // asked for the generic compressed format
}
