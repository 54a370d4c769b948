// Draws the launcher's two pictures at build time and writes them as C++ arrays
// that are compiled into the program: the background (bitmap 115, with the
// captions of the rendering switches drawn in DejaVu Sans) and the window shape
// (bitmap 118, non-zero inside the window).
//
// usage: MakeLauncherBitmaps OUTPUT.cpp REGULAR.ttf BOLD.ttf
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Both pictures have this size, which makes 142506 shape bytes and 427518 colour bytes.
constexpr int kWidth = 377;
constexpr int kHeight = 378;

struct Colour {
    int r, g, b;
};

// Rows run from the top without padding, three bytes a pixel. DrawScene fills both arrays, the
// text is blended into the colours, and MakeBitmaps writes them out.
std::vector<uint8_t> g_Rgb(kWidth * kHeight * 3);
std::vector<uint8_t> g_Shape(kWidth * kHeight);

// Mixes a colour into one pixel by alpha out of 255. Over a value of 100, a colour of 200 at alpha
// 51 gives (100 x 204 + 200 x 51) / 255 = 120. Points outside the picture are dropped, so glyphs
// may overhang the edge.
void Blend(int x, int y, Colour c, int alpha)
{
    if (x < 0 || y < 0 || x >= kWidth || y >= kHeight || alpha <= 0) return;
    uint8_t* p = &g_Rgb[(y * kWidth + x) * 3];
    p[0] = static_cast<uint8_t>((p[0] * (255 - alpha) + c.r * alpha) / 255);
    p[1] = static_cast<uint8_t>((p[1] * (255 - alpha) + c.g * alpha) / 255);
    p[2] = static_cast<uint8_t>((p[2] * (255 - alpha) + c.b * alpha) / 255);
}

Colour Mix(Colour a, Colour b, double t)
{
    // Callers may pass more than 1 and get the second colour. Adding 0.5 rounds to nearest, as the
    // channels are not negative.
    t = std::clamp(t, 0.0, 1.0);
    return {static_cast<int>(a.r + (b.r - a.r) * t + 0.5), static_cast<int>(a.g + (b.g - a.g) * t + 0.5),
            static_cast<int>(a.b + (b.b - a.b) * t + 0.5)};
}

// The window: a setting sun over a rounded panel of sand.
constexpr double kSunX = 188.5, kSunY = 116.0, kSunRadius = 110.0;
constexpr int kPanelLeft = 12, kPanelTop = 150, kPanelRight = 365, kPanelBottom = 366, kCorner = 26;

// Measures from the pixel's centre, hence the added half.
bool InSun(int x, int y) { return std::hypot(x + 0.5 - kSunX, y + 0.5 - kSunY) <= kSunRadius; }

// Distance outside the panel's rounded rectangle (<= 0 inside).
double PanelDistance(int x, int y)
{
    // Clamping to the rectangle shrunk by the corner radius finds the nearest inner point; the
    // radius is then taken off the distance to it. On the straight left side, pixel 12 has its
    // centre 25.5 from the inner edge at 38 and gives -0.5, inside, while pixel 11 gives 0.5,
    // outside.
    double px = x + 0.5, py = y + 0.5;
    double cx = std::clamp(px, double(kPanelLeft + kCorner), double(kPanelRight - kCorner));
    double cy = std::clamp(py, double(kPanelTop + kCorner), double(kPanelBottom - kCorner));
    return std::hypot(px - cx, py - cy) - kCorner;
}

