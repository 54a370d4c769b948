/*
 * Drives the launcher through scripted sessions and checks what it shows, what it saves to
 * computer.ini and which display globals it sets. A test fills g_Steps and calls Run, which blocks
 * in ShowLauncher while the frame hook RunScript tries the current step once per frame. Steps
 * inject input or inspect the dialog, and the script must end the dialog. Injected input takes
 * effect later, so a step that depends on it returns false until it sees the result, or follows a
 * Settle. The last test calls Accept on a dialog of its own, without a window.
 */
#include "shell/launcher/Launcher.h"

#include "platform/EventInjection.h"
#include "platform/Files.h"
#include "shell/settings/ComputerIni.h"
#include "shell/display/DisplayMode.h"
#include "shell/launcher/LauncherBitmaps.h"
#include "shell/launcher/LauncherDialog.h"
#include "shell/display/RenderSwitches.h"
#include "tests/support/DisplayLock.h"
#include "tests/support/PngWriter.h"
#include "tests/support/TempDir.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// One step of a scripted session: true when done, so that the next step runs.
using Step = std::function<bool(LauncherDialog& dialog, int frame)>;

// Script state shared by the fixture and the frame hook, which is a plain function with no object
// to keep it in. SetUp resets it for each test.
std::vector<Step> g_Steps;
size_t g_NextStep = 0;
bool g_TimedOut = false;
int g_Frames = 0;

constexpr int kFrameLimit = 400;

// Runs at most one step per frame. A step that returns false stays current and is tried again next
// frame, so it should act only once its condition holds.
void RunScript(int frame)
{
    g_Frames = frame + 1;
    LauncherDialog* dialog = RunningLauncherDialog();
    if (!dialog) return;
    if (frame >= kFrameLimit) {
        // Never leave the test waiting, even with a list left open.
        g_TimedOut = true;
        dialog->Accept();
        return;
    }
    if (g_NextStep < g_Steps.size() && g_Steps[g_NextStep](*dialog, frame)) ++g_NextStep;
}

// The move comes first so that the pointer is at the spot when the button goes down. The effect is
// to be looked for in a later step, not right after this call.
void Click(int x, int y)
{
    InjectMouseMove(x, y, false);
    InjectMouseButton(x, y, true);
    InjectMouseButton(x, y, false);
}

void ClickCentre(const LauncherRect& rect) { Click((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2); }

// Waits a few frames so that what was injected has been taken in.
Step Settle(int frames)
{
    // Shared state, because the lambda's call operator is const and cannot change a captured copy.
    // -1 means not started: the wait counts from the first call, so Settle(4) first tried at frame
    // 10 is done at frame 14.
    auto until = std::make_shared<int>(-1);
    return [=](LauncherDialog&, int frame) {
        if (*until < 0) *until = frame + frames;
        return frame >= *until;
    };
}

void SaveLauncherScreenshot()
{
    const int width = kLauncherBitmapWidth;
    const int height = kLauncherBitmapHeight;
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 3);
    // OpenGL's default pads each row to a multiple of 4 bytes, while the buffer has exactly width
    // * 3 bytes per row.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    std::vector<uint8_t> topDown;
    // glReadPixels delivers the bottom row first, but the picture and g_LauncherShapePixels start
    // at the top, so row counts down while y counts up.
    for (int row = height - 1; row >= 0; --row) {
        int y = height - 1 - row;
        for (int x = 0; x < width; ++x) {
            const uint8_t* p = &pixels[(static_cast<size_t>(row) * width + x) * 3];
            bool inside = g_LauncherShapePixels[y * width + x] != 0;  // outside the shape shows white
            for (int c = 0; c < 3; ++c) topDown.push_back(inside ? p[c] : 255);
        }
    }
    MakeDirectories(DNV_ARTEFACTS);
    WritePng(std::string(DNV_ARTEFACTS) + "/launcher.png", width, height, topDown);
}

void AddKey(IniFile& file, const char* key, int value) { file.AddKey(key, std::to_string(value).c_str()); }

