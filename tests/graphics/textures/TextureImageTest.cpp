/*
 * Encodes generated images into bytes with Encode and reads them back with Parse, checking the
 * layout, the scrambling and the refusals. The bytes start with an eight-byte header whose second
 * byte is the key index, and the scrambled pixels follow. The last test goes through a real file
 * instead, with Write and Read in a temporary folder.
 */
#include "graphics/textures/TextureImage.h"
#include "platform/Files.h"
#include "shell/ini/ScrambledText.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

namespace {

TextureImage Pattern(int width, int height, int channels)
{
    TextureImage image;
    image.width = static_cast<uint16_t>(width);
    image.height = static_cast<uint16_t>(height);
    image.channels = static_cast<uint8_t>(channels);
    // The factor 7 steps through all 256 byte values before repeating, and i / 251 shifts the
    // later rounds: pixel 0 is 0, but pixel 256 is 1792 + 1, which is 1 as a byte. Data displaced
    // by 256 bytes therefore does not match.
    for (int i = 0; i < width * height * channels; ++i) image.pixels.push_back(static_cast<uint8_t>(i * 7 + i / 251));
    return image;
}

}  // namespace

TEST(TextureImage, ReadsWhatTheWriterWroteForEveryChannelCountAndKey)
{
    const int sizes[][2] = {{8, 8}, {16, 8}, {8, 32}, {1024, 8}};
    for (int channels = 1; channels <= 4; ++channels)
        for (int key = 0; key < 4; ++key)
            for (const auto& size : sizes) {
                const TextureImage written = Pattern(size[0], size[1], channels);
                std::vector<uint8_t> bytes;
                ASSERT_TRUE(written.Encode(key, bytes));
                ASSERT_EQ(bytes.size(), 8u + written.pixels.size());
                EXPECT_EQ(bytes[1], key);
                TextureImage read;
                ASSERT_TRUE(read.Parse(bytes.data(), bytes.size()));
                EXPECT_EQ(read.width, size[0]);
                EXPECT_EQ(read.height, size[1]);
                EXPECT_EQ(read.channels, channels);
                EXPECT_EQ(read.pixels, written.pixels) << channels << " channels, key " << key;
            }
}

TEST(TextureImage, PixelsContinueTheKeyStreamOfTheCheckField)
{
    const TextureImage image = Pattern(8, 8, 1);
    for (int keyIndex = 0; keyIndex < 4; ++keyIndex) {
        std::vector<uint8_t> bytes;
        ASSERT_TRUE(image.Encode(keyIndex, bytes));
        ScrambleKey key;
        ASSERT_TRUE(SelectScrambleKey(keyIndex, key));
        EXPECT_EQ(bytes[0], 0);  // 8 x 8, 1 channel
        // The key stream does not restart at the pixels: pixel 0, at offset 8, takes key position
        // 6 and pixel 1 position 7, wrapped at the key's period.
        EXPECT_EQ(bytes[8] ^ image.pixels[0], key.key[6 % key.period]);
        EXPECT_EQ(bytes[9] ^ image.pixels[1], key.key[7 % key.period]);
    }
}

TEST(TextureImage, RefusesDamagedFilesAndImpossibleImages)
{
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(Pattern(16, 16, 3).Encode(2, bytes));
    TextureImage read;
    EXPECT_FALSE(read.Parse(bytes.data(), bytes.size() - 1));  // one pixel byte short
    EXPECT_TRUE(read.Parse(bytes.data(), bytes.size()));
    bytes.push_back(0);  // anything after the pixels is ignored
    EXPECT_TRUE(read.Parse(bytes.data(), bytes.size()));
    for (uint8_t selector : {4, 7, 255}) {
        std::vector<uint8_t> paletted = bytes;
        paletted[1] = selector;
        EXPECT_FALSE(read.Parse(paletted.data(), paletted.size())) << int(selector);
        // A failed Parse also drops the pixels left by the successful one before it.
        EXPECT_TRUE(read.pixels.empty());
    }
    EXPECT_FALSE(read.Parse(bytes.data(), 7));

    TextureImage bad = Pattern(8, 8, 1);
    std::vector<uint8_t> out;
    bad.width = 12;
    EXPECT_FALSE(bad.Encode(0, out));
    bad = Pattern(8, 8, 1);
    bad.pixels.pop_back();
    EXPECT_FALSE(bad.Encode(0, out));
    EXPECT_FALSE(Pattern(8, 8, 1).Encode(4, out));
    // 2048 is refused, while the round-trip test accepts 1024.
    EXPECT_FALSE(Pattern(2048, 8, 1).Encode(0, out));
}

TEST(TextureImage, FilesGoThroughThePathResolver)
{
    TempDir folder;
    folder.Enter();
    const TextureImage image = Pattern(8, 16, 2);
    ASSERT_TRUE(MakeDirectories("Textures"));
    ASSERT_TRUE(image.Write("Textures/Sand.kqt", 1));
    TextureImage read;
    // Different case and backslashes must still find the file written as Textures/Sand.kqt.
    ASSERT_TRUE(read.Read("textures\\SAND.kqt"));
    EXPECT_EQ(read.pixels, image.pixels);
    EXPECT_FALSE(read.Read("textures\\none.kqt"));
}