void DrawScene()
{
    const Colour sunCore{255, 214, 96}, sunEdge{246, 120, 46}, sea{40, 112, 168}, seaDeep{22, 70, 122};
    const Colour sandTop{246, 226, 178}, sandBottom{222, 186, 124}, rim{150, 104, 58};
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            double panel = PanelDistance(x, y);
            bool inside = InSun(x, y) || panel <= 0;
            // The shape is the union of sun and panel, taken from the same tests as the colours so
            // that both pictures agree.
            g_Shape[y * kWidth + x] = inside ? 1 : 0;
            Colour c{0, 0, 0};
            if (panel <= 0) {
                c = Mix(sandTop, sandBottom, double(y - kPanelTop) / (kPanelBottom - kPanelTop));
                // Distances above -3 make a rim three pixels wide along the straight sides.
                if (panel > -3) c = rim;
            } else if (InSun(x, y)) {
                double d = std::hypot(x + 0.5 - kSunX, y + 0.5 - kSunY) / kSunRadius;
                // Squaring the distance keeps the core colour wide: halfway out, the mix is only a
                // quarter of the way to the edge colour.
                c = Mix(sunCore, sunEdge, d * d);
                // The sea line across the lower part of the sun, with a few bands of light.
                if (y > 128) {
                    // The panel covers the sun from row 150 on, so the sea shows in rows 129 to
                    // 149 and gets to 0.7 of the way to the deep colour.
                    c = Mix(sea, seaDeep, (y - 128) / 30.0);
                    // Bands are four rows high and come every twelve rows, here 132 to 135 and 144
                    // to 147. The half width shrinks by one pixel a row, from 56 at row 132 to 41
                    // at row 147.
                    if ((y / 4) % 3 == 0 && std::fabs(x + 0.5 - kSunX) < 60 - (y - 128)) c = Mix(c, sunCore, 0.6);
                }
                if (d > 0.975) c = rim;
            }
            uint8_t* p = &g_Rgb[(y * kWidth + x) * 3];
            p[0] = static_cast<uint8_t>(c.r);
            p[1] = static_cast<uint8_t>(c.g);
            p[2] = static_cast<uint8_t>(c.b);
        }
    }
}

// Owns one FreeType face and releases it on destruction; copying is deleted because two owners
// would release it twice. Open must succeed before any other method is used, and the object must
// be gone before the library is shut down.
class Font {
public:
    Font() = default;
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font()
    {
        if (face_) FT_Done_Face(face_);
    }
    bool Open(FT_Library library, const char* path) { return FT_New_Face(library, path, 0, &face_) == 0; }
    void Size(int pixels) { FT_Set_Pixel_Sizes(face_, 0, pixels); }
    // Narrows every glyph (and its advance) to the given part of its width.
    void Condense(double scale)
    {
        // FreeType takes 16.16 fixed point, where 0x10000 is 1. The transform stays on the face
        // for every glyph loaded later.
        FT_Matrix matrix = {static_cast<FT_Fixed>(scale * 0x10000), 0, 0, 0x10000};
        FT_Set_Transform(face_, &matrix, nullptr);
    }
    int Width(const std::string& text)
    {
        int width = 0;
        // Advances are in 1/64 pixel, and each is cut to whole pixels just as Draw does, so the
        // measured width matches the drawn one. Text is taken byte by byte, one character each.
        for (unsigned char ch : text)
            if (FT_Load_Char(face_, ch, FT_LOAD_DEFAULT) == 0) width += static_cast<int>(face_->glyph->advance.x >> 6);
        return width;
    }
    // Draws text with its baseline at y.
    void Draw(const std::string& text, int x, int baseline, Colour colour)
    {
        for (unsigned char ch : text) {
            if (FT_Load_Char(face_, ch, FT_LOAD_RENDER) != 0) continue;
            FT_GlyphSlot glyph = face_->glyph;
            // The rendered bitmap holds coverage from 0 to 255, which serves as the alpha. Its top
            // is measured upwards from the baseline, hence the subtraction.
            for (unsigned row = 0; row < glyph->bitmap.rows; ++row)
                for (unsigned column = 0; column < glyph->bitmap.width; ++column)
                    Blend(x + glyph->bitmap_left + static_cast<int>(column), baseline - glyph->bitmap_top + static_cast<int>(row),
                          colour, glyph->bitmap.buffer[row * glyph->bitmap.pitch + column]);
            x += static_cast<int>(glyph->advance.x >> 6);
        }
    }

private:
    FT_Face face_ = nullptr;
};

struct Caption {
    const char* text;
    int left, top, right, bottom;
};

// The largest size at which every caption fits its rectangle.
int FittingSize(Font& font, const Caption* captions, int count)
{
    // Tries 12 down to 8 and settles for 7 without measuring it. The 4 pixels held back leave 2 on
    // each side, matching the offset at which DrawCaptions starts.
    int size = 12;
    for (; size > 7; --size) {
        font.Size(size);
        bool fits = true;
        for (int i = 0; i < count; ++i)
            fits = fits && font.Width(captions[i].text) <= captions[i].right - captions[i].left - 4;
        if (fits) break;
    }
    return size;
}