// computer.ini with every key the launcher writes.
void WriteComputerIni(int language, int textureQuality, bool program, bool buffer)
{
    IniFile file;
    file.AddSection("GRAPHICS");
    AddKey(file, "Device", 0);
    AddKey(file, "Resolution", 0);
    AddKey(file, "Frequency", 0);
    AddKey(file, "Language", language);
    file.AddSection("ENGINE");
    AddKey(file, "PROGRAM", program);
    AddKey(file, "BUFFER", buffer);
    AddKey(file, "COMPRESS", 1);
    AddKey(file, "RANGE", 0);
    AddKey(file, "TEXTUREQ", textureQuality);
    ASSERT_TRUE(file.Save("computer.ini"));
}

// Reads the file again through its own IniFile, so the checks see what reached the disk and not
// what g_ComputerIni holds in memory. -99 stands for a missing key.
int SavedKey(const char* section, const char* key)
{
    IniFile file;
    file.SetFile("computer.ini");
    file.Load();
    int32_t value = -99;
    file.GetInt32(section, key, value, -99);
    return value;
}

class LauncherTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Has to come before any file is written: computer.ini is named without a directory, so it
        // lands in whatever directory is current.
        dir_.Enter();
        g_Steps.clear();
        g_NextStep = 0;
        g_TimedOut = false;
        SetLauncherFrameHook(RunScript);
    }
    // The hook outlives the fixture; if it stayed set, a launcher opened by a later test could run
    // this script, whose lambdas refer to locals that are gone.
    void TearDown() override { SetLauncherFrameHook(nullptr); }

    void Run()
    {
        // The settings are loaded first, since the dialog starts from them. ShowLauncher returns
        // once the dialog is done; g_NextStep at the end of g_Steps then shows that no step was
        // left waiting.
        LoadComputerIni();
        ShowLauncher();
        EXPECT_FALSE(g_TimedOut) << "stopped at step " << g_NextStep;
        EXPECT_EQ(g_NextStep, g_Steps.size());
        EXPECT_EQ(RunningLauncherDialog(), nullptr);
    }

    DisplayLock display_;
    TempDir dir_;
};

}  // namespace

