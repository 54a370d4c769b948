// One menu-like screen drawn from the generated data set under the virtual X
// server: text, a button in each state, a frame box, a scroll list, an option panel
// and a slider. A few pixels are compared with the layout and the screen is saved.
#include "graphics/ui/Button.h"
#include "graphics/text/Font.h"
#include "graphics/ui/FrameBox.h"
#include "graphics/ui/ListOptions.h"
#include "graphics/ui/ScrollList.h"
#include "graphics/ui/Slider.h"
#include "graphics/textures/TextureManager.h"
#include "shell/GameState.h"
#include "tests/support/GlTestWindow.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <unistd.h>

#include <climits>
#include <string>
#include <vector>

namespace {

struct Pixel {
    int r, g, b;
};

class ScreenPixels {
public:
    ScreenPixels() : data_(640 * 480 * 3)
    {
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, 640, 480, GL_RGB, GL_UNSIGNED_BYTE, data_.data());
    }
    // x, y in virtual pixels, y down from the top.
    Pixel At(int x, int y) const
    {
        const unsigned char* p = &data_[((479 - y) * 640 + x) * 3];
        return {p[0], p[1], p[2]};
    }
    // Pixels of the rectangle that pass the test.
    template <typename Test>
    int Count(int x0, int y0, int x1, int y1, Test test) const
    {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (test(At(x, y))) ++n;
        return n;
    }

private:
    std::vector<unsigned char> data_;
};

bool IsHighlight(Pixel p) { return p.r > 200 && p.g > 90 && p.g < 170 && p.b < 120; }
bool IsWhite(Pixel p) { return p.r > 220 && p.g > 220 && p.b > 220; }
float Brightness(const ScreenPixels& s, int x0, int y0, int x1, int y1)
{
    float sum = 0;
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const Pixel p = s.At(x, y);
            sum += p.r + p.g + p.b;
            ++n;
        }
    return sum / n;
}

const Pixel kSea = {20, 80, 120};

}  // namespace

void DrawAndCheckScreen(const GlTestWindow& window);

TEST(WidgetScreen, DrawsTheLayoutFromTheDataSet)
{
    GlTestWindow window(640, 480);
    ASSERT_TRUE(window.Ok());
    char previous[PATH_MAX];
    ASSERT_NE(getcwd(previous, sizeof previous), nullptr);
    ASSERT_EQ(chdir(DNV_TEST_DATA), 0);
    GameState menuState;
    menuState.id = kStateMenu;
    g_GameState = &menuState;

    DrawAndCheckScreen(window);
    g_GameState = nullptr;
    g_TextureManager.Clear();  // after every holder has released its textures
    ASSERT_EQ(chdir(previous), 0);
}

