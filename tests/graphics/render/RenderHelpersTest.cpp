/*
 * Checks the drawing helpers partly through the vertices they leave in global arrays and partly
 * through pixels and feedback values read back from OpenGL. Tests that only look at computed
 * numbers run without a window, while those that draw open a GlTestWindow first and stop if it
 * isn't usable. The sprite batch, its vertex count, the ground shadow quad, the sun vectors, the
 * current camera and the display mode are globals shared by the tests, so a test sets the ones it
 * depends on. InitRenderHelpers comes before sprites are queued, and where axis vectors are set up
 * too, InitAxisVectors comes before it.
 */
#include "graphics/camera/Camera.h"
#include "graphics/render/RenderHelpers.h"
#include "graphics/render/ScreenQuad.h"
#include "shell/display/DisplayMode.h"
#include "tests/support/GlTestWindow.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

Vec3 V(float x, float y, float z)
{
    Vec3 v;
    v.Set(x, y, z);
    return v;
}

}  // namespace

TEST(RenderHelpers, ScreenQuadCoversTheViewWithInsetTextureEdges)
{
    ScreenQuad quad;
    // Pixels become view coordinates with y flipped: pixel row 0 is y = 1 and row 480 is y = -1.
    // Vertices 0 and 1 are the left corners, 2 and 3 the right ones, top before bottom.
    MakeScreenQuad(quad, 0, 0, 640, 480, false);
    EXPECT_FLOAT_EQ(quad.vertices[0].x, -1);
    EXPECT_FLOAT_EQ(quad.vertices[0].y, 1);
    EXPECT_FLOAT_EQ(quad.vertices[3].x, 1);
    EXPECT_FLOAT_EQ(quad.vertices[3].y, -1);
    EXPECT_FLOAT_EQ(quad.vertices[0].s, 1.0f / 256);
    EXPECT_FLOAT_EQ(quad.vertices[0].t, 1.0f / 256);
    EXPECT_FLOAT_EQ(quad.vertices[3].s, 255.0f / 256);
    EXPECT_FLOAT_EQ(quad.vertices[1].t, 255.0f / 256);
    // A quarter of the way in from each side: 160 / 320 - 1 = -0.5 and 1 - 360 / 240 = -0.5. The
    // last argument swaps the left and right texture edges and leaves the positions alone.
    MakeScreenQuad(quad, 160, 120, 480, 360, true);
    EXPECT_FLOAT_EQ(quad.vertices[0].x, -0.5f);
    EXPECT_FLOAT_EQ(quad.vertices[1].y, -0.5f);
    EXPECT_FLOAT_EQ(quad.vertices[0].s, 255.0f / 256);
    EXPECT_FLOAT_EQ(quad.vertices[2].s, 1.0f / 256);
}

TEST(RenderHelpers, SegmentHitsBoxCases)
{
    Aabb box;
    box.Reset();
    box.Extend(V(0, 0, 0));
    box.Extend(V(10, 10, 10));
    struct Case {
        Vec3 a, b;
        bool hits;
        const char* what;
    };
    // A hit means crossing or touching the surface, so a segment wholly inside is no hit. The
    // "past an edge" segment overlaps the box's range on every axis, yet when y reaches 0 to 10
    // its x is still between -3.125 and -1.25, so a range test alone would wrongly accept it. The
    // "across an edge" one meets the edge y = z = 10 at its midpoint.
    const Case cases[] = {
        {V(-5, 5, 5), V(5, 5, 5), true, "outside to inside"},
        {V(-5, 5, 5), V(15, 5, 5), true, "through"},
        {V(2, 2, 2), V(8, 8, 8), false, "wholly inside"},
        {V(-5, 5, 5), V(-1, 5, 5), false, "short of the box"},
        {V(-5, 20, 5), V(15, 20, 5), false, "above: quick rejection"},
        {V(-5, -5, 5), V(5, 35, 5), false, "beside: past an edge"},
        {V(5, 5, 15), V(5, 15, 5), true, "across an edge"},
        {V(10, 5, -5), V(10, 5, 15), true, "along a face"},
        {V(-5, 5, 5), V(0, 5, 5), true, "ends on a face"},
    };
    for (const Case& c : cases) EXPECT_EQ(SegmentHitsBox(c.a, c.b, box), c.hits) << c.what;
}

