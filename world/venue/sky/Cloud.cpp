// The cloud noise, the images and the drift; no OpenGL here (see CloudDrawing.cpp).
#include "world/venue/sky/Cloud.h"

#include "platform/Random.h"

#include <cmath>
#include <cstdlib>

namespace {

// Builds a drifting cloud layer as an alpha image of value noise and tells how clear the sky is in
// a given direction. Init fills the random and weight tables first, because the noise reads both,
// then picks a start slice and forces the first build. From then on Update moves the drift and the
// slice, and reaching a new whole slice makes BuildTexture redo the image. ClearSkyAt reads the
// same image and drift that get drawn.
constexpr float kDriftRate = 0.0000333f;  // per unit of wind and second
constexpr float kSliceRate = 0.00277f;    // slices per second
constexpr float kSkyExtent = 3500.0f;
constexpr float kSkyApex = 500.0f;

float Smooth(float u) { return u * u * (3.0f - 2.0f * u); }

}  // namespace

void Cloud::Init(bool graphics)
{
    withGraphics = graphics;
    for (uint8_t& value : valueTable) value = static_cast<uint8_t>(NextRandom() & 0xFF);
    // Corner weights by distance, 0 to 16 steps on each axis: 0, 0, 0 gives 255, 8, 0, 0 gives
    // 127, and 16 on any axis gives 0. The index order must match Weight.
    for (int a = 0; a <= 16; ++a)
        for (int b = 0; b <= 16; ++b)
            for (int c = 0; c <= 16; ++c)
                weightTable[a * 289 + b * 17 + c] = static_cast<uint8_t>(
                    255.0f * Smooth(1.0f - a / 16.0f) * Smooth(1.0f - b / 16.0f) * Smooth(1.0f - c / 16.0f));
    imageBuffer.assign(kCloudSize * kCloudSize, 0);
    driftU = driftV = sliceValue = 0.0f;
    slice = previousSlice = 0;

    // Four triangles that share the apex, vertex 2; the base stays open.
    static const uint8_t kIndices[12] = {1, 0, 2, 3, 1, 2, 4, 3, 2, 0, 4, 2};
    for (int i = 0; i < 12; ++i) indices[i] = kIndices[i];
    const float positions[5][3] = {{-kSkyExtent, 0, kSkyExtent},
                                   {kSkyExtent, 0, kSkyExtent},
                                   {0, kSkyApex, 0},
                                   {kSkyExtent, 0, -kSkyExtent},
                                   {-kSkyExtent, 0, -kSkyExtent}};
    const float cloudST[5][2] = {{0, 0}, {1, 0}, {0.5f, 0.5f}, {1, 1}, {0, 1}};
    // The sky's t climbs from the horizon to near the top of the gradient at the apex;
    // s reaches the widest bright band only at the sun's corner.
    const float skyST[5][2] = {{0, 0}, {0, 0}, {0, 0.99f}, {0, 0}, {0.5f, 0}};
    for (int i = 0; i < 5; ++i) {
        cloudVertices[i] = {cloudST[i][0], cloudST[i][1], positions[i][0], positions[i][1], positions[i][2]};
        skyVertices[i] = {skyST[i][0], skyST[i][1], positions[i][0], positions[i][1], positions[i][2]};
    }
    // The index and vertex arrays must be filled by now, since this call may copy them into GL
    // buffers.
    if (graphics) UploadImage();  // makes the textures and buffers (the clouds empty)

    densityOffset = 128;
    windU = windV = 50.0f;
    FindStartSlice();
    // Makes the two slices differ even when the start slice is 0; BuildTexture returns at once if
    // they match.
    previousSlice = static_cast<int16_t>(slice - 1);
    BuildTexture();
}

std::vector<uint8_t> Cloud::SkyImage()
{
    std::vector<uint8_t> image(kSkySize * kSkySize * 3);
    for (int i = 0; i < kSkySize; ++i)
        for (int j = 0; j < kSkySize; ++j) {
            // Height of the pale band in column j: 16 rows at j = 0, 32 at j = 32, 17 at j = 63.
            // At i = h the fade reaches 19, 85, 236, the flat blue above it, so no edge shows.
            const int h = j < 32 ? j / 2 + 16 : 48 - j / 2;
            uint8_t* texel = &image[(i * kSkySize + j) * 3];
            if (i > h) {
                texel[0] = 19;
                texel[1] = 85;
                texel[2] = 236;
            } else {
                const float f = static_cast<float>(i) / h;
                texel[0] = static_cast<uint8_t>(245.0f - 226.0f * f);
                texel[1] = static_cast<uint8_t>(248.0f - 163.0f * f);
                texel[2] = static_cast<uint8_t>(254.0f - 18.0f * f);
            }
        }
    return image;
}

