/*
 * Appends simple solids to vertex and index lists that the builders reach by reference. On the
 * pitch side most faces go through Quad, which takes a normal from its first three corners and
 * hands it to Vertex, where VenueLight scales the colour before it is stored; the model side
 * stores the normal itself. Winding decides which way a face looks: its corners run
 * counter-clockwise seen from outside. The builders keep no state besides the mesh, so shapes may
 * come in any order as long as Finish runs last to set the counts.
 */
#include "tools/mkdata/venues/VenueMeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr float kPi = 3.14159265f;

// The cross product of the two edges leaving a points to the side from which a, b, c run
// counter-clockwise: (0,0,0), (1,0,0), (1,1,0) give (0,0,1). The corners must not lie on one line,
// where the product is zero and has no direction.
Vec3 FaceNormal(const Vec3& a, const Vec3& b, const Vec3& c)
{
    Vec3 ab, ac, n;
    ab.Sub(b, a);
    ac.Sub(c, a);
    n.Cross(ab, ac);
    n.Normalize();
    return n;
}

// A scale of 0 or less gives 0 instead of a division by zero. That would shrink the texture to a
// point, so Box and Ground handle that case before they call this.
float UvAlong(float value, float scale) { return scale > 0 ? value / scale : 0; }

}  // namespace

// Expects a unit normal. A surface edge-on to the sun gets the base 0.5, one turned toward it up
// to 0.55 more, and one turned away up to 0.12 more, so that shaded faces still differ from each
// other. A flat roof has d = 0.766 and gets 0.92; a wall facing -x gets 0.75, one facing +x 0.55.
float VenueLight(const Vec3& normal)
{
    // Unit vector, high over -x and -z. ShadowDecal in VenueScenery.cpp uses the same 0.45452 and
    // 0.766, so change both together or the shadows will disagree with the shading.
    const Vec3 toSun{-0.45452f, 0.766f, -0.45452f};
    const float d = normal.Dot(toSun);
    // Facing the sun squarely adds up to 1.05, hence the cap.
    return std::min(1.0f, 0.5f + 0.55f * std::max(0.0f, d) + 0.12f * std::max(0.0f, -d));
}

// Appends one vertex and returns its index for the caller's triangles. The index is narrowed to 16
// bits, and a mesh that outgrows them is only reported by Finish, so the indices hold only if that
// returns true.
uint16_t PitchMeshBuilder::Vertex(const Vec3& p, float u, float v, VenueColour colour, uint8_t alpha,
                                  const Vec3& normal, bool lit)
{
    const float light = lit ? VenueLight(normal) : 1.0f;
    VertexT2fC4ubV3f vertex;
    vertex.s = u;
    vertex.t = v;
    vertex.r = static_cast<uint8_t>(std::min(255.0f, colour.r * light));
    vertex.g = static_cast<uint8_t>(std::min(255.0f, colour.g * light));
    vertex.b = static_cast<uint8_t>(std::min(255.0f, colour.b * light));
    vertex.a = alpha;
    vertex.x = p.x;
    vertex.y = p.y;
    vertex.z = p.z;
    mesh_.vertices.push_back(vertex);
    return static_cast<uint16_t>(mesh_.vertices.size() - 1);
}

void PitchMeshBuilder::Quad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, VenueColour colour, float u0,
                            float v0, float u1, float v1, uint8_t alpha, bool lit)
{
    // Only a, b and c set the normal, so d must lie in their plane for the light to suit both
    // triangles. Neighbouring quads share no vertices, which lets each face keep its own flat
    // light.
    const Vec3 n = FaceNormal(a, b, c);
    const uint16_t i0 = Vertex(a, u0, v0, colour, alpha, n, lit);
    const uint16_t i1 = Vertex(b, u1, v0, colour, alpha, n, lit);
    const uint16_t i2 = Vertex(c, u1, v1, colour, alpha, n, lit);
    const uint16_t i3 = Vertex(d, u0, v1, colour, alpha, n, lit);
    // Two triangles along the diagonal a-c, both in corner order so that they face the same way.
    const uint16_t quad[6] = {i0, i1, i2, i0, i2, i3};
    mesh_.indices.insert(mesh_.indices.end(), quad, quad + 6);
}

