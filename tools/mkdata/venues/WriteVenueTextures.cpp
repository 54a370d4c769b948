// The venues' textures: sand, ground, walls and stands of each venue, its crowd in
// three moods of six frames, and the shared pictures (net, net shadow, lens flare,
// foam, deep water, sponsor boards, shadow decal, the menu sea's waves and fish; the
// sand spurt is the widget writer's). Modest sizes: the mipmaps make the distance.
#include "platform/Files.h"
#include "tools/mkdata/DataWriter.h"
#include "world/net/Net.h"
#include "tools/mkdata/venues/NetShape.h"
#include "tools/mkdata/venues/VenueImages.h"
#include "tools/mkdata/venues/VenueStyles.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include <ft2build.h>
#include FT_FREETYPE_H

namespace {

constexpr float kPi = 3.14159265f;
const char* const kMoods[3] = {"calmi", "agitati", "esultanza"};
const char* const kFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

VenueImage Plain(int size, VenueColour c, float grain, uint32_t seed)
{
    VenueImage image(size, size, 3);
    image.Rect(0, 0, size, size, c.r, c.g, c.b);
    image.Grain(grain, seed);
    return image;
}

// One crowd frame: five people a tile, moving by mood (0 sway, 1 arms up in turn,
// 2 jumping with both arms up).
VenueImage CrowdFrame(const VenueStyle& style, int mood, int frame)
{
    VenueImage image(128, 64, 4);
    static const VenueColour kSkins[3] = {{235, 190, 160}, {190, 140, 100}, {120, 80, 55}};
    // Two rows a tile: the back row's heads show over the front row's.
    for (int row = 1; row >= 0; --row)
        for (int i = 0; i < 5; ++i) {
            const int person = row * 5 + i;
            const float phase = 2 * kPi * frame / 6.0f + person * 1.7f;
            const float amplitude = mood == 0 ? 1.0f : (mood == 1 ? 2.5f : 5.0f);
            const float bob = amplitude * std::sin(phase) - (mood == 2 ? amplitude : 0.0f);
            const float cx = 12.8f + 25.6f * i + (row ? 12.8f : 0.0f);
            const float head = row ? 14.0f : 30.0f;  // head centres
            const VenueColour shirt = style.shirts[(person * 3 + row) % 4];
            const VenueColour skin = kSkins[(person * 7) % 3];
            const bool armsUp = mood == 2 || (mood == 1 && std::sin(phase) > 0);
            if (armsUp) {
                image.Rect(cx - 12, head - 12 + bob, cx - 8, head + 10 + bob, skin.r, skin.g, skin.b);
                image.Rect(cx + 8, head - 12 + bob, cx + 12, head + 10 + bob, skin.r, skin.g, skin.b);
            }
            image.Ellipse(cx, head + 22 + bob, 10.5f, 16, shirt.r, shirt.g, shirt.b);
            image.Ellipse(cx, head + bob, 6.5f, 8, skin.r, skin.g, skin.b);
            image.Ellipse(cx, head - 5 + bob, 6.5f, 3.5f, 60 + person * 13 % 90, 40, 30);  // hair
        }
    return image;
}

// Seven slices stacked from the top, each a sponsor's name on its colours.
bool SponsorTexture(const char* path)
{
    static const char* const kNames[7] = {"SOLEA", "MAREA", "DUNA COLA", "VEER", "ONDA", "CORALLO", "SABBIA"};
    static const VenueColour kBacks[7] = {{230, 60, 40}, {30, 90, 190}, {250, 200, 30}, {30, 150, 80},
                                          {20, 20, 30}, {240, 120, 150}, {245, 245, 240}};
    static const VenueColour kInks[7] = {{255, 255, 255}, {255, 255, 255}, {180, 20, 20}, {255, 255, 255},
                                         {250, 200, 30}, {255, 255, 255}, {30, 90, 190}};
    const int width = 256, height = 256;
    VenueImage image(width, height, 3);
    FT_Library library;
    if (FT_Init_FreeType(&library) != 0) return false;
    FT_Face face;
    if (FT_New_Face(library, kFontFile, 0, &face) != 0) {
        FT_Done_FreeType(library);
        return false;
    }
    FT_Set_Pixel_Sizes(face, 0, 24);
    for (int s = 0; s < 7; ++s) {
        const float top = height * s / 7.0f, bottom = height * (s + 1) / 7.0f;
        image.Rect(0, top, width, bottom, kBacks[s].r, kBacks[s].g, kBacks[s].b);
        image.Rect(0, top, width, top + 2, 255, 255, 255);
        int textWidth = 0;
        for (const char* c = kNames[s]; *c; ++c)
            if (FT_Load_Char(face, *c, FT_LOAD_DEFAULT) == 0) textWidth += face->glyph->advance.x >> 6;
        int pen = (width - textWidth) / 2;
        const int baseline = static_cast<int>((top + bottom) / 2 + 9);
        for (const char* c = kNames[s]; *c; ++c) {
            if (FT_Load_Char(face, *c, FT_LOAD_RENDER) != 0) continue;
            const FT_Bitmap& bitmap = face->glyph->bitmap;
            for (unsigned y = 0; y < bitmap.rows; ++y)
                for (unsigned x = 0; x < bitmap.width; ++x) {
                    const float k = bitmap.buffer[y * bitmap.pitch + x] / 255.0f;
                    const int px = pen + face->glyph->bitmap_left + static_cast<int>(x);
                    const int py = baseline - face->glyph->bitmap_top + static_cast<int>(y);
                    if (k <= 0 || px < 0 || px >= width || py < top || py >= bottom) continue;
                    uint8_t* p = &image.image.pixels[(py * width + px) * 3];
                    const uint8_t ink[3] = {kInks[s].r, kInks[s].g, kInks[s].b};
                    for (int ch = 0; ch < 3; ++ch) p[ch] = static_cast<uint8_t>(p[ch] + (ink[ch] - p[ch]) * k);
                }
            pen += face->glyph->advance.x >> 6;
        }
    }
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    return image.Write(path);
}

// Rows of windows on a facade colour.
VenueImage WallTexture(VenueColour wall, VenueColour window, uint32_t seed)
{
    VenueImage image(64, 64, 3);
    image.Rect(0, 0, 64, 64, wall.r, wall.g, wall.b);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) image.Rect(x * 16 + 4, y * 16 + 3, x * 16 + 12, y * 16 + 12, window.r, window.g, window.b);
    image.Grain(0.06f, seed);
    return image;
}

