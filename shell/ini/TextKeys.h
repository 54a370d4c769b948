// The keys of the UI text table ("languages\english.ini") that the game reads. Code
// looks texts up by these records only, so that this list is every key the game
// can ask for: the data-set builder writes a text for each, and the tests check the
// installed file has them all.
#pragma once
#include <vector>

struct TextKey {
    const char* section;
    const char* key;
};

// The HUD's in-play messages by number: 1 ace, 2 point, 3 ball out, 4 foul, 5 time
// over, 6 time out, 7 double touch, 8 set point, 9 match point, 10 go, 11 ok, 12 no.
// Entry 0 (no message) has no key.
constexpr int kGameMessageCount = 13;
extern const TextKey kGameMessageKeys[kGameMessageCount];

// Every key above, in one list.
std::vector<TextKey> AllTextKeys();
