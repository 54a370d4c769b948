/*
 * Drives the controller code through a fake input backend and checks the global results: kinds,
 * key table, controller states and the bindings in g_ComputerIni. Slots 0 and 1 are keyboards and
 * game controllers follow from slot 2. A test adds pads and stored sections first, then calls
 * InitControllers, which fits the bindings to the devices, and then polls or remaps. Blocking
 * remaps get their input from the fake's onPump hook, which runs while they wait.
 */
#include "platform/FakeInputBackend.h"
#include "shell/settings/ComputerIni.h"
#include "shell/input/Controllers.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Indexed by binding number: ten buttons, then the four directions. The order must match the
// columns of kDefaultKeys.
const char* const kKeys[kKeyboardBindingCount] = {"Button00", "Button01", "Button02", "Button03", "Button04",
                                                  "Button05", "Button06", "Button07", "Button08", "Button09",
                                                  "Up",       "Down",     "Left",     "Right"};

// Scan codes, one row for each keyboard controller. The rows overlap: 20 is Button03 in both, so
// that key presses a button on both controllers.
const int kDefaultKeys[2][kKeyboardBindingCount] = {
    {30, 31, 32, 20, 18, 17, 19, 16, 1, 28, 200, 208, 203, 205},
    {48, 49, 50, 20, 36, 35, 5, 2, 15, 57, 33, 46, 45, 47},
};

// SetUp stops short of InitControllers, because stored sections and pads have to be in place
// before that call reads them.
class ControllersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetInputBackend(&fake);
        g_ComputerIni.Clear();
    }

    void TearDown() override
    {
        // Devices are released while the backend is still set; after that the pointer to the fake,
        // a member of this fixture, is dropped.
        ReleaseControllers();
        SetInputBackend(nullptr);
        g_ComputerIni.Clear();
    }

    // A controller section with all 14 keys; values not given are -1.
    void AddSection(int slot, std::vector<std::pair<int, int>> values = {})
    {
        std::string name = "CONTROLLER " + std::to_string(slot + 1);
        // AddKey takes no section name, so the keys have to be added right after their section.
        g_ComputerIni.AddSection(name.c_str());
        for (int binding = 0; binding < kKeyboardBindingCount; ++binding) {
            int value = -1;
            for (auto& [which, given] : values)
                if (which == binding) value = given;
            g_ComputerIni.AddKey(kKeys[binding], std::to_string(value).c_str());
        }
    }

    int IniValue(int slot, int binding)
    {
        std::string name = "CONTROLLER " + std::to_string(slot + 1);
        const char* value = g_ComputerIni.GetValue(name.c_str(), kKeys[binding]);
        // -1 is a legal value meaning no binding, so a missing key gets a number of its own.
        return value ? atoi(value) : -999;
    }

    void Poll(float dt = 0.02f) { PollControllers(dt); }

    FakeInputBackend fake;
};

TEST_F(ControllersTest, KeyboardControllersReadTheirDefaultMaps)
{
    InitControllers();
    EXPECT_EQ(g_ControllerCount, 2);
    EXPECT_EQ(g_ControllerKinds[0], kControllerKeyboard);
    EXPECT_EQ(g_ControllerKinds[1], kControllerKeyboard);
    EXPECT_EQ(g_ControllerKinds[2], kControllerNone);
    for (int slot = 0; slot < 2; ++slot) {
        for (int binding = 0; binding < kKeyboardBindingCount; ++binding) {
            SCOPED_TRACE(testing::Message() << "slot " << slot << " binding " << binding);
            // The table is flat, with 14 entries for each keyboard: Button03 of slot 1 is entry
            // 17.
            EXPECT_EQ(g_KeyboardKeyTable[slot * kKeyboardBindingCount + binding], kDefaultKeys[slot][binding]);
            // Lets go of the key from the previous round, so that one key at a time is down.
            memset(fake.keys, 0, sizeof fake.keys);
            fake.SetKey(kDefaultKeys[slot][binding], true);
            Poll();
            const ControllerState& state = g_Controllers[slot];
            // For the four directions k never equals the binding, so those rounds expect every
            // button to be up.
            for (int k = 0; k < kControllerButtonCount; ++k) EXPECT_EQ(state.button[k], k == binding ? 255 : 0);
            EXPECT_EQ(state.y, binding == kBindingUp ? -1000 : binding == kBindingDown ? 1000 : 0);
            EXPECT_EQ(state.x, binding == kBindingLeft ? -1000 : binding == kBindingRight ? 1000 : 0);
        }
    }
}