void DrawCaptions(Font& font, const Caption* captions, int count, Colour colour)
{
    int size = FittingSize(font, captions, count);
    font.Size(size);
    for (int i = 0; i < count; ++i) {
        const Caption& c = captions[i];
        // Centres letters taken to be three quarters of the size high. For rows 240 to 254 at size
        // 12, that is 240 + (14 + 9) / 2 = 251.
        int baseline = c.top + (c.bottom - c.top + size * 3 / 4) / 2;
        font.Draw(c.text, c.left + 2, baseline, colour);
    }
}

bool WriteArray(FILE* out, const char* name, const std::vector<uint8_t>& bytes)
{
    fprintf(out, "const uint8_t %s[%zu] = {\n", name, bytes.size());
    // Breaks the line after every 32 values; the comma after the last value is allowed in an
    // initialiser.
    for (size_t i = 0; i < bytes.size(); ++i) fprintf(out, "%u%s", bytes[i], (i % 32 == 31) ? ",\n" : ",");
    return fprintf(out, "\n};\n") > 0;
}

// Draws both pictures and writes them to the output file.
bool MakeBitmaps(FT_Library library, char** argv)
{
    // These close their faces when this function returns, before main shuts the library down. The
    // regular file is opened a second time for the condensed text, so that its transform does not
    // reach the subtitle.
    Font regular, bold, condensed;
    if (!regular.Open(library, argv[2]) || !bold.Open(library, argv[3]) || !condensed.Open(library, argv[2])) {
        fprintf(stderr, "MakeLauncherBitmaps: cannot open the fonts\n");
        return false;
    }
    // The scene overwrites every pixel, so it has to come before the text.
    DrawScene();

    const Colour white{255, 255, 255}, shadow{96, 40, 16}, ink{70, 44, 20};
    bold.Size(36);
    std::string title = "Dunaveer";
    int titleX = (kWidth - bold.Width(title)) / 2;
    // The shadow goes down first, two pixels right and below, so the white title lies on top of
    // it.
    bold.Draw(title, titleX + 2, 92, shadow);
    bold.Draw(title, titleX, 90, white);
    regular.Size(13);
    std::string subtitle = "Beach Volley";
    regular.Draw(subtitle, (kWidth - regular.Width(subtitle)) / 2, 114, white);

    // Captions of the lists, beside and above them.
    const Caption lists[] = {
        {"Display device", 22, 176, 144, 196},
        {"Resolution", 22, 202, 144, 222},
        {"Texture quality", 216, 240, 324, 256},
    };
    DrawCaptions(bold, lists, 3, ink);
    // The switches' captions fill the rectangles that toggle their boxes.
    const Caption switches[] = {
        {"Vertex programs", 69, 240, 160, 254},
        {"Texture compression", 69, 256, 173, 270},
        {"Ranged element lists", 69, 272, 181, 286},
        {"Vertex buffer objects", 69, 288, 225, 302},
    };
    condensed.Condense(0.85);
    DrawCaptions(condensed, switches, 4, ink);

    FILE* out = fopen(argv[1], "w");
    if (!out) return false;
    fprintf(out, "// Generated by MakeLauncherBitmaps: the launcher's background and shape.\n");
    fprintf(out, "#include \"shell/launcher/LauncherBitmaps.h\"\n\n");
    bool ok = WriteArray(out, "g_LauncherBackgroundPixels", g_Rgb) && WriteArray(out, "g_LauncherShapePixels", g_Shape);
    // The close comes first in the test, so the file is closed even when writing failed, and an
    // error on the final flush counts as a failure.
    return (fclose(out) == 0) && ok;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        fprintf(stderr, "usage: MakeLauncherBitmaps OUTPUT.cpp REGULAR.ttf BOLD.ttf\n");
        return 2;
    }
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) return 1;
    bool ok = MakeBitmaps(library, argv);
    FT_Done_FreeType(library);
    return ok ? 0 : 1;
}
