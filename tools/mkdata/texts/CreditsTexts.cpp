// The texts of the credits and the photo gallery: the credits' rows (section titles,
// the parts of the game with who made them, pictures and gaps), written through the
// row format the credits read, and both screens' help lines.
#include "shell/data/CreditRowText.h"
#include "tools/mkdata/texts/EnglishTexts.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

// The value is passed to FormatCreditText as the row's text size. Picture rows hold 0 in that
// field, and their size is not used.
enum RowSize { kName = 0, kRole = 1, kHeading = 2 };

// The kind decides which fields count. A 'T' row uses size and text, an 'I' row uses text as the
// picture's name with width and height, and an 'S' row uses size alone, so text may be null only
// there.
struct RowSource {
    char kind;  // 'T' text, 'I' picture, 'S' gap
    int size;   // text size index, or the gap's height
    const char* text;
    int width, height;  // pictures
};

// The roll from the game's title to its last line, about 75 s at 30 units a second.
const RowSource kRows[] = {
    {'I', 0, "qwl", 170, 170},
    {'S', 12, nullptr, 0, 0},
    {'T', kHeading, "DUNAVEER", 0, 0},
    {'T', kRole, "A GAME OF BEACH VOLLEYBALL", 0, 0},
    {'S', 40, nullptr, 0, 0},
    {'T', kHeading, "THE GAME", 0, 0},
    {'T', kRole, "DESIGN AND COORDINATION", 0, 0},
    {'T', kName, "THE DUNAVEER COORDINATOR", 0, 0},
    {'T', kRole, "ENGINE AND WINDOW", 0, 0},
    {'T', kName, "THE PLATFORM AND SHELL TEAM", 0, 0},
    {'T', kRole, "GRAPHICS ENGINE", 0, 0},
    {'T', kName, "THE GRAPHICS TEAM", 0, 0},
    {'S', 30, nullptr, 0, 0},
    {'T', kHeading, "ON THE SAND", 0, 0},
    {'T', kRole, "VENUES, NET, SEA AND SKY", 0, 0},
    {'T', kName, "THE WORLD TEAM", 0, 0},
    {'T', kRole, "BODIES AND PORTRAITS", 0, 0},
    {'T', kName, "SKIN", 0, 0},
    {'T', kRole, "POSES AND SAND SPURTS", 0, 0},
    {'T', kName, "POSES", 0, 0},
    {'T', kRole, "BALL, RULES AND REFEREE", 0, 0},
    {'T', kName, "THE SIMULATION TEAM", 0, 0},
    {'T', kRole, "TEAM PLAY AND TACTICS", 0, 0},
    {'T', kName, "THE TEAMS TEAM", 0, 0},
    {'T', kRole, "TUNING", 0, 0},
    {'T', kName, "TUNING", 0, 0},
    {'S', 30, nullptr, 0, 0},
    {'I', 0, "image1", 150, 150},
    {'S', 30, nullptr, 0, 0},
    {'T', kHeading, "THE MATCH", 0, 0},
    {'T', kRole, "PLAY STATES AND CUT-SCENES", 0, 0},
    {'T', kName, "THE PRESENTATION TEAM", 0, 0},
    {'T', kRole, "REPLAYS AND STATISTICS", 0, 0},
    {'T', kName, "THE PRESENTATION TEAM", 0, 0},
    {'T', kRole, "SOUNDS AND MUSIC", 0, 0},
    {'T', kName, "THE SOUND DESK", 0, 0},
    {'S', 30, nullptr, 0, 0},
    {'T', kHeading, "MENUS", 0, 0},
    {'T', kRole, "MENUS AND OPTIONS", 0, 0},
    {'T', kName, "THE FRONT END TEAM", 0, 0},
    {'T', kRole, "PLAYER EDITOR", 0, 0},
    {'T', kName, "EDITOR", 0, 0},
    {'T', kRole, "CREDITS AND GALLERY", 0, 0},
    {'T', kName, "CREDITS", 0, 0},
    {'S', 30, nullptr, 0, 0},
    {'T', kHeading, "COMPETITIONS", 0, 0},
    {'T', kRole, "TOURNAMENTS AND SAVES", 0, 0},
    {'T', kName, "THE COMPETITIONS TEAM", 0, 0},
    {'T', kRole, "COMPETITION SCREENS", 0, 0},
    {'T', kName, "COMPFLOW", 0, 0},
    {'T', kName, "COMPVIEWS", 0, 0},
    {'S', 30, nullptr, 0, 0},
    {'T', kHeading, "NETWORK PLAY", 0, 0},
    {'T', kRole, "PROTOCOL, HOST AND CLIENT", 0, 0},
    {'T', kName, "THE NETWORK TEAM", 0, 0},
    {'T', kRole, "LOBBY AND CHAT", 0, 0},
    {'T', kName, "NETUI", 0, 0},
    {'T', kRole, "MATCHES OVER THE NETWORK", 0, 0},
    {'T', kName, "NETPLAY", 0, 0},
    {'S', 30, nullptr, 0, 0},
    {'T', kHeading, "THE DATA SET", 0, 0},
    {'T', kRole, "EVERY PICTURE, MODEL AND TUNE", 0, 0},
    {'T', kName, "DRAWN BY THE BUILDER ITSELF", 0, 0},
    {'T', kRole, "TESTS UNDER XVFB", 0, 0},
    {'T', kName, "EVERY ONE OF US", 0, 0},
    {'S', 40, nullptr, 0, 0},
    {'I', 0, "cup", 120, 120},
    {'S', 20, nullptr, 0, 0},
    {'T', kRole, "THANK YOU FOR PLAYING", 0, 0},
    {'S', 20, nullptr, 0, 0},
    {'T', kHeading, "SEE YOU ON THE BEACH", 0, 0},
};

