/*
 * Reads the network texts, with "ERROR" standing in for a lookup that fails, formats them into
 * bracketed notices for the chat box and sets the look of a chat line.
 */
#include "frontend/net/ChatLines.h"

#include <cstdio>

#include "frontend/texts/MenuTextKeys.h"
#include "graphics/text/Font.h"
#include "net/ChatBox.h"
#include "shell/ini/LanguageIni.h"

namespace {

constexpr uint8_t kChatWhite = 250;
constexpr size_t kNoticeChars = 103;

}  // namespace

void ReadNetText(const char* key, char* out, int size)
{
    if (!g_LanguageIni || !g_LanguageIni->GetString(kSelectNetSection, key, out, size, "ERROR"))
        std::snprintf(out, size, "ERROR");
}

void AddSessionNotice(ChatBox& chat, const char* name, const char* key)
{
    char text[100];
    ReadNetText(key, text, sizeof text);
    char line[kNoticeChars + 1];
    // A null name prints as nothing. When name and text together are too long, the end is cut,
    // closing bracket included.
    std::snprintf(line, sizeof line, "(%s %s)", name ? name : "", text);
    chat.AddLine(line);
}

void PlaceChatText(TextObject& object, const char* text, float y, uint8_t alpha)
{
    object.text = text;
    object.x = kChatX;
    object.y = y;
    object.size = kChatSize;
    object.spacing = 0;
    object.colour = {kChatWhite, kChatWhite, kChatWhite, alpha};
    object.align = kAlignLeft;
    object.outline = 0;
}
