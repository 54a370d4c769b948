/*
 * Opens real windows and checks the OpenGL state, the pixels drawn and the switch to full screen
 * and back. The fixture sets the global mode and the render switches, a test calls Open to create
 * the window and initialise the display on it, and TearDown undoes this in reverse. Pixels are
 * read from the back buffer, so they have to be read before the frame is presented. The tests need
 * a working display with OpenGL.
 */
#include "shell/display/Display.h"

#include "platform/DisplayModes.h"
#include "platform/Files.h"
#include "platform/GlContext.h"
#include "platform/ProcessExit.h"
#include "shell/display/DisplayMode.h"
#include "shell/display/GlExtensions.h"
#include "shell/display/MainWindow.h"
#include "shell/display/RenderSwitches.h"
#include "tests/support/DisplayLock.h"
#include "tests/support/PngWriter.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Gives each test the same 640 x 480 mode and all render switches on, whatever the test before it
// left in the globals. A test may change these globals before Open, as InitDisplay works from
// them.
class DisplayTest : public ::testing::Test {
protected:
    // A member, so it is released only after TearDown has removed the window and the context.
    DisplayLock display_;
    void SetUp() override
    {
        g_DisplayMode = DisplayMode();
        g_DisplayMode.width = 640;
        g_DisplayMode.height = 480;
        g_DisplayMode.rates = {0};
        // The switches are set again for each test because the display start can clear one, and a
        // cleared switch stays off.
        g_UseVertexBuffers = g_UseTextureCompression = g_UseVertexPrograms = g_UseDrawRangeElements = true;
    }
    // The order matters: the display is shut down while its context exists, and the context goes
    // before the window it draws to. The handles are then nulled so that no later code finds a
    // destroyed window.
    void TearDown() override
    {
        ShutdownDisplay();
        DestroyGlContext();
        DestroyPlatformWindow(g_MainWindow);
        g_MainWindow = g_MainDC = nullptr;
    }
    // A width or height of 0 takes that side from g_DisplayMode. Passing another size lets a test
    // see whether the display start resizes the window.
    void Open(int8_t device, int8_t resolution, int width = 0, int height = 0)
    {
        // The game's own window, placed without taking the input focus from tests
        // running beside this one.
        g_MainWindow = CreatePlatformWindow("Dunaveer", width ? width : g_DisplayMode.width,
                                            height ? height : g_DisplayMode.height, true);
        g_MainDC = g_MainWindow;
        ShowPlatformWindow(g_MainWindow, true);
        // A failed assertion returns from Open alone, so InitDisplay is skipped but the calling
        // test goes on.
        ASSERT_NE(g_MainWindow, nullptr);
        InitDisplay(device, resolution, 0);
    }
};

// Counts y from the bottom row, as OpenGL does. Alpha is left out of the result, because a frame
// buffer without alpha bits reads back 255 whatever was drawn.
std::vector<uint8_t> PixelAt(int x, int y)
{
    std::vector<uint8_t> rgba(4);
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    return {rgba[0], rgba[1], rgba[2]};
}

// The coordinates run from -1 to 1 across the window as long as no matrix is set. The corners go
// counter-clockwise, which makes the quad a front face; the other way round, back face culling
// would drop it.
void DrawQuad(float left, float right, uint8_t alpha)
{
    glColor4ub(255, 255, 255, alpha);
    glBegin(GL_QUADS);
    glVertex2f(left, -0.5f);
    glVertex2f(right, -0.5f);
    glVertex2f(right, 0.5f);
    glVertex2f(left, 0.5f);
    glEnd();
}

void SaveFrame(const char* name, int width, int height)
{
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 3);
    // With the default alignment of 4, rows whose length is not a multiple of 4 would be padded
    // and overrun the buffer: at width 641 a row has 1923 bytes and would take 1924.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    std::vector<uint8_t> topDown;
    // OpenGL returns the bottom row first and the image is written from the top, so the rows are
    // copied in reverse.
    for (int row = height - 1; row >= 0; --row)
        topDown.insert(topDown.end(), pixels.begin() + static_cast<long>(row) * width * 3,
                       pixels.begin() + static_cast<long>(row + 1) * width * 3);
    MakeDirectories(DNV_ARTEFACTS);
    WritePng(std::string(DNV_ARTEFACTS) + "/" + name + ".png", width, height, topDown);
}

}  // namespace

