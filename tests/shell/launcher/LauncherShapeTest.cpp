/*
 * Follows a launcher shape from bitmap to rectangles, from rectangles to mask file bytes and back,
 * and from rectangles to a grid of 0 and 1. A small hand-drawn shape and a two-rectangle file test
 * the stages alone. The last test runs the whole chain in a temporary directory: the first load
 * builds the shape and writes the file, a later load reads it, and a damaged file is replaced.
 */
#include "shell/launcher/LauncherShape.h"

#include "shell/launcher/LauncherBitmaps.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace {

// A 4 x 3 shape, top row first: rows 0 and 1 alike, row 2 in two runs.
const char* const kShapeRows[] = {
    ".##.",
    ".##.",
    "#..#",
};

// Puts the last row first, the order BuildRegionFromBitmap expects: "#..#" fills pixels 0 to 3.
// Set cells become white and the rest 0.
std::vector<uint32_t> BottomUp(const char* const* rows, int width, int height)
{
    std::vector<uint32_t> pixels;
    for (int r = height - 1; r >= 0; --r)
        for (int x = 0; x < width; ++x) pixels.push_back(rows[r][x] == '#' ? 0x00FFFFFFu : 0u);
    return pixels;
}

std::string AsString(const std::vector<uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

void PutInt32At(std::vector<uint8_t>& bytes, size_t at, int32_t value)
{
    // Lowest byte first; the unsigned cast turns -1 into four bytes of 0xFF. The vector must
    // already hold four bytes from at.
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i));
}

}  // namespace

TEST(LauncherShape, RegionOfAShapeBitmapIsBanded)
{
    std::vector<uint32_t> pixels = BottomUp(kShapeRows, 4, 3);
    std::vector<RegionRect> rects = BuildRegionFromBitmap(pixels.data(), 4, 3);
    // Right and bottom are exclusive. Equal neighbouring rows merge, so rows 0 and 1 give the
    // single {1, 0, 3, 2}, while row 2 gives one rectangle per run.
    EXPECT_EQ(rects, (std::vector<RegionRect>{{1, 0, 3, 2}, {0, 2, 1, 3}, {3, 2, 4, 3}}));
    std::vector<uint8_t> mask = RasteriseRegion(rects, 1.0f, 1.0f, 4, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(mask[y * 4 + x], kShapeRows[y][x] == '#' ? 1 : 0) << x << "," << y;
    // Scaled twice as large, and clipped to the mask.
    mask = RasteriseRegion(rects, 2.0f, 2.0f, 7, 6);
    // {1, 0, 3, 2} now covers x 2 to 5 and y 0 to 3, and the first two checks are its corners. {3,
    // 2, 4, 3} covers x 6 to 7, of which a mask 7 wide keeps column 6. Column 3 of row 5 lies in
    // the gap.
    EXPECT_EQ(mask[0 * 7 + 2], 1);
    EXPECT_EQ(mask[3 * 7 + 5], 1);
    EXPECT_EQ(mask[5 * 7 + 6], 1);
    EXPECT_EQ(mask[5 * 7 + 3], 0);
    // Rectangles from a file may be turned round or lie outside: they cover nothing.
    mask = RasteriseRegion({{3, 0, 1, 2}, {-9, -9, -1, -1}, {900, 0, 1000, 2}}, 1.0f, 1.0f, 4, 3);
    EXPECT_EQ(std::count(mask.begin(), mask.end(), 1), 0);
}

TEST(LauncherShape, MaskFileRoundTripsAndDamagedFilesAreRejected)
{
    const std::vector<RegionRect> rects = {{1, 0, 3, 2}, {0, 2, 1, 3}};
    std::vector<uint8_t> file = EncodeMaskFile(rects);
    // A 4-byte count, a 32-byte header and 16 bytes per rectangle: 68 bytes.
    ASSERT_EQ(file.size(), 4u + 32u + 2u * 16u);
    std::vector<RegionRect> read;
    ASSERT_TRUE(DecodeMaskFile(file, read));
    EXPECT_EQ(read, rects);

    struct Damage {
        const char* what;
        size_t at;  // -1: cut the last byte off
        int32_t value;
    };
    const Damage damages[] = {
        {"byte count too large", 0, 69}, {"byte count too small", 0, 63}, {"header size", 4, 28},
        {"region type", 8, 2},           {"rectangle count beyond the data", 12, 3}, {"negative count", 12, -1},
        {"truncated", static_cast<size_t>(-1), 0},
    };
    for (const Damage& damage : damages) {
        std::vector<uint8_t> bad = file;
        if (damage.at == static_cast<size_t>(-1)) bad.pop_back();
        else PutInt32At(bad, damage.at, damage.value);
        EXPECT_FALSE(DecodeMaskFile(bad, read)) << damage.what;
    }
    EXPECT_FALSE(DecodeMaskFile({}, read));
}

TEST(LauncherShape, BuiltFromBitmap118AndRebuiltWhenDamaged)
{
    TempDir dir;
    dir.Enter();
    std::vector<RegionRect> built = LoadLauncherShape();
    std::string saved = dir.ReadBytes("mask.ksu");
    ASSERT_FALSE(saved.empty());
    EXPECT_EQ(saved, AsString(EncodeMaskFile(built)));
    // The shape is not a rectangle, and matches the bitmap.
    std::vector<uint8_t> mask = RasteriseRegion(built, 1, 1, kLauncherBitmapWidth, kLauncherBitmapHeight);
    EXPECT_EQ(0, memcmp(mask.data(), g_LauncherShapePixels, mask.size()));
    EXPECT_EQ(mask[0], 0);
    EXPECT_EQ(mask[300 * kLauncherBitmapWidth + 188], 1);

    // A later run reads the file; a damaged one is built again.
    dir.WriteBytes("mask.ksu", AsString(EncodeMaskFile({{0, 0, 1, 1}})));
    // This one-cell shape differs from the built one, so getting it back shows that the file was
    // read.
    EXPECT_EQ(LoadLauncherShape(), (std::vector<RegionRect>{{0, 0, 1, 1}}));
    dir.WriteBytes("mask.ksu", saved.substr(0, saved.size() - 5));
    EXPECT_EQ(LoadLauncherShape(), built);
    EXPECT_EQ(dir.ReadBytes("mask.ksu"), saved);
}
