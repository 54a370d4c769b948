/*
 * Lists the texts of the competition choice and entry screens in one table, with the size, width
 * and character limit each has to fit. The constants work these limits out from the dimensions of
 * the buttons and panels, BuildKeys puts them into rows, and CompetitionChoiceTextKeys builds the
 * table on its first call and returns the same one afterwards.
 */
#include "competition/screens/choice/CompetitionChoiceTexts.h"

namespace {

// A button's label is half its height and spans its width less its height.
constexpr float kLargeLabel = 29 / 2.0f, kLargeWidth = 175 - 29;
// A box button of 60 by 30 gives a label 15 high with 30 of width to fill.
constexpr float kBoxButtonLabel = 30 / 2.0f, kBoxButtonWidth = 60 - 30;
// 52 by 26 is the size SelectControllersEvent::Init gives its row buttons (505 to 557, 140 to
// 166), and 83 by 30 on the next line is that of its NEXT button. A change of layout there has to
// be repeated here.
constexpr float kRowLabel = 26 / 2.0f, kRowWidth = 52 - 26;
constexpr float kNextLabel = 30 / 2.0f, kNextWidth = 83 - 30;
// A title at 38 from x 30 whose leaves reach 207 + w (w = width - 39) within the screen.
constexpr float kTitleSize = 38, kTitleWidth = 640 - 207 + 39;
// Box lines at 20 inside the 400-pixel panel; help lines at 16 up to the next one.
constexpr float kLineSize = 20, kLineWidth = 400 - 40;
constexpr float kHelpSize = 16;
// kRowChars goes with CopyLabel in SelectControllersEvent, which cuts a row label to what its
// small buffer holds.
constexpr int kTitleChars = 24, kLabelChars = 63, kLineChars = 29, kRowChars = 3, kBoxLineChars = 99, kHelpChars = 100;

std::vector<ChoiceTextKey> BuildKeys()
{
    std::vector<ChoiceTextKey> keys = {
        {kGameModesSection, "TITLE", kTitleSize, kTitleWidth, kTitleChars},
        {kGameModesSection, "EVENT0", kLargeLabel, kLargeWidth, kLabelChars},
        {kGameModesSection, "EVENT1", kLargeLabel, kLargeWidth, kLabelChars},
        {kGameModesSection, "EVENT2", kLargeLabel, kLargeWidth, kLabelChars},
        {kGameModesSection, "EVENT3", kLargeLabel, kLargeWidth, kLabelChars},
        {kGameModesSection, "EVENT4", kLargeLabel, kLargeWidth, kLabelChars},
        {kGameModesSection, "LOAD1", kLineSize, kLineWidth, kLineChars},
        {kGameModesSection, "LOAD2", kLineSize, kLineWidth, kLineChars},
        {kGameModesSection, "YES", kBoxButtonLabel, kBoxButtonWidth, kLabelChars},
        {kGameModesSection, "NO", kBoxButtonLabel, kBoxButtonWidth, kLabelChars},
        {kGameModesSection, "HELP11", kHelpSize, 0, kHelpChars},
        {kGameModesSection, "HELP12", kHelpSize, 190, kHelpChars},
        {kGameModesSection, "HELP21", kHelpSize, 0, kHelpChars},
        {kGameModesSection, "HELP22", kHelpSize, 220, kHelpChars},
        {kGameModesSection, "HELP31", kHelpSize, 0, kHelpChars},
        {kGameModesSection, "HELP32", kHelpSize, 100, kHelpChars},
        {kGameModesSection, "BADSAVE1", kLineSize, kLineWidth, kBoxLineChars},
        {kGameModesSection, "BADSAVE2", kLineSize, kLineWidth, kBoxLineChars},
        {"MAIN_MENU", "NEWPITCH1", kLineSize, kLineWidth, kBoxLineChars},
        {"MAIN_MENU", "NEWPITCH2", kLineSize, kLineWidth, kBoxLineChars},
        {kSelectControllersSection, "TITLE2", kTitleSize, kTitleWidth, kTitleChars},
        {kSelectControllersSection, "HMNHELP", kHelpSize, 190, kHelpChars},
        {kSelectControllersSection, "CPUHELP", kHelpSize, 220, kHelpChars},
        {kSelectControllersSection, "HMN", kRowLabel, kRowWidth, kRowChars},
        {kSelectControllersSection, "CPU", kRowLabel, kRowWidth, kRowChars},
        {kSelectControllersSection, "NEXT", kNextLabel, kNextWidth, kLabelChars},
    };
    return keys;
}

}  // namespace

const std::vector<ChoiceTextKey>& CompetitionChoiceTextKeys()
{
    // A function-local static is filled once, on the first call, so the reference returned stays
    // valid for later callers.
    static const std::vector<ChoiceTextKey> keys = BuildKeys();
    return keys;
}