TEST(RenderHelpers, ShadowPointsFollowTheSun)
{
    Vec3 sun = V(0.45452f, -0.766f, 0.45452f);
    sun.Normalize();
    // The 7 is a marker value: projection fills in x and z only, so the caller's y must survive.
    Vec3 out = V(0, 7, 0);
    ProjectShadowPoint(V(1, 0, 2), sun, out);
    EXPECT_FLOAT_EQ(out.x, 1);
    EXPECT_FLOAT_EQ(out.z, 2);
    EXPECT_FLOAT_EQ(out.y, 7);  // left as it was
    // Moving down 10 along the sun shifts x and z by 10 / 0.766 * 0.45452 = 5.93. A point at
    // height 0, as above, does not move.
    ProjectShadowPoint(V(0, 10, 0), sun, out);
    EXPECT_NEAR(out.x, 5.93f, 0.01f);
    EXPECT_NEAR(out.z, 5.93f, 0.01f);
}

TEST(RenderHelpers, InitSetsTheSpriteAndShadowCoordinates)
{
    InitRenderHelpers();
    EXPECT_EQ(g_SpriteVertexCount, 0);
    // Entries 4 and 6 are the first and third corners of the second quad, which shows that the
    // texture corners repeat through the batch. Entry 27 is the last of its 28 vertices. Since
    // these values are set once here, queueing need not write them again.
    EXPECT_FLOAT_EQ(g_SpriteBatch[4].s, 0);
    EXPECT_FLOAT_EQ(g_SpriteBatch[4].t, 1);
    EXPECT_FLOAT_EQ(g_SpriteBatch[6].s, 1);
    EXPECT_FLOAT_EQ(g_SpriteBatch[6].t, 0);
    EXPECT_EQ(g_SpriteBatch[27].g, 255);
    EXPECT_FLOAT_EQ(g_GroundShadowQuad[2].s, 0);
    EXPECT_FLOAT_EQ(g_GroundShadowQuad[1].t, 1);
    EXPECT_FLOAT_EQ(g_GroundShadowQuad[3].y, 0.6f);
    // A half-width of 0.3 goes with a half-height of 0.4, a ratio of 4:3, which looks square on a
    // 640 x 480 view.
    QueueBillboardQuad(V(0.5f, 0.5f, 0), 0.3f, 10, 20, 30, 40);
    EXPECT_EQ(g_SpriteVertexCount, 4);
    EXPECT_FLOAT_EQ(g_SpriteBatch[0].x, 0.2f);
    EXPECT_FLOAT_EQ(g_SpriteBatch[2].y, 0.5f + 0.4f);
    EXPECT_EQ(g_SpriteBatch[3].a, 40);
}

