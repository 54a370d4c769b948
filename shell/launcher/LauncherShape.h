// The launcher window's shape as a region of rectangles, kept in "mask.ksu" once
// it has been built from bitmap 118.
//
// "mask.ksu", little-endian:
//   0   4      int32 N, the byte count of the region data that follows
//   4   32     header: int32 size (32), int32 type (1, rectangles), int32 rectangle
//              count, int32 buffer size, bounding rectangle (4 x int32)
//   36  16 x n rectangles: int32 left, top, right, bottom (bitmap pixels, y down)
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct RegionRect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
};

bool operator==(const RegionRect& a, const RegionRect& b);

// The region of every non-zero pixel of a bitmap given as 32-bit values in bottom-up
// rows, in the banded form of a region: one rectangle per run of a row, and rows
// with the same runs joined into one band.
std::vector<RegionRect> BuildRegionFromBitmap(const uint32_t* bottomUpPixels, int width, int height);

// The region data block (header and rectangles) and the file holding it.
std::vector<uint8_t> EncodeRegionData(const std::vector<RegionRect>& rects);
std::vector<uint8_t> EncodeMaskFile(const std::vector<RegionRect>& rects);
// False when the bytes are not a whole mask file: the byte count must match, the
// header be 32 bytes of type rectangles, and the rectangles fit the data.
bool DecodeMaskFile(const std::vector<uint8_t>& bytes, std::vector<RegionRect>& rects);

// The region drawn into a width x height mask (1 inside), scaled from bitmap pixels.
std::vector<uint8_t> RasteriseRegion(const std::vector<RegionRect>& rects, float scaleX, float scaleY, int width,
                                     int height);

// The shape of this run: "mask.ksu" when it reads back whole, else built from
// bitmap 118 and saved (a folder that cannot be written keeps it for this run only).
std::vector<RegionRect> LoadLauncherShape(const char* maskPath = "mask.ksu");