TEST_F(DisplayTest, WindowedGameHasTheContextAndTheFixedState)
{
    // Resolution 0 asks for a window, which leaves the display device without a name.
    Open(0, 0);
    ASSERT_NE(glGetString(GL_VERSION), nullptr);
    EXPECT_TRUE(g_DisplayDevice.name.empty());
    int width = 0, height = 0;
    GetWindowClientSize(g_MainWindow, width, height);
    EXPECT_EQ(width, 640);
    EXPECT_EQ(height, 480);

    GLint value = 0;
    EXPECT_TRUE(glIsEnabled(GL_CULL_FACE));
    glGetIntegerv(GL_CULL_FACE_MODE, &value);
    EXPECT_EQ(value, GL_BACK);
    glGetIntegerv(GL_SHADE_MODEL, &value);
    EXPECT_EQ(value, GL_SMOOTH);
    // Starts at 1 so that a query which writes nothing fails the check.
    GLfloat colour[4] = {1, 1, 1, 1};
    glGetFloatv(GL_COLOR_CLEAR_VALUE, colour);
    EXPECT_EQ(colour[0] + colour[1] + colour[2] + colour[3], 0.0f);
    GLfloat depth = 0;
    glGetFloatv(GL_DEPTH_CLEAR_VALUE, &depth);
    EXPECT_EQ(depth, 1.0f);
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
    glGetIntegerv(GL_DEPTH_FUNC, &value);
    EXPECT_EQ(value, GL_LEQUAL);
    glGetIntegerv(GL_DEPTH_BITS, &value);
    EXPECT_GE(value, 24);
    EXPECT_TRUE(glIsEnabled(GL_NORMALIZE));
    glGetIntegerv(GL_PERSPECTIVE_CORRECTION_HINT, &value);
    EXPECT_EQ(value, GL_NICEST);
    EXPECT_TRUE(glIsEnabled(GL_BLEND));
    glGetIntegerv(GL_BLEND_SRC, &value);
    EXPECT_EQ(value, GL_SRC_ALPHA);
    glGetIntegerv(GL_BLEND_DST, &value);
    EXPECT_EQ(value, GL_ONE_MINUS_SRC_ALPHA);
    EXPECT_TRUE(glIsEnabled(GL_ALPHA_TEST));
    glGetIntegerv(GL_ALPHA_TEST_FUNC, &value);
    EXPECT_EQ(value, GL_GEQUAL);
    GLfloat reference = 0;
    glGetFloatv(GL_ALPHA_TEST_REF, &reference);
    // 1/255 is the smallest alpha above 0 that 8 bits can hold. Together with GL_GEQUAL it passes
    // alpha 1 and up.
    EXPECT_NEAR(reference, 1.0f / 255.0f, 1e-6);
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[2], 640);
    EXPECT_EQ(viewport[3], 480);
    GLboolean doubleBuffered = GL_FALSE;
    glGetBooleanv(GL_DOUBLEBUFFER, &doubleBuffered);
    EXPECT_TRUE(doubleBuffered);
    const char* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    // The setting can be queried only where the driver offers the extension.
    if (extensions && strstr(extensions, "EXT_separate_specular_color")) {
        glGetIntegerv(GL_LIGHT_MODEL_COLOR_CONTROL, &value);
        EXPECT_EQ(value, GL_SEPARATE_SPECULAR_COLOR);
    }
    // A switch that stays on has its entry points.
    EXPECT_TRUE(!g_UseVertexBuffers || glBindBufferARB != nullptr);
    EXPECT_TRUE(!g_UseVertexPrograms || glGetProgramivARB != nullptr);
    EXPECT_TRUE(!g_UseDrawRangeElements || glDrawRangeElementsEXT != nullptr);

    // A cleared frame has the clear colour; the alpha test drops only alpha 0.
    glClearColor(0.25f, 0.5f, 0.75f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Each channel is scaled by 255 and rounded: 0.25 gives 63.75 and so 64, 0.5 gives 128, and
    // 0.75 gives 191.25 and so 191.
    EXPECT_EQ(PixelAt(320, 240), (std::vector<uint8_t>{64, 128, 191}));
    // With blending on, a quad of alpha 1 would add only 1/255 of its white and could hardly be
    // told from the background.
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    DrawQuad(-0.8f, -0.1f, 0);
    DrawQuad(0.1f, 0.8f, 1);
    // Column 200 of 640 lies at -0.375, inside the first quad, and column 440 at 0.375, inside the
    // second. The first keeps the clear colour because its alpha is 0.
    EXPECT_EQ(PixelAt(200, 240), (std::vector<uint8_t>{64, 128, 191}));
    EXPECT_EQ(PixelAt(440, 240), (std::vector<uint8_t>{255, 255, 255}));
    // Saved before the swap, after which the contents of the back buffer are undefined.
    SaveFrame("display_windowed", 640, 480);
    PresentFrame();
}