// Emits five faces, and the underside only on request, since a box standing on the ground never
// shows it.
void PitchMeshBuilder::Box(const Vec3& lo, const Vec3& hi, VenueColour colour, float s, bool withBottom)
{
    const float dx = hi.x - lo.x, dy = hi.y - lo.y, dz = hi.z - lo.z;
    // Without a repeat length each face shows the texture once. With s = 16, a face 40 wide and 12
    // high runs to u = 2.5 and v = 0.75.
    const float ux = s > 0 ? UvAlong(dx, s) : 1, uy = s > 0 ? UvAlong(dy, s) : 1, uz = s > 0 ? UvAlong(dz, s) : 1;
    // Faces wound so that their normals point out of the box.
    Quad({lo.x, lo.y, hi.z}, {hi.x, lo.y, hi.z}, {hi.x, hi.y, hi.z}, {lo.x, hi.y, hi.z}, colour, 0, 0, ux, uy);
    Quad({hi.x, lo.y, lo.z}, {lo.x, lo.y, lo.z}, {lo.x, hi.y, lo.z}, {hi.x, hi.y, lo.z}, colour, 0, 0, ux, uy);
    Quad({hi.x, lo.y, hi.z}, {hi.x, lo.y, lo.z}, {hi.x, hi.y, lo.z}, {hi.x, hi.y, hi.z}, colour, 0, 0, uz, uy);
    Quad({lo.x, lo.y, lo.z}, {lo.x, lo.y, hi.z}, {lo.x, hi.y, hi.z}, {lo.x, hi.y, lo.z}, colour, 0, 0, uz, uy);
    Quad({lo.x, hi.y, hi.z}, {hi.x, hi.y, hi.z}, {hi.x, hi.y, lo.z}, {lo.x, hi.y, lo.z}, colour, 0, 0, ux, uz);
    if (withBottom)
        Quad({lo.x, lo.y, lo.z}, {hi.x, lo.y, lo.z}, {hi.x, lo.y, hi.z}, {lo.x, lo.y, hi.z}, colour, 0, 0, ux, uz);
}

void PitchMeshBuilder::Cylinder(const Vec3& base, float radius, float topRadius, float height, int segments,
                                VenueColour colour, bool cap)
{
    for (int i = 0; i < segments; ++i) {
        // Neighbouring segments compute their common edge from the same angle but store it twice,
        // so each side is lit flat. The underside stays open.
        const float a0 = 2 * kPi * i / segments, a1 = 2 * kPi * (i + 1) / segments;
        const Vec3 b0{base.x + radius * std::cos(a0), base.y, base.z + radius * std::sin(a0)};
        const Vec3 b1{base.x + radius * std::cos(a1), base.y, base.z + radius * std::sin(a1)};
        if (topRadius > 0) {
            const Vec3 t0{base.x + topRadius * std::cos(a0), base.y + height, base.z + topRadius * std::sin(a0)};
            const Vec3 t1{base.x + topRadius * std::cos(a1), base.y + height, base.z + topRadius * std::sin(a1)};
            // The later angle comes first because the angle runs from +x toward +z; b0 before b1
            // would turn the sides inward.
            Quad(b1, b0, t0, t1, colour, static_cast<float>(i + 1) / segments, 0, static_cast<float>(i) / segments, 1);
            if (cap) {
                const Vec3 top{base.x, base.y + height, base.z};
                const Vec3 n{0, 1, 0};
                const uint16_t c = Vertex(top, 0.5f, 0.5f, colour, 255, n, true);
                const uint16_t p0 = Vertex(t0, 0, 0, colour, 255, n, true);
                const uint16_t p1 = Vertex(t1, 1, 0, colour, 255, n, true);
                // The rim is taken backwards, p1 before p0, to make the cap face up like the
                // normal it is lit with.
                const uint16_t tri[3] = {c, p1, p0};
                mesh_.indices.insert(mesh_.indices.end(), tri, tri + 3);
            }
        } else {
            // The sides close in a single point here, so they are triangles and cap has no effect;
            // a quad would have an edge of zero length.
            const Vec3 apex{base.x, base.y + height, base.z};
            const Vec3 n = FaceNormal(b1, b0, apex);
            const uint16_t i0 = Vertex(b1, 0, 0, colour, 255, n, true);
            const uint16_t i1 = Vertex(b0, 1, 0, colour, 255, n, true);
            const uint16_t i2 = Vertex(apex, 0.5f, 1, colour, 255, n, true);
            const uint16_t tri[3] = {i0, i1, i2};
            mesh_.indices.insert(mesh_.indices.end(), tri, tri + 3);
        }
    }
}

