/*
 * Ages the shown lines, gathers typed characters into one line and passes the finished line to
 * whichever side of the session runs here. While typing, Update drains the typed-character queue;
 * otherwise it counts down the hold-off and then looks for the chat button. StartTyping and
 * StopTyping bracket the typing and send a presence notice at both ends.
 */
#include "net/ChatBox.h"

#include <cstring>

#include "graphics/text/Font.h"
#include "net/NetClient.h"
#include "net/NetServer.h"
#include "shell/input/Controllers.h"
#include "shell/input/TypedQueue.h"
#include "shell/session/NetRole.h"

namespace {
constexpr uint8_t kKeyBackspace = 8;
constexpr uint8_t kKeyEnter = 13;
constexpr uint8_t kKeyEscape = 27;
constexpr int kChatButton = 3;
constexpr uint8_t kButtonDown = 128;
}  // namespace

void ChatBox::Init()
{
    filter_.Load();
    typing_ = false;
    ClearLines();
    typedLine_[0] = 0;
    cursorBlink_ = 0.0f;
    holdOff_ = -1.0f;
}

void ChatBox::ClearLines()
{
    std::memset(lines_, 0, sizeof lines_);
    std::memset(lineTimers_, 0, sizeof lineTimers_);
}

void ChatBox::AddLine(const char* text)
{
    for (int i = 0; i + 1 < kChatLineCount; ++i) {
        std::memcpy(lines_[i], lines_[i + 1], kChatLineSize);
        lineTimers_[i] = lineTimers_[i + 1];
    }
    std::strncpy(lines_[kChatLineCount - 1], text, kChatLineSize - 1);
    // strncpy writes no terminator when the text has 199 characters or more.
    lines_[kChatLineCount - 1][kChatLineSize - 1] = 0;
    lineTimers_[kChatLineCount - 1] = kChatLineSeconds;
}

void ChatBox::Update(float dt, const Font& font, bool menuAllowed)
{
    Update(
        dt, [&font](uint8_t c) { return font.HasGlyph(c); }, menuAllowed);
}

void ChatBox::Update(float dt, const std::function<bool(uint8_t)>& canDraw, bool menuAllowed)
{
    for (float& timer : lineTimers_) timer = timer > dt ? timer - dt : 0.0f;
    cursorBlink_ += dt;
    if (cursorBlink_ > 1.0f) cursorBlink_ = 0.0f;
    if (typing_) {
        typingIdle_ += dt;
        uint8_t typed[kTypedQueueSize];
        size_t count = TakeTypedChars(typed, kTypedQueueSize);
        // Enter and Escape clear typing_, which ends the loop; characters after them in the same
        // batch are dropped.
        for (size_t i = 0; i < count && typing_; ++i) {
            uint8_t c = typed[i];
            size_t length = std::strlen(typedLine_);
            if (c == kKeyEnter) {
                StopTyping(true);
            } else if (c == kKeyEscape) {
                StopTyping(false);
            } else if (c == kKeyBackspace) {
                if (length) typedLine_[length - 1] = 0;
                typingIdle_ = 0.0f;
            } else if (canDraw(c)) {
                // Keeps room for the terminator: the 99th character goes to index 98 and the zero
                // to 99.
                if (length < kChatTypedSize - 1) {
                    typedLine_[length] = static_cast<char>(c);
                    typedLine_[length + 1] = 0;
                }
                typingIdle_ = 0.0f;
            }
        }
        return;
    }
    typedLine_[0] = 0;
    // Set when typing starts but counted down only here, so the full 0.1 s runs after typing ends
    // and a button still held does not reopen the line at once.
    if (holdOff_ >= 0.0f) {
        holdOff_ -= dt;
        typingIdle_ = 0.0f;
        return;
    }
    bool pressed = false;
    for (int i = 0; i < g_ControllerCount; ++i) pressed |= g_Controllers[i].button[kChatButton] >= kButtonDown;
    bool session = g_NetRole == kNetRoleHost || g_NetRole == kNetRoleClient;
    bool searching = g_NetRole == kNetRoleClient && g_NetClient.Enumerating();
    if (pressed && session && !searching && menuAllowed) StartTyping();
    typingIdle_ = 0.0f;
}

void ChatBox::StartTyping()
{
    if (g_NetRole == kNetRoleHost)
        g_NetServer.SendMenuInGameAv(true, true, true);
    else
        g_NetClient.SendMenuInGameAv(true, true);
    ClearTypedChars();
    typing_ = true;
    holdOff_ = kChatHoldOffSeconds;
}

void ChatBox::StopTyping(bool send)
{
    if (send) {
        // Masks in place before the text goes out, so the other players receive only the masked
        // line.
        filter_.Mask(typedLine_);
        if (g_NetRole == kNetRoleHost)
            g_NetServer.SendChat(typedLine_, true);
        else if (g_NetRole == kNetRoleClient)
            g_NetClient.SendChat(typedLine_);
    }
    if (g_NetRole == kNetRoleHost)
        g_NetServer.SendMenuInGameAv(true, false, true);
    else if (g_NetRole == kNetRoleClient)
        g_NetClient.SendMenuInGameAv(false, true);
    typing_ = false;
}

void ChatBox::Escape()
{
    if (typing_) StopTyping(false);
}