TEST_F(ControllersTest, OppositeDirectionsTogetherGiveDownAndRight)
{
    InitControllers();
    for (int binding : {kBindingUp, kBindingDown, kBindingLeft, kBindingRight}) fake.SetKey(kDefaultKeys[0][binding], true);
    Poll();
    // Opposite keys do not cancel out to 0; the positive direction wins on both axes.
    EXPECT_EQ(g_Controllers[0].y, 1000);
    EXPECT_EQ(g_Controllers[0].x, 1000);
}

TEST_F(ControllersTest, HoldTimesRestartOnChangeAndGrowByTheFrameTime)
{
    InitControllers();
    ControllerState& state = g_Controllers[0];
    fake.SetKey(30, true);   // Button00
    std::vector<float> held;
    for (int frame = 0; frame < 3; ++frame) {
        Poll(0.02f);
        EXPECT_EQ(state.button[0], 255);
        // Copied because state refers to the live record, which the next poll overwrites.
        held.push_back(state.buttonHoldTime[0]);
    }
    // A hold time tells how long the present state has lasted, pressed or not. The poll that sees
    // the change sets it to 0 and later ones add their frame time, giving 0, 0.02 and 0.04.
    // Button01 never changed, so it has gathered all three frames.
    EXPECT_FLOAT_EQ(held[0], 0.0f);
    EXPECT_FLOAT_EQ(held[1], 0.02f);
    EXPECT_FLOAT_EQ(held[2], 0.04f);
    EXPECT_FLOAT_EQ(state.buttonHoldTime[1], 0.06f);   // up all along
    EXPECT_FLOAT_EQ(state.xHoldTime, 0.06f);           // centred all along

    fake.SetKey(30, false);
    fake.SetKey(205, true);   // Right
    Poll(0.02f);
    EXPECT_EQ(state.button[0], 0);
    EXPECT_FLOAT_EQ(state.buttonHoldTime[0], 0.0f);
    EXPECT_FLOAT_EQ(state.xHoldTime, 0.0f);
    // The released button counts up again just like the axis that is held.
    Poll(0.05f);
    EXPECT_FLOAT_EQ(state.xHoldTime, 0.05f);
    EXPECT_FLOAT_EQ(state.buttonHoldTime[0], 0.05f);
}

TEST_F(ControllersTest, StoredKeysOutsideTheScanCodesCountAsTheDefault)
{
    // Scan codes run from 0 to 255. -1, 300 and -7 fall outside and give way to the defaults 30,
    // 31 and 32, while 34 and the two limits, 255 and 0, are kept.
    AddSection(0, {{0, -1}, {1, 300}, {2, -7}, {3, 34}, {kBindingUp, 255}, {kBindingDown, 0}});
    InitControllers();
    EXPECT_EQ(g_KeyboardKeyTable[0], 30);
    EXPECT_EQ(g_KeyboardKeyTable[1], 31);
    EXPECT_EQ(g_KeyboardKeyTable[2], 32);
    EXPECT_EQ(g_KeyboardKeyTable[3], 34);
    EXPECT_EQ(g_KeyboardKeyTable[kBindingUp], 255);
    EXPECT_EQ(g_KeyboardKeyTable[kBindingDown], 0);
    EXPECT_EQ(g_KeyboardKeyTable[kKeyboardBindingCount + 3], 20);   // controller 2 keeps its defaults
}

TEST_F(ControllersTest, ReadsFailInTheBackground)
{
    fake.AddPad(2, 4);
    InitControllers();
    ASSERT_EQ(g_ControllerCount, 3);
    fake.SetKey(30, true);
    fake.pads[0].reading.buttons[1] = 0x80;
    Poll();
    EXPECT_EQ(g_Controllers[0].button[0], 255);
    EXPECT_EQ(g_Controllers[2].button[1], 0x80);

    // The keys change while reads fail, so the checks below can tell old values from new ones.
    fake.foreground = false;
    fake.SetKey(30, false);
    fake.SetKey(31, true);
    Poll(0.1f);
    EXPECT_EQ(g_Controllers[0].button[0], 255);   // the keyboard record keeps its last values
    EXPECT_EQ(g_Controllers[0].button[1], 0);
    // Still 0 from the first poll: a failed keyboard read does not add the 0.1 either.
    EXPECT_FLOAT_EQ(g_Controllers[0].buttonHoldTime[0], 0.0f);
    EXPECT_EQ(g_Controllers[2].button[1], 0);     // the game controller reads no button

    // Polling picks up the present keys again without another InitControllers.
    fake.foreground = true;
    Poll();
    EXPECT_EQ(g_Controllers[0].button[0], 0);
    EXPECT_EQ(g_Controllers[0].button[1], 255);
    EXPECT_EQ(g_Controllers[2].button[1], 0x80);
}