void DrawAndCheckScreen(const GlTestWindow& window)
{
    g_TextureManager.folderCount = 1;
    g_TextureManager.SetFolder(0, "font\\");
    Font font;
    ASSERT_TRUE(font.Load("font\\txt1.qfn"));

    Button buttons[4];
    const char* const names[4] = {"Focused", "Pressed", "Disabled", "Unfocused"};
    for (int i = 0; i < 4; ++i) {
        ASSERT_NE(buttons[i].LoadSkin(i % 3), nullptr);
        buttons[i].SetFont(&font);
        buttons[i].SetText(names[i]);
        buttons[i].Layout(60, 80 + 40.0f * i, 220, 104 + 40.0f * i);
    }
    buttons[0].Focus();
    buttons[1].Press();
    buttons[2].Disable();
    buttons[3].Unfocus();

    FrameBox frame;
    frame.SetTexture("LIST_ACTIVE");
    ASSERT_NE(frame.texture, nullptr);
    frame.Layout(270, 70, 390, 150, 32);

    ScrollList list;
    list.Init(8, 0);
    list.SetFont(&font);
    list.Layout(430, 60, 610, 230, 20, 5);
    const char* const entries[8] = {"Camping", "City", "Countryside", "Light House", "Mansion", "Tropical island",
                                    "Seventh", "Eighth"};
    for (int i = 0; i < 8; ++i) list.SetEntryText(i, entries[i]);
    list.SetCursor(3);
    list.state = kButtonFocused;

    ListOptions panel;
    panel.Init(6, false);
    panel.SetFont(&font);
    panel.Layout(50, 270, 400, 430, 20, 4);
    const char* const labels[6] = {"Sound", "Music", "Difficulty", "Sets", "Shadows", "Replay"};
    for (int row = 0; row < 6; ++row) {
        panel.SetRowLabel(row, labels[row]);
        Slider* slider = panel.GetSlider(row);
        slider->Init(21, 1);
        slider->SetNumeric(5, 0, 0);
        slider->SetValue(row * 3);
    }
    panel.SetFocusRow(1);
    panel.Focus();

    Slider slider;
    slider.Init(19, 0);
    slider.SetNumeric(1, 0, 18);
    slider.SetValue(7);
    slider.SetFont(&font);
    slider.Layout(450, 320, 600, 344);
    slider.Focus();

    TextObject title;
    title.text = "Dunaveer \xC0\xC9\xD1 \xA3 | [ ] { } * $";
    title.x = 320;
    title.y = 440;
    title.size = 30;
    title.align = kAlignCentre;
    title.outline = 1;
    title.outlineWidth = 2;
    title.outlineDensity = 0.1f;

    glViewport(0, 0, 640, 480);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glClearColor(kSea.r / 255.0f, kSea.g / 255.0f, kSea.b / 255.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);

    for (Button& button : buttons) button.Draw(255, false);
    frame.Draw(255);
    list.Draw(255);
    panel.Draw(255, true);
    slider.Draw(255);
    font.Queue(&title);
    font.DrawText("The quick brown fox jumps over the lazy dog 0123456789", 20, 10, 16, 250, 250, 250, 255, kAlignLeft);
    font.DrawQueued();
    ASSERT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));

    const ScreenPixels screen;
    // Untouched corner: the clear colour.
    const Pixel corner = screen.At(630, 470);
    EXPECT_NEAR(corner.r, kSea.r, 2);
    EXPECT_NEAR(corner.b, kSea.b, 2);
    // Inside the frame box: its blue body over the sea.
    const Pixel inside = screen.At(330, 110);
    EXPECT_GT(inside.b, inside.r + 40);
    EXPECT_GT(inside.b, kSea.b + 10);
    // The focused and pressed buttons carry orange labels; the others white ones.
    EXPECT_GT(screen.Count(80, 80, 200, 104, IsHighlight), 15);
    EXPECT_GT(screen.Count(80, 120, 200, 144, IsHighlight), 15);
    EXPECT_EQ(screen.Count(80, 200, 200, 224, IsHighlight), 0);
    EXPECT_GT(screen.Count(80, 200, 200, 224, IsWhite), 15);
    // The disabled button is drawn at half alpha: dimmer than the unfocused one.
    EXPECT_LT(Brightness(screen, 60, 160, 220, 184), Brightness(screen, 60, 200, 220, 224));
    // Scroll list: cursor 3 of 8 in 5 rows shows entries 1 to 5; entry 3 is the
    // middle row, the only orange one.
    const float rowSize = (170 - 10) / 5.0f;
    const int middleTop = static_cast<int>(60 + 5 + 2 * rowSize);
    EXPECT_GT(screen.Count(440, middleTop, 600, middleTop + static_cast<int>(rowSize), IsHighlight), 15);
    EXPECT_EQ(screen.Count(440, 66, 600, middleTop - 2, IsHighlight), 0);
    // Option panel: the focused row (1) is the second visible row; its slider
    // value is highlighted, the first row's is not.
    EXPECT_GT(screen.Count(300, 314, 370, 350, IsHighlight), 5);
    EXPECT_EQ(screen.Count(300, 274, 370, 306, IsHighlight), 0);
    // The panel's rim lies on its rectangle (50, 270)-(400, 430), and the sliders'
    // orange arrows stay inside it.
    auto rim = [](Pixel p) { return p.r > 140 && p.g > 150 && p.b > 190; };
    EXPECT_GT(screen.Count(47, 330, 54, 410, rim), 20);
    EXPECT_GT(screen.Count(396, 330, 403, 410, rim), 20);
    EXPECT_EQ(screen.Count(20, 330, 38, 410, rim), 0);  // nothing of it further out
    EXPECT_GT(screen.Count(360, 274, 399, 426, IsHighlight), 20);
    EXPECT_EQ(screen.Count(401, 270, 430, 430, IsHighlight), 0);
    // The thumb (on row 1, near the top) runs in a track left of the rim: below the
    // thumb the track's column differs from the sea.
    EXPECT_GT(screen.Count(40, 360, 47, 420, [](Pixel p) { return std::abs(p.b - kSea.b) > 30 || p.r > 200; }), 20);
    // The title and the text line put white pixels where they are.
    EXPECT_GT(screen.Count(100, 10, 540, 40, IsWhite), 100);
    EXPECT_GT(screen.Count(20, 450, 400, 470, IsWhite), 100);

    EXPECT_TRUE(window.SaveScreenshot("widget_screen"));
}
