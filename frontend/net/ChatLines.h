// The chat box's lines and the session's notices as the menus and the match draw
// them: the texts of section "SELECTNET", the "(name text)" notices, and the place
// and look of a line on screen.
#pragma once
#include <cstdint>

class ChatBox;
class TextObject;

constexpr float kChatX = 20;
constexpr float kChatPitch = 15;
constexpr float kChatSize = 15;

// The text of key in section "SELECTNET", or "ERROR".
void ReadNetText(const char* key, char* out, int size);
// Adds "(" name " " text ")" to the chat, cut to 103 characters.
void AddSessionNotice(ChatBox& chat, const char* name, const char* key);
// A white chat line at the left edge, y up from the bottom of the screen.
void PlaceChatText(TextObject& object, const char* text, float y, uint8_t alpha);
