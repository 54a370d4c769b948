// The venue sheets: each venue's props seen from above (x to the right, z down, so the
// long stand is at the top and the sea on the right) and from the court looking past
// the long stand (toward -z), with the court, its net and the stands for scale.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "tools/mkdata/sheets/PngFile.h"
#include "tools/mkdata/sheets/SheetText.h"
#include "tools/mkdata/sheets/Sheets.h"
#include "tools/mkdata/venues/CourtLayout.h"
#include "tools/mkdata/venues/VenueStyles.h"

namespace {

// The part of the world the sheet shows, 670 by 560 units from above and 170 high. At 1.6 pixels a
// unit this makes views of 1072 by 896 and 1072 by 272 pixels.
constexpr float kMinX = -400.0f, kMaxX = 270.0f, kMinZ = -320.0f, kMaxZ = 240.0f, kMaxY = 170.0f;
constexpr float kScale = 1.6f;  // pixels a unit
constexpr int kMargin = 12, kTitle = 28;
constexpr int kViewWidth = static_cast<int>((kMaxX - kMinX) * kScale);
constexpr int kTopHeight = static_cast<int>((kMaxZ - kMinZ) * kScale);
constexpr int kSideHeight = static_cast<int>(kMaxY * kScale);
// The tree's two sizes are for a scale of 1 and must agree with SideProp, whose crown is 7 in
// radius and ends at 7 + 22 = 29.
constexpr float kPalmLeaves = 16.0f, kTreeCrown = 7.0f, kTreeHeight = 29.0f;

const CanvasColour kPaper = {250, 250, 246, 255}, kInk = {40, 40, 48, 255}, kSea = {70, 140, 190, 255};
const CanvasColour kSky = {214, 230, 244, 255}, kLine = {255, 255, 255, 255}, kShadow = {0, 0, 0, 70};

CanvasColour Opaque(VenueColour c) { return {c.r, c.g, c.b, 255}; }

// Keeps 60 percent of each channel, so 200 becomes 120.
CanvasColour Darker(VenueColour c)
{
    return {static_cast<uint8_t>(c.r * 0.6f), static_cast<uint8_t>(c.g * 0.6f), static_cast<uint8_t>(c.b * 0.6f), 255};
}

// How far a palm's top stands from its foot along x.
float PalmLean(const VenueProp& palm)
{
    // For a palm, size.x is a lean and not a width. The six steps grow as 1 to 6, which sum to 21,
    // so the shift is 7.35 times size.x: a lean of 2 puts the top 14.7 units along x, a negative
    // one the other way.
    float shift = 0.0f;
    for (int i = 0; i < 6; ++i) shift += palm.size.x * (i + 1) * 0.35f;
    return shift;
}

float TopOf(const VenueProp& prop)
{
    // Used to order the top view. A tree's size.y is a scale rather than a height, hence its own
    // case, and flat kinds count as no higher than the place they lie at.
    switch (prop.kind) {
    case PropKind::Tree: return prop.place.y + kTreeHeight * prop.size.y;
    case PropKind::Palm: return prop.place.y + prop.size.y;
    case PropKind::Field:
    case PropKind::Shadow: return prop.place.y;
    default: return prop.place.y + prop.size.y;
    }
}

// One venue's sheet, with the top view above the side view. Draw must come before Save, and the
// style and the text are held by reference, so both must outlive the sheet.
class VenueSheet {
public:
    // The height holds two titles, two views and three margins: 56 + 896 + 272 + 36 = 1260 pixels,
    // by 1096 across. TopY and SideY count on the same stacking.
    VenueSheet(const VenueStyle& style, SheetText& text)
        : canvas_(kViewWidth + 2 * kMargin, 2 * kTitle + kTopHeight + kSideHeight + 3 * kMargin, kPaper),
          style_(style),
          text_(text)
    {}

    void Draw()
    {
        // A venue name too long for the buffer is cut by snprintf, not written past its end.
        char title[128];
        snprintf(title, sizeof title, "%s: from above (x to the right, z down)", style_.name);
        text_.Draw(canvas_, kMargin, kTitle - 8, title, kInk);
        snprintf(title, sizeof title, "%s: from the court, toward the long stand (x to the right, y up)", style_.name);
        text_.Draw(canvas_, kMargin, 2 * kTitle + kTopHeight + kMargin - 8, title, kInk);
        DrawTop();
        DrawSide();
    }

