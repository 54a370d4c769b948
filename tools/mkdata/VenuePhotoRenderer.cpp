/*
 * Renders a still picture of a venue in software, with a depth buffer and no graphics device.
 * World vertices are turned into camera space, clipped at the near plane, projected and filled
 * triangle by triangle into a Raster larger than the photo, which is finally averaged down into a
 * Canvas. Opaque geometry has to be drawn before the decals, because these blend with the colours
 * already there and test against the depths already written.
 */
#include "tools/mkdata/VenuePhotoRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <strings.h>

namespace {

// Raster pixels per photo pixel along each side, so 2 averages four of them.
constexpr int kSupersample = 2;
// Clipping here also keeps the division by z finite and positive.
constexpr float kNear = 1.0f;

struct ColourF {
    float r, g, b, a;
};

struct CameraVertex {
    float x, y, z;  // camera space: x right, y up, z forward
    ColourF colour;
    float u = 0.0f, v = 0.0f;
};

// Both buffers run row by row from the top and share one index; depth holds the camera-space z, so
// smaller is nearer.
struct Raster {
    int width = 0;
    int height = 0;
    std::vector<float> depth;
    std::vector<ColourF> colour;
    float focalX = 1.0f;  // per half width
    float focalY = 1.0f;  // per half height
};

struct Basis {
    Vec3 eye, right, up, forward;
};

Basis MakeBasis(const PhotoView& view)
{
    Basis b;
    b.eye = view.eye;
    // The eye and the target must differ, or the length below is zero.
    Vec3 f = {view.target.x - view.eye.x, view.target.y - view.eye.y, view.target.z - view.eye.z};
    const float fl = std::sqrt(f.x * f.x + f.y * f.y + f.z * f.z);
    f = {f.x / fl, f.y / fl, f.z / fl};
    Vec3 r = {f.z, 0, -f.x};  // forward x world up, in the ground plane
    const float rl = std::sqrt(r.x * r.x + r.z * r.z);
    // The sign turns here: looking along -z gives right = +x. A view straight up or down has no
    // direction in the ground plane and would divide by zero.
    r = {-r.x / rl, 0, -r.z / rl};
    const Vec3 u = {r.y * f.z - r.z * f.y, r.z * f.x - r.x * f.z, r.x * f.y - r.y * f.x};
    b.right = r;
    b.up = u;
    b.forward = f;
    return b;
}

CameraVertex ToCamera(const Basis& b, const Vec3& p, ColourF colour, float u = 0.0f, float v = 0.0f)
{
    const Vec3 d = {p.x - b.eye.x, p.y - b.eye.y, p.z - b.eye.z};
    // Dot products with the three unit axes; the third is the depth along the view, not the
    // distance to the eye.
    return {d.x * b.right.x + d.y * b.right.y + d.z * b.right.z,
            d.x * b.up.x + d.y * b.up.y + d.z * b.up.z,
            d.x * b.forward.x + d.y * b.forward.y + d.z * b.forward.z,
            colour,
            u,
            v};
}

// The texel at (u, v), repeating, as colour factors.
ColourF Texel(const TextureImage& image, float u, float v)
{
    // Taking off the floor wraps negative coordinates too: -0.25 becomes 0.75.
    u -= std::floor(u);
    v -= std::floor(v);
    // For a tiny negative u the wrapped value can round to exactly 1, one texel past the end, so
    // the index is capped.
    const int x = std::min(static_cast<int>(u * image.width), image.width - 1);
    const int y = std::min(static_cast<int>(v * image.height), image.height - 1);
    const uint8_t* p = &image.pixels[(static_cast<size_t>(y) * image.width + x) * image.channels];
    // With one or two channels the first serves as grey. The image's own alpha is not used in
    // either case.
    if (image.channels < 3) return {p[0] / 255.0f, p[0] / 255.0f, p[0] / 255.0f, 1.0f};
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1.0f};
}

