// The generated textures of the models: the ball's panels.
#include "graphics/textures/TextureImage.h"
#include "platform/Files.h"
#include "platform/Random.h"
#include "tools/mkdata/DataWriter.h"

namespace {

constexpr int kBallTextureSize = 32;

// Three bands of panels in white, yellow and blue, with dark seams between them.
TextureImage BallTexture()
{
    TextureImage image;
    image.width = image.height = kBallTextureSize;
    image.channels = 3;
    const uint8_t panels[3][3] = {{245, 245, 240}, {250, 205, 40}, {30, 80, 200}};
    for (int y = 0; y < kBallTextureSize; ++y)
        for (int x = 0; x < kBallTextureSize; ++x) {
            const int panel = (x / 8 + y / 11) % 3;
            const bool seam = x % 8 == 0 || y % 11 == 0;
            for (int c = 0; c < 3; ++c) image.pixels.push_back(seam ? 60 : panels[panel][c]);
        }
    return image;
}

bool WriteTextures()
{
    return MakeDirectories("Ball/Textures") && BallTexture().Write("Ball/Textures/ball.kqt", NextRandom() % 4);
}

}  // namespace

DNV_REGISTER_DATA_WRITER("model textures", 30, WriteTextures);
