// The controls screen driven by an injected keyboard and pad: choosing a controller,
// entering its binding list only from that device, capturing a new key a frame at a
// time (Escape cancels), the chat key that stays, and the binding kept in
// computer.ini.
#include "frontend/framework/MenuBase.h"
#include "frontend/options/ControlsInit.h"
#include "frontend/options/MenuOptions.h"
#include "graphics/ui/Button.h"
#include "graphics/ui/ListOptions.h"
#include "graphics/ui/Slider.h"
#include "platform/FakeInputBackend.h"
#include "shell/input/Controllers.h"
#include "shell/settings/ComputerIni.h"
#include "tests/support/MenuScreenKit.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kKeyUp = 0xC8, kKeyDown = 0xD0, kKeyA = 30, kKeyG = 0x22, kKeyEscape = 1, kKeyS = 31;
constexpr int kPadKeyDown = 46;  // keyboard 2's Down

class ControlsInitTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(kit.Ok());
        SetInputBackend(&fake);
        fake.AddPad(2, 10);
        g_ComputerIni.Clear();
        LoadComputerIni();
        InitControllers();
        ASSERT_EQ(g_ControllerCount, 3);
        screen.Init(kit.GetFont(), kit.Texts());
    }
    void TearDown() override
    {
        screen.Release();
        ReleaseControllers();
        SetInputBackend(nullptr);
        g_ComputerIni.Clear();
    }

    // One frame as the menu state runs it: poll, merge every controller, update, draw.
    MenuUpdateResult Frame(std::initializer_list<int> keys = {}, int padY = 0)
    {
        memset(fake.keys, 0, sizeof fake.keys);
        for (int key : keys) fake.SetKey(key, true);
        fake.pads[0].reading.axes.assign(2, 0);
        fake.pads[0].reading.axes[1] = padY;
        PollControllers(kFrame);
        MenuInput input;
        for (int slot = 0; slot < g_ControllerCount; ++slot) MergeMenuInput(input, g_Controllers[slot]);
        screen.Tick(kFrame);
        const MenuUpdateResult result = screen.Update(kFrame, input, nullptr);
        screen.Draw(255, kit.GetFont());
        kit.GetFont()->ClearQueue();
        return result;
    }
    void Frames(int count, std::initializer_list<int> keys = {}, int padY = 0)
    {
        for (int i = 0; i < count; ++i) Frame(keys, padY);
    }
    const char* RowText(int row) { return screen.bindings->GetButton(row)->GetText(); }
    // Presses and releases a key, a frame each.
    void Tap(int key)
    {
        Frame({key});
        Frame();
    }
    // Moves the list's focus down by steps, one press each.
    void StepDown(int steps)
    {
        for (int i = 0; i < steps; ++i) Tap(kKeyDown);
    }
    int Ini(const char* section, const char* key)
    {
        const char* value = g_ComputerIni.GetValue(section, key);
        return value ? atoi(value) : -999;
    }

    MenuScreenKit kit;
    FakeInputBackend fake;
    ControlsInit screen;
};

TEST_F(ControlsInitTest, OffersEachControllerAndItsBindings)
{
    ASSERT_EQ(screen.controllerChoice->valueCount, 3);
    const char* names[] = {"KEYBOARD 1", "KEYBOARD 2", "PAD 1"};
    for (int i = 0; i < 3; ++i) {
        screen.controllerChoice->SetValue(i);
        EXPECT_STREQ(screen.controllerChoice->ValueText(), names[i]);
    }
    screen.controllerChoice->SetValue(0);
    EXPECT_STREQ(RowText(0), "UP");  // binding 10
    EXPECT_STREQ(RowText(4), "A");   // Button00
    EXPECT_STREQ(RowText(12), "ESC");
    for (int row = 0; row < kControlsRowCount; ++row) EXPECT_EQ(ControlsRowOfBinding(BindingOfControlsRow(row)), row);
    EXPECT_EQ(BindingOfControlsRow(0), kBindingUp);
    EXPECT_EQ(BindingOfControlsRow(13), 9);
    EXPECT_STREQ(screen.title, "CONTROLS");

    kit.DrawAndSave(screen, "controls");
    std::vector<std::string> misfits = kit.SliderMisfits(*screen.controllerChoice, "CTRLOPT");
    for (const std::string& m : kit.RowLabelMisfits(*screen.bindings, "CTRLOPT")) misfits.push_back(m);
    for (const std::string& m : kit.FrameMisfits(screen, "CTRLOPT")) misfits.push_back(m);
    for (const std::string& m : misfits) ADD_FAILURE() << m;

    // The pad's directions come from its axes: no names, and its list opens on Button00.
    Tap(0xCD);  // right
    Tap(0xCD);
    ASSERT_EQ(screen.ChosenSlot(), 2);
    for (int row = 0; row < kControlsDirectionRows; ++row) EXPECT_STREQ(RowText(row), "");
    EXPECT_STREQ(RowText(4), "BUTTON 0");
    Frame({}, 32767);
    EXPECT_FALSE(screen.choosingController);
    EXPECT_EQ(screen.bindings->GetFocusRow(), 4);
    Frames(2);
    Frame({}, -32767);  // up from Button00 returns to the slider
    EXPECT_TRUE(screen.choosingController);
    Frames(2);
    std::unique_ptr<MenuBase> next(Frame({kKeyEscape}).Next());
    EXPECT_NE(dynamic_cast<MenuOptions*>(next.get()), nullptr) << "back leaves for the options menu";
}

