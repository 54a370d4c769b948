/*
 * Runs the button bar of a competition screen and turns clicks into the next screen.
 * UpdateDayScreen and UpdateBracketScreen read the bar, then go to Leave, DayStep or BracketStep,
 * which work on g_CompetitionManager and answer with a menu object or with Stay. BuildButtons has
 * to run before the bars are updated, and ReleaseButtons comes last, because it acts on the
 * leaving mark set by the earlier steps.
 */
#include "competition/screens/CompetitionScreen.h"

#include "competition/CompetitionManager.h"
#include "frontend/GameStateMenu.h"
#include "frontend/framework/ScreenRegistry.h"
#include "frontend/screens/MainMenu.h"
#include "frontend/screens/SelectControllers.h"
#include "graphics/ui/Button.h"
#include "graphics/ui/FrameBox.h"
#include "shell/ini/IniFile.h"
#include "shell/sound/SoundDevice.h"
#include "shell/sound/UiSounds.h"

namespace {

// The stick has to go beyond this value: 129 is a push, 128 is not.
constexpr int16_t kPushThreshold = 128;
constexpr int kSmallSkin = 2;

// The label falls back to "ERROR" both without a text table and when the table holds an empty
// string. The caller owns the button; ReleaseButtons deletes it.
Button* MakeBarButton(Font* font, IniFile* texts, const char* key, const BarRect& rect)
{
    Button* button = new Button;
    button->LoadSkin(kSmallSkin);
    button->Layout(rect.x0, rect.y0, rect.x1, rect.y1);
    button->SetFont(font);
    char label[kButtonTextSize] = {};
    if (texts) texts->GetString("COMPETITION", key, label, sizeof label, "ERROR");
    button->SetText(label[0] ? label : "ERROR");
    button->Unfocus();
    return button;
}

bool TrophyWon() { return g_CompetitionManager && g_CompetitionManager->trophy; }

}  // namespace

CompetitionScreen::CompetitionScreen()
{
    // These three are inherited, so they are assigned here; the class's own fields have their
    // defaults in the declaration.
    live = 0;
    ownMusic = 0;
    backdrop = 0;
}

FrameBox* CompetitionScreen::NewChartFrame(float x0, float y0, float x1, float y1)
{
    FrameBox* frame = new FrameBox;
    frame->SetTexture("frame2");
    frame->Layout(x0, y0, x1, y1, 50);
    return frame;
}

void CompetitionScreen::BuildButtons(Font* font, IniFile* texts, const BarRect& next, const BarRect& exit,
                                     const BarRect* wall)
{
    nextButton = MakeBarButton(font, texts, "NEXT", next);
    nextButton->Focus();
    exitButton = MakeBarButton(font, texts, "EXIT", exit);
    if (TrophyWon()) exitButton->Disable();
    if (wall) wallButton = MakeBarButton(font, texts, "WALL", *wall);
    focus = kFocusNext;
}

BarClick CompetitionScreen::UpdateDayBar(const MenuInput& input)
{
    // The order must match BarFocus and kClicks below, since focus indexes both arrays.
    Button* bar[3] = {exitButton, wallButton, nextButton};
    // The focus moves only when x differs from the last frame, so a stick held at a steady value
    // moves it once. From WALL, x going from 0 to 200 gives NEXT, and a further frame at 200
    // changes nothing.
    if (input.x != lastX) {
        if (bar[focus]) bar[focus]->Unfocus();
        if (input.x > kPushThreshold && focus != kFocusNext) ++focus;
        if (input.x < -kPushThreshold && focus != kFocusExit) --focus;
        // With EXIT disabled, a push left from WALL steps to EXIT and is put back on WALL here,
        // before any button is given the focus.
        if (focus == kFocusExit && !(exitButton && exitButton->IsEnabled())) focus = kFocusWall;
        if (bar[focus]) bar[focus]->Focus();
    }
    lastX = input.x;
    // The button focused just above already hears this frame's input.
    if (!bar[focus] || !bar[focus]->HandleInput(input)) return BarClick::kNone;
    static const BarClick kClicks[3] = {BarClick::kExit, BarClick::kWall, BarClick::kNext};
    return kClicks[focus];
}

