// A list of player names separated by "," as the presence notices show it: who is
// typing a chat line, who has a menu open. It holds at most 99 characters; a name
// that would not fit is neither added nor counted. Names are matched whole, so
// removing "A" from "BA,A" takes the entry "A" and leaves "BA".
#pragma once
#include <cstdint>

constexpr int kPresenceListChars = 99;

// The list's text and count live with their owner (the menu or match state).
// Front: the name goes first ("name,old"); otherwise it is appended ("old,name").
// False when the name did not fit.
bool AddPresenceName(char (&list)[kPresenceListChars + 1], uint8_t& count, const char* name, bool front);
// Removes the first whole entry equal to the name with one neighbouring comma (the one
// before it, or after it when it is the first entry). False when there is no such entry.
bool RemovePresenceName(char (&list)[kPresenceListChars + 1], uint8_t& count, const char* name);
