// The loading screen as the player sees it while a match loads, and the twelve
// loading steps of the play states with a progress that never falls.
#include <GL/gl.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "frontend/loading/GameLoading.h"
#include "graphics/text/Font.h"
#include "graphics/textures/TextureManager.h"
#include "shell/ini/LanguageIni.h"
#include "shell/settings/MatchSetup.h"
#include "states/GameStateParentGame.h"
#include "tests/states/play/PlayStateFixture.h"

namespace {

struct Step {
    std::string name;
    float progress;
};
std::vector<Step> g_Steps;
void RecordStep(const char* name, float progress) { g_Steps.push_back({name, progress}); }

class LoadingScreen : public PlayStateFixture {
protected:
    // Draws the screen at a progress the way the play state draws its overlay.
    void DrawAt(float progress, const char* name)
    {
        g_TextureManager.folderCount = 1;
        g_TextureManager.SetFolder(0, "font\\");
        Font font;
        ASSERT_TRUE(font.Load("font\\txt1.qfn"));
        GameLoading screen;
        screen.Init(&font, g_LanguageIni);
        screen.SetProgress(progress, false);
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        GameStateParentGame::Enter2D();
        screen.Draw(255, &font);
        font.DrawQueued();
        Screenshot(name);
        title = std::string(screen.titleText);
        titleWidth = font.TextWidth(screen.titleText, 38);
        screen.Release();
        font.Release();
        g_TextureManager.Clear();
    }
    // How red the title's row is at a virtual x (the title's letters lie about y 20 from the top).
    int RedAt(float x)
    {
        int best = 0;
        for (int y = 8; y < 40; ++y) {
            unsigned char p[3];
            glReadPixels(static_cast<int>(x), kHeight - 1 - y, 1, 1, GL_RGB, GL_UNSIGNED_BYTE, p);
            best = std::max(best, p[0] - p[1]);
        }
        return best;
    }
    std::string title;
    float titleWidth = 0;
};

}  // namespace

TEST_F(LoadingScreen, TheTitleTurnsRedFromTheLeftAsTheProgressGrows)
{
    DrawAt(0.5f, "loading_screen");
    EXPECT_EQ(title, "LOADING");
    const float x0 = 320 - titleWidth / 2;
    int redLeft = 0, redRight = 0;
    for (float x = x0; x < x0 + titleWidth * 0.45f; x += 1) redLeft = std::max(redLeft, RedAt(x));
    for (float x = x0 + titleWidth * 0.55f; x < x0 + titleWidth; x += 1) redRight = std::max(redRight, RedAt(x));
    EXPECT_GT(redLeft, 150) << "the loaded half is red";
    EXPECT_LT(redRight, 100) << "the rest is white";
}

TEST_F(LoadingScreen, ADrillShowsOnlyTeamA)
{
    // The boxes of team A's logo (112..208 across, 95..191 down) and of team B's.
    auto box = [](int x0) {
        std::vector<unsigned char> pixels(96 * 96 * 3);
        glReadPixels(x0, kHeight - 191, 96, 96, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
        return pixels;
    };
    auto difference = [](const std::vector<unsigned char>& a, const std::vector<unsigned char>& b) {
        long sum = 0;
        for (size_t i = 0; i < a.size(); ++i) sum += std::abs(a[i] - b[i]);
        return sum / static_cast<long>(a.size());
    };
    DrawAt(0.0f, "loading_screen_match");
    const auto matchA = box(112), matchB = box(432);
    g_MatchSetup.drill = 14;
    DrawAt(0.0f, "loading_screen_drill");
    EXPECT_LT(difference(box(112), matchA), 2) << "team A's box stays";
    EXPECT_GT(difference(box(432), matchB), 20) << "team B's box and logo are gone";
}

TEST_F(LoadingScreen, TheMatchLoadsInTwelveStepsWhoseProgressNeverFalls)
{
    g_Steps.clear();
    SetLoadingStepObserver(RecordStep);
    Start(kStateInGame);
    SetLoadingStepObserver(nullptr);
    ASSERT_EQ(g_Steps.size(), 12u);
    const char* const order[12] = {"begin",       "arena", "animations", "referee", "team A",        "team B",
                                   "teams ready", "venue", "net",        "replay",  "render target", "sounds"};
    float last = 0;
    for (size_t i = 0; i < g_Steps.size(); ++i) {
        EXPECT_EQ(g_Steps[i].name, order[i]);
        EXPECT_GE(g_Steps[i].progress, last);
        last = g_Steps[i].progress;
    }
    EXPECT_NEAR(last, 1.0f, 1e-4f);
    EXPECT_EQ(g_LoadingOverlay, nullptr) << "the overlay goes with the end of loading";
    // The first frame of play shows the loading screen whole and fades it out over a second.
    auto* play = static_cast<GameStateParentGame*>(g_GameState);
    EXPECT_EQ(play->sceneFadeTime, 0.0f);
    Frame();  // the switcher skips the first update after a load
    Frame();
    Screenshot("loading_first_match_frame");
    unsigned char p[3];
    glReadPixels(320, kHeight - 1 - 20, 1, 1, GL_RGB, GL_UNSIGNED_BYTE, p);
    EXPECT_GT(p[0] + p[1] + p[2], 60) << "no black frame between loading and play";
}

TEST_F(LoadingScreen, ADrillLoadsInTwelveStepsToo)
{
    g_Steps.clear();
    g_MatchSetup.drill = 15;
    SetLoadingStepObserver(RecordStep);
    Start(kStateTraining);
    SetLoadingStepObserver(nullptr);
    ASSERT_EQ(g_Steps.size(), 12u);
    for (size_t i = 1; i < g_Steps.size(); ++i) EXPECT_GE(g_Steps[i].progress, g_Steps[i - 1].progress);
    EXPECT_NEAR(g_Steps.back().progress, 1.0f, 1e-4f);
}
