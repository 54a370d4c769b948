/*
 * Runs the lobby as a small state machine around the network client. While browsing, a timer polls
 * the client for found hosts and rebuilds the list, and the focus moves between that list on the
 * left and the two buttons on the right. A successful CONNECT sets waitingForHost; from then on
 * Update ignores list and buttons and watches g_ResumeMenu, through which the host's stage
 * arrives, until it names a screen or the wait runs out. SERVER closes the client before the
 * server starts, and a failed start returns to searching.
 */
#include "frontend/net/SelectNet.h"

#include <cstdio>
#include <string>
#include <vector>

#include "frontend/GameStateMenu.h"
#include "frontend/framework/ScreenRegistry.h"
#include "frontend/net/NetOptions.h"
#include "frontend/net/NetTextKeys.h"
#include "frontend/screens/MainMenu.h"
#include "frontend/screens/SelectTeam.h"
#include "graphics/ui/Button.h"
#include "graphics/ui/ScrollList.h"
#include "net/NetClient.h"
#include "net/NetServer.h"
#include "shell/ini/IniFile.h"
#include "shell/session/NetRole.h"
#include "shell/settings/GameOptions.h"
#include "shell/settings/MatchSetup.h"
#include "shell/sound/Sound.h"
#include "shell/sound/SoundDevice.h"

namespace {

constexpr int kSmallSkin = 2;
constexpr int kAxisThreshold = 128;
constexpr float kButtonX0 = 450, kButtonX1 = 600, kButtonY0 = 170, kButtonY1 = 200, kButtonPitch = 50;
constexpr float kListX0 = 40, kListY0 = 70, kListX1 = 400, kListY1 = 400, kListCorner = 60;
constexpr uint8_t kListRows = 10;

// Indexed like buttons, by kSelectNetConnect and kSelectNetServer, so the order must match those
// constants.
const char* const kButtonKeys[kSelectNetButtonCount] = {"CONNECT", "SERVER"};

void ReadText(IniFile* texts, const char* key, char* out, int size)
{
    if (!texts || !texts->GetString(kSelectNetSection, key, out, size, "ERROR")) std::snprintf(out, size, "ERROR");
}

void PlayClick(SoundSource* click) { g_SoundDevice.Play(click, 1, false); }

}  // namespace

SelectNet::SelectNet()
{
    live = 0;
    ownMusic = 0;
    backdrop = 1;
}

SelectNet::~SelectNet() { Release(); }

void SelectNet::StartSearching()
{
    // The reset comes first, since it would undo what is set after it. The search is switched by a
    // toggle, so it is flipped just once, on the fresh client.
    g_NetClient.Reset();
    g_NetClient.SetAddress(g_GameOptions.server);
    g_NetClient.SetPlayerName(g_GameOptions.player);
    g_NetClient.Create();
    g_NetClient.ToggleEnumHosts();
}

void SelectNet::Init(Font* newFont, IniFile* newTexts)
{
    font = newFont;
    texts = newTexts;
    for (int i = 0; i < kSelectNetButtonCount; ++i) {
        Button* button = new Button;
        button->LoadSkin(kSmallSkin);
        button->Layout(kButtonX0, kButtonY0 + kButtonPitch * i, kButtonX1, kButtonY1 + kButtonPitch * i);
        button->SetFont(font);
        button->Unfocus();
        char label[kButtonTextSize];
        ReadText(texts, kButtonKeys[i], label, sizeof label);
        button->SetText(label);
        buttons[i] = button;
    }
    LoadTitle(texts, kSelectNetSection, "TITLE");
    LoadHelpLines(texts, kSelectNetSection);
    StartSearching();
    // With no list yet, the refresh below builds one even if the search has reported nothing, so
    // the later code can rely on sessionList being there.
    sessionList = nullptr;
    RefreshSessionList();
    waitingForHost = 0;
    cursor = kSelectNetConnect;
    buttons[kSelectNetConnect]->Focus();
}

void SelectNet::RefreshSessionList()
{
    refreshTimer = kSessionListRefreshSeconds;
    // The change flag is asked for first, so the very first build uses it up too and the next
    // refresh does not rebuild for the same news.
    if (!g_NetClient.TakeHostListChanged() && sessionList) return;
    bool hadFocus = false;
    int oldCursor = 0;
    float rowTime = 0.0f;
    ScrollList* old = sessionList;
    if (old) {
        hadFocus = old->IsFocused();
        oldCursor = old->GetCursor();
        rowTime = old->GetRowTimer();
        // The extra reference holds the skin over the swap: the old list is deleted only after the
        // new one is built, and the reference is then given back through the new list.
        old->AddSkinReference();
    }
    // A copy taken under the client's lock: the search's thread keeps writing the list.
    const std::vector<HostListEntry> hosts = g_NetClient.HostList();
    // The list takes its counts as uint8_t: without the limit, 300 hosts would wrap to 44 rows
    // while the loop below still filled 300.
    const int count = static_cast<int>(std::min<size_t>(hosts.size(), 255));
    ScrollList* list = new ScrollList;
    // An empty result still needs one row, which holds the search text.
    list->Init(static_cast<uint8_t>(count > 0 ? count : 1), static_cast<uint8_t>(count > 0 ? count : 1));
    list->Layout(kListX0, kListY0, kListX1, kListY1, kListCorner, kListRows);
    list->SetFont(font);
    if (count == 0) {
        char searching[kListEntrySize];
        ReadText(texts, "SEARCH", searching, sizeof searching);
        list->SetEntryText(0, searching);
    }
    for (int i = 0; i < count; ++i) list->SetEntryText(i, hosts[i].sessionName.c_str());
    // Cursor, focus and row timer carry over so that a rebuild does not disturb a player who is
    // browsing. The cursor is kept by row number, not by session name.
    list->SetCursor(oldCursor);
    if (hadFocus)
        list->Focus();
    else
        list->Unfocus();
    list->SetRowTimers(rowTime);
    if (old) {
        delete old;
        list->RemoveSkinReference();
    }
    sessionList = list;
}

