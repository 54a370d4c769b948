// The match state's overlays: the pause button, the pause menu at the end of play,
// the HUD coming back, the menu input, and the 1 s cross-fade from one overlay to the
// next.
#include "graphics/text/Font.h"
#include "graphics/text/GameFont.h"
#include "shell/ini/LanguageIni.h"
#include "shell/input/Controllers.h"
#include "shell/session/NetRole.h"
#include "shell/settings/GameOptions.h"
#include "shell/settings/MatchSetup.h"
#include "shell/sound/SoundDevice.h"
#include "shell/sound/UiSounds.h"
#include "sim/match/MatchResult.h"
#include "sim/teams/Team.h"
#include "frontend/framework/MenuBase.h"
#include "net/NetClient.h"
#include "net/NetServer.h"
#include "states/GameStateInGame.h"
#include "states/hooks/CompetitionHooks.h"
#include "states/hooks/ScriptHooks.h"

namespace {

constexpr uint8_t kDown = 0x80;
constexpr int kButtonPause = 8;

}  // namespace

int GameStateInGame::OverlayControllers(uint8_t (&out)[8]) const
{
    int count = 0;
    if (noLocalHuman) {
        for (int c = 0; c < g_ControllerCount && c < kLocalControllerCount; ++c) out[count++] = static_cast<uint8_t>(c);
        return count;
    }
    const uint8_t entries[6] = {g_MatchSetup.controllers[0],
                                g_MatchSetup.controllers[1],
                                g_MatchSetup.controllers[2],
                                g_MatchSetup.controllers[3],
                                0,
                                1};
    for (uint8_t c : entries)
        if (c < g_ControllerCount && c < kLocalControllerCount) out[count++] = c;
    return count;
}

bool GameStateInGame::MenusAllowedNow() const
{
    // Without a network session menus always open; in one, the host decides.
    return g_NetRole == kNetRoleNone || IsMenuAllowed();
}

uint8_t GameStateInGame::PauseButtonsDown() const
{
    uint8_t controllers[8];
    const int count = OverlayControllers(controllers);
    uint8_t mask = 0;
    for (int i = 0; i < count; ++i)
        if (g_Controllers[controllers[i]].button[kButtonPause] & kDown)
            mask |= static_cast<uint8_t>(1u << controllers[i]);
    return mask;
}

void GameStateInGame::UpdateOverlays(float dt)
{
    StartMusic();

    // The pause button opens the menu on a new press only: a held button does not
    // open and close it again and again.
    const uint8_t pauseDown = PauseButtonsDown();
    const bool pausePressed = (pauseDown & ~pauseWasDown) != 0;
    pauseWasDown = pauseDown;
    const bool fading = overlayFadeTime != kNoFade;
    if (!fading) {
        if (MenusAllowedNow()) {
            // The Escape that closes a chat line opens no menu.
            if (pausePressed && !chatBox.Typing() && sceneFadeTime == kNoFade &&
                (!currentOverlay || currentOverlay->live))
                ReplaceNextOverlay(NewPauseMenu());
        } else {
            chatBox.Escape();
            if (!currentOverlay || !currentOverlay->live) ReplaceNextOverlay(NewHud());
        }
    }
    if (ended && !nextOverlay && (!currentOverlay || currentOverlay->live)) ReplaceNextOverlay(NewPauseMenu());
    // Without a cut-scene to hand over to it (none of that name, or no scripts at all),
    // the HUD comes on by itself.
    if (!ended && !currentOverlay && !nextOverlay && overlayFadeTime == kNoFade && !(scripts && scripts->IsRunning()))
        ReplaceNextOverlay(NewHud());

    if (currentOverlay) currentOverlay->Tick(dt);
    if (nextOverlay) nextOverlay->Tick(dt);

    menuInput = MenuInput{};
    uint8_t controllers[8];
    const int count = OverlayControllers(controllers);
    if (!chatBox.Typing())
        for (int i = 0; i < count; ++i) MergeMenuInput(menuInput, g_Controllers[controllers[i]]);

    const bool idleCounts = g_NetRole != kNetRoleNone && !noLocalHuman && currentOverlay && !currentOverlay->live &&
                            overlayFadeTime == kNoFade;
    if (!idleCounts) {
        menuIdleTime = 0.0f;
    } else {
        menuIdleTime += dt;
        if (menuInput.x > 128 || menuInput.x < -128 || menuInput.y > 128 || menuInput.y < -128 || menuInput.confirm ||
            menuInput.back)
            menuIdleTime = 0.0f;
        const bool decided = (team0 && team0->GetSetsWon() >= 2) || (team1 && team1->GetSetsWon() >= 2);
        if (menuIdleTime >= kMenuIdleCloseSeconds && !decided) {
            DeleteOverlay(nextOverlay);
            nextOverlay = NewHud();
            if (nextOverlay) InitNextOverlay();
        }
    }

    // A chat line left alone for 5 s closes by itself.
    if (chatBox.TypingIdleTime() >= kMenuIdleCloseSeconds) chatBox.Escape();
    chatBox.Update(
        dt, [](uint8_t c) { return g_GameFont && g_GameFont->HasGlyph(c); }, IsMenuAllowed());

    currentTitle.text = nullptr;
    nextTitle.text = nullptr;
    if (overlayFadeTime == kNoFade && currentOverlay && !chatBox.Typing()) {
        currentTitle.text = currentOverlay->title;
        const MenuUpdateResult result = currentOverlay->Update(dt, menuInput, g_ChangeSound);
        if (!result.IsStay()) {
            if (g_SoundDevice.available && g_GameOptions.sound) {
                g_SoundDevice.Play(g_OkSound, 1, false);
                g_SoundDevice.Play(g_FadeSound, 1, false);
            }
            if (result.IsLeave()) {
                DeleteOverlay(nextOverlay);
                if (GetCompetitionHooks().Running() && g_MatchResult.setsWon[0] < 2 && g_MatchResult.setsWon[1] < 2)
                    GetCompetitionHooks().Forfeit();
                g_RequestedStateId = kStateMenu;
            } else if (result.IsCloseOverlay()) {
                DeleteOverlay(nextOverlay);
                DeleteOverlay(currentOverlay);
                if (scripts) scripts->End();
            } else if (MenuBase* next = result.Next()) {
                DeleteOverlay(nextOverlay);
                nextOverlay = next;
                InitNextOverlay();
            }
        }
    }
    FinishOverlayFade(dt);
}

void GameStateInGame::InitNextOverlay()
{
    if (!nextOverlay) return;
    nextOverlay->Init(g_GameFont, g_LanguageIni);
    overlayFadeTime = kOverlayFadeSeconds;
    g_SkipNextUpdate = true;
    nextTitle.text = nextOverlay->title;
    // A menu opens over play: the other players wait for it.
    if (!nextOverlay->live && (!currentOverlay || currentOverlay->live)) {
        if (g_NetRole == kNetRoleClient && !noLocalHuman)
            g_NetClient.SendMenuInGameAv(true, false);
        else if (g_NetRole == kNetRoleHost)
            g_NetServer.SendMenuInGameAv(true, true, false);
    }
}
