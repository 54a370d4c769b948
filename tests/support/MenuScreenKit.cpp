/*
 * Sets up a data folder, window, font and texts for menu screens, draws a screen into the back
 * buffer, and measures texts with the same font that draws them. Construction stops at the first
 * failed step and leaves Ok() false. DrawAndSave does not swap buffers, so a FramePixels made
 * right after it reads that same frame. The misfit checks return their findings as text, and an
 * empty list means that everything fits.
 */
#include "tests/support/MenuScreenKit.h"

#include "frontend/framework/MenuBase.h"
#include "graphics/textures/TextureManager.h"
#include "graphics/ui/Button.h"
#include "graphics/ui/ListOptions.h"
#include "graphics/ui/Slider.h"

#include <GL/gl.h>
#include <cstring>
#include <filesystem>

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr float kTitleSize = 30.0f;
constexpr float kTitleBandWidth = 600.0f;
// The menu state's help row: four lines side by side along the bottom edge.
constexpr float kHelpSize = 16.0f;
// Left edges of the help lines; FrameMisfits derives the room of each line from the next edge.
constexpr float kHelpX[kMenuHelpLineCount] = {10, 200, 420, 520};
constexpr float kHelpRight = 630.0f;
constexpr float kHelpY = 8.0f;

}  // namespace

MenuScreenKit::MenuScreenKit(uint8_t runningStateId)
{
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(DNV_TEST_DATA, error)) {
        // Entries other than .ini files are links, so writing through one would change the shared
        // data set itself.
        const std::filesystem::path target = std::filesystem::path(folder.Path()) / entry.path().filename();
        if (entry.path().extension() == ".ini")
            std::filesystem::copy_file(entry.path(), target, error);
        else
            std::filesystem::create_symlink(entry.path(), target, error);
        if (error) return;
    }
    // The font and language paths below are relative, so the folder must be entered before they
    // are loaded.
    folder.Enter();
    window_ = std::make_unique<GlTestWindow>(kWidth, kHeight);
    if (!window_->Ok()) return;
    runningState.id = runningStateId;
    // Global state now points into this object, which is why the destructor resets it and why two
    // kits should not live at once.
    g_GameState = &runningState;
    g_TextureManager.folderCount = 1;
    g_TextureManager.SetFolder(0, "font\\");
    if (!font.Load("font\\txt1.qfn")) return;
    if (!texts.SetFile("languages\\english.ini") || !texts.Load()) return;
    ok_ = true;
}

// This body runs before window_ is destroyed, so the font and the textures are released while the
// GL context still exists.
MenuScreenKit::~MenuScreenKit()
{
    g_GameState = nullptr;
    font.ClearQueue();
    font.Release();
    g_TextureManager.Clear();  // every screen has released its textures by now
}

void MenuScreenKit::DrawAndSave(MenuBase& screen, const char* name)
{
    glViewport(0, 0, kWidth, kHeight);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // Sets the 2D state afresh for each frame, so nothing a previous drawing left in the matrices,
    // depth test or blending shows here.
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glClearColor(20 / 255.0f, 80 / 255.0f, 120 / 255.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);

    screen.Draw(255, &font);
    font.DrawText(screen.title, 320, 430, kTitleSize, 250, 250, 250, 255, kAlignCentre);
    for (int line = 0; line < kMenuHelpLineCount; ++line)
        if (screen.helpLines[line][0])
            font.DrawText(screen.helpLines[line], kHelpX[line], kHelpY, kHelpSize, 250, 250, 250, 255, kAlignLeft);
    // The font's queue is drawn after the screen, so its text lies on top and is in the frame
    // before the pixels are saved.
    font.DrawQueued();
    glFinish();
    if (window_) window_->SaveScreenshot(name);
}

std::vector<std::string> MenuScreenKit::ButtonMisfits(const Button& button, const char* what) const
{
    std::vector<std::string> misfits;
    // A missing label is reported and still measured, so one button can give two findings.
    if (std::strcmp(button.text, "ERROR") == 0) misfits.push_back(std::string(what) + ": a label is missing");
    TextObject text;
    text.text = button.text;
    text.size = button.labelSize;
    const float width = font.TextObjectWidth(text);
    if (width > button.labelWidth)
        misfits.push_back(std::string(what) + ": \"" + button.text + "\" is " + std::to_string(width) +
                          " wide in a label of " + std::to_string(button.labelWidth));
    return misfits;
}