VenueImage StandTexture(VenueColour colour)
{
    VenueImage image(32, 32, 3);
    image.Rect(0, 0, 32, 32, colour.r, colour.g, colour.b);
    for (int y = 0; y < 32; y += 8) image.Rect(0, y, 32, y + 1, colour.r / 2, colour.g / 2, colour.b / 2);
    image.Grain(0.08f, 5);
    return image;
}

// Each venue's grain is drawn from a seed of its own: its place in the table.
bool WriteVenueTexturesOf(const VenueStyle& style, uint32_t index)
{
    const std::string folder = VenuePath(style.name, "Textures/");
    if (!MakeDirectories(folder.c_str())) return false;
    uint32_t seed = index * 17 + 3;
    bool ok = Plain(64, style.sand, 0.12f, seed).Write((folder + "sand.kqt").c_str()) &&
              Plain(64, style.ground, 0.18f, seed + 1).Write((folder + "ground.kqt").c_str()) &&
              WallTexture(style.walls, style.windows, seed + 2).Write((folder + "wall.kqt").c_str()) &&
              StandTexture(style.stands).Write((folder + "stand.kqt").c_str()) &&
              CrowdFrame(style, 0, 0).Write((folder + "Pub2-00.kqt").c_str());
    for (int mood = 0; mood < 3 && ok; ++mood) {
        const std::string moodFolder = VenuePath(style.name, "textures/") + kMoods[mood] + "/";
        ok = MakeDirectories(moodFolder.c_str());
        for (int frame = 0; frame < 6 && ok; ++frame) {
            char name[32];
            snprintf(name, sizeof name, "Pub2-%02i.kqt", frame);
            ok = CrowdFrame(style, mood, frame).Write((moodFolder + name).c_str());
        }
    }
    return ok;
}