TEST_F(LauncherTest, ChoosingAModeAndASwitchByItsCaptionThenOkWritesComputerIni)
{
    // Language 5 and texture quality 9 are out of range: they show up as "English" and "Very low",
    // and are saved as 1 and 3.
    WriteComputerIni(5, 9, false, true);
    std::vector<std::string> rateTexts;
    bool stillOpen = false;

    g_Steps = {
        Settle(1),
        [](LauncherDialog& dialog, int) {
            SaveLauncherScreenshot();
            EXPECT_TRUE(IsLauncherShaped());
            EXPECT_EQ(dialog.Combo(kLauncherResolution).SelectedData(), 0);
            EXPECT_STREQ(dialog.Combo(kLauncherRate).SelectedText(), " Default");
            EXPECT_STREQ(dialog.Combo(kLauncherTextureQuality).SelectedText(), "Very low");  // 9 clamped
            EXPECT_STREQ(dialog.Combo(kLauncherLanguage).SelectedText(), "English");
            EXPECT_FALSE(dialog.Checked(kLauncherProgram));
            // The steps below choose entry 1. Without one they would wait until the frame limit,
            // so the dialog is ended here.
            if (dialog.Combo(kLauncherResolution).items.size() < 2) {
                ADD_FAILURE() << "the display offers no mode to choose";
                dialog.Accept();
            }
            ClickCentre(LauncherDialog::ControlRect(kLauncherResolution));
            return true;
        },
        [](LauncherDialog& dialog, int) {
            LauncherRect item;
            // There is no item rectangle until the list has opened, so this step repeats until the
            // click has been handled.
            if (!dialog.ListItemRect(kLauncherResolution, 1, item)) return false;
            ClickCentre(item);
            return true;
        },
        [&](LauncherDialog& dialog, int) {
            if (dialog.Combo(kLauncherResolution).SelectedData() != 1) return false;
            // The new mode's lowest rate is shown chosen, not an empty box.
            EXPECT_EQ(dialog.Combo(kLauncherRate).SelectedData(), 1);
            for (const LauncherComboItem& item : dialog.Combo(kLauncherRate).items) rateTexts.push_back(item.text);
            // Pressed on one caption and released on another: no box changes.
            InjectMouseButton(100, 247, true);
            InjectMouseButton(100, 263, false);
            return true;
        },
        Settle(4),
        [](LauncherDialog& dialog, int) {
            EXPECT_FALSE(dialog.Checked(kLauncherProgram));
            EXPECT_TRUE(dialog.Checked(kLauncherCompress));
            Click(100, 247);  // the caption of the vertex programs
            return true;
        },
        [](LauncherDialog& dialog, int) {
            if (!dialog.Checked(kLauncherProgram)) return false;
            // Neither Escape nor the window manager's close ends the dialog.
            InjectKey(InjectedKey::Escape, true);
            InjectKey(InjectedKey::Escape, false);
            InjectCloseRequest();
            return true;
        },
        Settle(4),
        [&](LauncherDialog& dialog, int) {
            // Read four frames after Escape and the close request, and before the click on OK, so
            // true means that neither ended the dialog.
            stillOpen = !dialog.Done();
            ClickCentre(LauncherDialog::ControlRect(kLauncherOk));
            return true;
        },
    };
    Run();
    EXPECT_TRUE(stillOpen);

    ASSERT_FALSE(g_DisplayModes.empty());
    std::vector<std::string> expectedRates;
    for (int32_t rate : g_DisplayModes[0].rates) {
        char text[32];
        snprintf(text, sizeof text, "%02d Hz", rate);
        expectedRates.push_back(text);
    }
    // The box lists its entries in text order, not by rate: "144 Hz" comes before "60 Hz". "
    // Default" is not among them once a mode is chosen.
    std::sort(expectedRates.begin(), expectedRates.end());
    EXPECT_EQ(rateTexts, expectedRates);

    EXPECT_EQ(SavedKey("GRAPHICS", "Device"), 0);
    // Item data counts modes and rates from 1, so the saved 1 means g_DisplayModes[0] and its
    // first rate.
    EXPECT_EQ(SavedKey("GRAPHICS", "Resolution"), 1);
    EXPECT_EQ(SavedKey("GRAPHICS", "Frequency"), 1);
    EXPECT_EQ(SavedKey("GRAPHICS", "Language"), 1);
    EXPECT_EQ(SavedKey("ENGINE", "TEXTUREQ"), 3);
    EXPECT_EQ(SavedKey("ENGINE", "PROGRAM"), 1);
    EXPECT_EQ(SavedKey("ENGINE", "BUFFER"), 1);
    EXPECT_EQ(SavedKey("ENGINE", "COMPRESS"), 1);
    EXPECT_EQ(SavedKey("ENGINE", "RANGE"), 0);
    EXPECT_EQ(g_DisplayMode.width, g_DisplayModes[0].width);
    EXPECT_EQ(g_DisplayMode.height, g_DisplayModes[0].height);
    EXPECT_EQ(g_DisplayMode.rates, (std::vector<int32_t>{g_DisplayModes[0].rates.front()}));
    EXPECT_TRUE(g_UseVertexPrograms && g_UseVertexBuffers && g_UseTextureCompression);
    EXPECT_FALSE(g_UseDrawRangeElements);
    EXPECT_EQ(g_TextureQuality, 3);
}

TEST_F(LauncherTest, DraggingTheBackgroundMovesTheWindowAndReturnTakesOk)
{
    WriteComputerIni(0, 1, true, false);
    int startX = 0, startY = 0, endX = 0, endY = 0;
    g_Steps = {
        Settle(1),
        [&](LauncherDialog&, int) {
            GetLauncherPosition(startX, startY);
            // (188, 60) is a spot on the background. The pointer travels 10 right and 5 down with
            // the button held, and the window has to travel as far.
            InjectMouseMove(188, 60, false);
            InjectMouseButton(188, 60, true);
            InjectMouseMove(198, 65, true);
            InjectMouseButton(198, 65, false);
            return true;
        },
        Settle(6),
        [&](LauncherDialog&, int) {
            GetLauncherPosition(endX, endY);
            InjectKey(InjectedKey::Return, true);
            return true;
        },
    };
    Run();
    EXPECT_EQ(endX - startX, 10);
    EXPECT_EQ(endY - startY, 5);
    EXPECT_EQ(SavedKey("GRAPHICS", "Language"), 0);
    EXPECT_EQ(SavedKey("ENGINE", "TEXTUREQ"), 1);
    EXPECT_EQ(SavedKey("ENGINE", "PROGRAM"), 1);
    EXPECT_EQ(SavedKey("ENGINE", "BUFFER"), 0);
}

