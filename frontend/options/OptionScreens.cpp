/*
 * Builds the option tables once and binds each row to a byte of g_GameOptions by address. Screens
 * keeps them in a function-local static, so the first call builds them and later calls get the
 * same vector. Lookups return pointers into that vector, which stay valid because it is constant
 * and lives until the program ends.
 */
#include "frontend/options/OptionScreens.h"

#include <utility>

#include "shell/settings/GameOptions.h"

namespace {

constexpr uint8_t kVolumeSteps = 21;  // 0 to 100 in steps of 5
constexpr uint8_t kVolumeStep = 5;
constexpr uint8_t kStartPointCount = 4;  // 0, 5, 10, 15
constexpr uint8_t kStartPointStep = 5;
constexpr uint8_t kSetChoiceCount = 2;  // 1 or 3
// With the minimum of 1 given to NUMSET below, index 0 stores 1 and index 1 stores 1 + 1 x 2 = 3.
constexpr uint8_t kSetStep = 2;

// The order of the pushes is the screen number, so it must follow OptionScreenId, and their count
// must equal kOptionScreenCount, which GetOptionScreen checks instead of the vector's size.
std::vector<OptionScreen> BuildOptionScreens()
{
    // The rows keep the addresses of these bytes, not their values, so later changes to the
    // options show without a rebuild.
    GameOptions& o = g_GameOptions;
    // The position is the stored value: OFF writes 0 and ON writes 1.
    const std::vector<const char*> offOn = {"OFF", "ON"};
    std::vector<OptionScreen> screens;
    screens.push_back(
        MakeOptionScreen("GFXOPT", {
                                       MakeChoiceOption("SHADOW", 3, &o.shadow, {"OFF", "SIMPLY", "COMPLEX"}),
                                       MakeChoiceOption("USEHW", 2, &o.useHardware, offOn),
                                       MakeChoiceOption("REFLEX", 2, &o.specular, offOn),
                                       MakeChoiceOption("SHOWREF", 2, &o.referee, offOn),
                                   }));
    // The volume rows store the number shown, not the index: index 10 writes 50.
    screens.push_back(
        MakeOptionScreen("SNDOPT", {
                                       MakeChoiceOption("SOUND", 2, &o.sound, offOn),
                                       MakeNumericOption("MUSICVOL", kVolumeSteps, &o.music, kVolumeStep, 0),
                                       MakeNumericOption("GFXVOL", kVolumeSteps, &o.fx, kVolumeStep, 0),
                                   }));
    // DIFFIC stores its index, 0 to 4, while STARTPOINT stores the points, so its index 3 writes
    // 15.
    screens.push_back(MakeOptionScreen(
        "GAMEOPT", {
                       MakeChoiceOption("DIFFIC", 5, &o.difficult, {"VEASY", "EASY", "MEDIUM", "HARD", "VHARD"}),
                       MakeNumericOption("STARTPOINT", kStartPointCount, &o.startpoint, kStartPointStep, 0),
                       MakeNumericOption("NUMSET", kSetChoiceCount, &o.numset, kSetStep, 1),
                   }));
    screens.push_back(MakeOptionScreen("GAMEAUTO", {
                                                       MakeChoiceOption("AUTOSET", 2, &o.autoSet, offOn),
                                                       MakeChoiceOption("AUTOATK", 2, &o.autoAtk, offOn),
                                                       MakeChoiceOption("WALLMRK", 2, &o.wallMrk, offOn),
                                                   }));
    return screens;
}

// Built before the entry point runs, as the option pages expect.
const std::vector<OptionScreen>& Screens()
{
    static const std::vector<OptionScreen> screens = BuildOptionScreens();
    return screens;
}
// The call is what matters here: it forces the build during static initialisation.
const bool g_OptionScreensBuilt = !Screens().empty();

}  // namespace

// The section pointer is kept, not copied, so its text must outlive the screen, as a string
// literal does.
OptionScreen MakeOptionScreen(const char* section, std::vector<OptionEntry> entries)
{
    OptionScreen screen;
    screen.section = section;
    screen.entries = std::move(entries);
    return screen;
}

const OptionScreen* OptionScreens() { return Screens().data(); }

const OptionScreen* GetOptionScreen(int screen)
{
    // Tested before the cast, which would turn a negative number into a huge index.
    if (screen < 0 || screen >= kOptionScreenCount) return nullptr;
    return &Screens()[static_cast<size_t>(screen)];
}