// A soft round sprite: the centre bright, fading out (the lens flare's rings too).
VenueImage Glow(int size, float inner, float outer, bool ring)
{
    VenueImage image(size, size, 3);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float d = std::hypot(x + 0.5f - size / 2.0f, y + 0.5f - size / 2.0f) / (size / 2.0f);
            float k = d >= outer ? 0 : (d <= inner ? 1 : 1 - (d - inner) / (outer - inner));
            if (ring) k = std::max(0.0f, 1 - std::fabs(d - 0.8f) / 0.12f) * (d < 1 ? 1 : 0);
            const uint8_t v = static_cast<uint8_t>(255 * k * k);
            image.Set(x, y, v, v, v);
        }
    return image;
}

// How much of the sun a point of the net's plane loses, at a height above the sand in
// play and a place along the net: the tape and the bottom band whole, the cords a
// little (their shadows are softened by the sun's width), nothing beside or below the
// net, so that the strip darkens only the sand the net itself shades.
float NetShade(float height, float z)
{
    const float y = height + kNetDrop;  // model height
    const float edge = NetRestPoint(0, kNetColumns - 1, 0.0f).z;
    const float top = NetRestPoint(0, 0, 0.0f).y;
    if (std::fabs(z) > edge + 0.15f || y > kNetTapeTop || y < kNetBandBottom) return 0.0f;
    if (y >= kNetTapeBottom) return 0.5f;
    if (y <= kNetBandTop) return 0.45f;
    if (std::fabs(z) > edge - 0.15f) return 0.4f;  // the edge cords
    const auto cord = [](float d) { return std::exp(-(d * d) / (0.15f * 0.15f)); };
    const float across = std::fabs(z / kNetCordSpacing - std::round(z / kNetCordSpacing)) * kNetCordSpacing;
    const float down =
        std::fabs((top - y) / kNetCordSpacing - std::round((top - y) / kNetCordSpacing)) * kNetCordSpacing;
    return 0.06f + 0.3f * std::max(cord(across), cord(down));
}

// The picture the net's shadow strip multiplies the sand with: v runs down the net's
// plane from the strip's top line to the sand, u along it from an end to the middle.
// Each texel averages four by four samples, so the fine cords come out as an even tone
// where they are too fine to draw, and the mipmaps keep them so at a distance.
VenueImage NetShadow()
{
    constexpr int kSize = 256, kSamples = 4;
    VenueImage image(kSize, kSize, 3);
    for (int row = 0; row < kSize; ++row)
        for (int column = 0; column < kSize; ++column) {
            float shade = 0.0f;
            for (int i = 0; i < kSamples; ++i)
                for (int j = 0; j < kSamples; ++j) {
                    const float v = (row + (i + 0.5f) / kSamples) / kSize;
                    const float u = (column + (j + 0.5f) / kSamples) / kSize;
                    const float z = kNetShadowHalfLength * (u / kNetShadowMiddleU - 1.0f);
                    shade += NetShade(kNetShadowTop * (1.0f - v), z);
                }
            const uint8_t level = static_cast<uint8_t>(std::lround(255.0f * (1.0f - shade / (kSamples * kSamples))));
            image.Set(column, row, level, level, level);
        }
    return image;
}