// Used before the perspective division, where position, colour and texture coordinates all vary
// linearly along an edge.
CameraVertex Lerp(const CameraVertex& a, const CameraVertex& b, float t)
{
    auto mix = [t](float x, float y) { return x + (y - x) * t; };
    return {mix(a.x, b.x),
            mix(a.y, b.y),
            mix(a.z, b.z),
            {mix(a.colour.r, b.colour.r), mix(a.colour.g, b.colour.g), mix(a.colour.b, b.colour.b),
             mix(a.colour.a, b.colour.a)},
            mix(a.u, b.u),
            mix(a.v, b.v)};
}

// Fills one triangle whose vertices all lie at or beyond the near plane. Each pixel centre gets
// barycentric weights, from which come the depth and then the perspective-correct colour and
// texture coordinates.
void RasterTriangle(Raster& raster, const CameraVertex (&v)[3], bool blend, const TextureImage* texture)
{
    float sx[3], sy[3], w[3];
    const float halfX = raster.width / 2.0f, halfY = raster.height / 2.0f;
    for (int i = 0; i < 3; ++i) {
        // Dividing by z and scaling by the focal factor maps the view to -1..1, then to pixels: x
        // = 5 at z = 10 with focalX 1 and halfX 512 lands at 768. Screen y is subtracted because
        // rows run downwards.
        w[i] = 1.0f / v[i].z;
        sx[i] = halfX + v[i].x * w[i] * raster.focalX * halfX;
        sy[i] = halfY - v[i].y * w[i] * raster.focalY * halfY;
    }
    // Twice the signed area. Dividing by it makes the weights positive inside for either winding,
    // so both faces of a triangle are drawn; edge-on slivers are skipped.
    const float area = (sx[1] - sx[0]) * (sy[2] - sy[0]) - (sx[2] - sx[0]) * (sy[1] - sy[0]);
    if (std::fabs(area) < 1e-6f) return;
    const int x0 = std::max(0, static_cast<int>(std::floor(std::min({sx[0], sx[1], sx[2]}))));
    const int x1 = std::min(raster.width - 1, static_cast<int>(std::ceil(std::max({sx[0], sx[1], sx[2]}))));
    const int y0 = std::max(0, static_cast<int>(std::floor(std::min({sy[0], sy[1], sy[2]}))));
    const int y1 = std::min(raster.height - 1, static_cast<int>(std::ceil(std::max({sy[0], sy[1], sy[2]}))));
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const float px = x + 0.5f, py = y + 0.5f;
            float b0 = ((sx[1] - px) * (sy[2] - py) - (sx[2] - px) * (sy[1] - py)) / area;
            float b1 = ((sx[2] - px) * (sy[0] - py) - (sx[0] - px) * (sy[2] - py)) / area;
            float b2 = 1.0f - b0 - b1;
            if (b0 < 0 || b1 < 0 || b2 < 0) continue;
            // 1/z, not z, is linear on the screen. Halfway between depths 2 and 10 it is 0.3, so
            // the depth there is 3.33 and not 6.
            const float iw = b0 * w[0] + b1 * w[1] + b2 * w[2];
            const float z = 1.0f / iw;
            const size_t at = static_cast<size_t>(y) * raster.width + x;
            // At equal depth the earlier drawing stays, so a decal shows only where it is nearer
            // than the surface under it.
            if (z >= raster.depth[at]) continue;
            // Colours interpolated in perspective.
            const float c0 = b0 * w[0] * z, c1 = b1 * w[1] * z, c2 = b2 * w[2] * z;
            ColourF c = {c0 * v[0].colour.r + c1 * v[1].colour.r + c2 * v[2].colour.r,
                         c0 * v[0].colour.g + c1 * v[1].colour.g + c2 * v[2].colour.g,
                         c0 * v[0].colour.b + c1 * v[1].colour.b + c2 * v[2].colour.b,
                         c0 * v[0].colour.a + c1 * v[1].colour.a + c2 * v[2].colour.a};
            if (texture) {
                const ColourF t =
                    Texel(*texture, c0 * v[0].u + c1 * v[1].u + c2 * v[2].u, c0 * v[0].v + c1 * v[1].v + c2 * v[2].v);
                // The texture tints the vertex colour, while the alpha remains the vertex's.
                c = {c.r * t.r, c.g * t.g, c.b * t.b, c.a};
            }
            ColourF& out = raster.colour[at];
            if (blend) {
                // The depth is left alone here, so blended triangles do not hide one another.
                out = {out.r + (c.r - out.r) * c.a, out.g + (c.g - out.g) * c.a, out.b + (c.b - out.b) * c.a, 1};
            } else {
                out = c;
                raster.depth[at] = z;
            }
        }
    }
}

