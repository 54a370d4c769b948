/*
 * Fills a screen's title and help lines from an ini file into fixed-size arrays and folds
 * controller states into one menu input. The two loaders leave terminated text even without a
 * file: the help lines become empty and the title becomes "ERROR". MergeMenuInput only sets values
 * and never clears them, so calls for several controllers add up in the same input.
 */
#include "frontend/framework/MenuBase.h"

#include <cstdio>
#include <cstring>

#include "shell/ini/IniFile.h"
#include "shell/input/ControllerState.h"

namespace {

constexpr int kAxisThreshold = 128;
constexpr int kMenuAxis = 1000;
constexpr uint8_t kButtonDown = 0x80;

// The button pictures of the menu font, chosen by the glyph key's first letter.
char HelpGlyph(char letter)
{
    switch (letter) {
    case 'B':
    case 'b': return ']';
    case 'L':
    case 'l': return '}';
    case 'S':
    case 's': return '[';
    case 'U':
    case 'u': return '{';
    default: return 0;
    }
}

}  // namespace

void MenuBase::LoadHelpLines(IniFile* texts, const char* section)
{
    std::memset(helpLines, 0, sizeof helpLines);
    if (!texts) return;
    for (int line = 0; line < kMenuHelpLineCount; ++line) {
        char glyphKey[] = "HELP10";
        char textKey[] = "HELP10";
        // Position 4 is the line's number and position 5 tells glyph from text: line index 2 gives
        // "HELP31" and "HELP32".
        glyphKey[4] = textKey[4] = static_cast<char>('1' + line);
        glyphKey[5] = '1';
        textKey[5] = '2';
        char glyph[kMenuHelpLineSize];
        texts->GetString(section, glyphKey, glyph, sizeof glyph, "none");
        // A line without a glyph key stays empty, as the memset left it, and its text is not
        // looked up.
        if (std::strcmp(glyph, "none") == 0) continue;
        char text[kMenuHelpLineSize];
        texts->GetString(section, textKey, text, sizeof text, "ERRORE");
        char* out = helpLines[line];
        int length = 0;
        // An unknown letter gives no picture, but the space is still written, so such a line
        // starts with a blank.
        if (const char picture = HelpGlyph(glyph[0])) out[length++] = picture;
        out[length++] = ' ';
        // The text is cut so that the line keeps to its 102 characters.
        for (const char* from = text; *from && length < kMenuHelpLineSize - 1; ++from) out[length++] = *from;
        out[length] = 0;
    }
}

void MenuBase::LoadTitle(IniFile* texts, const char* section, const char* key)
{
    if (!texts) {
        std::snprintf(title, sizeof title, "ERROR");
        return;
    }
    texts->GetString(section, key, title, sizeof title, "ERROR");
}

void MergeMenuInput(MenuInput& input, const ControllerState& controller)
{
    if (controller.x < -kAxisThreshold) input.x = -kMenuAxis;
    if (controller.x > kAxisThreshold) input.x = kMenuAxis;
    if (controller.y < -kAxisThreshold) input.y = -kMenuAxis;
    if (controller.y > kAxisThreshold) input.y = kMenuAxis;
    // The OR of the two bytes has its top bit set when either button is down, so one test serves
    // both.
    if ((controller.button[0] | controller.button[9]) & kButtonDown) input.confirm = 1;
    if ((controller.button[1] | controller.button[8]) & kButtonDown) input.back = 1;
}