// One row of the fitting table: a device, the stored section and the outcome. Outcomes are read
// back from g_ComputerIni, so a fit that did not reach the stored values would fail.
struct FitCase {
    const char* what;
    int axes;
    int buttons;
    std::vector<std::pair<int, int>> stored;   // section values, -1 elsewhere; empty = no section
    bool accepted;
    std::vector<std::pair<int, int>> expected;  // bindings checked after the fit
};

TEST_F(ControllersTest, GameControllerBindingsAreFittedToTheDevice)
{
    // A section with all its keys at -1 counts as new and gets the defaults, so the other accepted
    // rows store an Up axis to keep their -1 values. A button the device lacks falls back to its
    // default, and to -1 if that is missing too: with 8 buttons, numbered 0 to 7, a stored 12 for
    // Button04 becomes 4, but Button08 ends at -1. For axes, -1 means none, while lower or too
    // high numbers are replaced by 1 for Up and 0 for Left.
    const std::vector<FitCase> cases = {
        {"new section takes the defaults", 2, 10, {}, true,
         {{0, 0}, {5, 5}, {9, 9}, {kBindingUp, 1}, {kBindingDown, 1}, {kBindingLeft, 0}, {kBindingRight, 0}}},
        {"six buttons", 2, 6, {{kBindingUp, 1}, {0, 0}, {1, 0}, {7, 8}, {9, 6}}, true,
         {{0, 0}, {1, -1}, {7, -1}, {9, -1}, {2, -1}}},
        {"too-high buttons take their default", 2, 8, {{kBindingUp, 1}, {0, 9}, {1, 9}, {4, 12}, {8, 8}}, true,
         {{0, 0}, {1, 1}, {4, 4}, {8, -1}}},
        {"duplicates keep the earlier binding", 2, 10, {{kBindingUp, 1}, {0, 3}, {3, 3}, {5, 4}, {9, 4}}, true,
         {{0, 3}, {3, -1}, {5, 4}, {9, -1}}},
        {"buttons below -1 are none", 2, 10, {{kBindingUp, 1}, {2, -5}}, true, {{2, -1}}},
        {"axes the device lacks are replaced", 3, 4, {{kBindingUp, 7}, {kBindingLeft, 2}}, true,
         {{kBindingUp, 1}, {kBindingLeft, 2}}},
        {"an x axis of -1 stays none", 2, 4, {{kBindingUp, 1}}, true, {{kBindingUp, 1}, {kBindingLeft, -1}}},
        {"axes below -1 are replaced", 3, 4, {{kBindingUp, -7}, {kBindingLeft, -3}}, true,
         {{kBindingUp, 1}, {kBindingLeft, 0}}},
        {"axes beyond eight on a pad that has them stay", 12, 4, {{kBindingUp, 10}, {kBindingLeft, 11}}, true,
         {{kBindingUp, 10}, {kBindingLeft, 11}}},
        {"one axis is refused", 1, 10, {}, false, {}},
        {"one button is refused", 2, 1, {}, false, {}},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.what);
        g_ComputerIni.Clear();
        fake.pads.clear();
        // An accepted row gets a section even with nothing stored, its 14 keys all at -1. The
        // refused rows go without one.
        if (!c.stored.empty() || c.accepted) AddSection(2, c.stored);
        fake.AddPad(c.axes, c.buttons);
        InitControllers();
        EXPECT_EQ(g_ControllerCount, c.accepted ? 3 : 2);
        EXPECT_EQ(g_ControllerKinds[2], c.accepted ? kControllerGame : kControllerNone);
        // A device that is looked at and refused must not stay open.
        EXPECT_EQ(fake.pads[0].open, c.accepted);
        for (auto& [binding, value] : c.expected) EXPECT_EQ(IniValue(2, binding), value) << "binding " << binding;
        // Ends this round's controllers before the next round replaces the pads and initialises
        // again.
        ReleaseControllers();
    }
}