    bool Save(const std::string& path) const { return WritePng(path, canvas_); }

private:
    // Views: the top view's pixel of a ground point, the side view's of a point (x, y).
    float TopX(float x) const { return kMargin + (x - kMinX) * kScale; }
    // World z grows down the page here. TopX serves both views, so a prop is in the same column in
    // each: x = 0 is at pixel 652, and z = 0 at row 540.
    float TopY(float z) const { return kTitle + (z - kMinZ) * kScale; }
    // Turned over, since pixel rows grow downward: the top of the view, 170 units up, is row 964
    // and the ground is row 1236.
    float SideY(float y) const { return 2 * kTitle + kTopHeight + kMargin + (kMaxY - y) * kScale; }

    // Puts the corners in order first, because callers give them in world order and SideY reverses
    // the vertical one.
    void Rect(float x0, float y0, float x1, float y1, CanvasColour colour)
    {
        const float l = std::min(x0, x1), r = std::max(x0, x1), t = std::min(y0, y1), b = std::max(y0, y1);
        canvas_.FillBox(l, t, r, b, colour);
    }

    void Disc(float cx, float cy, float radius, CanvasColour colour)
    {
        canvas_.Fill(Circle(cx, cy, radius), colour, cx - radius - 1, cy - radius - 1, cx + radius + 1,
                     cy + radius + 1);
    }

    void Tri(float ax, float ay, float bx, float by, float cx, float cy, CanvasColour colour)
    {
        canvas_.Fill(Triangle(ax, ay, bx, by, cx, cy), colour, std::min({ax, bx, cx}) - 1, std::min({ay, by, cy}) - 1,
                     std::max({ax, bx, cx}) + 1, std::max({ay, by, cy}) + 1);
    }

    // The box is widened by the width and a pixel, so that the round ends and soft edges are not
    // cut off.
    void Stroke(float ax, float ay, float bx, float by, float width, CanvasColour colour)
    {
        canvas_.Fill(Capsule(ax, ay, bx, by, width), colour, std::min(ax, bx) - width - 1, std::min(ay, by) - width - 1,
                     std::max(ax, bx) + width + 1, std::max(ay, by) + width + 1);
    }

    // A footprint from above, given in world x and z.
    void TopRect(float x0, float z0, float x1, float z1, CanvasColour colour)
    {
        Rect(TopX(x0), TopY(z0), TopX(x1), TopY(z1), colour);
    }

    void DrawTop()
    {
        // The background is three bands from left to right, ground, sand and sea, meeting at the
        // start of the sand and at the shoreline.
        const float shore = style_.shoreline;
        TopRect(kMinX, kMinZ, kSandFromX, kMaxZ, Opaque(style_.ground));
        TopRect(kSandFromX, kMinZ, shore, kMaxZ, Opaque(style_.sand));
        TopRect(shore, kMinZ, kMaxX, kMaxZ, kSea);
        // The court's lines come from two rectangles: a darker one, then one in sand colour a unit
        // smaller on each side, which leaves a border one unit wide.
        TopRect(-kCourtEndX, -kCourtSideZ, kCourtEndX, kCourtSideZ, Darker(style_.sand));
        TopRect(-kCourtEndX + 1, -kCourtSideZ + 1, kCourtEndX - 1, kCourtSideZ - 1, Opaque(style_.sand));
        // The net lies on x = 0, from one post to the other.
        Stroke(TopX(0), TopY(-kPostZ), TopX(0), TopY(kPostZ), 1.0f, kInk);
        for (const StandPlacement& stand : kStands) {
            // A stand reaches from its front toward smaller coordinates, one row depth for each
            // row. Along x that depth is in z and from and to are in x; otherwise the two swap.
            const float back = stand.front - kStandRowDepth * kStandRows;
            if (stand.alongX)
                TopRect(stand.from, back, stand.to, stand.front, Opaque(style_.stands));
            else
                TopRect(back, stand.from, stand.front, stand.to, Opaque(style_.stands));
        }
        // Lower props first, so that what stands higher shows on top.
        std::vector<const VenueProp*> props;
        // Pointers into the style's own list, so that sorting leaves the list untouched.
        for (const VenueProp& prop : style_.scenery) props.push_back(&prop);
        // The stable sort keeps props of equal height in the order of the list, which therefore
        // decides what overlaps.
        std::stable_sort(props.begin(), props.end(),
                         [](const VenueProp* a, const VenueProp* b) { return TopOf(*a) < TopOf(*b); });
        for (const VenueProp* prop : props) TopProp(*prop);
    }

