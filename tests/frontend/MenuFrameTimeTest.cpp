// Measures (asserts nothing on time) how long a frame of the menu state takes at
// 1280 x 1024 on this machine's renderer while the sea, the fish, the leaves and a
// cross-fade move; the figures go to the artefacts.
#include "frontend/GameStateMenu.h"
#include "frontend/screens/SelectTeam.h"
#include "platform/Clock.h"
#include "platform/FakeInputBackend.h"
#include "shell/settings/ComputerIni.h"
#include "tests/frontend/MenuTestData.h"

#include <GL/gl.h>

#include <algorithm>
#include <cstdio>
#include <fstream>

namespace {

class MenuFrameTimeTest : public MenuTest {};

struct Figures {
    double median = 0, worst95 = 0, worst = 0;
};

Figures Measure(std::vector<double> seconds)
{
    std::sort(seconds.begin(), seconds.end());
    if (seconds.empty()) return {};
    return {seconds[seconds.size() / 2] * 1000, seconds[seconds.size() * 95 / 100] * 1000, seconds.back() * 1000};
}

}  // namespace

TEST_F(MenuFrameTimeTest, MainMenuAndACrossFadeAt1280x1024)
{
    // The state loads its own font and pictures in the big window's context.
    font.Release();
    g_TextureManager.Clear();
    GlTestWindow big(1280, 1024);
    ASSERT_TRUE(big.Ok());
    FakeInputBackend fake;
    SetInputBackend(&fake);
    g_ComputerIni.Clear();
    InitControllers();
    g_PreviousStateId = kStateMenu;
    GameStateMenu state;
    state.Init();
    glViewport(0, 0, 1280, 1024);
    auto frame = [&state]() {
        const uint64_t start = ReadPerformanceCounter();
        state.Update(1.0f / 60);
        glFinish();
        return static_cast<double>(ReadPerformanceCounter() - start) / static_cast<double>(PerformanceFrequency());
    };
    for (int i = 0; i < 20; ++i) frame();  // the music loads, the first fish come
    std::vector<double> idle, fade;
    for (int i = 0; i < 180; ++i) idle.push_back(frame());
    fake.SetKey(28, true);
    frame();
    fake.SetKey(28, false);
    frame();  // the click: the team choice fades in
    EXPECT_NE(state.incoming, nullptr);
    while (state.incoming && fade.size() < 120) fade.push_back(frame());
    EXPECT_NE(dynamic_cast<SelectTeam*>(state.current), nullptr);
    big.SaveScreenshot("menu-frame-time-1280x1024");
    const Figures a = Measure(idle), b = Measure(fade);
    char text[256];
    snprintf(text, sizeof text,
             "menu state at 1280x1024: main menu median %.2f ms, 95%% %.2f ms, worst %.2f ms; cross-fade median %.2f "
             "ms, 95%% %.2f ms, worst %.2f ms\n",
             a.median, a.worst95, a.worst, b.median, b.worst95, b.worst);
    printf("%s", text);
    std::ofstream(std::string(DNV_ARTEFACTS) + "/menu-frame-times.txt") << text;
    state.Exit();
    ReleaseControllers();
    SetInputBackend(nullptr);
}
