/*
 * Collects vertices and triangles in the body frame, smooths their normals and converts them to
 * submeshes in bone frames. Grids and fans append to the mesh and pass their triangles through one
 * routine that settles the winding. ComputeNormals has to run after the last surface is added and
 * before ToSkinned or ToStatic, which read one normal per vertex.
 */
#include "tools/mkdata/BodyGeometry.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <tuple>

namespace {

Vec3 V(const BoneOffset& b) { return Vec3{b.x, b.y, b.z}; }

}  // namespace

GeoFrame GeoFrame::OfBone(int bone)
{
    const BoneFrame& f = g_AthleteRestFrames[bone];
    return GeoFrame{V(AthleteBindPosition(bone)), V(f.x), V(f.y), V(f.z)};
}

// The dot products give coordinates along the axes, which holds for perpendicular axes of unit
// length; the origin plays no part in a direction.
Vec3 GeoFrame::DirectionToLocal(const Vec3& d) const { return Vec3{d.Dot(x), d.Dot(y), d.Dot(z)}; }

Vec3 GeoFrame::ToLocal(const Vec3& p) const
{
    Vec3 d;
    d.Sub(p, origin);
    return DirectionToLocal(d);
}

void GeoMesh::AddTriangle(int a, int b, int c)
{
    Vec3 ab, ac, n, outward;
    ab.Sub(vertices[b].position, vertices[a].position);
    ac.Sub(vertices[c].position, vertices[a].position);
    n.Cross(ab, ac);
    outward.Add(vertices[a].outward, vertices[b].outward);
    outward.AddAssign(vertices[c].outward);
    // n is as long as twice the triangle's area, so this drops triangles whose doubled area is
    // under 1e-6; their vertices stay in the mesh.
    if (n.LengthSquared() < 1e-12f) return;  // degenerate (a pole): nothing to draw
    // Callers may pass the corners in either order: a normal pointing against the summed outward
    // directions is turned round by swapping two corners.
    if (n.Dot(outward) < 0.0f) std::swap(b, c);
    indices.push_back(static_cast<uint16_t>(a));
    indices.push_back(static_cast<uint16_t>(b));
    indices.push_back(static_cast<uint16_t>(c));
}

void GeoMesh::AddGrid(int rows, int columns, bool closed, const std::function<GeoVertex(int, int)>& point)
{
    AddGrid(rows, columns, closed, point, [](int, int) { return true; });
}

void GeoMesh::AddGrid(int rows, int columns, bool closed, const std::function<GeoVertex(int, int)>& point,
                      const std::function<bool(int, int)>& keep)
{
    // Offsets the indices below, so a grid can be added to a mesh that already has vertices.
    const int first = static_cast<int>(vertices.size());
    // A closed grid repeats its first column with u = 1, so the texture wraps cleanly.
    const int stored = closed ? columns + 1 : columns;
    // For a closed grid point is also called with column == columns, and must return the first
    // column's position there. Vertices are stored even beside refused quads, which keeps the
    // index arithmetic regular.
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < stored; ++column) vertices.push_back(point(row, column));
    for (int row = 0; row + 1 < rows; ++row)
        for (int column = 0; column + 1 < stored; ++column) {
            if (!keep(row, column)) continue;
            // With first = 0 and 13 stored columns, row 1, column 2 gives a = 15, b = 16, c = 28,
            // d = 29.
            const int a = first + row * stored + column, b = a + 1, c = a + stored, d = c + 1;
            AddTriangle(a, b, c);
            AddTriangle(b, d, c);
        }
}

void GeoMesh::AddFan(const GeoVertex& centre, int firstRingVertex, int ringCount, bool closed)
{
    const int c = static_cast<int>(vertices.size());
    vertices.push_back(centre);
    // A closed ring needs its repeated seam vertex stored too: with ringCount 8 the eighth
    // triangle joins ring vertices 7 and 8. An open ring of 8 gives seven triangles.
    for (int i = 0; i + 1 < ringCount + (closed ? 1 : 0); ++i)
        AddTriangle(c, firstRingVertex + i, firstRingVertex + (i + 1) % (closed ? ringCount + 1 : ringCount));
}

void GeoMesh::ComputeNormals() { ComputeNormals({this}); }