// Picks the table entry nearest to densityOffset, the lowest index on a tie. Multiplying by 16
// lands on a lattice point, where Noise1 returns almost exactly that entry: 128 gives 128 * 255 >>
// 8 = 127.
void Cloud::FindStartSlice()
{
    int best = 0;
    for (int i = 1; i < 256; ++i)
        if (std::abs(valueTable[i] - densityOffset) < std::abs(valueTable[best] - densityOffset)) best = i;
    slice = static_cast<int16_t>(16 * best);
    sliceValue = slice;
}

void Cloud::Update(float dt)
{
    previousSlice = slice;
    driftU += dt * kDriftRate * windU;
    driftV += dt * kDriftRate * windV;
    sliceValue += dt * kSliceRate;
    slice = static_cast<int16_t>(sliceValue);
    if (slice != previousSlice) BuildTexture();
}

// Blends the eight corners of the cell around the point. The masks wrap negative coordinates too.
// The weights add up to at most 255, so the shift by 8 keeps the result at 254 or less.
int Cloud::Noise3(int x, int y, int z) const
{
    const int cx = (x >> 4) & 15, cy = (y >> 4) & 15, cz = (z >> 4) & 15;
    const int fx = x & 15, fy = y & 15, fz = z & 15;
    int sum = 0;
    for (int i = 0; i < 8; ++i) {
        const int ux = i & 1, uy = (i >> 1) & 1, uz = (i >> 2) & 1;
        const int X = (cx + ux) & 15, Y = (cy + uy) & 15, Z = (cz + uz) & 15;
        const int value = valueTable[(X + 16 * Y + 16 * Z) & 255];
        sum += value * Weight(ux ? 16 - fx : fx, uy ? 16 - fy : fy, uz ? 16 - fz : fz);
    }
    return sum >> 8;
}

int Cloud::Noise1(int s) const
{
    const int lattice = s >> 4, f = s & 15;
    return (valueTable[lattice & 255] * Weight(0, 0, f) + valueTable[(lattice + 1) & 255] * Weight(0, 0, 16 - f)) >>
           8;
}

void Cloud::BuildTexture()
{
    if (slice == previousSlice) return;
    densityOffset = static_cast<uint8_t>(Noise1(slice));
    // A higher density lowers v everywhere and so thickens the clouds: 200 gives k = -72.
    const int k = 128 - densityOffset;
    for (int y = 0; y < kCloudSize; ++y)
        for (int x = 0; x < kCloudSize; ++x) {
            int v = k;
            // Each octave doubles the frequency and halves the strength. Since the noise repeats
            // every 256 steps, the image tiles without a seam.
            for (int octave = 0; octave < 6; ++octave)
                v += Noise3(x << octave, y << octave, slice) >> octave;
            v = v < 0 ? 0 : (v > 255 ? 255 : v);
            // Squaring favours cloud: v = 0 gives alpha 255, v = 128 still gives 191, and v = 255
            // gives 1.
            imageBuffer[y * kCloudSize + x] = static_cast<uint8_t>(255 - (v * v) / 256);
        }
    if (withGraphics) UploadImage();
}

uint8_t Cloud::ClearSkyAt(const Vec3& d) const
{
    // Adds the drift that Draw puts in the texture matrix. The z term is subtracted because t
    // grows towards negative z in cloudVertices.
    float s = driftU + 0.5f + (d.x / 5.6f) * d.y;
    float t = driftV + 0.5f - (d.z / 5.6f) * d.y;
    while (s > 1.0f) s -= 1.0f;
    while (t > 1.0f) t -= 1.0f;
    // A negative coordinate wraps like a positive one.
    const int ix = static_cast<int>(256.0f * s) & 255;
    const int iy = static_cast<int>(256.0f * t) & 255;
    if (imageBuffer.empty()) return 255;
    return static_cast<uint8_t>(255 - imageBuffer[iy * kCloudSize + ix]);
}
