/*
 * Obtains the launcher's outline as half-open pixel rectangles and can paint it into a byte mask
 * at another scale. LoadLauncherShape is the entry point: it reads the stored file and returns
 * what DecodeMaskFile accepts, and otherwise scans the built-in bitmap with BuildRegionFromBitmap
 * and passes the result through EncodeMaskFile to disk. RowRuns and SameSpans serve that scan,
 * PutInt32 and GetInt32 the file format, so the encoder and decoder must change together. No state
 * is kept between calls.
 */
#include "shell/launcher/LauncherShape.h"

#include "platform/Files.h"
#include "shell/launcher/LauncherBitmaps.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int32_t kRegionHeaderSize = 32;
constexpr int32_t kRegionTypeRectangles = 1;
constexpr int32_t kRectSize = 16;

void PutInt32(std::vector<uint8_t>& out, int32_t value)
{
    // Shifting the unsigned form keeps negative values well defined and puts out the low byte
    // first whatever the machine's own byte order.
    uint32_t bits = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(bits >> (8 * i)));
}

int32_t GetInt32(const uint8_t* in)
{
    return static_cast<int32_t>(uint32_t(in[0]) | uint32_t(in[1]) << 8 | uint32_t(in[2]) << 16 | uint32_t(in[3]) << 24);
}

// The runs of non-zero pixels of one row, top-down row index y.
std::vector<RegionRect> RowRuns(const uint32_t* row, int width, int y)
{
    std::vector<RegionRect> runs;
    // x advances inside the body, over one zero pixel or a whole run. The row 0 1 1 0 1 1 gives
    // the spans 1 to 3 and 4 to 6, right end excluded.
    for (int x = 0; x < width;) {
        if (row[x] == 0) {
            ++x;
            continue;
        }
        int start = x;
        while (x < width && row[x] != 0) ++x;
        runs.push_back({start, y, x, y + 1});
    }
    return runs;
}

// Tops and bottoms are left out because the two lists come from different rows; the pairwise test
// relies on RowRuns listing runs from left to right.
bool SameSpans(const std::vector<RegionRect>& a, const std::vector<RegionRect>& b)
{
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].left != b[i].left || a[i].right != b[i].right) return false;
    return true;
}

}  // namespace

