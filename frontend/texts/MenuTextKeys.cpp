/*
 * Builds one flat list that pairs section and key names with the kind of box their text must fit.
 * BuildKeys writes the titles, buttons and message lines out by hand, then AddHelp appends the
 * help rows. MenuTextKeys runs this once, on its first call, and hands out the same list
 * afterwards.
 */
#include "frontend/texts/MenuTextKeys.h"

namespace {

// The help keys of a section with help lines 1 to `lines`.
void AddHelp(std::vector<MenuTextKey>& keys, const char* section, int lines)
{
    // Four names in both arrays, so `lines` must not exceed 4. Line n uses HELPn1 for the glyph
    // and HELPn2 for the text.
    static const char* const kGlyphKeys[4] = {"HELP11", "HELP21", "HELP31", "HELP41"};
    static const char* const kTextKeys[4] = {"HELP12", "HELP22", "HELP32", "HELP42"};
    for (int i = 0; i < lines; ++i) {
        keys.push_back({section, kGlyphKeys[i], TextBox::HelpGlyph});
        keys.push_back({section, kTextKeys[i], TextBox::HelpText});
    }
}

std::vector<MenuTextKey> BuildKeys()
{
    // The entries store bare pointers, not copies; the string literals behind them last as long as
    // the program.
    std::vector<MenuTextKey> keys = {
        {kMainMenuSection, "TITLE", TextBox::Title},           {kMainMenuSection, "EXIBITION", TextBox::LargeButton},
        {kMainMenuSection, "GAMEMODES", TextBox::LargeButton}, {kMainMenuSection, "TRAINING", TextBox::LargeButton},
        {kMainMenuSection, "ONLINE", TextBox::LargeButton},    {kMainMenuSection, "OPTIONS", TextBox::LargeButton},
        {kMainMenuSection, "CREDITS", TextBox::LargeButton},   {kMainMenuSection, "QUITGAME", TextBox::LargeButton},
        {kMainMenuSection, "NEWSUIT1", TextBox::BoxLine},      {kMainMenuSection, "NEWSUIT2", TextBox::BoxLine},
        {kGameModesSection, "YES", TextBox::SmallButton},      {kGameModesSection, "NO", TextBox::SmallButton},
        {kGameModesSection, "OK", TextBox::SmallButton},       {kGameModesSection, "QUIT", TextBox::SmallButton},
        {kSelectNetSection, "LOSE1", TextBox::BoxLine},        {kSelectNetSection, "LOSE2", TextBox::BoxLine},
        {kSelectNetSection, "DISC1", TextBox::BoxLine},        {kSelectNetSection, "DISC2", TextBox::BoxLine},
        {kSelectTeamSection, "TITLE", TextBox::Title},         {kSelectTeamSection, "CENTER", TextBox::CentreLabel},
        {kSelectPlaceSection, "TITLE", TextBox::Title},        {kSelectControllersSection, "TITLE", TextBox::Title},
        {kSelectTrainingSection, "TITLE", TextBox::Title},     {kSelectTrainingSection, "SRV", TextBox::LargeButton},
        {kSelectTrainingSection, "REC", TextBox::LargeButton}, {kSelectTrainingSection, "SET", TextBox::LargeButton},
        {kSelectTrainingSection, "ATK", TextBox::LargeButton}, {kSelectTrainingSection, "WALL", TextBox::LargeButton},
    };
    // The number is the count of help lines, and a line adds two entries: these 15 lines add 30 to
    // the 28 above. A screen that gains a help line needs its number raised here.
    AddHelp(keys, kMainMenuSection, 2);
    AddHelp(keys, kSelectTeamSection, 4);
    AddHelp(keys, kSelectPlaceSection, 3);
    AddHelp(keys, kSelectControllersSection, 3);
    AddHelp(keys, kSelectTrainingSection, 3);
    return keys;
}

}  // namespace

const std::vector<MenuTextKey>& MenuTextKeys()
{
    // A function-local static is built on first use, so the returned reference stays valid for
    // later callers.
    static const std::vector<MenuTextKey> keys = BuildKeys();
    return keys;
}
