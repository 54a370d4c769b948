// The real play states run under the virtual display as the program runs them: the
// state switcher, the generated data set, the keyboard controllers on a fake input
// back end (a scripted pad), the English texts, and the menus replaced by a stand-in
// that only records that the game came back to them.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/FakeInputBackend.h"
#include "tests/support/GlTestWindow.h"

class PlayStateFixture : public ::testing::Test {
public:
    // Keyboard 1's binding down or up (0-9 the buttons, 10-13 up, down, left, right).
    void Press(int binding, bool down);

protected:
    static constexpr int kWidth = 640;
    static constexpr int kHeight = 480;
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override;
    void TearDown() override;

    // Requests the state and runs frames until it is running (its Init done).
    void Start(uint8_t stateId);
    // One frame of the switcher with the frame's time.
    void Frame(float dt = kFrame);
    // Frames until done() holds or the limit passes; false at the limit.
    bool RunUntil(const std::function<bool()>& done, int maxFrames);
    // The last presented frame as <artefacts>/<name>.png.
    void Screenshot(const char* name);
    bool BackInMenus() const { return menusReached_; }

    GlTestWindow window{kWidth, kHeight};
    FakeInputBackend input;
    std::string previousFolder;
    static bool menusReached_;
};
