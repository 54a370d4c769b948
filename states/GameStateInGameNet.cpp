// The match state's part of a network session: the chat, the lists of who is typing
// and who is in a menu (which hold play while they hold a name), the notices of
// players joining and leaving, and the way back to the menus when the session ends.
#include <cstdio>

#include "frontend/net/ChatLines.h"
#include "graphics/text/Font.h"
#include "graphics/text/GameFont.h"
#include "net/NetClient.h"
#include "net/NetServer.h"
#include "net/PresenceList.h"
#include "shell/GameState.h"
#include "shell/ini/LanguageIni.h"
#include "shell/session/NetRole.h"
#include "shell/settings/MatchSetup.h"
#include "sim/teams/Team.h"
#include "states/GameStateInGame.h"
#include "states/hooks/ReplayHooks.h"

namespace {

// Chat line i is placed kChatPitch * i below this value.
constexpr float kChatTopY = 280;
// Indexed like presenceLines and presenceTexts: 0 is the line being typed, 1 the speakers, 2 the
// players in a menu.
constexpr float kPresenceY[3] = {130, 115, 100};

// False for kNetRoleLost as well as for no session, so the chat is cleared once the session has
// gone.
bool InSession() { return g_NetRole == kNetRoleHost || g_NetRole == kNetRoleClient; }

}  // namespace

// A null text is added as an empty line.
void GameStateInGame::AddChatLine(const char* text) { chatBox.AddLine(text ? text : ""); }

void GameStateInGame::AddSpeaker(const char* name)
{
    // Read before the name is added, because adding changes the count. Only the step from no
    // speakers to one stops the recording and the players; a second speaker just joins the list.
    const bool wasEmpty = speakingCount == 0;
    if (!AddPresenceName(speakingList, speakingCount, name, true) || !wasEmpty) return;
    if (replay) replay->SetRecording(false);
    if (team0) team0->StopPlayers();
    if (team1) team1->StopPlayers();
}

void GameStateInGame::RemoveSpeaker(const char* name)
{
    // Recording starts again only when a removal succeeds and leaves this list empty: with two
    // speakers, the first to finish changes nothing but the list.
    if (RemovePresenceName(speakingList, speakingCount, name) && speakingCount == 0 && replay)
        replay->SetRecording(true);
}

void GameStateInGame::AddMenuingPlayer(const char* name)
{
    // The same first-name rule as in AddSpeaker, kept with this list's own count.
    const bool wasEmpty = menuingCount == 0;
    if (!AddPresenceName(menuingList, menuingCount, name, false) || !wasEmpty) return;
    if (replay) replay->SetRecording(false);
    if (team0) team0->StopPlayers();
    if (team1) team1->StopPlayers();
}

void GameStateInGame::RemoveMenuingPlayer(const char* name)
{
    // Only the removal that empties the list turns recording on, as for the speakers.
    if (RemovePresenceName(menuingList, menuingCount, name) && menuingCount == 0 && replay) replay->SetRecording(true);
}

void GameStateInGame::NotifyConnect(const char* name) { AddSessionNotice(chatBox, name, "CONN"); }

void GameStateInGame::NotifyDisconnect(const char* name)
{
    AddSessionNotice(chatBox, name, "DECO");
    // The match cannot go on without the player: everyone goes back to the menus.
    if (g_NetRole == kNetRoleHost) peerLeft = true;
}

// Both lists must be empty and no chat line open on this machine; one name in either list is
// enough to hold play.
bool GameStateInGame::CanResumePlay() const { return speakingCount == 0 && menuingCount == 0 && !chatBox.Typing(); }

// Without a session this gives false unless there is no local human, which is why MenusAllowedNow
// tests for kNetRoleNone before asking.
bool GameStateInGame::IsMenuAllowed() const
{
    if (noLocalHuman) return true;
    if (g_NetRole == kNetRoleClient) return g_NetClient.hostMenusAllowed;
    if (g_NetRole == kNetRoleHost) return g_NetServer.menusAllowed;
    return false;
}

// Pumps this machine's end of the session and returns true when the match must be left; Update
// then returns before any step or drawing.
bool GameStateInGame::CheckNetSession()
{
    if (g_NetRole == kNetRoleHost) {
        g_NetServer.Pump();
        // Read after the pump, so a departure noted during it ends the match in the same frame.
        if (!peerLeft) return false;
        // Closing the session ends it on every client, which then goes back as well.
        g_NetServer.Close();
    } else if (g_NetRole == kNetRoleClient) {
        g_NetClient.Pump();
        if (!g_NetClient.SessionEnded()) return false;
        g_NetClient.Close();
    } else {
        return false;
    }
    // Both ends leave alike: the menu state is requested, and the lost role keeps later calls away
    // from the closed session.
    g_RequestedStateId = kStateMenu;
    g_NetRole = kNetRoleLost;
    return true;
}

void GameStateInGame::DrawNetText()
{
    Font* font = g_GameFont;
    if (!InSession()) {
        chatBox.ClearLines();
        return;
    }
    if (!font) return;
    for (int i = 0; i < kChatLineCount; ++i) {
        const float timer = chatBox.LineTimer(i);
        if (timer <= 0.0f) continue;
        // A line fades over its last second: 0.5 s left gives 127. Above 1 s the value is fixed at
        // 255, since 1.5 * 255 would not fit in a byte.
        const uint8_t alpha = timer > 1.0f ? 255 : static_cast<uint8_t>(timer * 255);
        PlaceChatText(chatTexts[i], chatBox.Line(i), kChatTopY - kChatPitch * i, alpha);
        // The font gets a pointer, so the text objects are members that outlive the loop, not
        // locals.
        font->Queue(&chatTexts[i]);
    }
    char word[64];
    if (chatBox.Typing()) {
        ReadNetText("SPEAK", word, sizeof word);
        // snprintf cuts a long line to the buffer and still ends it with a null. The cursor is
        // added as text, so it blinks by being there or not.
        std::snprintf(presenceLines[0], sizeof presenceLines[0], "%s -%s%s", word, chatBox.TypedLine(),
                      chatBox.CursorShown() ? "|" : "");
        PlaceChatText(presenceTexts[0], presenceLines[0], kPresenceY[0], 255);
        font->Queue(&presenceTexts[0]);
    }
    if (speakingCount > 0) {
        // One name takes the first wording, two or more the second.
        ReadNetText(speakingCount == 1 ? "SPEAKING1" : "SPEAKING2", word, sizeof word);
        std::snprintf(presenceLines[1], sizeof presenceLines[1], "%s %s", speakingList, word);
        PlaceChatText(presenceTexts[1], presenceLines[1], kPresenceY[1], 255);
        font->Queue(&presenceTexts[1]);
    }
    if (menuingCount > 0) {
        ReadNetText(menuingCount == 1 ? "MENUING1" : "MENUING2", word, sizeof word);
        std::snprintf(presenceLines[2], sizeof presenceLines[2], "%s %s", menuingList, word);
        PlaceChatText(presenceTexts[2], presenceLines[2], kPresenceY[2], 255);
        font->Queue(&presenceTexts[2]);
    }
    font->DrawQueued();
}