void GeoMesh::ComputeNormals(const std::vector<GeoMesh*>& meshes)
{
    for (GeoMesh* mesh : meshes) {
        mesh->normals.assign(mesh->vertices.size(), Vec3{});
        for (size_t t = 0; t + 2 < mesh->indices.size(); t += 3) {
            const int a = mesh->indices[t], b = mesh->indices[t + 1], c = mesh->indices[t + 2];
            Vec3 ab, ac, n;
            ab.Sub(mesh->vertices[b].position, mesh->vertices[a].position);
            ac.Sub(mesh->vertices[c].position, mesh->vertices[a].position);
            n.Cross(ab, ac);
            // The face normals are left unnormalised, so larger triangles weigh more in the sum.
            for (int k : {a, b, c}) mesh->normals[k].AddAssign(n);
        }
    }
    // Vertices at one place (texture seams, shared rings, joined surfaces) share their normal.
    std::map<std::tuple<long, long, long>, Vec3> shared;
    // Places are matched by rounding to thousandths: 1.2344 becomes 1234 and 1.2346 becomes 1235.
    // Close points can thus fall under different keys, so surfaces that join should use the same
    // positions.
    auto key = [](const Vec3& p) {
        return std::make_tuple(std::lround(p.x * 1000.0f), std::lround(p.y * 1000.0f), std::lround(p.z * 1000.0f));
    };
    for (GeoMesh* mesh : meshes)
        for (size_t i = 0; i < mesh->vertices.size(); ++i)
            shared[key(mesh->vertices[i].position)].AddAssign(mesh->normals[i]);
    // This needs a second pass, since a sum is complete only once the vertices of all the meshes
    // have gone into it.
    for (GeoMesh* mesh : meshes)
        for (size_t i = 0; i < mesh->vertices.size(); ++i) {
            mesh->normals[i] = shared[key(mesh->vertices[i].position)];
            // The sum is zero for a vertex no triangle uses, or where faces cancel out; the rough
            // outward direction stands in.
            if (mesh->normals[i].Normalize() == 0.0f) {
                mesh->normals[i] = mesh->vertices[i].outward;
                mesh->normals[i].Normalize();
            }
        }
}

// Each vertex needs at least one weight, because the first also fills the spare influences, and at
// most four, because only four are written while the sum covers them all.
SkinnedSubmesh GeoMesh::ToSkinned(const std::function<GeoFrame(int)>& frameOf) const
{
    SkinnedSubmesh mesh;
    for (size_t i = 0; i < vertices.size(); ++i) {
        const GeoVertex& g = vertices[i];
        SkinnedVertex out = {};
        float sum = 0.0f;
        for (const GeoWeight& w : g.weights) sum += w.weight;
        for (size_t k = 0; k < 4; ++k) {
            const GeoWeight w = k < g.weights.size() ? g.weights[k] : GeoWeight{g.weights[0].bone, 0.0f};
            const GeoFrame frame = frameOf(w.bone);
            const Vec3 p = frame.ToLocal(g.position);
            const Vec3 n = frame.DirectionToLocal(normals[i]);
            SkinInfluence& influence = out.influences[k];
            influence.x = p.x;
            influence.y = p.y;
            influence.z = p.z;
            influence.bone = static_cast<float>(w.bone);
            influence.nx = n.x;
            influence.ny = n.y;
            influence.nz = n.z;
            // Weights 0.6 and 0.2 become 0.75 and 0.25, with zeros after them; if they sum to
            // zero, the first bone takes the whole vertex.
            influence.weight = sum > 0.0f ? w.weight / sum : (k == 0 ? 1.0f : 0.0f);
        }
        out.u = g.u;
        out.v = g.v;
        mesh.vertices.push_back(out);
    }
    mesh.indices = indices;
    mesh.vertexCount = static_cast<uint16_t>(mesh.vertices.size());
    mesh.indexCount = static_cast<uint16_t>(mesh.indices.size());
    return mesh;
}

ModelSubmesh GeoMesh::ToStatic(const GeoFrame& frame) const
{
    ModelSubmesh mesh;
    for (size_t i = 0; i < vertices.size(); ++i) {
        const Vec3 p = frame.ToLocal(vertices[i].position);
        const Vec3 n = frame.DirectionToLocal(normals[i]);
        mesh.vertices.push_back(ModelVertex{vertices[i].u, vertices[i].v, n.x, n.y, n.z, p.x, p.y, p.z});
    }
    mesh.indices = indices;
    mesh.vertexCount = static_cast<uint16_t>(mesh.vertices.size());
    mesh.indexCount = static_cast<uint16_t>(mesh.indices.size());
    return mesh;
}
