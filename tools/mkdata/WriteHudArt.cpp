// The team HUD's art: the power meter's empty bar and filler (the bar art in pixels
// 49 to 422 of a 512-wide image, where the meter's u runs), the four marker rings
// (01/02 the left team's, 03/04 the right team's), the landing marker, the net
// marker, and the on-head gauge bar "Interface\OnHead.qmd": a thin box with its base
// at the origin growing in +y, 1.1 to the side of the anchor.
#include <cmath>
#include <string>
#include <vector>

#include "graphics/models/ModelFile.h"
#include "platform/Files.h"
#include "shell/io/ByteWriter.h"
#include "tools/mkdata/Canvas.h"
#include "tools/mkdata/DataWriter.h"

namespace {

constexpr int kMeterWidth = 512;
constexpr int kMeterHeight = 64;
constexpr int kBarLeft = 49;
constexpr int kBarRight = 422;
const CanvasColour kClear = {255, 255, 255, 0};

// The meter's frame; filled, the bar runs from green through yellow to red.
Canvas Meter(bool filled)
{
    Canvas canvas(kMeterWidth, kMeterHeight, kClear);
    const float top = 18.0f, bottom = 46.0f;
    canvas.Fill(RoundedRect(kBarLeft - 6.0f, top - 6.0f, kBarRight + 6.0f, bottom + 6.0f, 12.0f), {20, 30, 60, 200});
    canvas.Fill(RoundedRect(kBarLeft - 2.0f, top - 2.0f, kBarRight + 2.0f, bottom + 2.0f, 9.0f), {235, 240, 255, 255});
    if (!filled) {
        canvas.Fill(RoundedRect(kBarLeft, top, kBarRight, bottom, 7.0f), {40, 50, 80, 230});
        return canvas;
    }
    for (int y = static_cast<int>(top); y < static_cast<int>(bottom); ++y)
        for (int x = kBarLeft; x < kBarRight; ++x) {
            const float t = static_cast<float>(x - kBarLeft) / (kBarRight - kBarLeft);
            const uint8_t r = static_cast<uint8_t>(std::lround(60 + 195 * std::min(1.0f, t * 2.0f)));
            const uint8_t g = static_cast<uint8_t>(std::lround(220 - 180 * std::max(0.0f, t * 2.0f - 1.0f)));
            canvas.Set(x, y, {r, g, 40, 255});
        }
    return canvas;
}

Canvas MarkerRing(CanvasColour colour)
{
    Canvas canvas(64, 64, kClear);
    canvas.Fill(Ring(32, 32, 31, 22), {colour.r, colour.g, colour.b, 90});
    canvas.Fill(Ring(32, 32, 28, 24), colour);
    return canvas;
}

// The landing marker: a target of two rings and a dot.
Canvas LandingMarker()
{
    Canvas canvas(64, 64, kClear);
    canvas.Fill(Ring(32, 32, 31, 27), {255, 240, 90, 230});
    canvas.Fill(Ring(32, 32, 18, 14), {255, 240, 90, 200});
    canvas.Fill(Circle(32, 32, 5), {255, 120, 40, 240});
    return canvas;
}

Canvas NetMarker()
{
    Canvas canvas(64, 64, kClear);
    canvas.Fill(RoundedRect(4, 26, 60, 38, 6), {255, 60, 60, 220});
    return canvas;
}

// A box from (x0, 0, z0) to (x1, 1, z1) of one white material.
std::vector<ModelSubmesh> GaugeBar()
{
    std::vector<ModelSubmesh> submeshes(1);
    ModelSubmesh& mesh = submeshes[0];
    mesh.colour[0] = mesh.colour[1] = mesh.colour[2] = mesh.colour[3] = 255;
    const float x0 = 0.8f, x1 = 1.4f, z0 = -0.3f, z1 = 0.3f;
    const float corners[8][3] = {{x0, 0, z0}, {x1, 0, z0}, {x1, 0, z1}, {x0, 0, z1},
                                 {x0, 1, z0}, {x1, 1, z0}, {x1, 1, z1}, {x0, 1, z1}};
    const int faces[6][4] = {{0, 1, 2, 3}, {4, 7, 6, 5}, {0, 4, 5, 1}, {1, 5, 6, 2}, {2, 6, 7, 3}, {3, 7, 4, 0}};
    const float normals[6][3] = {{0, -1, 0}, {0, 1, 0}, {0, 0, -1}, {1, 0, 0}, {0, 0, 1}, {-1, 0, 0}};
    for (int f = 0; f < 6; ++f) {
        const uint16_t base = static_cast<uint16_t>(mesh.vertices.size());
        for (int k = 0; k < 4; ++k) {
            const float* c = corners[faces[f][k]];
            ModelVertex v{};
            v.u = (k == 1 || k == 2) ? 1.0f : 0.0f;
            v.v = (k >= 2) ? 1.0f : 0.0f;
            v.nx = normals[f][0];
            v.ny = normals[f][1];
            v.nz = normals[f][2];
            v.x = c[0];
            v.y = c[1];
            v.z = c[2];
            mesh.vertices.push_back(v);
        }
        const uint16_t quad[6] = {base, static_cast<uint16_t>(base + 1), static_cast<uint16_t>(base + 2),
                                  base, static_cast<uint16_t>(base + 2), static_cast<uint16_t>(base + 3)};
        mesh.indices.insert(mesh.indices.end(), quad, quad + 6);
    }
    mesh.vertexCount = static_cast<uint16_t>(mesh.vertices.size());
    mesh.indexCount = static_cast<uint16_t>(mesh.indices.size());
    return submeshes;
}

bool WriteHudArt()
{
    if (!MakeDirectories("Interface\\Textures"))
        return false;
    ByteWriter gauge;
    return SaveTexture(Meter(false), "Interface\\Textures\\empty.kqt") && SaveTexture(Meter(true), "Interface\\Textures\\filler.kqt") &&
           SaveTexture(MarkerRing({60, 140, 255, 255}), "Interface\\Textures\\player01.kqt") &&
           SaveTexture(MarkerRing({90, 220, 255, 255}), "Interface\\Textures\\player02.kqt") &&
           SaveTexture(MarkerRing({255, 70, 60, 255}), "Interface\\Textures\\player03.kqt") &&
           SaveTexture(MarkerRing({255, 160, 60, 255}), "Interface\\Textures\\player04.kqt") &&
           SaveTexture(LandingMarker(), "Interface\\Textures\\ball.kqt") && SaveTexture(NetMarker(), "Interface\\Textures\\wall.kqt") &&
           ModelFile::Write(gauge, GaugeBar()) && gauge.Save("Interface\\OnHead.qmd");
}

}  // namespace

DNV_REGISTER_DATA_WRITER("team HUD art", 52, WriteHudArt);