TEST_F(LauncherTest, AFastDragMovesTheWindowByTheMousesTravelAndAnIdleDialogDrawsNothing)
{
    WriteComputerIni(0, 1, true, false);
    // drawnIdle starts at -1 so that a script that never reaches its step cannot pass the check
    // for 0.
    int startX = 0, startY = 0, endX = 0, endY = 0, drawnBefore = 0, drawnIdle = -1;
    g_Steps = {
        Settle(1),
        [&](LauncherDialog&, int) {
            GetLauncherPosition(startX, startY);
            // Moves that queue up in one frame, each made before the window followed.
            InjectMouseMove(188, 60, false);
            InjectMouseButton(188, 60, true);
            // The moves end at (230, 78), which is 42 and 18 from the press. Their positions all
            // refer to the window before it moved; adding up each distance from the press would
            // give 7 * (1 + 2 + ... + 6) = 147 across instead of 42.
            for (int i = 1; i <= 6; ++i) InjectMouseMove(188 + 7 * i, 60 + 3 * i, true);
            return true;
        },
        Settle(2),
        [&](LauncherDialog&, int) {
            InjectMouseButton(230, 78, false);
            return true;
        },
        Settle(10),
        [&](LauncherDialog&, int) {
            GetLauncherPosition(endX, endY);
            drawnBefore = LauncherFramesDrawn();
            return true;
        },
        Settle(10),
        [&](LauncherDialog& dialog, int) {
            drawnIdle = LauncherFramesDrawn() - drawnBefore;
            // Every list's texts fit its box, " Default" and a three-digit rate too.
            dialog.Combo(kLauncherRate).Add("144 Hz", 9);
            InjectMouseMove(5, 5, false);
            return true;
        },
        Settle(3),
        [&](LauncherDialog& dialog, int) {
            for (int id : {kLauncherDevice, kLauncherResolution, kLauncherRate, kLauncherTextureQuality})
                EXPECT_FALSE(dialog.TextClipped(id)) << id;
            InjectKey(InjectedKey::Return, true);
            return true;
        },
    };
    Run();
    EXPECT_EQ(endX - startX, 42);
    EXPECT_EQ(endY - startY, 18);
    EXPECT_EQ(drawnIdle, 0);
}

TEST_F(LauncherTest, AStoredDeviceTheMachineLacksKeepsTheChosenModeOnDeviceZero)
{
    IniFile file;
    file.AddSection("GRAPHICS");
    // Device 7 is replaced by 0, but the resolution stored beside it must survive as 1 rather than
    // fall back to 0.
    AddKey(file, "Device", 7);
    AddKey(file, "Resolution", 1);
    AddKey(file, "Frequency", 1);
    AddKey(file, "Language", 1);
    ASSERT_TRUE(file.Save("computer.ini"));
    g_Steps = {Settle(1), [](LauncherDialog& dialog, int) {
                   EXPECT_EQ(dialog.Combo(kLauncherDevice).SelectedData(), 0);
                   InjectKey(InjectedKey::Return, true);
                   return true;
               }};
    Run();
    EXPECT_EQ(SavedKey("GRAPHICS", "Device"), 0);
    EXPECT_EQ(SavedKey("GRAPHICS", "Resolution"), 1);
}

TEST_F(LauncherTest, WithoutComputerIniTheChoicesAreKeptAndTheGameGetsAWindowSize)
{
    g_Steps = {Settle(1), [](LauncherDialog& dialog, int) {
                   dialog.SetChecked(kLauncherCompress, true);
                   InjectKey(InjectedKey::Return, true);
                   return true;
               }};
    Run();
    EXPECT_GT(g_DisplayMode.width, 0);
    EXPECT_GT(g_DisplayMode.height, 0);
    // The installed defaults stand in for the missing file, so the choices have keys to go to.
    EXPECT_TRUE(g_UseVertexPrograms && g_UseVertexBuffers && g_UseTextureCompression && g_UseDrawRangeElements);
    EXPECT_EQ(SavedKey("ENGINE", "COMPRESS"), 1);
    EXPECT_EQ(SavedKey("ENGINE", "PROGRAM"), 1);
    EXPECT_EQ(SavedKey("GRAPHICS", "Resolution"), 0);
    // Not one of the keys the launcher writes, so finding it shows that defaults beyond the
    // launcher's own choices were saved.
    EXPECT_EQ(SavedKey("CONTROLLER 8", "Button09"), 9);
}