TEST_F(ControlsInitTest, ARebindIsCapturedFromTheNextKeyAndKeptInComputerIni)
{
    // Down on another device than the chosen one does not enter the list.
    Tap(kPadKeyDown);
    EXPECT_TRUE(screen.choosingController);
    Frame({kKeyDown});
    ASSERT_FALSE(screen.choosingController);
    EXPECT_EQ(screen.bindings->GetFocusRow(), 0);
    Frame();
    StepDown(4);
    ASSERT_EQ(screen.bindings->GetFocusRow(), 4);

    // Confirm released over Button00: the prompt shows, then the capture waits a frame at a time.
    Tap(kKeyA);
    ASSERT_TRUE(screen.capturing);
    EXPECT_STREQ(RowText(4), "");
    kit.DrawAndSave(screen, "controls_wait");
    const FramePixels pixels;
    EXPECT_GT(pixels.Count(200, 200, 440, 240, IsLabelWhite), 40) << "the WAIT prompt";
    Frames(30);  // nothing pressed: the screen keeps answering, the window stays alive
    EXPECT_TRUE(screen.capturing);
    EXPECT_TRUE(ControllerRemapRunning());
    Frame({kKeyG});
    EXPECT_FALSE(screen.capturing);
    EXPECT_FALSE(ControllerRemapRunning());
    EXPECT_EQ(Ini("CONTROLLER 1", "Button00"), kKeyG);
    EXPECT_STREQ(RowText(4), "G");

    // For a second the menu ignores input, then G confirms on this keyboard.
    Frames(50, {kKeyEscape});
    EXPECT_FALSE(screen.choosingController);
    Frames(20);
    fake.SetKey(kKeyG, true);
    PollControllers(kFrame);
    EXPECT_EQ(g_Controllers[0].button[0], 255);

    // The binding reaches the file when computer.ini is saved.
    ASSERT_TRUE(g_ComputerIni.Save("computer.ini"));
    IniFile saved;
    ASSERT_TRUE(saved.SetFile("computer.ini"));
    ASSERT_TRUE(saved.Load());
    EXPECT_STREQ(saved.GetValue("CONTROLLER 1", "Button00"), "34");
}

TEST_F(ControlsInitTest, EscapeCancelsACaptureAndTheChatKeyStays)
{
    Frame({kKeyDown});
    Frame();
    StepDown(5);
    ASSERT_EQ(screen.bindings->GetFocusRow(), 5);  // Button01
    Tap(kKeyA);
    ASSERT_TRUE(screen.capturing);
    Frames(3);
    Frame({kKeyEscape});
    EXPECT_FALSE(screen.capturing);
    EXPECT_FALSE(ControllerRemapRunning());
    EXPECT_EQ(Ini("CONTROLLER 1", "Button01"), kKeyS);
    EXPECT_STREQ(RowText(5), "S");
    Frames(70);

    // Keyboard Button03 opens the chat line: choosing it does nothing.
    StepDown(2);
    ASSERT_EQ(screen.bindings->GetFocusRow(), kControlsChatRow);
    Tap(kKeyA);
    EXPECT_FALSE(screen.capturing);
    EXPECT_STREQ(RowText(kControlsChatRow), "T");

    // The controller's own back returns to the slider.
    Frame({kKeyEscape});
    EXPECT_TRUE(screen.choosingController);
}

}  // namespace
