// A small RGBA picture for the procedural images of the data set: shapes given as
// coverage functions, sampled 4 x 4 per pixel and composited over what is there.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct CanvasColour {
    uint8_t r = 0, g = 0, b = 0, a = 0;
};

class Canvas {
public:
    Canvas(int width, int height, CanvasColour background = {});

    // Coverage of a point in pixel units (pixel x spans x..x+1): true when inside.
    using Shape = std::function<bool(float x, float y)>;
    void Fill(const Shape& shape, CanvasColour colour);
    // The same within the pixels x0..x1, y0..y1 (clipped to the canvas), where the shape
    // lies, sampled samples x samples a pixel.
    void Fill(const Shape& shape, CanvasColour colour, float x0, float y0, float x1, float y1, int samples = 4);
    // An axis-aligned box from (x0, y0) to (x1, y1), each pixel covered by its overlap.
    void FillBox(float x0, float y0, float x1, float y1, CanvasColour colour);
    // Composites one pixel with the given coverage 0..1.
    void Blend(int x, int y, CanvasColour colour, float coverage);
    void Set(int x, int y, CanvasColour colour);

    int width;
    int height;
    std::vector<uint8_t> pixels;  // rows from t = 0, 4 bytes a pixel
};

// Writes the canvas as a 4-channel texture image, in one of the codec's variants drawn
// at random.
bool SaveTexture(const Canvas& canvas, const std::string& path);

// Shapes in pixel units.
Canvas::Shape RoundedRect(float x0, float y0, float x1, float y1, float radius);
Canvas::Shape Circle(float cx, float cy, float radius);
Canvas::Shape Ring(float cx, float cy, float outer, float inner);
Canvas::Shape Triangle(float ax, float ay, float bx, float by, float cx, float cy);
Canvas::Shape Capsule(float ax, float ay, float bx, float by, float radius);
Canvas::Shape Outside(Canvas::Shape shape);
Canvas::Shape Both(Canvas::Shape a, Canvas::Shape b);
