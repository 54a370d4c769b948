// The menu state's part of a network session: the session's messages applied each
// frame, a joined client sent back when its connection fails or its host ends the
// session, the joined client's limits in the set-up screens, and the chat with the
// notices of who is typing, who joined and who left.
#include <cstdio>

#include "frontend/GameStateMenu.h"
#include "frontend/screens/MainMenu.h"
#include "frontend/texts/MenuTextKeys.h"
#include "frontend/net/ChatLines.h"
#include "graphics/text/Font.h"
#include "net/NetClient.h"
#include "net/NetServer.h"
#include "net/PresenceList.h"
#include "shell/ini/LanguageIni.h"
#include "shell/session/NetRole.h"

namespace {

constexpr float kChatTopY = 220;
constexpr float kTypingY = 70, kSpeakingY = 55;
constexpr int kAxisThreshold = 128;

}  // namespace

void GameStateMenu::AddChatLine(const char* text)
{
    std::lock_guard<std::recursive_mutex> hold(chatLock);
    chatBox.AddLine(text ? text : "");
}

void GameStateMenu::AddSpeaker(const char* name)
{
    std::lock_guard<std::recursive_mutex> hold(chatLock);
    AddPresenceName(speakers, speakerCount, name, true);
}

void GameStateMenu::RemoveSpeaker(const char* name)
{
    std::lock_guard<std::recursive_mutex> hold(chatLock);
    RemovePresenceName(speakers, speakerCount, name);
}

void GameStateMenu::NotifyConnect(const char* name)
{
    std::lock_guard<std::recursive_mutex> hold(chatLock);
    AddSessionNotice(chatBox, name, "CONN");
}

void GameStateMenu::NotifyDisconnect(const char* name)
{
    std::lock_guard<std::recursive_mutex> hold(chatLock);
    AddSessionNotice(chatBox, name, "DECO");
}

void GameStateMenu::NotifyLinkFailed(const char* name)
{
    char upper[kMessageLineSize], lost[kMessageLineSize], lower[2 * kMessageLineSize];
    ReadNetText("LINKLOST1", upper, sizeof upper);
    ReadNetText("LINKLOST2", lost, sizeof lost);
    std::snprintf(lower, sizeof lower, "%s %s", name ? name : "", lost);
    ShowMessageLines(upper, lower, kBoxOk);
}

void GameStateMenu::CheckNetSession()
{
    if (g_NetRole == kNetRoleHost) g_NetServer.Pump();
    if (g_NetRole != kNetRoleClient) return;
    g_NetClient.Pump();
    if (g_NetClient.Enumerating()) return;
    // A join that failed, or a session its host ended: back to the main menu, which
    // tells the player that the session was lost.
    if (g_NetClient.ConnectState() == 0 || g_NetClient.SessionEnded()) {
        SetNextMenu(new MainMenu);
        g_NetClient.Close();
        g_NetRole = kNetRoleLost;
    }
}

void GameStateMenu::RestrictJoinedClient()
{
    if (g_NetRole != kNetRoleClient || g_NetClient.Enumerating() || boxActive) return;
    input.confirm = 0;
    if (input.back) {
        ShowMessageBox(kSelectNetSection, "DISC1", "DISC2", kBoxYesNo);
        input.back = 0;
    }
}

void GameStateMenu::HoldInputAfterChat(bool wasTyping)
{
    // The frame the line ends merged no input: the keys are looked at from the next.
    const bool ended = wasTyping && !chatBox.Typing();
    if (ended) chatReleaseWait = true;
    if (!chatReleaseWait) return;
    const bool idle = !input.confirm && !input.back && input.x >= -kAxisThreshold && input.x <= kAxisThreshold &&
                      input.y >= -kAxisThreshold && input.y <= kAxisThreshold;
    if (idle && !ended && !chatBox.Typing()) {
        chatReleaseWait = false;
        return;
    }
    const int answer = input.answer;
    input = MenuInput();
    input.answer = answer;
}

void GameStateMenu::DrawNetText()
{
    std::lock_guard<std::recursive_mutex> hold(chatLock);
    if (g_NetRole != kNetRoleHost && g_NetRole != kNetRoleClient) {
        // Without a session the chat of the last one is gone.
        chatBox.ClearLines();
        return;
    }
    for (int i = 0; i < kChatLineCount; ++i) {
        const float timer = chatBox.LineTimer(i);
        if (timer <= 0.0f) continue;
        const uint8_t alpha = timer > 1.0f ? 255 : static_cast<uint8_t>(timer * 255);
        PlaceChatText(chatTexts[i], chatBox.Line(i), kChatTopY - kChatPitch * i, alpha);
        font->Queue(&chatTexts[i]);
    }
    if (chatBox.Typing()) {
        char say[64];
        ReadNetText("SPEAK", say, sizeof say);
        std::snprintf(typingLine, sizeof typingLine, "%s -%s%s", say, chatBox.TypedLine(),
                      chatBox.CursorShown() ? "|" : "");
        PlaceChatText(typingText, typingLine, kTypingY, 255);
        font->Queue(&typingText);
    }
    if (speakerCount > 0) {
        char typing[64];
        ReadNetText(speakerCount == 1 ? "SPEAKING1" : "SPEAKING2", typing, sizeof typing);
        std::snprintf(speakingLine, sizeof speakingLine, "%s %s", speakers, typing);
        PlaceChatText(speakingText, speakingLine, kSpeakingY, 255);
        font->Queue(&speakingText);
    }
}
