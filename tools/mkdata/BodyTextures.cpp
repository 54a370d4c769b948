/*
 * Paints the people's pictures procedurally. A texture function sets up a Canvas, lays colours
 * over one another in texture coordinates, so later layers cover earlier ones, and hands the
 * result to ToImage. Suits are decided texel by texel: PlanSuit turns the number into a cut,
 * pattern and colours, SuitCovers says whether cloth lies there, and SuitColour picks its colour.
 * Trunk details are placed by body height or body point through the Athlete shape's own mapping,
 * so changing its rings or kTrunkTopV moves the suits, navel and tattoo too.
 */
#include "tools/mkdata/BodyTextures.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "tools/mkdata/BodyShape.h"
#include "tools/mkdata/Canvas.h"

namespace {

constexpr float kPi = 3.14159265f;

using UvShape = std::function<bool(float u, float v)>;

CanvasColour C(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) { return CanvasColour{r, g, b, a}; }

// Scales a tone's brightness by k. The clamp comes before the cast because k can exceed 1, and
// converting a float beyond 255 to uint8_t is undefined. Alpha is passed through unscaled.
CanvasColour Shade(SkinTone t, float k, uint8_t a = 255)
{
    auto f = [k](uint8_t c) { return static_cast<uint8_t>(std::clamp(c * k, 0.0f, 255.0f)); };
    return C(f(t.r), f(t.g), f(t.b), a);
}

// Shapes are written in 0..1 coordinates while the canvas asks in pixels, so dividing by its size
// lets the same shape serve any resolution.
void FillUv(Canvas& canvas, const UvShape& shape, CanvasColour colour)
{
    const float w = static_cast<float>(canvas.width), h = static_cast<float>(canvas.height);
    canvas.Fill([&](float x, float y) { return shape(x / w, y / h); }, colour);
}

UvShape Ellipse(float cu, float cv, float ru, float rv)
{
    // Captured by value, since the returned function outlives this call's parameters.
    return [=](float u, float v) {
        const float a = (u - cu) / ru, b = (v - cv) / rv;
        return a * a + b * b <= 1.0f;
    };
}

// Copies the first channels bytes of each four-byte canvas pixel, in the canvas's row order: 3
// drops the alpha, 4 keeps it for the suits.
TextureImage ToImage(const Canvas& canvas, int channels)
{
    TextureImage image;
    image.width = static_cast<uint16_t>(canvas.width);
    image.height = static_cast<uint16_t>(canvas.height);
    image.channels = static_cast<uint8_t>(channels);
    for (size_t i = 0; i < canvas.pixels.size(); i += 4)
        for (int c = 0; c < channels; ++c) image.pixels.push_back(canvas.pixels[i + c]);
    return image;
}

// Skin with a soft light from the front: darker toward the back and sides.
void PaintSkin(Canvas& canvas, SkinTone tone, float vFrom, float vTo)
{
    for (int y = 0; y < canvas.height; ++y) {
        const float v = (y + 0.5f) / canvas.height;
        if (v < vFrom || v > vTo) continue;
        for (int x = 0; x < canvas.width; ++x) {
            const float u = (x + 0.5f) / canvas.width;
            // 1 at the front (u 0.5) and -1 at the back (u 0 or 1), so brightness runs from 1.0
            // down to 0.86 before the grain adds at most 0.015 either way. Both edges of the
            // picture get the same light, which hides the seam at the back.
            const float front = std::cos(2.0f * kPi * (u - 0.5f));
            const float grain = 0.015f * std::sin(37.0f * u + 11.0f * v) * std::sin(23.0f * v);
            canvas.Set(x, y, Shade(tone, 0.93f + 0.07f * front + grain));
        }
    }
}

// A face in the rectangle of texture coordinates u0..u1, v0..v1 of the head's mapping
// (u 0.5 the front, v 0 the chin's underside, 1 the crown).
void PaintFace(Canvas& canvas, SkinTone tone, int face, float v0, float v1)
{
    // Maps a head coordinate into the strip: with v0 0.77 and v1 1.0 the eyes' 0.545 lands at
    // about 0.895. It refers to v0 and v1, and the lambdas below copy those references with it, so
    // they must not outlive this call.
    auto V = [&](float v) { return v0 + (v1 - v0) * v; };
    // Vertical radii are multiplied by the strip's height so that a face squeezed into part of a
    // texture keeps its proportions; horizontal ones need no scaling because u spans the whole
    // head in either case.
    const float vs = v1 - v0;
    const CanvasColour irisColours[4] = {C(70, 110, 170), C(90, 60, 35), C(70, 120, 80), C(110, 80, 45)};
    const CanvasColour lipColours[4] = {C(190, 90, 95), C(170, 70, 80), C(200, 110, 110), C(150, 60, 70)};
    const CanvasColour brow = Shade(SkinTone{60, 40, 28}, face == 3 ? 1.4f : 1.0f);
    // Wraps faces beyond the four palettes: face 5 gives index 0 and so has the eyes, lips and
    // brows of face 1.
    const int f = (face - 1) % 4;
    // Cheeks, ears, a nose shadow.
    for (float side : {-1.0f, 1.0f}) {
        FillUv(canvas, Ellipse(0.5f + side * 0.075f, V(0.42f), 0.035f, 0.05f * vs), Shade(tone, 1.0f, 40));
        FillUv(canvas, Ellipse(0.5f + side * 0.245f, V(0.5f), 0.025f, 0.09f * vs), Shade(tone, 0.85f));
    }
    FillUv(canvas, Ellipse(0.5f, V(0.45f), 0.012f, 0.07f * vs), Shade(tone, 0.86f, 150));
    FillUv(canvas, Ellipse(0.5f, V(0.415f), 0.02f, 0.02f * vs), Shade(tone, 0.8f, 170));
    for (float side : {-1.0f, 1.0f}) {
        const float cu = 0.5f + side * 0.058f;
        // Eye white, iris, pupil, lashes.
        FillUv(canvas, Ellipse(cu, V(0.545f), 0.03f, 0.028f * vs), C(245, 242, 238));
        // As tall as the eye white but about half as wide, so the iris touches both lids and
        // leaves white only at its sides.
        FillUv(canvas, Ellipse(cu, V(0.545f), 0.014f, 0.028f * vs), irisColours[f]);
        FillUv(canvas, Ellipse(cu, V(0.545f), 0.006f, 0.013f * vs), C(20, 15, 15));
        // Only the part of the ellipse above V(0.56) is kept, which leaves a dark cap along the
        // upper lid instead of a ring across the eye.
        FillUv(canvas,
               [=](float u, float v) {
                   const float a = (u - cu) / 0.034f, b = (v - V(0.565f)) / (0.012f * vs);
                   return a * a + b * b <= 1.0f && v > V(0.56f);
               },
               C(30, 20, 20));
        // Brows, thicker on some faces.
        const float thick = f == 1 ? 0.014f : 0.009f;
        FillUv(canvas,
               [=](float u, float v) {
                   const float a = (u - cu) / 0.036f;
                   // A parabola: the brow's middle sits 0.012 of the strip higher than its ends,
                   // where a is -1 or 1. The thickness is measured to either side of this line.
                   const float centre = V(0.615f) + 0.012f * vs * (1.0f - a * a);
                   return std::fabs(a) <= 1.0f && std::fabs(v - centre) < thick * vs;
               },
               brow);
    }
    // Lips: the upper one a bow, the lower one fuller.
    const CanvasColour lips = lipColours[f];
    FillUv(canvas, Ellipse(0.5f, V(0.345f), 0.04f, 0.012f * vs), lips);
    FillUv(canvas, Ellipse(0.5f, V(0.325f), 0.034f, 0.016f * vs), lips);
    FillUv(canvas, [=](float u, float v) { return std::fabs(u - 0.5f) < 0.036f && std::fabs(v - V(0.337f)) < 0.002f; },
           C(110, 45, 50));
}

// Suit geometry in trunk coordinates: a = distance round from the front (0 front, 0.5
// back), y the body height.
float TrunkHeight(float v)
{
    // Built once, on the first call, because this runs for every texel of a suit.
    static const BodyShape shape = MakeBodyShape(BodyVariant::Athlete);
    const float bottom = shape.trunk.front().y, top = shape.trunk.back().y;
    // The inverse of the v that BodyShape::TrunkUv gives; the two must stay in step. With the
    // trunk from -1.0 to 6.2, v 0 gives -1.0, 0.375 gives 2.6 and 0.75 gives 6.2. Larger v carries
    // on above the neck without a clamp.
    return bottom + v / kTrunkTopV * (top - bottom);
}

struct SuitPlan {
    int style;  // 0 bikini, 1 one-piece, 2 crop top and shorts, 3 halter bikini
    CanvasColour main, second;
    int pattern;  // 0 plain, 1 stripes, 2 dots, 3 two-tone, 4 chevrons, 5 trim
};

// Converts hue in degrees, saturation and value to RGB. The hue may exceed 360 but must not be
// negative, as fmod keeps the sign. Hue 0, saturation 0.75 and value 0.85 give c 0.6375 and m
// 0.2125, hence 216, 54, 54.
CanvasColour Hue(float hue, float saturation, float value)
{
    const float h = std::fmod(hue, 360.0f) / 60.0f;
    const float c = value * saturation, x = c * (1.0f - std::fabs(std::fmod(h, 2.0f) - 1.0f)), m = value - c;
    float r = 0, g = 0, b = 0;
    if (h < 1) r = c, g = x;
    else if (h < 2) r = x, g = c;
    else if (h < 3) g = c, b = x;
    else if (h < 4) g = x, b = c;
    else if (h < 5) r = x, b = c;
    else r = c, b = x;
    return C(static_cast<uint8_t>(255 * (r + m)), static_cast<uint8_t>(255 * (g + m)), static_cast<uint8_t>(255 * (b + m)));
}

// Derives the whole design from the number, counted from 1, so a suit looks the same on every run.
// The cut changes with each suit and the pattern after every four, giving 24 pairings; suit 25
// repeats suit 1's cut and pattern with a hue about 60 degrees away.
SuitPlan PlanSuit(int suit)
{
    const int i = suit - 1;
    SuitPlan plan;
    plan.style = i % 4;
    plan.pattern = (i / 4) % 6;
    // Steps by the golden angle, which keeps the hues of neighbouring suits far apart however many
    // there are.
    const float hue = std::fmod(i * 137.508f, 360.0f);
    plan.main = Hue(hue, 0.75f + 0.2f * (i % 2), 0.85f - 0.25f * ((i / 2) % 2));
    plan.second = (i % 3 == 0) ? C(250, 250, 245) : Hue(hue + 180.0f, 0.6f, 0.95f);
    // Only the colours are replaced: index 40 still gets style 0 and pattern 4, a bikini with
    // chevrons.
    if (i == 40) plan.main = C(25, 25, 30), plan.second = C(230, 190, 40);  // the last: black and gold
    return plan;
}

// Tells whether cloth lies at a texel, testing the pieces of the cut in turn. The distance a folds
// left onto right, so the cuts are symmetrical.
bool SuitCovers(const SuitPlan& plan, const BodyShape& shape, float u, float v)
{
    if (v > kTrunkTopV) return false;  // the special heads' faces stay clear
    const float a = std::fabs(u - 0.5f);
    const float y = TrunkHeight(v);
    // Where the breasts map: the suit's top covers them.
    auto cup = [&](float radius) {
        for (float side : {-1.0f, 1.0f}) {
            Vec3 c = shape.breastCentre;
            c.x *= side;
            // Moves from the breast's centre to its foremost point before mapping. For the athlete
            // that is (0.78, 4.0, 1.17), giving u about 0.564 and v about 0.521, with the mirrored
            // cup at u 0.436.
            c.z += shape.breastRadii.z;
            float cu, cv;
            shape.TrunkUv(c, cu, cv);
            const float du = (u - cu) / (0.085f * radius), dv = (v - cv) / (0.075f * radius);
            if (du * du + dv * dv <= 1.0f) return true;
        }
        return false;
    };
    const float hipLine = 0.05f + 1.2f * std::min(a, 0.25f);  // higher over the hips
    // A bikini's bottom: the leg openings curve from the crotch up to the band over the hips.
    auto bottom = [&](float band) {
        const float k = std::clamp((a - 0.04f) / 0.2f, 0.0f, 1.0f);
        // Eases from -1.1, below the trunk's lowest ring, so the front centre is covered down to
        // the crotch, up to hipLine - band. From a 0.24 round to the back only a strip of height
        // band remains.
        const float edge = -1.1f + (hipLine - band + 1.1f) * k * k * (3.0f - 2.0f * k);
        return y < hipLine && y > edge;
    };
    switch (plan.style) {
    case 1: {  // one-piece: high leg openings, open back
        const bool leg = y < -0.6f + 2.4f * std::max(0.0f, std::min(a, 0.3f) - 0.05f);
        // Texels within 0.08 of the front centre are exempt, which keeps the crotch covered
        // between the leg openings.
        if (leg && a > 0.08f) return false;
        if (a > 0.35f && y > 1.0f) return false;
        // The second test adds the shoulder straps, a between 0.06 and 0.12, continuing above the
        // neckline up to height 5.7.
        return y < 4.7f - 0.6f * std::max(0.0f, a - 0.1f) || (a < 0.12f && y < 5.7f && std::fabs(a - 0.09f) < 0.03f);
    }
    case 2:  // crop top and shorts
        if (y < 0.45f) return true;
        return (y > 3.2f && y < 4.75f) || cup(1.1f);
    case 3:  // halter bikini: straps up to the neck
        if (bottom(0.35f)) return true;
        if (cup(1.0f)) return true;
        if (a > 0.18f && std::fabs(y - 3.75f) < 0.17f) return true;
        // The straps close in as they rise: a is 0.079 at height 4.2 and 0.045 at 5.9.
        return std::fabs(a - 0.045f - 0.02f * (5.9f - y)) < 0.012f && y > 4.2f;
    default:  // bikini with shoulder straps
        if (bottom(0.32f)) return true;
        if (cup(1.0f)) return true;
        if (a > 0.18f && std::fabs(y - 3.7f) < 0.18f) return true;
        return std::fabs(a - 0.09f) < 0.012f && y > 4.2f;
    }
}

// Picks between the two colours by pattern. The constants added before fmod keep its argument
// positive, since heights start at -1 and a negative remainder would pass every "less than" test.
CanvasColour SuitColour(const SuitPlan& plan, float u, float v)
{
    const float y = TrunkHeight(v);
    switch (plan.pattern) {
    case 1: return std::fmod(y * 2.5f + 10.0f, 1.0f) < 0.35f ? plan.second : plan.main;
    case 2: {
        const float gu = std::fmod(u * 24.0f, 1.0f) - 0.5f, gv = std::fmod(v * 40.0f, 1.0f) - 0.5f;
        return gu * gu + gv * gv < 0.09f ? plan.second : plan.main;
    }
    case 3: return u < 0.5f ? plan.main : plan.second;
    // Adding the distance from the front bends the stripes: they peak at the front centre and drop
    // 0.75 in height by the back. They repeat every 0.5 of height.
    case 4: return std::fmod(y * 2.0f + 3.0f * std::fabs(u - 0.5f) + 10.0f, 1.0f) < 0.4f ? plan.second : plan.main;
    case 5: return std::fmod(y * 8.0f + 40.0f, 4.0f) < 0.6f ? plan.second : plan.main;
    default: return plan.main;
    }
}

}  // namespace