TEST_F(ControllersTest, MiceAndKeyboardsAreNoGameControllers)
{
    // Two axes and three buttons would be enough for a game controller, so the type alone has to
    // rule these two out.
    fake.AddPad(2, 3, InputDeviceType::Mouse);
    fake.AddPad(2, 3, InputDeviceType::Keyboard);
    fake.AddPad(2, 3);
    InitControllers();
    EXPECT_EQ(g_ControllerCount, 3);
    EXPECT_TRUE(fake.pads[2].open);
    EXPECT_FALSE(fake.pads[0].open);
}

TEST_F(ControllersTest, AtMostSixGameControllersAreTaken)
{
    for (int i = 0; i < 8; ++i) fake.AddPad(2, 10);
    InitControllers();
    // Two keyboards and six pads fill eight slots. Pads 0 to 5 are taken, which makes pad 6 the
    // first one left closed.
    EXPECT_EQ(g_ControllerCount, 8);
    EXPECT_FALSE(fake.pads[6].open);
}

TEST_F(ControllersTest, GameControllerStateIsScaledAndFollowsTheBindings)
{
    // Up names the axis for y and Left the axis for x. Here y reads axis 0 and x reads axis 2,
    // unlike the defaults, so a fixed assignment would show up.
    AddSection(2, {{kBindingUp, 0}, {kBindingLeft, 2}, {0, 4}, {1, 1}});
    fake.AddPad(3, 6);
    InitControllers();
    struct AxisCase {
        int32_t raw;
        int32_t scaled;
    };
    // The full range maps to -255 to 255. Half way, 16384, would be about 127.5 and comes out as
    // 127, so the fraction is dropped.
    for (AxisCase c : {AxisCase{-32768, -255}, AxisCase{32767, 255}, AxisCase{0, 0}, AxisCase{16384, 127}}) {
        fake.pads[0].reading.axes[2] = c.raw;
        fake.pads[0].reading.axes[0] = c.raw;
        fake.pads[0].reading.axes[1] = 32767;   // bound to nothing
        Poll();
        EXPECT_EQ(g_Controllers[2].x, c.scaled) << c.raw;
        EXPECT_EQ(g_Controllers[2].y, c.scaled) << c.raw;
    }
    fake.pads[0].reading.buttons[4] = 0x80;
    Poll();
    // States are indexed by binding, not by the device's own number: device button 4 appears as
    // Button00. The raw 0x80 is passed on, where a keyboard gives 255.
    EXPECT_EQ(g_Controllers[2].button[0], 0x80);
    EXPECT_EQ(g_Controllers[2].button[4], 0);
}

TEST_F(ControllersTest, AxesFollowTheirBindingsPastEightAndNoneReadsCentred)
{
    AddSection(2, {{kBindingUp, 10}});   // x stays -1: no axis
    fake.AddPad(12, 4);
    InitControllers();
    ASSERT_EQ(g_ControllerKinds[2], kControllerGame);
    // Full deflection on every other axis means that reading a wrong one would give 255 instead of
    // -255 or 0.
    for (int32_t& axis : fake.pads[0].reading.axes) axis = 32767;
    fake.pads[0].reading.axes[10] = -32768;
    Poll();
    EXPECT_EQ(g_Controllers[2].y, -255);
    EXPECT_EQ(g_Controllers[2].x, 0);
}

TEST_F(ControllersTest, AFailedJoypadReadClearsTheButtonsAndRestartsTheirTimes)
{
    fake.AddPad(2, 4);
    InitControllers();
    fake.pads[0].reading.axes[0] = 32767;
    fake.pads[0].reading.buttons[0] = 0x80;
    Poll(0.02f);
    Poll(0.02f);
    ASSERT_FLOAT_EQ(g_Controllers[2].buttonHoldTime[0], 0.02f);
    // Unlike a failed keyboard read, this one clears the buttons but keeps the axes. Button00 goes
    // from pressed to up, which restarts its time. The x axis counts as unchanged and grows from
    // 0.02 to 0.04, and Button01, up all the time, reaches 0.06.
    fake.pads[0].readable = false;
    Poll(0.02f);
    const ControllerState& state = g_Controllers[2];
    EXPECT_EQ(state.button[0], 0);
    EXPECT_FLOAT_EQ(state.buttonHoldTime[0], 0.0f);
    EXPECT_EQ(state.x, 255);
    EXPECT_FLOAT_EQ(state.xHoldTime, 0.04f);
    EXPECT_FLOAT_EQ(state.buttonHoldTime[1], 0.06f);
}