TEST(RenderHelpersGl, TwentyNinthSpriteVertexFlushesAndQuadsDraw)
{
    GlTestWindow window;
    ASSERT_TRUE(window.Ok());
    InitAxisVectors();
    InitRenderHelpers();
    Camera camera;
    // Looking straight down the z axis makes a camera-facing quad lie in the xy plane, so its
    // corners are simply -1 and 1 below.
    camera.Set(V(0, 0, 10), V(0, 0, 0), 45, 1, 5000);
    camera.BeginFrame();
    // Seven quads of four vertices fill the batch exactly; filling it must not flush yet.
    for (int i = 0; i < 7; ++i) QueueFacingQuad(V(0, 0, 0), 1, 255);
    EXPECT_EQ(g_SpriteVertexCount, 28);
    EXPECT_FLOAT_EQ(g_SpriteBatch[0].x, -1);
    EXPECT_FLOAT_EQ(g_SpriteBatch[2].y, 1);
    // The eighth quad finds no room, so the 28 waiting vertices are drawn first and the count
    // restarts at 4, not 32.
    QueueFacingQuad(V(0, 0, 0), 1, 255);
    EXPECT_EQ(g_SpriteVertexCount, 4);
    FlushQuadBatch();
    EXPECT_EQ(g_SpriteVertexCount, 0);

    // A tinted quad over the left half of the view, untextured.
    glMatrixMode(GL_PROJECTION);
    // With both matrices at identity the quad's coordinates are view coordinates, so x from -1 to
    // 0 is the left half of the window.
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_DEPTH_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    BindTexture(nullptr);
    DrawTintedQuad(-1, -1, 0, 1, 255, 200, 100, 50, 0, 0, 1, 1);
    unsigned char left[3], right[3];
    // One sample is well inside the left half and one well inside the right, away from the quad's
    // edge at x = 320. Single-pixel reads have no row padding, so three bytes are enough.
    glReadPixels(100, 240, 1, 1, GL_RGB, GL_UNSIGNED_BYTE, left);
    glReadPixels(540, 240, 1, 1, GL_RGB, GL_UNSIGNED_BYTE, right);
    EXPECT_EQ(left[0], 200);
    EXPECT_EQ(left[1], 100);
    EXPECT_EQ(right[0], 0);
}

TEST(RenderHelpersGl, SunBasisAndShadowGeometry)
{
    GlTestWindow window;
    ASSERT_TRUE(window.Ok());
    InitAxisVectors();
    g_SunRight.Clear();  // whatever the last venue left: Init sets the standard sun
    InitRenderHelpers();
    EXPECT_NEAR(g_SunDirection.Length(), 1.0f, 1e-5f);
    // Comparing a ratio checks the direction independently of the scaling done by normalising.
    EXPECT_NEAR(g_SunDirection.y / g_SunDirection.x, -0.766f / 0.45452f, 1e-4f);
    EXPECT_FLOAT_EQ(g_SunDirection.x, g_SunDirection.z);
    // The right vector is horizontal and perpendicular to the sun: (-z, 0, x) of the direction,
    // normalised, gives about (-0.7071, 0, 0.7071).
    EXPECT_NEAR(g_SunRight.x, -0.70711f, 1e-4f);
    EXPECT_NEAR(g_SunRight.y, 0.0f, 1e-6f);
    EXPECT_NEAR(g_SunRight.z, 0.70711f, 1e-4f);
    EXPECT_NEAR(g_SunUp.Length(), 1.0f, 1e-5f);
    EXPECT_GT(g_SunUp.y, 0.0f);
    EXPECT_NEAR(g_SunUp.Dot(g_SunDirection), 0.0f, 1e-5f);
    EXPECT_NEAR(g_SunUp.Dot(g_SunRight), 0.0f, 1e-5f);

    struct Case {
        float height, shift;
    };
    // Height 0 needs no shift; height 10 gives 10 / 0.766 * 0.45452 = 5.9337 on both x and z.
    for (const Case& c : {Case{0.0f, 0.0f}, Case{10.0f, 5.9337f}}) {
        DrawProjectedShadow(V(2, c.height, 3), 1.0f, false);
        float sumX = 0, sumZ = 0;
        for (const VertexT2fV3f& v : g_GroundShadowQuad) {
            ASSERT_TRUE(std::isfinite(v.x) && std::isfinite(v.z)) << c.height;
            EXPECT_FLOAT_EQ(v.y, 0.6f);
            sumX += v.x;
            sumZ += v.z;
        }
        // The quad is centred on the object's point moved down along the sun.
        EXPECT_NEAR(sumX / 4, 2 + c.shift, 1e-3f) << c.height;
        EXPECT_NEAR(sumZ / 4, 3 + c.shift, 1e-3f) << c.height;
        // Strip order: +right then -right; the first two corners lie on the +right side.
        const float side0 = (g_GroundShadowQuad[0].x - sumX / 4) * g_SunRight.x + (g_GroundShadowQuad[0].z - sumZ / 4) * g_SunRight.z;
        // Projecting a corner's offset from the centre on the right vector gives its signed
        // distance to that side, which must equal the size of 1 passed in.
        const float side2 = (g_GroundShadowQuad[2].x - sumX / 4) * g_SunRight.x + (g_GroundShadowQuad[2].z - sumZ / 4) * g_SunRight.z;
        EXPECT_NEAR(side0, 1.0f, 1e-4f);
        EXPECT_NEAR(side2, -1.0f, 1e-4f);
    }

    // The heights 5 and 0 have no effect on the result: the quad lies at 0.6 and takes only the x
    // and z extents, in strip order.
    DrawBoxShadow(V(1, 5, 2), V(4, 0, 6));
    const float xs[4] = {1, 1, 4, 4};
    const float zs[4] = {2, 6, 2, 6};
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(g_GroundShadowQuad[i].x, xs[i]) << i;
        EXPECT_FLOAT_EQ(g_GroundShadowQuad[i].z, zs[i]) << i;
        EXPECT_FLOAT_EQ(g_GroundShadowQuad[i].y, 0.6f);
    }
}