// Clips the triangle at the near plane and rasterises what is left as a fan.
void DrawTriangle(Raster& raster, const CameraVertex& a, const CameraVertex& b, const CameraVertex& c, bool blend,
                  const TextureImage* texture = nullptr)
{
    const CameraVertex in[3] = {a, b, c};
    // Cutting a triangle with one plane leaves at most four corners: four when one vertex is
    // behind, three when two are.
    CameraVertex out[4];
    int count = 0;
    for (int i = 0; i < 3; ++i) {
        const CameraVertex& p = in[i];
        const CameraVertex& q = in[(i + 1) % 3];
        const bool pIn = p.z >= kNear, qIn = q.z >= kNear;
        if (pIn) out[count++] = p;
        // The ends lie on different sides, so the divisor cannot be zero. From z = 0.5 to 2.5 the
        // cut is at t = 0.25.
        if (pIn != qIn) out[count++] = Lerp(p, q, (kNear - p.z) / (q.z - p.z));
    }
    // With all vertices behind the plane count is 0 and nothing is drawn.
    for (int i = 1; i + 1 < count; ++i) RasterTriangle(raster, {out[0], out[i], out[i + 1]}, blend, texture);
}

ColourF ToColourF(uint8_t r, uint8_t g, uint8_t b, uint8_t a)
{
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

void DrawMesh(Raster& raster, const Basis& basis, const ArenaMesh& mesh, bool blend,
              const TextureImage* texture = nullptr)
{
    // Each vertex is transformed once, however many triangles share it; the indices must lie
    // within this list.
    std::vector<CameraVertex> vertices;
    vertices.reserve(mesh.vertices.size());
    for (const VertexT2fC4ubV3f& v : mesh.vertices)
        vertices.push_back(ToCamera(basis, {v.x, v.y, v.z}, ToColourF(v.r, v.g, v.b, v.a), v.s, v.t));
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3)
        DrawTriangle(raster, vertices[mesh.indices[i]], vertices[mesh.indices[i + 1]], vertices[mesh.indices[i + 2]],
                     blend, texture);
}

// Decals are recognised by the first five letters of the texture name, in either case.
bool IsDecal(const ArenaMesh& mesh) { return strncasecmp(mesh.textureName, "ombra", 5) == 0; }

}  // namespace

Canvas RenderVenuePhoto(const PhotoScene& scene, const PhotoView& view, int size)
{
    return RenderVenuePhoto(scene, view, size, size, 1.0f);
}

