// The generated textures of the models: the ball's panels and its soft shadow disc.
#include <cmath>

#include "graphics/textures/TextureImage.h"
#include "platform/Files.h"
#include "platform/Random.h"
#include "tools/mkdata/DataWriter.h"

namespace {

constexpr int kBallTextureWidth = 256, kBallTextureHeight = 128;
constexpr int kShadowSize = 64;
constexpr float kPi = 3.14159265f;

// A beach volleyball: six faces of a cube, each of three parallel panels, the panels of
// each opposite pair running across those of the neighbours; the middle panel white, the
// outer ones yellow on one pair of faces and blue on the others, dark seams between.
// The image wraps the sphere as the ball's mesh maps it: u the azimuth, v from the top.
TextureImage BallTexture()
{
    TextureImage image;
    image.width = kBallTextureWidth;
    image.height = kBallTextureHeight;
    image.channels = 3;
    const uint8_t white[3] = {245, 245, 238}, yellow[3] = {250, 200, 30}, blue[3] = {25, 70, 190}, seam[3] = {70, 70, 80};
    for (int y = 0; y < kBallTextureHeight; ++y)
        for (int x = 0; x < kBallTextureWidth; ++x) {
            const float polar = kPi * (y + 0.5f) / kBallTextureHeight;
            const float azimuth = 2.0f * kPi * (x + 0.5f) / kBallTextureWidth;
            const float d[3] = {std::sin(polar) * std::cos(azimuth), std::cos(polar), -std::sin(polar) * std::sin(azimuth)};
            int face = 0;
            for (int a = 1; a < 3; ++a)
                if (std::fabs(d[a]) > std::fabs(d[face])) face = a;
            const int across = (face + 1) % 3, other = (face + 2) % 3;
            const float band = d[across] / std::fabs(d[face]);  // -1 to 1 over the face
            const float edge = std::fabs(d[other]) / std::fabs(d[face]);
            const int panel = band < -1.0f / 3.0f ? 0 : band > 1.0f / 3.0f ? 2 : 1;
            const bool isSeam = std::fabs(std::fabs(band) - 1.0f / 3.0f) < 0.03f || edge > 0.975f ||
                                std::fabs(band) > 0.975f;
            const uint8_t* colour = isSeam ? seam : panel == 1 ? white : face == 1 ? yellow : blue;
            for (int c = 0; c < 3; ++c) image.pixels.push_back(colour[c]);
        }
    return image;
}

// Black with a soft round alpha: blended over the sand it darkens a disc that fades out.
TextureImage ShadowTexture()
{
    TextureImage image;
    image.width = image.height = kShadowSize;
    image.channels = 4;
    for (int y = 0; y < kShadowSize; ++y)
        for (int x = 0; x < kShadowSize; ++x) {
            const float dx = (x + 0.5f) / kShadowSize * 2.0f - 1.0f, dy = (y + 0.5f) / kShadowSize * 2.0f - 1.0f;
            const float r = std::sqrt(dx * dx + dy * dy);
            const float alpha = r >= 1.0f ? 0.0f : r <= 0.5f ? 1.0f : 0.5f + 0.5f * std::cos((r - 0.5f) * 2.0f * kPi);
            image.pixels.insert(image.pixels.end(), {0, 0, 0, uint8_t(std::lround(alpha * 255.0f))});
        }
    return image;
}

bool WriteTextures()
{
    return MakeDirectories("Ball/Textures") && BallTexture().Write("Ball/Textures/panels.kqt", NextRandom() % 4) &&
           ShadowTexture().Write("Ball/Textures/circle.kqt", NextRandom() % 4);
}

}  // namespace

DNV_REGISTER_DATA_WRITER("model textures", 30, WriteTextures);