TEST(RenderHelpers, FacingQuadsNeedACamera)
{
    InitRenderHelpers();
    // With no camera there is nothing to face, so the call must queue nothing rather than read
    // through the null pointer.
    g_CurrentCamera = nullptr;
    QueueFacingQuad(V(0, 0, 0), 1, 255);
    EXPECT_EQ(g_SpriteVertexCount, 0);
}

TEST(RenderHelpersGl, FullScreenQuadInWindowPixelsFlipped)
{
    GlTestWindow window(1024, 768);
    ASSERT_TRUE(window.Ok());
    // The mode is global, so the old size is kept and put back at the end for the tests that
    // follow.
    const int oldWidth = g_DisplayMode.width, oldHeight = g_DisplayMode.height;
    g_DisplayMode.width = 1024;
    g_DisplayMode.height = 768;
    // The viewport matches the display mode, so the window coordinates in the feedback are pixels
    // of the 1024 x 768 screen.
    glViewport(0, 0, 1024, 768);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // Feedback mode hands back each vertex in window coordinates with its texture
    // coordinates: x, y, z, r, g, b, a, s, t, r, q.
    std::vector<GLfloat> feedback(256);
    // OpenGL requires the buffer to be given before feedback mode is entered. Two triangles take 2
    // * (2 + 3 * 11) = 70 values, well within 256.
    glFeedbackBuffer(static_cast<GLsizei>(feedback.size()), GL_3D_COLOR_TEXTURE, feedback.data());
    glRenderMode(GL_FEEDBACK);
    DrawFullScreenQuad(100, true, true);
    // Leaving feedback mode returns the number of values written, or a negative number if the
    // buffer overflowed, hence the check for more than 0.
    const GLint values = glRenderMode(GL_RENDER);
    ASSERT_GT(values, 0);
    int vertices = 0;
    // Each polygon is a token, a vertex count stored as a float, then 11 values per vertex. The
    // inner loop moves i along, so the outer one has no step of its own.
    for (GLint i = 0; i < values;) {
        ASSERT_EQ(feedback[i], GL_POLYGON_TOKEN);
        const int count = static_cast<int>(feedback[i + 1]);
        i += 2;
        for (int k = 0; k < count; ++k, i += 11, ++vertices) {
            const float x = feedback[i], y = feedback[i + 1];
            const float s = feedback[i + 7], t = feedback[i + 8];
            // Texture coordinates are in pixels here, 0 to 1024 and 0 to 768, not 0 to 1. Window y
            // grows upwards, so y > 384 is the upper half.
            EXPECT_FLOAT_EQ(s, x < 512 ? 0.0f : 1024.0f) << x << " " << y;
            EXPECT_FLOAT_EQ(t, y > 384 ? 768.0f : 0.0f) << x << " " << y;  // 768 at the top
            EXPECT_NEAR(feedback[i + 6], 100.0f / 255.0f, 1e-3f);
        }
    }
    EXPECT_EQ(vertices, 6);  // two triangles
    g_DisplayMode.width = oldWidth;
    g_DisplayMode.height = oldHeight;
}
