// The data-set builder's sheets: "mkdata --sheets" draws a PNG of clip key frames for
// every twelve slots and one of each venue's props, and none of them is blank. The
// sheets stay under the build folder's artefacts for a person to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "shell/GameNumbers.h"

namespace {

uint32_t Big32(const std::vector<uint8_t>& data, size_t at)
{
    return uint32_t(data[at]) << 24 | uint32_t(data[at + 1]) << 16 | uint32_t(data[at + 2]) << 8 | data[at + 3];
}

struct Picture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgb;  // rows top down
};

// Reads the PNG files the builder writes: 8-bit RGB, stored deflate blocks, no filters.
bool ReadSheet(const std::string& path, Picture& picture, std::string& fault)
{
    std::ifstream file(path, std::ios::binary);
    const std::vector<uint8_t> data((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (data.size() < 8 || !std::equal(signature, signature + 8, data.begin())) return fault = "no PNG", false;
    std::vector<uint8_t> z;
    for (size_t at = 8; at + 12 <= data.size();) {
        const uint32_t length = Big32(data, at);
        const std::string type(data.begin() + at + 4, data.begin() + at + 8);
        if (at + 12 + length > data.size()) return fault = "a chunk runs past the file", false;
        if (type == "IHDR") {
            picture.width = int(Big32(data, at + 8));
            picture.height = int(Big32(data, at + 12));
            if (data[at + 16] != 8 || data[at + 17] != 2) return fault = "not 8-bit RGB", false;
        }
        if (type == "IDAT") z.insert(z.end(), data.begin() + at + 8, data.begin() + at + 8 + length);
        at += 12 + length;
    }
    std::vector<uint8_t> raw;
    bool last = false;
    for (size_t at = 2; !last;) {
        if (at + 5 > z.size()) return fault = "the stream ends early", false;
        last = z[at] & 1;
        const size_t length = z[at + 1] | z[at + 2] << 8;
        if ((z[at] & 6) != 0 || at + 5 + length > z.size()) return fault = "not a stored block", false;
        raw.insert(raw.end(), z.begin() + at + 5, z.begin() + at + 5 + length);
        at += 5 + length;
    }
    const size_t row = size_t(picture.width) * 3 + 1;
    if (picture.width <= 0 || raw.size() != row * picture.height)
        return fault = "the rows do not fill the picture", false;
    for (int y = 0; y < picture.height; ++y)
        picture.rgb.insert(picture.rgb.end(), raw.begin() + y * row + 1, raw.begin() + (y + 1) * row);
    return true;
}

std::vector<std::string> ExpectedSheets()
{
    std::vector<std::string> names;
    for (int first = 0; first < kBankSlotCount; first += 12) {
        char name[32];
        snprintf(name, sizeof name, "clips-%03d-%03d.png", first, std::min(kBankSlotCount, first + 12) - 1);
        names.push_back(name);
    }
    for (const char* venue : kVenueNames) {
        std::string name = std::string("venue-") + venue + ".png";
        for (char& c : name)
            if (c == ' ') c = '-';
        names.push_back(name);
    }
    return names;
}

}  // namespace

TEST(DataSheets, EveryClipAndVenueSheetIsDrawnAndShowsSomething)
{
    const std::string folder = std::string(DNV_ARTEFACTS) + "/sheets";
    const std::string command = std::string("'") + DNV_MKDATA_BINARY + "' --sheets '" + folder + "' 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    for (const std::string& name : ExpectedSheets()) {
        SCOPED_TRACE(name);
        Picture picture;
        std::string fault;
        ASSERT_TRUE(ReadSheet(folder + "/" + name, picture, fault)) << fault;
        EXPECT_GE(picture.width, 800);
        EXPECT_GE(picture.height, 800);
        // The paper's colour in the corner; the drawing covers a good part of the rest in
        // many colours (the figures' limbs, the ball, the props, the labels' shades).
        const uint8_t* paper = picture.rgb.data();
        size_t drawn = 0;
        std::set<uint32_t> colours;
        for (size_t i = 0; i < picture.rgb.size(); i += 3) {
            const uint8_t* p = &picture.rgb[i];
            if (p[0] != paper[0] || p[1] != paper[1] || p[2] != paper[2]) ++drawn;
            colours.insert(uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2]);
        }
        const size_t pixels = picture.rgb.size() / 3;
        EXPECT_GT(drawn, pixels / 50) << "nearly blank";
        EXPECT_GT(colours.size(), 50u);
    }
}