// The entries in texts are bare pointers into the strings of keys and values. Both string vectors
// must therefore stay unchanged once texts is filled: growth can move a short string's characters
// along with its std::string object.
struct CreditsTable {
    std::vector<std::string> keys;
    std::vector<std::string> values;
    std::vector<EnglishText> texts;
};

// Turns kRows into numbered keys with formatted values, then adds the row count and the screens'
// fixed texts. The table is a local static, so the references and pointers handed out outlive the
// call.
const CreditsTable& BuildTable()
{
    static CreditsTable table;
    // The texts are filled last, so a non-empty vector marks a finished table. Without this check
    // the second call in the registration below would append every row again and could move
    // strings already pointed to.
    if (!table.texts.empty()) return table;
    for (const RowSource& row : kRows) {
        char key[16];
        // The number of keys so far is the row's index, so the first row becomes ROW00 and the
        // eleventh ROW10. The count must be read before the push.
        std::snprintf(key, sizeof key, "ROW%02d", static_cast<int>(table.keys.size()));
        table.keys.push_back(key);
        if (row.kind == 'T')
            table.values.push_back(FormatCreditText(row.size, row.text));
        else if (row.kind == 'I')
            table.values.push_back(FormatCreditPicture(row.text, row.width, row.height));
        else
            table.values.push_back(FormatCreditSpace(row.size));
    }
    // NROW goes to the end of both vectors, which keeps keys and values matched by index and lets
    // back() find the pair below.
    table.keys.push_back("NROW");
    table.values.push_back(std::to_string(sizeof kRows / sizeof kRows[0]));
    // The pointers into the strings are taken once every string is in place.
    table.texts.push_back({"CREDITS", table.keys.back().c_str(), table.values.back().c_str()});
    // Stops one short of the end because the last pair, NROW, has already been added; it thus
    // stands ahead of ROW00.
    for (size_t i = 0; i + 1 < table.keys.size(); ++i)
        table.texts.push_back({"CREDITS", table.keys[i].c_str(), table.values[i].c_str()});
    // These point at literals, which never move, so they need no strings in the table.
    static const EnglishText kScreenTexts[] = {
        {"CREDITS", "HELP11", "B"},    {"CREDITS", "HELP12", "BACK"},  {"GALLERY", "TITLE", "GALLERY"},
        {"GALLERY", "HELP11", "L"},    {"GALLERY", "HELP12", "PHOTO"}, {"GALLERY", "HELP21", "B"},
        {"GALLERY", "HELP22", "BACK"},
    };
    for (const EnglishText& text : kScreenTexts) table.texts.push_back(text);
    return table;
}

// Registered by hand because the macro's sizeof count needs an array, not a vector. Whichever
// argument is evaluated first builds the table, and the other call finds it finished.
const EnglishTextRegistration g_CreditsTexts("credits", BuildTable().texts.data(),
                                             static_cast<int>(BuildTable().texts.size()));

}  // namespace