// Unlike the day bar, the focus is kept in the buttons themselves, not in the focus field. With x
// at 200 the push goes to NEXT when EXIT stands on the left, and to EXIT when it stands on the
// right. Repeating the push does nothing, because the button being left must still have the focus.
BarClick CompetitionScreen::UpdatePairBar(const MenuInput& input, bool exitLeftOfNext)
{
    const bool pushRight = input.x > kPushThreshold;
    const bool pushLeft = input.x < -kPushThreshold;
    const bool towardsNext = exitLeftOfNext ? pushRight : pushLeft;
    const bool towardsExit = exitLeftOfNext ? pushLeft : pushRight;
    if (towardsNext && exitButton->HasFocus()) {
        exitButton->Unfocus();
        nextButton->Focus();
        g_SoundDevice.Play(g_ChangeSound, 1, false);
    } else if (towardsExit && nextButton->HasFocus() && exitButton->IsEnabled()) {
        nextButton->Unfocus();
        exitButton->Focus();
        g_SoundDevice.Play(g_ChangeSound, 1, false);
    }
    if (exitButton->HasFocus() && exitButton->HandleInput(input)) return BarClick::kExit;
    if (nextButton->HasFocus() && nextButton->HandleInput(input)) return BarClick::kNext;
    return BarClick::kNone;
}

void CompetitionScreen::TickButtons(float dt)
{
    // Screens built without a WALL rectangle have a null wallButton.
    for (Button* button : {nextButton, exitButton, wallButton})
        if (button) button->Animate(dt);
}

void CompetitionScreen::DrawButtons(uint8_t alpha)
{
    for (Button* button : {wallButton, exitButton, nextButton})
        if (button) button->Draw(alpha, false);
}

// The save is written at once while End waits for ReleaseButtons, so Save still sees the running
// competition.
MenuUpdateResult CompetitionScreen::Leave()
{
    if (g_CompetitionManager) g_CompetitionManager->Save();
    leaving = 1;
    return new MainMenu;
}

MenuUpdateResult CompetitionScreen::UpdateDayScreen(const MenuInput& input, ScreenMaker sameScreen,
                                                    ScreenMaker standings)
{
    switch (UpdateDayBar(input)) {
    case BarClick::kExit: return Leave();
    case BarClick::kWall: return standings();
    case BarClick::kNext: return DayStep(sameScreen, standings);
    case BarClick::kNone: break;
    }
    return MenuUpdateResult::Stay();
}

MenuUpdateResult CompetitionScreen::DayStep(ScreenMaker sameScreen, ScreenMaker standings)
{
    if (!g_CompetitionManager) return new MainMenu;
    // Read before PlayNext, which may move the competition to another day; the comparison below
    // depends on the old number.
    const int day = g_CompetitionManager->GetDayNumber();
    const PlayNextResult result = g_CompetitionManager->PlayNext();
    // Tested before the day number, so a human match goes to the controller screen whatever the
    // day is.
    if (result == kPlayNextHumanMatch) return new SelectControllers;
    if (g_CompetitionManager->GetDayNumber() == day) return sameScreen();
    return standings();
}

// No day number is compared here: a result that is neither a human match nor the end reopens the
// same screen class, which shows the new state.
MenuUpdateResult CompetitionScreen::BracketStep(ScreenMaker sameScreen)
{
    if (!g_CompetitionManager) return new MainMenu;
    const PlayNextResult result = g_CompetitionManager->PlayNext();
    if (result == kPlayNextHumanMatch) return new SelectControllers;
    if (result == kPlayNextOver) {
        g_CompetitionManager->DeleteSave();
        // Until the credits are installed the main menu is the way on; the competition
        // then ends with this screen.
        if (MenuBase* credits = CreateRegisteredScreen(ScreenId::Credits)) return credits;
        // Set only on the way to the main menu; when the credits open, leaving stays 0 and
        // ReleaseButtons does not end the competition.
        leaving = 1;
        return new MainMenu;
    }
    return sameScreen();
}

MenuUpdateResult CompetitionScreen::UpdateBracketScreen(const MenuInput& input, bool exitLeftOfNext,
                                                        ScreenMaker sameScreen)
{
    switch (UpdatePairBar(input, exitLeftOfNext)) {
    case BarClick::kExit: return Leave();
    case BarClick::kNext: return BracketStep(sameScreen);
    default: break;
    }
    return MenuUpdateResult::Stay();
}

// Can be called twice: the pointers are nulled and leaving is cleared, so a second call deletes
// nothing and does not call End again.
void CompetitionScreen::ReleaseButtons()
{
    for (Button** button : {&nextButton, &exitButton, &wallButton}) {
        delete *button;
        *button = nullptr;
    }
    if (leaving && g_CompetitionManager) g_CompetitionManager->End();
    leaving = 0;
}

MenuBase* CurrentCompetitionScreen() { return GameStateMenu::CreateFirstMenu(); }