TEST_F(ControllersTest, InputStartsBeyond128)
{
    struct Case {
        int32_t x;
        int32_t y;
        uint8_t button;
        bool input;
    };
    // An axis has to pass 128 in either direction, so 128 itself is still rest. A button counts
    // from 0x80, the value a pressed pad button reports.
    for (Case c : {Case{128, 0, 0, false}, Case{129, 0, 0, true}, Case{-128, 0, 0, false}, Case{0, -129, 0, true},
                   Case{0, 0, 0x7F, false}, Case{0, 0, 0x80, true}}) {
        ControllerState state;
        state.x = c.x;
        state.y = c.y;
        // The last of the ten buttons, so a check that stops early would miss it.
        state.button[9] = c.button;
        EXPECT_EQ(ControllerHasInput(state), c.input) << c.x << " " << c.y << " " << int(c.button);
    }
    ControllerState state;
    state.x = 5;
    state.buttonHoldTime[3] = 2.0f;
    ClearControllerState(state);
    EXPECT_EQ(state.x, 0);
    EXPECT_EQ(state.buttonHoldTime[3], 0.0f);
}

// Presses the given key sets on successive pumps of a blocking remap.
void ScriptKeys(FakeInputBackend& fake, std::vector<std::vector<int>> presses)
{
    // The script is captured by value, because the hook runs after this function has returned.
    fake.onPump = [presses](FakeInputBackend& backend) {
        // Each step replaces the keys of the one before instead of adding to them.
        memset(backend.keys, 0, sizeof backend.keys);
        // The first pump arrives with the count at 1 and plays step 0. A test that scripts a
        // second remap must therefore set pumpCount back to 0 first.
        size_t step = static_cast<size_t>(backend.pumpCount - 1);
        if (step < presses.size()) {
            for (int key : presses[step]) backend.SetKey(key, true);
        } else {
            ADD_FAILURE() << "the remap is still waiting";
            backend.SetKey(0x25, true);   // K, bound nowhere: ends the wait
        }
    };
}

TEST_F(ControllersTest, KeyboardRemapRefusesKeysBoundElsewhere)
{
    // The remap needs stored keys to write to; without them the change does not last.
    AddSection(0);
    AddSection(1);
    InitControllers();
    // B belongs to controller 2; then G and K together: the higher scan code wins.
    ScriptKeys(fake, {{}, {48}, {0x22, 0x25}});
    RemapControllerInput(0, kBindingButton00);
    // Three pumps show that the refused key did not end the wait: nothing, then 48, then the pair
    // from which 0x25 is taken.
    EXPECT_EQ(fake.pumpCount, 3);
    EXPECT_EQ(IniValue(0, 0), 0x25);
    EXPECT_EQ(g_KeyboardKeyTable[0], 0x25);

    // The key the binding already has is accepted.
    fake.pumpCount = 0;
    ScriptKeys(fake, {{0x25}});
    RemapControllerInput(0, kBindingButton00);
    EXPECT_EQ(fake.pumpCount, 1);
    EXPECT_EQ(IniValue(0, 0), 0x25);

    fake.pumpCount = 0;
    ScriptKeys(fake, {{0x26}});
    RemapControllerInput(1, kBindingLeft);
    EXPECT_EQ(IniValue(1, kBindingLeft), 0x26);
    EXPECT_EQ(g_KeyboardKeyTable[kKeyboardBindingCount + kBindingLeft], 0x26);
    fake.SetKey(0x26, true);
    PollControllers(0.02f);
    EXPECT_EQ(g_Controllers[1].x, -1000);
}

TEST_F(ControllersTest, KeyboardRemapWithoutStoredKeysHasNoLastingEffect)
{
    InitControllers();
    ScriptKeys(fake, {{0x22}});
    RemapControllerInput(0, kBindingButton00);
    // With no section to hold the new key, the table is back at the default, 30 for Button00.
    EXPECT_EQ(g_KeyboardKeyTable[0], 30);
}