SkinTone AthleteSkinTone(int skin)
{
    const SkinTone tones[kSkinCount] = {{238, 200, 172}, {222, 172, 130}, {196, 142, 98}, {150, 102, 70}, {112, 74, 52}};
    // Numbers outside the table take the nearest end: 0 gives the first tone, 9 the last.
    return tones[std::clamp(skin, 1, kSkinCount) - 1];
}

SkinTone RefereeSkinTone(int tone)
{
    const SkinTone tones[kRefereeTones] = {{230, 188, 156}, {190, 138, 96}, {120, 82, 58}};
    return tones[std::clamp(tone, 1, kRefereeTones) - 1];
}

TextureImage MainTexture(SkinTone tone, bool tattoo)
{
    Canvas canvas(256, 256);
    PaintSkin(canvas, tone, 0.0f, 1.0f);
    const BodyShape shape = MakeBodyShape(BodyVariant::Athlete);
    // Navel and a hint of the collar bones.
    float u, v;
    // Any point straight ahead of the trunk's centre maps to u 0.5, so only the height matters
    // here: 1.25 gives v of about 0.234.
    shape.TrunkUv(Vec3{0.0f, 1.25f, 1.0f}, u, v);
    FillUv(canvas, Ellipse(u, v, 0.006f, 0.008f), Shade(tone, 0.72f));
    if (tattoo) {
        // A band of waves across the lower back.
        FillUv(canvas,
               [](float uu, float vv) {
                   const float a = std::fabs(uu - 0.5f);
                   const float y = TrunkHeight(vv);
                   return a > 0.38f && std::fabs(y - 1.2f - 0.25f * std::sin(40.0f * uu)) < 0.08f;
               },
               C(40, 50, 70, 220));
    }
    // The strip starts just above kTrunkTopV, so the face stays off the neck. It must follow
    // PaintSkin, which covers the full height.
    PaintFace(canvas, tone, tattoo ? 2 : 1, kHeadStripV, 1.0f);
    return ToImage(canvas, 3);
}