std::vector<std::string> MenuScreenKit::SliderMisfits(const Slider& slider, const char* what) const
{
    std::vector<std::string> misfits;
    // Numeric sliders have no value names to measure.
    if (slider.numeric) return misfits;
    for (int value = 0; value < slider.valueCount; ++value) {
        // The names lie in one array at a fixed stride: value 2 starts at 2 * kSliderNameSize.
        const char* name = &slider.valueNames[static_cast<size_t>(value) * kSliderNameSize];
        if (std::strcmp(name, "ERROR") == 0) misfits.push_back(std::string(what) + ": a value name is missing");
        TextObject text;
        text.text = name;
        text.size = slider.textSize;
        const float width = font.TextObjectWidth(text);
        if (width > slider.labelWidth)
            misfits.push_back(std::string(what) + ": \"" + name + "\" is " + std::to_string(width) +
                              " wide in a slider of " + std::to_string(slider.labelWidth));
    }
    return misfits;
}

std::vector<std::string> MenuScreenKit::RowLabelMisfits(const ListOptions& panel, const char* what) const
{
    std::vector<std::string> misfits;
    // Without label objects there is no text size to measure with, so the panel passes unchecked;
    // call this after the panel has been drawn.
    if (panel.labelObjects.empty()) return misfits;
    // The first label's size stands for all rows.
    const float size = panel.labelObjects[0].size;
    for (int row = 0; row < panel.rowCount; ++row) {
        const char* label = panel.labels[static_cast<size_t>(row)].data();
        if (std::strcmp(label, "ERROR") == 0) misfits.push_back(std::string(what) + ": a row label is missing");
        TextObject text;
        text.text = label;
        text.size = size;
        const float width = font.TextObjectWidth(text);
        if (width > panel.labelWidth)
            misfits.push_back(std::string(what) + ": row \"" + label + "\" is " + std::to_string(width) + " wide in " +
                              std::to_string(panel.labelWidth));
    }
    return misfits;
}

std::vector<std::string> MenuScreenKit::FrameMisfits(const MenuBase& screen, const char* what) const
{
    std::vector<std::string> misfits;
    if (std::strcmp(screen.title, "ERROR") == 0 || screen.title[0] == 0)
        misfits.push_back(std::string(what) + ": no title");
    if (font.TextWidth(screen.title, kTitleSize) > kTitleBandWidth)
        misfits.push_back(std::string(what) + ": the title is wider than its band");
    // The room runs to 8 before the next line's left edge, or to kHelpRight for the last line: 200
    // - 8 - 10 = 182 for the first, then 212, 92 and 630 - 520 = 110. An empty line is allowed,
    // unlike an empty title.
    for (int i = 0; i < kMenuHelpLineCount; ++i) {
        const char* line = screen.helpLines[i];
        if (std::strstr(line, "ERROR")) misfits.push_back(std::string(what) + ": help line \"" + line + "\"");
        // Each line ends before the next one starts.
        const float room = (i + 1 < kMenuHelpLineCount ? kHelpX[i + 1] - 8.0f : kHelpRight) - kHelpX[i];
        TextObject text;
        text.text = line;
        text.size = kHelpSize;
        if (font.TextObjectWidth(text) > room)
            misfits.push_back(std::string(what) + ": help line \"" + line + "\" is wider than its " +
                              std::to_string(room));
    }
    return misfits;
}

// Takes a copy of the frame at construction; later drawing does not change it. The GL context must
// be current.
FramePixels::FramePixels() : data_(static_cast<size_t>(kWidth) * kHeight * 3)
{
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, kWidth, kHeight, GL_RGB, GL_UNSIGNED_BYTE, data_.data());
}

ScreenPixel FramePixels::At(int x, int y) const
{
    // GL stores the bottom row first, so y = 0 reads row 479 and y = 479 reads row 0. x must lie
    // in 0 to 639 and y in 0 to 479.
    const unsigned char* p = &data_[(static_cast<size_t>(kHeight - 1 - y) * kWidth + x) * 3];
    return {p[0], p[1], p[2]};
}

// No pixel passes both tests, since orange needs green below 170 and white needs it above 220. The
// backdrop of 20, 80, 120 passes neither.
bool IsFocusOrange(ScreenPixel p) { return p.r > 200 && p.g > 90 && p.g < 170 && p.b < 120; }
// The title and help lines are drawn at 250, 250, 250 and so count as white too; keep them out of
// a rectangle meant to count labels.
bool IsLabelWhite(ScreenPixel p) { return p.r > 220 && p.g > 220 && p.b > 220; }
