// Loads arbitrary bytes as "gameopt.ini" and checks the options that the game
// then holds: every one in its range, the names terminated, and a save that loads
// back to the same options.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "shell/settings/GameOptions.h"
#include "FuzzScratch.h"

namespace {

bool Same(const GameOptions& a, const GameOptions& b)
{
    uint8_t left[kMatchOptionCount], right[kMatchOptionCount];
    GetMatchOptions(a, left);
    GetMatchOptions(b, right);
    return memcmp(left, right, sizeof left) == 0 && a.sound == b.sound && a.music == b.music && a.fx == b.fx &&
           a.shadow == b.shadow && a.specular == b.specular && a.referee == b.referee &&
           a.useHardware == b.useHardware && strcmp(a.player, b.player) == 0 && strcmp(a.server, b.server) == 0 &&
           a.suit == b.suit && a.pitch == b.pitch && a.nMatch == b.nMatch && a.lTutorial == b.lTutorial;
}

void CheckRanges(const GameOptions& o)
{
    if (o.sound > 1 || o.music > 100 || o.fx > 100 || o.difficult > 4) abort();
    if (o.startpoint % 5 != 0 || o.startpoint > 15 || (o.numset != 1 && o.numset != 3)) abort();
    if (o.autoRec > 1 || o.autoSet > 1 || o.autoAtk > 1 || o.wallMrk > 1) abort();
    if (o.shadow > 2 || o.specular > 1 || o.referee > 1 || o.useHardware > 1) abort();
    if (o.suit > kSuitCount || o.pitch < 1 || o.pitch > kVenueCount) abort();
    if (strnlen(o.player, sizeof o.player) == sizeof o.player) abort();
    if (strnlen(o.server, sizeof o.server) == sizeof o.server) abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    EnterFuzzScratch("fuzz_gameopt");
    KeepNoBadCopies("gameopt.ini");
    if (!WriteFuzzFile("gameopt.ini", data, size)) return 0;
    g_GameOptions = InstalledGameOptions();
    g_GameOptIni.Clear();
    LoadGameOptions();
    if (!g_GameOptIni.loaded) abort();  // the installed options fill in what the file lacks
    CheckRanges(g_GameOptions);
    const GameOptions loaded = g_GameOptions;
    if (!SaveGameOptions()) abort();

    g_GameOptions = InstalledGameOptions();
    g_GameOptIni.Clear();
    LoadGameOptions();
    if (!Same(loaded, g_GameOptions)) abort();
    return 0;
}
