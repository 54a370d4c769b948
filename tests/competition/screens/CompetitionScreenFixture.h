// What the competition choice and entry screens need in a test: a folder of their own
// showing the data set (so that saves can be written), its team and venue lists and
// texts, a window and the font, the real competition manager with the choice
// screens installed, and stand-ins for the screens a running competition opens.
#pragma once
#include "competition/CompetitionManager.h"
#include "frontend/framework/MenuBase.h"
#include "frontend/screens/MainMenu.h"
#include "graphics/ui/MenuInput.h"
#include "tests/support/MenuPresses.h"
#include "tests/support/MenuScreenKit.h"

#include <gtest/gtest.h>

// Stand-ins for the competition's current screens.
template <int Kind>
class CurrentScreen : public MainMenu {};
using KnockoutScreen = CurrentScreen<0>;
using ChampionshipDayScreen = CurrentScreen<1>;
using OlympicDayScreen = CurrentScreen<4>;
using OlympicFinalScreen = CurrentScreen<5>;

class CompetitionScreenTest : public ::testing::Test {
public:
    void SetUp() override;
    void TearDown() override;

    template <class Screen>
    Screen* Open(Screen* screen)
    {
        screen->Init(kit.GetFont(), kit.Texts());
        return screen;
    }
    static void Close(MenuBase* screen)
    {
        screen->Release();
        delete screen;
    }
    // Frames of dt with the input; the first result other than stay.
    static MenuUpdateResult Run(MenuBase& screen, const MenuInput& input, int frames, float dt = 0.02f);
    // A press and release of confirm: the focused button clicks on the release.
    static MenuUpdateResult Click(MenuBase& screen);
    static MenuInput Axis(int x, int y);
    static MenuInput Back();
    // Whether the result is a screen of that class; the screen is deleted.
    template <class Expected>
    static bool Is(const MenuUpdateResult& result)
    {
        return menu_presses::Is<Expected>(result);
    }

    // A women's save of the kind with the teams 0.. of the list, team 0 human.
    void WriteSave(int kind, uint8_t count);

    MenuScreenKit kit;
};