// Two slopes rise from the long edges at lo.y to a ridge midway at hi.y, and two triangles close
// the ends. There is no underside.
void PitchMeshBuilder::Prism(const Vec3& lo, const Vec3& hi, bool alongX, VenueColour colour)
{
    if (alongX) {
        const float mz = (lo.z + hi.z) / 2;
        Quad({lo.x, lo.y, hi.z}, {hi.x, lo.y, hi.z}, {hi.x, hi.y, mz}, {lo.x, hi.y, mz}, colour);
        Quad({hi.x, lo.y, lo.z}, {lo.x, lo.y, lo.z}, {lo.x, hi.y, mz}, {hi.x, hi.y, mz}, colour);
        const Vec3 e0[3] = {{hi.x, lo.y, hi.z}, {hi.x, lo.y, lo.z}, {hi.x, hi.y, mz}};
        const Vec3 e1[3] = {{lo.x, lo.y, lo.z}, {lo.x, lo.y, hi.z}, {lo.x, hi.y, mz}};
        for (const Vec3* e : {e0, e1}) {
            const Vec3 n = FaceNormal(e[0], e[1], e[2]);
            // A braced list is evaluated from left to right, so the three vertices are stored in
            // the order of the corners.
            const uint16_t tri[3] = {Vertex(e[0], 0, 0, colour, 255, n, true), Vertex(e[1], 1, 0, colour, 255, n, true),
                                     Vertex(e[2], 0.5f, 1, colour, 255, n, true)};
            mesh_.indices.insert(mesh_.indices.end(), tri, tri + 3);
        }
    } else {
        const float mx = (lo.x + hi.x) / 2;
        Quad({hi.x, lo.y, hi.z}, {hi.x, lo.y, lo.z}, {mx, hi.y, lo.z}, {mx, hi.y, hi.z}, colour);
        Quad({lo.x, lo.y, lo.z}, {lo.x, lo.y, hi.z}, {mx, hi.y, hi.z}, {mx, hi.y, lo.z}, colour);
        const Vec3 e0[3] = {{lo.x, lo.y, hi.z}, {hi.x, lo.y, hi.z}, {mx, hi.y, hi.z}};
        const Vec3 e1[3] = {{hi.x, lo.y, lo.z}, {lo.x, lo.y, lo.z}, {mx, hi.y, lo.z}};
        for (const Vec3* e : {e0, e1}) {
            const Vec3 n = FaceNormal(e[0], e[1], e[2]);
            const uint16_t tri[3] = {Vertex(e[0], 0, 0, colour, 255, n, true), Vertex(e[1], 1, 0, colour, 255, n, true),
                                     Vertex(e[2], 0.5f, 1, colour, 255, n, true)};
            mesh_.indices.insert(mesh_.indices.end(), tri, tri + 3);
        }
    }
}

void PitchMeshBuilder::Ground(float x0, float z0, float x1, float z1, float y, VenueColour colour, float s,
                              uint8_t alpha, bool lit)
{
    // Dividing by s would give all four corners the same texture point.
    if (s <= 0) {  // the texture once over the whole quad
        Quad({x0, y, z1}, {x1, y, z1}, {x1, y, z0}, {x0, y, z0}, colour, 0, 0, 1, 1, alpha, lit);
        return;
    }
    // Texture coordinates come from the world position, so adjoining patches with the same s
    // continue each other's pattern: at s = 16, an edge at x = -40 has u = -2.5 in both. Keep x0 <
    // x1 and z0 < z1, as swapping one pair turns the quad face down.
    Quad({x0, y, z1}, {x1, y, z1}, {x1, y, z0}, {x0, y, z0}, colour, UvAlong(x0, s), UvAlong(z1, s), UvAlong(x1, s),
         UvAlong(z0, s), alpha, lit);
}

// Quads reach the index limit first: 10922 of them need 65532 indices, one more needs 65538. On
// false the counts may be unset or cut short, so the mesh must not be written.
bool PitchMeshBuilder::Finish()
{
    if (mesh_.vertices.size() > 65535) return false;
    mesh_.vertexCount = static_cast<uint16_t>(mesh_.vertices.size());
    mesh_.indexCount = static_cast<uint16_t>(mesh_.indices.size());
    return mesh_.indices.size() <= 65535;
}