// aspect is the view's width over its height and is not derived from the pixel sizes; a value that
// disagrees with them stretches the picture.
Canvas RenderVenuePhoto(const PhotoScene& scene, const PhotoView& view, int width, int height, float aspect)
{
    Raster raster;
    raster.width = width * kSupersample;
    raster.height = height * kSupersample;
    // Dividing by 360 rather than 180 gives half the angle in radians. A field of 90 degrees gives
    // focalY 1, and aspect 2 then makes focalX 0.5, which shows twice the width.
    raster.focalY = 1.0f / std::tan(view.fovDegrees * 3.14159265f / 360.0f);
    raster.focalX = raster.focalY / aspect;
    // Farther than the scene's geometry, so whatever is drawn first at a pixel passes the test.
    raster.depth.assign(static_cast<size_t>(raster.width) * raster.height, 1e30f);
    raster.colour.resize(raster.depth.size());
    const Basis basis = MakeBasis(view);
    // The sky: from the top colour down to the horizon's, by the view's height.
    for (int y = 0; y < raster.height; ++y) {
        // The horizon colour is reached at 55% of the picture's height, whatever the camera's
        // pitch: of 1000 rows, row 275 is half way. The sky writes no depth, so everything drawn
        // later covers it.
        const float t = std::clamp(y / (raster.height * 0.55f), 0.0f, 1.0f);
        const ColourF top = ToColourF(scene.skyTop.r, scene.skyTop.g, scene.skyTop.b, 255);
        const ColourF horizon = ToColourF(scene.skyHorizon.r, scene.skyHorizon.g, scene.skyHorizon.b, 255);
        const ColourF c = {top.r + (horizon.r - top.r) * t, top.g + (horizon.g - top.g) * t,
                           top.b + (horizon.b - top.b) * t, 1};
        for (int x = 0; x < raster.width; ++x) raster.colour[static_cast<size_t>(y) * raster.width + x] = c;
    }
    // The sea beyond the shoreline, darker far out.
    const float far = 6000.0f;
    const ColourF nearSea = ToColourF(scene.sea.r, scene.sea.g, scene.sea.b, 255);
    const ColourF farSea = {nearSea.r * 0.7f, nearSea.g * 0.8f, nearSea.b * 0.9f, 1};
    // The sheet starts 30 units short of the shoreline in x, and the depth test settles what shows
    // where it meets other meshes.
    const float h = scene.waterHeight, s = scene.shorelineX - 30;
    const CameraVertex sea[4] = {ToCamera(basis, {s, h, -far}, nearSea), ToCamera(basis, {far, h, -far}, farSea),
                                 ToCamera(basis, {far, h, far}, farSea), ToCamera(basis, {s, h, far}, nearSea)};
    // Two triangles sharing the diagonal from corner 0 to corner 2; they write depth like any
    // opaque mesh.
    DrawTriangle(raster, sea[0], sea[1], sea[2], false);
    DrawTriangle(raster, sea[0], sea[2], sea[3], false);
    // Solid meshes, crowd and figures all write depth. The decals come last, so that they darken
    // or tint finished surfaces and stay hidden behind nearer ones.
    for (const ArenaMesh& mesh : *scene.meshes)
        if (!IsDecal(mesh) && !mesh.IsCrowd()) DrawMesh(raster, basis, mesh, false);
    for (const ArenaMesh& mesh : *scene.meshes)
        if (mesh.IsCrowd()) DrawMesh(raster, basis, mesh, false);
    // The figures are optional, unlike the meshes, which are dereferenced unconditionally.
    if (scene.figures)
        for (const TexturedMesh& figure : *scene.figures) DrawMesh(raster, basis, figure.mesh, false, &figure.texture);
    for (const ArenaMesh& mesh : *scene.meshes)
        if (IsDecal(mesh)) DrawMesh(raster, basis, mesh, true);
    Canvas canvas(width, height, {0, 0, 0, 255});
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            ColourF sum = {0, 0, 0, 0};
            for (int dy = 0; dy < kSupersample; ++dy)
                for (int dx = 0; dx < kSupersample; ++dx) {
                    const ColourF& c =
                        raster
                            .colour[static_cast<size_t>(y * kSupersample + dy) * raster.width + x * kSupersample + dx];
                    sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b, 0};
                }
            const float n = kSupersample * kSupersample * 1.0f;
            // The mean of the samples, rounded to a byte: four samples summing to 2.0 give 0.5 and
            // so 128.
            auto byte = [n](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v / n, 0.0f, 1.0f) * 255)); };
            canvas.Set(x, y, {byte(sum.r), byte(sum.g), byte(sum.b), 255});
        }
    }
    return canvas;
}