bool WriteSharedTextures()
{
    const std::string folder = VenuePath(nullptr, "Textures/");
    if (!MakeDirectories(folder.c_str())) return false;
    // The net: dark cords on clear, two squares a cell.
    VenueImage net(32, 32, 4);
    for (int i = 0; i < 32; ++i)
        for (int j = 0; j < 32; ++j)
            if (i % 16 < 2 || j % 16 < 2) net.Set(i, j, 25, 25, 30, 255);
    const VenueImage netShadow = NetShadow();
    VenueImage foam(64, 64, 4);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            // A bright crest line toward the shore (small t), trailing lace behind it.
            const float streak = 0.5f + 0.5f * std::sin(x * 0.6f + std::sin(y * 0.35f) * 2.0f);
            const float crest = std::exp(-std::pow((y - 10) / 5.0f, 2.0f));
            const float lace = std::sin(kPi * y / 64.0f) * (0.35f + 0.45f * streak);
            foam.Set(x, y, 255, 255, 255, static_cast<uint8_t>(255 * std::fmin(1.0f, crest + lace)));
        }
    VenueImage deep(64, 64, 3);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const float wave = 0.5f + 0.25f * std::sin(x * 2 * kPi / 32) + 0.25f * std::sin((x + y * 2) * 2 * kPi / 64);
            deep.Set(x, y, static_cast<uint8_t>(20 + 25 * wave), static_cast<uint8_t>(90 + 40 * wave),
                     static_cast<uint8_t>(150 + 40 * wave));
        }
    VenueImage ombra(32, 32, 4);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const float d = std::hypot(x + 0.5f - 16, y + 0.5f - 16) / 16;
            ombra.Set(x, y, 0, 0, 0, static_cast<uint8_t>(d >= 1 ? 0 : 120 * std::min(1.0f, (1 - d) * 2)));
        }
    VenueImage feeler(8, 64, 3);
    for (int y = 0; y < 64; ++y) {
        const bool red = (y / 7) % 2 == 0;
        for (int x = 0; x < 8; ++x) feeler.Set(x, y, red ? 220 : 250, red ? 30 : 250, red ? 30 : 250);
    }
    bool ok = net.Write((folder + "net.kqt").c_str()) && netShadow.Write((folder + "netShadow.kqt").c_str()) &&
              foam.Write((folder + "foam.kqt").c_str()) && deep.Write((folder + "DeepWater.kqt").c_str()) &&
              ombra.Write((folder + "ombra.kqt").c_str()) && feeler.Write((folder + "feeler.kqt").c_str()) &&
              SponsorTexture((folder + "sponsors.kqt").c_str()) &&
              Glow(64, 0.05f, 1.0f, false).Write((folder + "l1.kqt").c_str()) &&
              Glow(64, 0.5f, 1.0f, false).Write((folder + "l2.kqt").c_str()) &&
              Glow(64, 0, 0, true).Write((folder + "l3.kqt").c_str()) &&
              Glow(32, 0.7f, 0.9f, false).Write((folder + "l4.kqt").c_str());
    // The menu sea: eight frames of shore waves, and eleven of a swimming fish.
    for (int f = 0; f < 8 && ok; ++f) {
        VenueImage wave(64, 64, 4);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                const float crest = std::sin((x / 64.0f + f / 8.0f) * 2 * kPi * 2 + 0.6f * std::sin(y * 2 * kPi / 64));
                const float k = std::max(0.0f, crest);
                wave.Set(x, y, static_cast<uint8_t>(30 + 220 * k * k), static_cast<uint8_t>(130 + 120 * k * k),
                         static_cast<uint8_t>(180 + 70 * k), static_cast<uint8_t>(200 + 55 * k));
            }
        char name[32];
        snprintf(name, sizeof name, "mare_%03i.kqt", f + 1);
        ok = wave.Write((folder + name).c_str());
    }
    for (int f = 0; f < 11 && ok; ++f) {
        VenueImage fish(32, 32, 4);
        const float swing = 4.0f * std::sin(2 * kPi * f / 11);
        fish.Ellipse(16, 13, 5, 10, 240, 150, 40);                        // body, head toward t = 0
        fish.Ellipse(16 + swing * 0.5f, 22, 3, 4, 230, 120, 30);          // tail root
        fish.Rect(12 + swing, 25, 20 + swing, 30, 250, 190, 60, 230);     // tail fin
        fish.Ellipse(14, 7, 1.2f, 1.2f, 20, 20, 20);
        fish.Ellipse(18, 7, 1.2f, 1.2f, 20, 20, 20);
        char name[32];
        snprintf(name, sizeof name, "fish%02i.kqt", f + 1);
        ok = fish.Write((folder + name).c_str());
    }
    return ok;
}

bool WriteVenueTextures()
{
    if (!WriteSharedTextures()) return false;
    uint32_t index = 0;
    for (const VenueStyle& style : g_VenueStyles)
        if (!WriteVenueTexturesOf(style, index++)) return false;
    return true;
}

}  // namespace

DNV_REGISTER_DATA_WRITER("venue textures", 50, WriteVenueTextures);