void ModelMeshBuilder::Quad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, float u0, float v0, float u1,
                            float v1)
{
    const Vec3 n = FaceNormal(a, b, c);
    const Vec3* corners[4] = {&a, &b, &c, &d};
    const float us[4] = {u0, u1, u1, u0}, vs[4] = {v0, v0, v1, v1};
    // Indices count from the vertices already present, so several shapes can share one submesh.
    const uint16_t first = static_cast<uint16_t>(submesh_.vertices.size());
    for (int i = 0; i < 4; ++i)
        submesh_.vertices.push_back({us[i], vs[i], n.x, n.y, n.z, corners[i]->x, corners[i]->y, corners[i]->z});
    const uint16_t quad[6] = {first, static_cast<uint16_t>(first + 1), static_cast<uint16_t>(first + 2), first,
                              static_cast<uint16_t>(first + 2), static_cast<uint16_t>(first + 3)};
    submesh_.indices.insert(submesh_.indices.end(), quad, quad + 6);
}

// Unlike the pitch box, this one includes the underside, and each face shows the whole texture.
void ModelMeshBuilder::Box(const Vec3& lo, const Vec3& hi)
{
    Quad({lo.x, lo.y, hi.z}, {hi.x, lo.y, hi.z}, {hi.x, hi.y, hi.z}, {lo.x, hi.y, hi.z});
    Quad({hi.x, lo.y, lo.z}, {lo.x, lo.y, lo.z}, {lo.x, hi.y, lo.z}, {hi.x, hi.y, lo.z});
    Quad({hi.x, lo.y, hi.z}, {hi.x, lo.y, lo.z}, {hi.x, hi.y, lo.z}, {hi.x, hi.y, hi.z});
    Quad({lo.x, lo.y, lo.z}, {lo.x, lo.y, hi.z}, {lo.x, hi.y, hi.z}, {lo.x, hi.y, lo.z});
    Quad({lo.x, hi.y, hi.z}, {hi.x, hi.y, hi.z}, {hi.x, hi.y, lo.z}, {lo.x, hi.y, lo.z});
    Quad({lo.x, lo.y, lo.z}, {hi.x, lo.y, lo.z}, {hi.x, lo.y, hi.z}, {lo.x, lo.y, hi.z});
}

// Heights are measured from base.y. The last must differ from the first, because v is divided by
// their distance: heights 0, 2, 4 give v = 0, 0.5, 1. Faces share the ring vertices and their
// radial normals, so the side shades as round; the ends stay open.
void ModelMeshBuilder::Cylinder(const Vec3& base, float radius, const float* heights, int count, int segments)
{
    const uint16_t first = static_cast<uint16_t>(submesh_.vertices.size());
    for (int h = 0; h < count; ++h)
        for (int i = 0; i <= segments; ++i) {
            const float a = 2 * kPi * i / segments;
            const float nx = std::cos(a), nz = std::sin(a);
            submesh_.vertices.push_back({static_cast<float>(i) / segments, (heights[h] - heights[0]) /
                                                                               (heights[count - 1] - heights[0]),
                                         nx, 0, nz, base.x + radius * nx, base.y + heights[h], base.z + radius * nz});
        }
    for (int h = 0; h + 1 < count; ++h)
        for (int i = 0; i < segments; ++i) {
            // b lies straight above a, one ring of segments + 1 vertices on. With 6 segments, h =
            // 1 and i = 2 give a = first + 9 and b = first + 16.
            const uint16_t a = static_cast<uint16_t>(first + h * (segments + 1) + i);
            const uint16_t b = static_cast<uint16_t>(a + segments + 1);
            const uint16_t quad[6] = {a, b, static_cast<uint16_t>(a + 1), static_cast<uint16_t>(a + 1), b,
                                      static_cast<uint16_t>(b + 1)};
            submesh_.indices.insert(submesh_.indices.end(), quad, quad + 6);
        }
}

// Call it after the last shape, since the counts are taken here. It also serves submeshes whose
// vertices were pushed by hand, as the net's are.
void ModelMeshBuilder::Finish(VenueColour colour, const char* texture)
{
    submesh_.vertexCount = static_cast<uint16_t>(submesh_.vertices.size());
    submesh_.indexCount = static_cast<uint16_t>(submesh_.indices.size());
    submesh_.colour[0] = colour.r;
    submesh_.colour[1] = colour.g;
    submesh_.colour[2] = colour.b;
    submesh_.colour[3] = 255;
    // A name too long for the array is cut and still terminated.
    snprintf(submesh_.textureName, sizeof submesh_.textureName, "%s", texture);
}