MenuUpdateResult SelectNet::Update(float dt, const MenuInput& input, SoundSource* click)
{
    // A stick held over would otherwise move the focus again on the next frame. Back and the
    // refresh timer wait as well.
    if (holdOff > 0.0f) {
        holdOff -= dt;
        return MenuUpdateResult::Stay();
    }
    holdOff = 0.0f;
    // Back while browsing, or YES to the menu state's question while joined.
    if (input.back || input.answer == 1) {
        g_NetClient.Close();
        return new MainMenu;
    }
    if (waitingForHost) {
        if (g_ResumeMenu == kNetMenuMatch) {
            // The host's match already runs: nobody can join it now.
            g_ResumeMenu = kNetMenuNone;
            if (GameStateMenu* menu = RunningMenuState())
                menu->ShowMessageBox(kSelectNetSection, "STARTED1", "STARTED2", kBoxOk);
            g_NetClient.Close();
            StartSearching();
            waitingForHost = 0;
            return MenuUpdateResult::Stay();
        }
        // A stage up to kNetMenuLoading means the host has chosen a screen. The running match is
        // tested before this, as it needs the message box instead.
        if (g_ResumeMenu <= kNetMenuLoading) return GameStateMenu::CreateFirstMenu();
        // Counts from the successful join; after 10 seconds without a usable stage the session is
        // given up.
        waitedForHost += dt;
        if (waitedForHost > kHostStageWaitSeconds) {
            // The main menu tells the player that the session was lost.
            g_NetClient.Close();
            g_NetRole = kNetRoleLost;
            return new MainMenu;
        }
        return MenuUpdateResult::Stay();
    }
    refreshTimer -= dt;
    if (refreshTimer <= 0.0f) RefreshSessionList();
    if (!sessionList->IsFocused()) {
        Button* focused = buttons[cursor];
        if (focused->HandleInput(input)) {
            if (cursor == kSelectNetConnect) {
                const std::string chosen = sessionList->GetCursorText();
                // A row holds only the session's name, so the host is looked up again by that
                // text. The first of several equal names is taken; when none matches, as with the
                // search text's row, nothing happens.
                for (const HostListEntry& entry : g_NetClient.HostList()) {
                    if (entry.sessionName != chosen) continue;
                    // Asked first because the call is a toggle: on a search already stopped it
                    // would start it again.
                    if (g_NetClient.Enumerating()) g_NetClient.ToggleEnumHosts();
                    if (g_NetClient.Connect(&entry) == 0) {
                        waitingForHost = 1;
                        waitedForHost = 0.0f;
                    }
                    break;
                }
            } else {
                // The set-up begins with no controller assigned to a player, whatever an earlier
                // match left behind.
                for (uint8_t& controller : g_MatchSetup.controllers) controller = kComputerController;
                g_NetClient.Close();
                g_NetServer.Reset();
                // Without a server name the session goes by the player's, so that it
                // never shows as a blank row in the other lobbies.
                g_NetServer.SetSessionName(g_GameOptions.server[0] ? g_GameOptions.server : g_GameOptions.player);
                g_NetServer.SetPlayerName(g_GameOptions.player);
                if (g_NetServer.Host() == 0) return new SelectTeam;
                // No session could be offered (the port is taken): browse again.
                StartSearching();
            }
            return MenuUpdateResult::Stay();
        }
        // Remembered so that focus, click sound and hold-off follow only a real move; pushing down
        // on the lower button changes nothing.
        const uint8_t before = cursor;
        if (input.y > kAxisThreshold && cursor == kSelectNetConnect) cursor = kSelectNetServer;
        if (input.y < -kAxisThreshold && cursor == kSelectNetServer) cursor = kSelectNetConnect;
        if (cursor != before) {
            buttons[cursor]->Focus();
            buttons[before]->Unfocus();
            holdOff = kSelectNetHoldOffSeconds;
            PlayClick(click);
        } else if (input.x < -kAxisThreshold) {
            buttons[cursor]->Unfocus();
            sessionList->Focus();
            PlayClick(click);
        }
        return MenuUpdateResult::Stay();
    }
    sessionList->HandleInput(dt, input, dynamic_cast<Sound*>(click));
    // The button cursor was kept while the list had the focus, so right leads back to the button
    // the player came from.
    if (input.x > kAxisThreshold) {
        sessionList->Unfocus();
        buttons[cursor]->Focus();
        PlayClick(click);
        holdOff = kSelectNetHoldOffSeconds;
    }
    return MenuUpdateResult::Stay();
}

void SelectNet::Tick(float dt)
{
    for (Button* button : buttons)
        if (button) button->Animate(dt);
    if (sessionList) sessionList->Animate(dt);
}

void SelectNet::Draw(uint8_t alpha, Font*)
{
    for (Button* button : buttons)
        if (button) button->Draw(alpha, false);
    if (sessionList) sessionList->Draw(alpha);
}

// Also run by the destructor; the nulled pointers make a second call harmless. The network client
// is left alone, because a joined session has to outlive this screen.
void SelectNet::Release()
{
    for (Button*& button : buttons) {
        delete button;
        button = nullptr;
    }
    delete sessionList;
    sessionList = nullptr;
}

void RegisterNetScreens()
{
    // Each entry is a factory, so a screen is created only when it is asked for.
    RegisterScreen(ScreenId::OnlineLobby, []() -> MenuBase* { return new SelectNet; });
    RegisterScreen(ScreenId::NetOptions, []() -> MenuBase* { return new NetOptions; });
}