    void TopProp(const VenueProp& p)
    {
        // For the rectangular kinds the place is a corner and the size runs from it; round kinds,
        // trees, palms and lamps are drawn about their place instead.
        const float x1 = p.place.x + p.size.x, z1 = p.place.z + p.size.z;
        switch (p.kind) {
        case PropKind::Box:
        case PropKind::Tent:
        case PropKind::Field: TopRect(p.place.x, p.place.z, x1, z1, Opaque(p.colour)); break;
        case PropKind::Walls: TopRect(p.place.x, p.place.z, x1, z1, Opaque(style_.walls)); break;
        case PropKind::Building:
        // The roof's colour is what shows from above, and it stands out one unit beyond the walls
        // on each side.
        case PropKind::House: TopRect(p.place.x - 1, p.place.z - 1, x1 + 1, z1 + 1, Opaque(p.colour)); break;
        case PropKind::Drum:
        case PropKind::Band:
            // size.x and size.z are the base and top radii here, as SideProp shows, so the wider
            // of them is the outline seen from above.
            Disc(TopX(p.place.x), TopY(p.place.z), std::max(p.size.x, p.size.z) * kScale, Opaque(p.colour));
            break;
        case PropKind::Tree:
            Disc(TopX(p.place.x), TopY(p.place.z), kTreeCrown * p.size.y * kScale, Opaque(p.colour));
            break;
        case PropKind::Palm: {
            // The leaves spread from the leaning top, not from the foot, and the ink stroke
            // between the two shows the lean.
            const float topX = p.place.x + PalmLean(p);
            Stroke(TopX(p.place.x), TopY(p.place.z), TopX(topX), TopY(p.place.z), 1.2f, kInk);
            for (int leaf = 0; leaf < 7; ++leaf) {
                // Seven leaves share the full turn, about 51 degrees apart.
                const float a = leaf * 2 * 3.14159f / 7;
                Stroke(TopX(topX), TopY(p.place.z), TopX(topX + kPalmLeaves * std::cos(a)),
                       TopY(p.place.z + kPalmLeaves * std::sin(a)), 2.0f, Opaque(p.colour));
            }
            break;
        }
        // The radius is in pixels, not units, so a lamp keeps its size if the scale changes.
        case PropKind::Lamp: Disc(TopX(p.place.x), TopY(p.place.z), 2.0f, Opaque(p.colour)); break;
        // The only prop colour with partial alpha, so what was drawn below it still shows through.
        case PropKind::Shadow: TopRect(p.place.x, p.place.z, x1, z1, kShadow); break;
        }
    }