TEST_F(ControllersTest, RemappedKeysPersistInTheInstalledComputerIni)
{
    ASSERT_TRUE(g_ComputerIni.SetFile(DNV_TEST_DATA "/computer.ini"));
    ASSERT_TRUE(g_ComputerIni.Load());
    fake.AddPad(2, 10);
    InitControllers();
    // Entry 17, for instance, is checked against row 1, column 3.
    for (int i = 0; i < 2 * kKeyboardBindingCount; ++i)
        EXPECT_EQ(g_KeyboardKeyTable[i], kDefaultKeys[i / kKeyboardBindingCount][i % kKeyboardBindingCount]);
    EXPECT_EQ(g_ControllerKinds[2], kControllerGame);
    ScriptKeys(fake, {{0x22}});
    RemapControllerInput(0, 4);

    TempDir dir;
    // Saved to a temporary folder so that the test data keeps its contents.
    ASSERT_TRUE(g_ComputerIni.Save(dir.File("computer.ini").c_str()));
    // A second IniFile makes sure that the value comes from the disk and not from the memory of
    // the first.
    IniFile saved;
    ASSERT_TRUE(saved.SetFile(dir.File("computer.ini").c_str()));
    ASSERT_TRUE(saved.Load());
    int16_t value = 0;
    EXPECT_TRUE(saved.GetInt16("CONTROLLER 1", "Button04", value, -1));
    EXPECT_EQ(value, 0x22);
}

TEST_F(ControllersTest, ButtonRemapSwapsWithTheBindingThatHadTheButton)
{
    AddSection(2, {{kBindingUp, 1}, {0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {9, -1}});
    fake.AddPad(2, 12);
    InitControllers();
    // Scripts one button for the next remap. The first pump has nothing pressed, so the remap has
    // to wait, and from the second on the button is down.
    auto pressOnPump = [this](int button) {
        fake.pumpCount = 0;
        fake.onPump = [button](FakeInputBackend& backend) {
            memset(backend.pads[0].reading.buttons, 0, sizeof backend.pads[0].reading.buttons);
            if (backend.pumpCount >= 2) backend.pads[0].reading.buttons[button] = 0x80;
        };
    };
    pressOnPump(5);
    // Button02 had 2 and Button05 had 5. After the press of 5 they have changed places.
    EXPECT_TRUE(RemapControllerButton(2, 2));
    EXPECT_EQ(IniValue(2, 2), 5);
    EXPECT_EQ(IniValue(2, 5), 2);

    // A binding without a button never takes Button00's.
    pressOnPump(0);
    // Button09 holds -1, so a swap would leave Button00 with no button. The call still returns
    // true, which means that the result does not tell whether a binding changed.
    EXPECT_TRUE(RemapControllerButton(2, 9));
    EXPECT_EQ(IniValue(2, 9), -1);
    EXPECT_EQ(IniValue(2, 0), 0);

    pressOnPump(11);
    // Nothing is bound to button 11, so it is taken without a swap, even by a binding that had
    // none.
    RemapControllerInput(2, 9);
    EXPECT_EQ(IniValue(2, 9), 11);
    // From here on the test sets the buttons itself, and the poll must find device button 11 under
    // Button09.
    fake.onPump = nullptr;
    memset(fake.pads[0].reading.buttons, 0, sizeof fake.pads[0].reading.buttons);
    fake.pads[0].reading.buttons[11] = 0x80;
    PollControllers(0.02f);
    EXPECT_EQ(g_Controllers[2].button[9], 0x80);
}

TEST_F(ControllersTest, InputNamesComeFromTheBoundKeyOrButton)
{
    AddSection(2, {{kBindingUp, 1}, {3, 7}, {4, -1}});
    fake.AddPad(2, 10);
    InitControllers();
    char name[kControllerInputNameSize] = "unchanged";
    GetControllerInputName(0, kBindingButton00, name, sizeof name);
    EXPECT_STREQ(name, "A");
    GetControllerInputName(0, kBindingUp, name, sizeof name);
    EXPECT_STREQ(name, "Up");
    GetControllerInputName(1, kBindingButton09, name, sizeof name);
    EXPECT_STREQ(name, "Space");
    GetControllerInputName(2, 3, name, sizeof name);
    // The name carries the device's button number, 7, not the binding number, 3.
    EXPECT_STREQ(name, "Button 7");
    // Puts the marker back, so that a call that writes nothing can be told from one that repeats
    // the last name.
    strcpy(name, "unchanged");
    GetControllerInputName(2, 4, name, sizeof name);
    EXPECT_STREQ(name, "unchanged");
    // Slot 5 has no controller, and the buffer is left alone as well.
    GetControllerInputName(5, 0, name, sizeof name);
    EXPECT_STREQ(name, "unchanged");
    // Two characters and the terminator fit, so Right is cut to Ri.
    char small[3];
    GetControllerInputName(0, kBindingRight, small, sizeof small);
    EXPECT_STREQ(small, "Ri");
}

}  // namespace
