// The chat of a network session as the menu and match states show it: the last ten
// lines, each shown for 10 s, and the line the local player is typing, masked by the
// banned-word filter before it is sent.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "net/ChatFilter.h"

class Font;

constexpr int kChatLineCount = 10;
constexpr int kChatLineSize = 200;   // each line at most 199 characters
constexpr int kChatTypedSize = 100;  // the typed line at most 99 characters
constexpr float kChatLineSeconds = 10.0f;
constexpr float kChatHoldOffSeconds = 0.1f;

class ChatBox {
public:
    // Set-up: reads the banned words and clears the lines.
    void Init();

    // Per frame (game thread). canDraw says which typed characters the font can show;
    // menuAllowed is false while the match state allows no in-game menu.
    void Update(float dt, const std::function<bool(uint8_t)>& canDraw, bool menuAllowed = true);
    void Update(float dt, const Font& font, bool menuAllowed = true);
    // The owning state forces the typing line closed (nothing is sent).
    void Escape();

    // Lines from the network and the host's own: line 9 is the newest.
    void AddLine(const char* text);
    // Every line emptied and hidden (no session: nothing of the last one stays).
    void ClearLines();
    void MaskBannedWords(char* text) const { filter_.Mask(text); }
    ChatFilter& Filter() { return filter_; }

    // Queries for drawing
    bool Typing() const { return typing_; }
    const char* Line(int i) const { return lines_[i]; }
    float LineTimer(int i) const { return lineTimers_[i]; }
    const char* TypedLine() const { return typedLine_; }
    bool CursorShown() const { return cursorBlink_ < 0.5f; }
    float TypingIdleTime() const { return typingIdle_; }
    // Typing started or ended less than the hold-off ago: the screens wait.
    bool HoldingOff() const { return holdOff_ >= 0.0f; }

private:
    void StartTyping();
    void StopTyping(bool send);

    bool typing_ = false;
    char lines_[kChatLineCount][kChatLineSize] = {};
    float lineTimers_[kChatLineCount] = {};
    char typedLine_[kChatTypedSize] = {};
    float holdOff_ = -1.0f;
    float cursorBlink_ = 0.0f;
    float typingIdle_ = 0.0f;
    ChatFilter filter_;
};
