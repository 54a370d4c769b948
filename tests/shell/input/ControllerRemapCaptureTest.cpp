// A remap taken a look at a time: it waits without blocking, takes the key or
// button, and Escape cancels it without touching the binding; the blocking remap
// ends on Escape too.
#include "platform/FakeInputBackend.h"
#include "shell/input/Controllers.h"
#include "shell/settings/ComputerIni.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

namespace {

constexpr int kEscape = 1;

// Starts with the default bindings, keyboards in slots 0 and 1 and a pad with 2 axes and 12
// buttons in slot 2. The sections count from 1, so slot 2 is CONTROLLER 3, while the same pad is
// fake.pads[0].
class ControllerRemapCaptureTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetInputBackend(&fake);
        g_ComputerIni.Clear();
        BuildDefaultComputerIni(g_ComputerIni);
        fake.AddPad(2, 12);
        InitControllers();
        ASSERT_EQ(g_ControllerKinds[2], kControllerGame);
    }
    void TearDown() override
    {
        // A failed ASSERT can leave a test in the middle of a capture, and that state lives
        // outside the fixture, so it would reach the next test.
        CancelControllerRemap();
        ReleaseControllers();
        SetInputBackend(nullptr);
        g_ComputerIni.Clear();
    }
    int Ini(const char* section, const char* key)
    {
        const char* value = g_ComputerIni.GetValue(section, key);
        // Tells a missing key apart from -1, which a binding can hold.
        return value ? atoi(value) : -999;
    }
    FakeInputBackend fake;
};

TEST_F(ControllerRemapCaptureTest, KeyboardCaptureWaitsTakesOrIsCancelled)
{
    const int before = Ini("CONTROLLER 1", "Left");
    ASSERT_TRUE(BeginControllerRemap(0, kBindingLeft));
    for (int i = 0; i < 5; ++i) EXPECT_EQ(PollControllerRemap(), RemapStep::Waiting);
    fake.SetKey(kEscape, true);
    EXPECT_EQ(PollControllerRemap(), RemapStep::Cancelled);
    EXPECT_FALSE(ControllerRemapRunning());
    EXPECT_EQ(Ini("CONTROLLER 1", "Left"), before);
    // The keyboard reads its bindings again.
    fake.SetKey(kEscape, false);
    // The stored value is a scan code, so it can be pressed directly to show that the old binding
    // still works.
    fake.SetKey(before, true);
    PollControllers(0.02f);
    EXPECT_EQ(g_Controllers[0].x, -1000);

    // The old Left key is still down from the check above and must not be there when the next
    // capture looks.
    memset(fake.keys, 0, sizeof fake.keys);
    ASSERT_TRUE(BeginControllerRemap(0, kBindingLeft));
    fake.SetKey(0x26, true);  // L, bound nowhere
    EXPECT_EQ(PollControllerRemap(), RemapStep::Taken);
    EXPECT_EQ(Ini("CONTROLLER 1", "Left"), 0x26);
    // The live table has to follow the stored value, or the new key would work only after another
    // start.
    EXPECT_EQ(g_KeyboardKeyTable[kBindingLeft], 0x26);
    EXPECT_EQ(PollControllerRemap(), RemapStep::Cancelled) << "nothing runs any more";
}

TEST_F(ControllerRemapCaptureTest, PadCaptureSwapsAndEscapeOnTheKeyboardCancels)
{
    ASSERT_TRUE(BeginControllerRemap(2, 3));
    EXPECT_EQ(PollControllerRemap(), RemapStep::Waiting);
    fake.SetKey(kEscape, true);
    EXPECT_EQ(PollControllerRemap(), RemapStep::Cancelled);
    EXPECT_EQ(Ini("CONTROLLER 3", "Button03"), 3);
    fake.SetKey(kEscape, false);

    ASSERT_TRUE(BeginControllerRemap(2, 3));
    // Button 1 belongs to Button01 at this point, so taking it for Button03 forces a swap: 3
    // becomes 1 and 1 becomes 3.
    fake.pads[0].reading.buttons[1] = 0x80;
    EXPECT_EQ(PollControllerRemap(), RemapStep::Taken);
    EXPECT_EQ(Ini("CONTROLLER 3", "Button03"), 1);
    EXPECT_EQ(Ini("CONTROLLER 3", "Button01"), 3) << "the binding that had the button takes the old one";

    // Slots without a device, and a pad's directions, cannot be captured.
    EXPECT_FALSE(BeginControllerRemap(5, 0));
    EXPECT_FALSE(BeginControllerRemap(2, kBindingUp));
    EXPECT_FALSE(ControllerRemapRunning());
}

TEST_F(ControllerRemapCaptureTest, BlockingRemapEndsOnEscape)
{
    const int before = Ini("CONTROLLER 2", "Button00");
    // The remap does not return until it gets input, so the key has to arrive from inside its own
    // pumping. Two pumps pass with nothing pressed, and the third brings Escape.
    fake.onPump = [](FakeInputBackend& backend) {
        if (backend.pumpCount == 3) backend.SetKey(kEscape, true);
    };
    RemapControllerInput(1, kBindingButton00);
    EXPECT_EQ(fake.pumpCount, 3);
    EXPECT_EQ(Ini("CONTROLLER 2", "Button00"), before);
    EXPECT_FALSE(ControllerRemapRunning());
}

}  // namespace