TEST_F(LauncherTest, ATallListStaysInsideTheWindowAndScrolls)
{
    WriteComputerIni(1, 0, false, false);
    LauncherRect list, last;
    bool opened = false;
    g_Steps = {
        Settle(1),
        [](LauncherDialog& dialog, int) {
            // More rates than the window has room for below the box.
            LauncherCombo& rates = dialog.Combo(kLauncherRate);
            // Thirty entries from "50 Hz" to "79 Hz", with item data 100 to 129 to keep them apart
            // from the real rates, whose data counts from 1.
            for (int i = 0; i < 30; ++i) rates.Add(std::to_string(50 + i) + " Hz", 100 + i);
            ClickCentre(LauncherDialog::ControlRect(kLauncherRate));
            return true;
        },
        [&](LauncherDialog& dialog, int) {
            const int count = static_cast<int>(dialog.Combo(kLauncherRate).items.size());
            // Both calls fail while the list is closed. Once it is open they fill the rectangles
            // that are checked after Run, when there is no dialog left to ask.
            if (!dialog.OpenListRect(kLauncherRate, list) || !dialog.ListItemRect(kLauncherRate, count - 1, last))
                return false;
            opened = true;
            Click(188, 60);  // on the background: the list closes
            return true;
        },
        [](LauncherDialog& dialog, int) {
            LauncherRect item;
            if (dialog.ListItemRect(kLauncherRate, 0, item)) return false;  // still open
            InjectKey(InjectedKey::Return, true);
            return true;
        },
    };
    Run();
    ASSERT_TRUE(opened);
    EXPECT_GE(list.top, LauncherDialog::ControlRect(kLauncherRate).bottom - 1);
    EXPECT_LE(list.bottom, kLauncherBitmapHeight);
    // The list keeps every entry: the last lies below what is shown, reached by scrolling.
    EXPECT_GT(last.top, list.bottom);
}

// OK with no window at all: the mode comes from the lists alone.
TEST(LauncherAccept, ResolutionsTheListsCannotGiveMakeAWindow)
{
    struct Case {
        const char* what;
        std::vector<DisplayMode> modes;
        int resolution;  // item data of the chosen resolution and rate
        int rate;
        int32_t width, height;
    };
    const std::vector<DisplayMode> oneMode = {{1024, 768, {60, 75}}};
    // With no modes the size is 800 x 600, whatever was chosen. With a choice beyond the list it
    // is that of the listed mode: 2 with one mode gives 1024 x 768.
    const Case cases[] = {
        {"no modes", {}, 0, 0, 800, 600},
        {"no modes, a mode and a rate chosen", {}, 3, 1, 800, 600},
        {"beyond the list", oneMode, 2, 0, 1024, 768},
    };
    TempDir dir;
    dir.Enter();
    for (const Case& c : cases) {
        WriteComputerIni(0, 0, false, false);
        g_ComputerIni.SetFile("computer.ini");
        g_ComputerIni.Load();
        // Differs from the 0 in the file: if Accept saved the key without resetting it, SavedKey
        // would read 7.
        g_ComputerIni.SetInt32("GRAPHICS", "Resolution", 7);
        g_DisplayModes = c.modes;
        // Differs from each expected size, so a size taken from the desktop would be noticed.
        g_DesktopMode = {1280, 1024, {60}};
        LauncherDialog dialog;
        LauncherCombo& resolution = dialog.Combo(kLauncherResolution);
        resolution.selected = resolution.Add("chosen", c.resolution);
        LauncherCombo& rate = dialog.Combo(kLauncherRate);
        rate.selected = rate.Add("chosen", c.rate);
        dialog.Accept();
        EXPECT_TRUE(dialog.Done()) << c.what;
        EXPECT_EQ(g_DisplayMode.width, c.width) << c.what;
        EXPECT_EQ(g_DisplayMode.height, c.height) << c.what;
        EXPECT_EQ(g_DisplayMode.rates, (std::vector<int32_t>{0})) << c.what;
        EXPECT_EQ(SavedKey("GRAPHICS", "Resolution"), 0) << c.what;
    }
    // g_DisplayModes is global and would carry the last case's mode into later tests.
    g_DisplayModes.clear();
}