TEST_F(DisplayTest, UnknownDeviceFallsBackToAWindowWithAContext)
{
    // Switched off beforehand to show that starting the display does not turn it on again.
    g_UseTextureCompression = false;
    Open(-1, -1);
    EXPECT_NE(glGetString(GL_VERSION), nullptr);
    EXPECT_TRUE(g_DisplayDevice.name.empty());
    EXPECT_FALSE(g_DisplayDevice.primary);
    EXPECT_FALSE(g_UseTextureCompression);
    int width = 0, height = 0;
    GetWindowClientSize(g_MainWindow, width, height);
    EXPECT_EQ(width, 640);
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[2], 640);
}

TEST_F(DisplayTest, FullScreenModeOnThePrimaryDisplay)
{
    // The primary display always offers at least its desktop mode.
    std::vector<DisplayMode> modes = BuildDisplayModeList(ListDisplayModes(0));
    // front() below needs at least one mode, so the test stops here on an empty list.
    ASSERT_FALSE(modes.empty()) << "the primary display lists no mode of 32 bits and 600 lines";
    const DisplayMode chosen = modes.front();
    g_DisplayMode.width = chosen.width;
    g_DisplayMode.height = chosen.height;
    g_DisplayMode.rates = {chosen.rates.front()};
    // The window starts smaller than the mode: the switch must give it the mode's size.
    Open(0, 1, 640, 480);
    EXPECT_TRUE(g_DisplayDevice.primary);
    EXPECT_FALSE(g_DisplayDevice.name.empty());
    // Full screen must use the chosen size at 32 bits, and window, g_DisplayMode and viewport must
    // all agree with it.
    EXPECT_EQ(g_FullscreenDevMode.width, chosen.width);
    EXPECT_EQ(g_FullscreenDevMode.bitsPerPixel, 32);
    EXPECT_TRUE(IsWindowFullscreen(g_MainWindow));
    int width = 0, height = 0;
    GetWindowClientSize(g_MainWindow, width, height);
    EXPECT_EQ(width, chosen.width);
    EXPECT_EQ(height, chosen.height);
    EXPECT_EQ(g_DisplayMode.width, width);
    EXPECT_EQ(g_DisplayMode.height, height);
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[2], width);
    EXPECT_EQ(viewport[3], height);

    // The background gives the desktop back; the return sets the mode again.
    RestoreDesktopMode();
    EXPECT_FALSE(IsWindowFullscreen(g_MainWindow));
    ReturnToFullscreen();
    EXPECT_TRUE(IsWindowFullscreen(g_MainWindow));
    GetWindowClientSize(g_MainWindow, width, height);
    EXPECT_EQ(width, chosen.width);
    EXPECT_EQ(height, chosen.height);
    // Drawing after the round trip shows that the context still works in the restored mode.
    glClearColor(0, 0.5f, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    EXPECT_EQ(PixelAt(10, 10), (std::vector<uint8_t>{0, 128, 0}));

    // However the process ends from here, its exit hook gives the desktop back.
    RunProcessExitHook();
    EXPECT_FALSE(IsWindowFullscreen(g_MainWindow));
}