    // Paints from far to near, so that nearer things cover farther ones without any depth test.
    // The sky and the sea come first, the posts and the ground lines last.
    void DrawSide()
    {
        const float top = SideY(kMaxY), ground = SideY(0.0f);
        Rect(TopX(kMinX), top, TopX(kMaxX), ground, kSky);
        // The sea begins at the shoreline and reaches two units above the water's height, down to
        // the ground row.
        Rect(TopX(style_.shoreline), SideY(style_.waterHeight + 2.0f), TopX(kMaxX), ground, kSea);
        // Far things first: the props behind the stands, then the stands, then the rest.
        struct Item {
            // The depth to sort by, with exactly one of the two pointers set; this lets props and
            // stands share one order.
            float z;
            const VenueProp* prop;
            const StandPlacement* stand;
        };
        std::vector<Item> items;
        // Flat kinds are left out, since they have no height to show from the side. The others
        // sort by the middle of their depth: a prop at z = -60 with a depth of 20 counts as -50.
        for (const VenueProp& prop : style_.scenery)
            if (prop.kind != PropKind::Field && prop.kind != PropKind::Shadow)
                items.push_back({prop.place.z + 0.5f * prop.size.z, &prop, nullptr});
        // A stand along x sorts 15 units behind its front, a stand at the side by the middle of
        // its length.
        for (const StandPlacement& stand : kStands)
            items.push_back({stand.alongX ? stand.front - 15.0f : 0.5f * (stand.from + stand.to), nullptr, &stand});
        // The view is toward -z, so the smallest z is the farthest and is drawn first.
        std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.z < b.z; });
        for (const Item& item : items) {
            if (item.prop) SideProp(*item.prop);
            if (item.stand) SideStand(*item.stand);
        }
        // The posts, one behind the other, and the court's near line.
        Rect(TopX(-kPostRadius), SideY(kPostHeight), TopX(kPostRadius), ground, kInk);
        // The line is two pixels high just above the ground row, and the ink line below it runs
        // across the full view.
        Rect(TopX(-kCourtEndX), ground - 2, TopX(kCourtEndX), ground, kLine);
        Rect(TopX(kMinX), ground, TopX(kMaxX), ground + 2, kInk);
    }

    void SideStand(const StandPlacement& stand)
    {
        const CanvasColour colour = Opaque(style_.stands);
        if (stand.alongX) {
            Rect(TopX(stand.from), SideY(kStandWallHeight), TopX(stand.to), SideY(0), Darker(style_.stands));
            for (int k = 0; k < kStandRows; ++k)
                Rect(TopX(stand.from), SideY(kStandRowRise * (k + 1)), TopX(stand.to), SideY(0),
                     k % 2 ? colour : Darker(style_.stands));
        } else {
            // This stand is seen from its end, so it shows as a staircase: row k is one row depth
            // wide, begins k depths behind the front and is k + 1 rises high. The back wall is a
            // strip one unit wide behind the last row.
            const float back = stand.front - kStandRowDepth * kStandRows;
            Rect(TopX(back - 1), SideY(kStandWallHeight), TopX(back), SideY(0), Darker(style_.stands));
            for (int k = 0; k < kStandRows; ++k)
                Rect(TopX(stand.front - kStandRowDepth * (k + 1)), SideY(kStandRowRise * (k + 1)),
                     TopX(stand.front - kStandRowDepth * k), SideY(0), colour);
        }
    }

    // An upright round shape from its base radius to its top radius.
    void SideRound(float x, float y, float radius, float topRadius, float height, CanvasColour colour)
    {
        // The outline is a trapezoid, made of two triangles that share the diagonal from the lower
        // left to the upper right corner. A top radius of 0 makes it a cone, as for a tree's
        // crown.
        const float x0 = TopX(x - radius), x1 = TopX(x + radius), t0 = TopX(x - topRadius), t1 = TopX(x + topRadius);
        const float b = SideY(y), t = SideY(y + height);
        const Canvas::Shape lower = Triangle(x0, b, x1, b, t1, t), upper = Triangle(x0, b, t1, t, t0, t);
        // Takes the outer edge from whichever of base and top is wider, so a shape that widens
        // upward is not cut. Inside the lambda x and y are pixels and hide the world position of
        // the same names.
        canvas_.Fill([=](float x, float y) { return lower(x, y) || upper(x, y); }, colour, std::min(x0, t0) - 1, t - 1,
                     std::max(x1, t1) + 1, b + 1);
    }

    void SideProp(const VenueProp& p)
    {
        // Corners for the kinds whose place is a corner; y1 is the upper edge and so the smaller
        // pixel row. For palms and lamps x0 is the foot itself.
        const float x0 = TopX(p.place.x), x1 = TopX(p.place.x + p.size.x);
        const float y0 = SideY(p.place.y), y1 = SideY(p.place.y + p.size.y);
        switch (p.kind) {
        case PropKind::Box: Rect(x0, y0, x1, y1, Opaque(p.colour)); break;
        case PropKind::Walls: Rect(x0, y0, x1, y1, Opaque(style_.walls)); break;
        case PropKind::Building:
            Rect(x0, y0, x1, y1, Opaque(style_.walls));
            // The roof is a slab 1.5 units thick on top of the height given, half a unit wider at
            // each end.
            Rect(TopX(p.place.x - 0.5f), y1, TopX(p.place.x + p.size.x + 0.5f), SideY(p.place.y + p.size.y + 1.5f),
                 Opaque(p.colour));
            break;
        case PropKind::House:
            Rect(x0, y0, x1, y1, Opaque(style_.walls));
            // The roof's height follows from the house's depth: 20 units of depth give a roof of
            // 7.
            Rect(TopX(p.place.x - 1), y1, TopX(p.place.x + p.size.x + 1),
                 SideY(p.place.y + p.size.y + p.size.z * 0.35f), Opaque(p.colour));
            break;
        case PropKind::Tent: Tri(x0, y0, x1, y0, 0.5f * (x0 + x1), y1, Opaque(p.colour)); break;
        case PropKind::Drum:
        // The sizes are read as base radius, top radius and height, in the order x, z, y.
        case PropKind::Band: SideRound(p.place.x, p.place.y, p.size.x, p.size.z, p.size.y, Opaque(p.colour)); break;
        case PropKind::Tree: {
            // Everything scales with size.y. At 2 the trunk is 20 units tall and the crown runs
            // from 14 to 58, so it must be drawn second to cover the trunk's top.
            const float s = p.size.y;
            SideRound(p.place.x, p.place.y, 0.9f * s, 0.6f * s, 10 * s, {110, 80, 50, 255});
            SideRound(p.place.x, p.place.y + 7 * s, 7 * s, 0.0f, 22 * s, Opaque(p.colour));
            break;
        }
        case PropKind::Palm: {
            // The stem is one straight stroke from the foot to the leaning top, where the top view
            // also puts its leaves.
            const float topX = p.place.x + PalmLean(p), top = p.place.y + p.size.y;
            Stroke(x0, y0, TopX(topX), SideY(top), 1.4f, {130, 95, 60, 255});
            // Two leaves to each side, 8 and 16 units long across, falling from one unit above the
            // top to six below it.
            for (float side : {-1.0f, -0.5f, 0.5f, 1.0f})
                Stroke(TopX(topX), SideY(top + 1), TopX(topX + side * kPalmLeaves), SideY(top - 6), 1.6f,
                       Opaque(p.colour));
            break;
        }
        case PropKind::Lamp:
            // The pole is a stroke up to the lamp's height, and the head a box 3 units wide and 1
            // high on top of it.
            Stroke(x0, y0, x0, y1, 0.8f, {60, 60, 65, 255});
            Rect(TopX(p.place.x - 1.5f), y1, TopX(p.place.x + 1.5f), SideY(p.place.y + p.size.y + 1), Opaque(p.colour));
            break;
        // DrawSide has already left these kinds out of its list.
        case PropKind::Field:
        case PropKind::Shadow: break;
        }
    }

    Canvas canvas_;
    const VenueStyle& style_;
    SheetText& text_;
};

}  // namespace

// Makes one sheet for each style and stops at the first failure, so sheets written before it
// remain.
bool DrawVenueSheets(const std::string& folder)
{
    SheetText text;
    // Opened once and lent to the sheets in turn, so it has to live outside the loop.
    if (!text.Open(15)) return false;
    for (const VenueStyle& style : g_VenueStyles) {
        VenueSheet sheet(style, text);
        sheet.Draw();
        std::string name = std::string("/venue-") + style.name + ".png";
        // Only the file's name is changed, before the folder is put in front, so spaces in the
        // folder's path survive. A style called "a b" is written to venue-a-b.png.
        std::replace(name.begin(), name.end(), ' ', '-');
        if (!sheet.Save(folder + name)) {
            fprintf(stderr, "mkdata: cannot write %s%s\n", folder.c_str(), name.c_str());
            return false;
        }
    }
    return true;
}