bool operator==(const RegionRect& a, const RegionRect& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

std::vector<RegionRect> BuildRegionFromBitmap(const uint32_t* bottomUpPixels, int width, int height)
{
    std::vector<RegionRect> rects;
    std::vector<RegionRect> band;  // the rectangles of the band being extended
    for (int y = 0; y < height; ++y) {
        // Row y from the top is row height - 1 - y from the bottom.
        std::vector<RegionRect> runs = RowRuns(bottomUpPixels + static_cast<size_t>(height - 1 - y) * width, width, y);
        // A row equal to the band above only lowers that band's bottom edge. Three rows with the
        // single run 2 to 5 thus end as one rectangle, 2, 0, 5, 3, instead of three.
        if (!band.empty() && band.front().bottom == y && SameSpans(band, runs)) {
            for (RegionRect& rect : band) rect.bottom = y + 1;
            continue;
        }
        // The finished band goes out before the new row replaces it, which keeps the list ordered
        // top to bottom. A row without set pixels leaves the band empty, so equal rows on either
        // side of a gap stay separate.
        rects.insert(rects.end(), band.begin(), band.end());
        band = runs;
    }
    // The last band is still held back when the rows run out; without this the bottom of the shape
    // would be lost.
    rects.insert(rects.end(), band.begin(), band.end());
    return rects;
}

std::vector<uint8_t> EncodeRegionData(const std::vector<RegionRect>& rects)
{
    RegionRect bounds;
    if (!rects.empty()) {
        // Starting from the first rectangle rather than from zeros keeps the bounds tight when the
        // shape begins away from the origin. With no rectangles the bounds stay all zero.
        bounds = rects.front();
        for (const RegionRect& rect : rects) {
            bounds.left = std::min(bounds.left, rect.left);
            bounds.top = std::min(bounds.top, rect.top);
            bounds.right = std::max(bounds.right, rect.right);
            bounds.bottom = std::max(bounds.bottom, rect.bottom);
        }
    }
    const int32_t count = static_cast<int32_t>(rects.size());
    std::vector<uint8_t> data;
    data.reserve(kRegionHeaderSize + static_cast<size_t>(count) * kRectSize);
    PutInt32(data, kRegionHeaderSize);
    PutInt32(data, kRegionTypeRectangles);
    PutInt32(data, count);
    // Size of the rectangles alone, without the header: three rectangles give 48 here and a block
    // of 80 bytes.
    PutInt32(data, count * kRectSize);
    for (int32_t value : {bounds.left, bounds.top, bounds.right, bounds.bottom}) PutInt32(data, value);
    for (const RegionRect& rect : rects)
        for (int32_t value : {rect.left, rect.top, rect.right, rect.bottom}) PutInt32(data, value);
    return data;
}

std::vector<uint8_t> EncodeMaskFile(const std::vector<RegionRect>& rects)
{
    std::vector<uint8_t> data = EncodeRegionData(rects);
    std::vector<uint8_t> file;
    // The leading count excludes its own four bytes, so that 80-byte block makes a file of 84
    // bytes.
    PutInt32(file, static_cast<int32_t>(data.size()));
    file.insert(file.end(), data.begin(), data.end());
    return file;
}

bool DecodeMaskFile(const std::vector<uint8_t>& bytes, std::vector<RegionRect>& rects)
{
    // The length is checked first because the reads below touch the count and the header without
    // further tests.
    if (bytes.size() < 4 + static_cast<size_t>(kRegionHeaderSize)) return false;
    const int64_t byteCount = GetInt32(bytes.data());
    if (byteCount != static_cast<int64_t>(bytes.size()) - 4) return false;
    const uint8_t* data = bytes.data() + 4;
    const int64_t count = GetInt32(data + 8);
    // count is 64 bits wide, so the product with the rectangle size cannot overflow even for the
    // largest stored value. The stored buffer size and bounds are not compared with anything.
    if (GetInt32(data) != kRegionHeaderSize || GetInt32(data + 4) != kRegionTypeRectangles || count < 0 ||
        kRegionHeaderSize + count * kRectSize > byteCount)
        return false;
    // Cleared only once every check has passed, so a rejected file leaves the caller's list as it
    // was.
    rects.clear();
    for (int64_t i = 0; i < count; ++i) {
        const uint8_t* p = data + kRegionHeaderSize + i * kRectSize;
        rects.push_back({GetInt32(p), GetInt32(p + 4), GetInt32(p + 8), GetInt32(p + 12)});
    }
    return true;
}

std::vector<uint8_t> RasteriseRegion(const std::vector<RegionRect>& rects, float scaleX, float scaleY, int width,
                                     int height)
{
    std::vector<uint8_t> mask(static_cast<size_t>(std::max(width, 0)) * std::max(height, 0), 0);
    auto scaled = [](int32_t value, float scale, int limit) {
        // Rounds to the nearest pixel, halves upwards: edge 3 at scale 1.5 is 4.5 and becomes 5.
        // Each edge is scaled by itself, so two rectangles sharing an edge still meet without a
        // gap or overlap. The clamp keeps the fill below inside the mask.
        double v = std::floor(static_cast<double>(value) * scale + 0.5);
        return static_cast<int>(std::clamp(v, 0.0, static_cast<double>(limit)));
    };
    for (const RegionRect& rect : rects) {
        int left = scaled(rect.left, scaleX, width), right = scaled(rect.right, scaleX, width);
        int top = scaled(rect.top, scaleY, height), bottom = scaled(rect.bottom, scaleY, height);
        if (left >= right) continue;  // an empty or turned-round rectangle covers nothing
        for (int y = top; y < bottom; ++y) std::fill(mask.begin() + y * width + left, mask.begin() + y * width + right, 1);
    }
    return mask;
}

std::vector<RegionRect> LoadLauncherShape(const char* maskPath)
{
    std::vector<RegionRect> rects;
    if (FILE* file = OpenFile(maskPath, "rb")) {
        std::vector<uint8_t> bytes;
        uint8_t buffer[4096];
        // Reading stops at the end of the file or on an error; a file cut short is then caught by
        // the byte count test in DecodeMaskFile.
        for (size_t got; (got = fread(buffer, 1, sizeof buffer, file)) > 0;) bytes.insert(bytes.end(), buffer, buffer + got);
        fclose(file);
        // A file that decodes is used without comparing it with the bitmap, so a changed bitmap
        // has no effect while an older mask file is still there.
        if (DecodeMaskFile(bytes, rects)) return rects;
    }
    // Bitmap 118 as the device-independent-bitmap call hands it over: 32-bit pixels, bottom row first.
    const int width = kLauncherBitmapWidth;
    const int height = kLauncherBitmapHeight;
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
    for (int row = 0; row < height; ++row)
        for (int x = 0; x < width; ++x)
            pixels[static_cast<size_t>(row) * width + x] =
                g_LauncherShapePixels[static_cast<size_t>(height - 1 - row) * width + x] ? 0xFFFFFFu : 0u;
    rects = BuildRegionFromBitmap(pixels.data(), width, height);
    std::vector<uint8_t> file = EncodeMaskFile(rects);
    AtomicFileWriter writer;
    // Commit is reached only after both the open and the write succeed. The outcome does not alter
    // the returned shape.
    if (writer.Open(maskPath) && writer.Write(file.data(), file.size())) writer.Commit();
    return rects;
}