TextureImage BodyTexture(SkinTone tone)
{
    Canvas canvas(128, 128);
    PaintSkin(canvas, tone, 0.0f, 1.0f);
    return ToImage(canvas, 3);
}

TextureImage FaceTexture(SkinTone tone, int face)
{
    Canvas canvas(128, 128);
    PaintSkin(canvas, tone, 0.0f, 1.0f);
    PaintFace(canvas, tone, face, 0.0f, 1.0f);
    return ToImage(canvas, 3);
}

TextureImage SuitTexture(int suit)
{
    const SuitPlan plan = PlanSuit(suit);
    const BodyShape shape = MakeBodyShape(BodyVariant::Athlete);
    Canvas canvas(128, 128);
    for (int y = 0; y < canvas.height; ++y)
        for (int x = 0; x < canvas.width; ++x) {
            const float u = (x + 0.5f) / canvas.width, v = (y + 0.5f) / canvas.height;
            // Skipped texels keep the canvas's starting colour; they are the places where the skin
            // shows through.
            if (!SuitCovers(plan, shape, u, v)) continue;
            CanvasColour colour = SuitColour(plan, u, v);
            // A little shading keeps the cloth from looking flat.
            const float k = 0.9f + 0.1f * std::cos(2.0f * kPi * (u - 0.5f));
            colour.r = static_cast<uint8_t>(colour.r * k);
            colour.g = static_cast<uint8_t>(colour.g * k);
            colour.b = static_cast<uint8_t>(colour.b * k);
            canvas.Set(x, y, colour);
        }
    return ToImage(canvas, 4);
}

