#include "frontend/net/NetTextKeys.h"

namespace {

// Rooms: a small button less its caps; the session list's row inside its frame; a
// message-box line; a chat line from x 20 to the screen's right edge (with the name
// or the typed line in front, so the words themselves take at most half of it); a
// panel row's label left of its button; the title band; the help lines' quarters.
constexpr float kButtonSize = 15, kButtonRoom = 150 - 30;
constexpr float kListSize = 15, kListRoom = 400 - 40 - 60;
constexpr float kBoxSize = 20, kBoxRoom = 400 - 40;
constexpr float kChatSize = 15, kChatRoom = (640 - 20) / 2;
constexpr float kRowLabelSize = 15, kRowLabelRoom = 160;
constexpr float kTitleSize = 38, kTitleRoom = 640 - 207 + 39;
constexpr float kHelpSize = 16;
constexpr float kHelpRooms[4] = {190, 220, 100, 120};

void AddHelp(std::vector<NetTextKey>& keys, const char* section, int lines)
{
    static const char* const kGlyphKeys[4] = {"HELP11", "HELP21", "HELP31", "HELP41"};
    static const char* const kTextKeys[4] = {"HELP12", "HELP22", "HELP32", "HELP42"};
    for (int i = 0; i < lines; ++i) {
        keys.push_back({section, kGlyphKeys[i], 0, 0});
        keys.push_back({section, kTextKeys[i], kHelpSize, kHelpRooms[i]});
    }
}

std::vector<NetTextKey> BuildKeys()
{
    std::vector<NetTextKey> keys = {
        {kSelectNetSection, "TITLE", kTitleSize, kTitleRoom},
        {kSelectNetSection, "CONNECT", kButtonSize, kButtonRoom},
        {kSelectNetSection, "SERVER", kButtonSize, kButtonRoom},
        {kSelectNetSection, "SEARCH", kListSize, kListRoom},
        {kSelectNetSection, "STARTED1", kBoxSize, kBoxRoom},
        {kSelectNetSection, "STARTED2", kBoxSize, kBoxRoom},
        {kSelectNetSection, "SPEAK", kChatSize, kChatRoom},
        {kSelectNetSection, "SPEAKING1", kChatSize, kChatRoom},
        {kSelectNetSection, "SPEAKING2", kChatSize, kChatRoom},
        {kSelectNetSection, "MENUING1", kChatSize, kChatRoom},
        {kSelectNetSection, "MENUING2", kChatSize, kChatRoom},
        {kSelectNetSection, "CONN", kChatSize, kChatRoom},
        {kSelectNetSection, "DECO", kChatSize, kChatRoom},
        {kSelectNetSection, "LINKLOST1", kBoxSize, kBoxRoom},
        // The lower line holds a name of up to 19 characters in front.
        {kSelectNetSection, "LINKLOST2", kBoxSize, kBoxRoom / 3},
        {kNetOptionsSection, "TITLE", kTitleSize, kTitleRoom},
        {kNetOptionsSection, "PLAYERNAME", kRowLabelSize, kRowLabelRoom},
        {kNetOptionsSection, "SERVERNAME", kRowLabelSize, kRowLabelRoom},
    };
    AddHelp(keys, kSelectNetSection, 3);
    AddHelp(keys, kNetOptionsSection, 3);
    return keys;
}

}  // namespace

const std::vector<NetTextKey>& NetTextKeys()
{
    static const std::vector<NetTextKey> keys = BuildKeys();
    return keys;
}