TextureImage HairTexture(int colour)
{
    const CanvasColour bases[kHairColourCount] = {C(40, 30, 24), C(105, 66, 38), C(214, 176, 104), C(150, 62, 30)};
    const CanvasColour base = bases[std::clamp(colour, 1, kHairColourCount) - 1];
    Canvas canvas(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            // Strands along v, with a soft sheen.
            const float strand = 0.82f + 0.18f * std::sin(x * 2.3f + std::sin(y * 0.2f) * 2.0f) * std::sin(x * 0.7f);
            // A bright band 12 percent lighter at row 18, down to about 4 percent six rows away.
            const float sheen = 1.0f + 0.12f * std::exp(-std::pow((y - 18.0f) / 6.0f, 2.0f));
            auto f = [&](uint8_t c) { return static_cast<uint8_t>(std::clamp(c * strand * sheen, 0.0f, 255.0f)); };
            canvas.Set(x, y, C(f(base.r), f(base.g), f(base.b)));
        }
    return ToImage(canvas, 3);
}

TextureImage RefereeShirtTexture(int shirt)
{
    const CanvasColour colours[kRefereeShirts] = {C(240, 240, 240), C(245, 210, 40), C(110, 170, 225),
                                                  C(200, 40, 40),   C(40, 140, 70),  C(250, 250, 250)};
    const CanvasColour base = colours[std::clamp(shirt, 1, kRefereeShirts) - 1];
    Canvas canvas(128, 128, base);
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x) {
            const float u = (x + 0.5f) / 128, v = (y + 0.5f) / 128;
            const bool stripe = shirt == 1 && std::fmod(u * 20.0f, 1.0f) < 0.5f;  // the classic stripes
            const bool collar = v > kTrunkTopV - 0.04f && v <= kTrunkTopV + 0.01f;
            // Eight thin lines up the shirt, at v 0.0625 and every 0.125 above. The first falls
            // between rows 7 and 8 and darkens both.
            const bool trim = shirt == 6 && std::fabs(std::fmod(v * 8.0f, 1.0f) - 0.5f) < 0.04f;
            if (stripe || collar || trim) canvas.Set(x, y, C(20, 20, 25));
        }
    return ToImage(canvas, 3);
}

TextureImage RefereeShortsTexture()
{
    Canvas canvas(64, 64, C(28, 32, 52));
    // With the front at u 0.5, these are the two side seams, each stripe two texels wide.
    FillUv(canvas, [](float u, float) { return std::fabs(u - 0.25f) < 0.02f || std::fabs(u - 0.75f) < 0.02f; },
           C(230, 230, 230));
    return ToImage(canvas, 3);
}

TextureImage RefereeFeetTexture(SkinTone tone)
{
    // Bare feet in sandals: skin with two dark straps.
    Canvas canvas(64, 64);
    PaintSkin(canvas, tone, 0.0f, 1.0f);
    FillUv(canvas, [](float, float v) { return std::fabs(v - 0.35f) < 0.06f || std::fabs(v - 0.7f) < 0.05f; },
           C(60, 40, 30));
    return ToImage(canvas, 3);
}
