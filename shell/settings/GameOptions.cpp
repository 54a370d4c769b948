/*
 * Moves the options between g_GameOptions and gameopt.ini through one list, VisitOptions, which
 * loading, storing and building all use, so they agree on sections, keys and order.
 * LoadGameOptions has to succeed first: until then storing and saving do nothing. Values are
 * forced into range on loading and written as they stand on storing. The match options also travel
 * separately as seven plain bytes.
 */
#include "shell/settings/GameOptions.h"

#include "shell/ini/SettingsFile.h"

#include <cstddef>
#include <cstdio>
#include <cstring>

GameOptions g_GameOptions;
IniFile g_GameOptIni;

// Seven one-byte fields put the last 6 bytes after the first; a field inserted between them breaks
// the build here.
static_assert(offsetof(GameOptions, wallMrk) - offsetof(GameOptions, difficult) == 6,
              "the seven match options are one block");

namespace {

const char kFileName[] = "gameopt.ini";

// Visits every option in the file's order: byte(section, key, value, default) and
// name(section, key, text, size).
template <class Options, class ByteVisitor, class NameVisitor>
void VisitOptions(Options& o, ByteVisitor byte, NameVisitor name)
{
    // Keys of one section must stay together: BuildGameOptionsIni opens a section whenever the
    // name changes, so a stray key further down would add the same section twice.
    byte("SFX_OPTIONS", "sound", o.sound, 0);
    byte("SFX_OPTIONS", "music", o.music, 0);
    byte("SFX_OPTIONS", "fx", o.fx, 0);
    byte("GAME_OPTIONS", "difficult", o.difficult, 0);
    byte("GAME_OPTIONS", "startpoint", o.startpoint, 0);
    byte("GAME_OPTIONS", "numset", o.numset, 0);
    byte("GAME_OPTIONS", "autoRec", o.autoRec, 0);
    byte("GAME_OPTIONS", "autoSet", o.autoSet, 0);
    byte("GAME_OPTIONS", "autoAtk", o.autoAtk, 0);
    byte("GAME_OPTIONS", "wallMrk", o.wallMrk, 0);
    byte("GFX_OPTIONS", "shadow", o.shadow, 0);
    byte("GFX_OPTIONS", "specular", o.specular, 1);
    byte("GFX_OPTIONS", "referee", o.referee, 0);
    byte("GFX_OPTIONS", "useHardware", o.useHardware, 0);
    // The size goes along because the visitor receives a bare pointer and must know how much the
    // array holds.
    name("NET_OPTIONS", "player", o.player, static_cast<int>(sizeof o.player));
    name("NET_OPTIONS", "server", o.server, static_cast<int>(sizeof o.server));
    byte("CHEAT", "suit", o.suit, 0);
    byte("CHEAT", "pitch", o.pitch, 0);
    byte("CHEAT", "nMatch", o.nMatch, 0);
    byte("CHEAT", "lTutorial", o.lTutorial, 0);
}

uint8_t AtMost(uint8_t value, uint8_t high) { return value > high ? high : value; }
uint8_t Between(uint8_t value, uint8_t low, uint8_t high) { return value < low ? low : AtMost(value, high); }

// A damaged file must not give values the screens and the rules cannot show or play.
void KeepInRange(GameOptions& o)
{
    constexpr uint8_t kMaxVolume = 100;
    constexpr uint8_t kStartPointStep = 5;
    constexpr uint8_t kMaxStartPoint = 15;
    o.sound = AtMost(o.sound, 1);
    o.music = AtMost(o.music, kMaxVolume);
    o.fx = AtMost(o.fx, kMaxVolume);
    o.difficult = AtMost(o.difficult, 4);
    // Rounds down to a multiple of 5 and then caps: 7 becomes 5, 14 becomes 10, 200 becomes 15.
    o.startpoint = AtMost(static_cast<uint8_t>(o.startpoint / kStartPointStep * kStartPointStep), kMaxStartPoint);
    // 0 and 1 give one set, anything from 2 up gives three, so 2 itself cannot remain.
    o.numset = o.numset < 2 ? 1 : 3;
    o.autoRec = AtMost(o.autoRec, 1);
    o.autoSet = AtMost(o.autoSet, 1);
    o.autoAtk = AtMost(o.autoAtk, 1);
    o.wallMrk = AtMost(o.wallMrk, 1);
    o.shadow = AtMost(o.shadow, 2);
    o.specular = AtMost(o.specular, 1);
    o.referee = AtMost(o.referee, 1);
    o.useHardware = AtMost(o.useHardware, 1);
    o.suit = AtMost(o.suit, kSuitCount);
    // The lower limit matters as much as the upper one, since the unlocked count is used as a
    // divisor in venue draws.
    o.pitch = Between(o.pitch, 1, kVenueCount);
}

}  // namespace

// The order of this list is the format of the seven bytes and must match SetMatchOptions; changing
// one alone would put values into the wrong options. The array reference fixes the size, so a
// shorter buffer does not compile.
void GetMatchOptions(const GameOptions& options, uint8_t (&bytes)[kMatchOptionCount])
{
    const uint8_t values[kMatchOptionCount] = {options.difficult, options.startpoint, options.numset, options.autoRec,
                                               options.autoSet,   options.autoAtk,    options.wallMrk};
    for (int i = 0; i < kMatchOptionCount; ++i) bytes[i] = values[i];
}

// Changes the seven match options and leaves volumes, names and progress alone. The bytes must
// already be in range, as KeepInRange is not applied here.
void SetMatchOptions(GameOptions& options, const uint8_t (&bytes)[kMatchOptionCount])
{
    uint8_t* fields[kMatchOptionCount] = {&options.difficult, &options.startpoint, &options.numset, &options.autoRec,
                                          &options.autoSet,   &options.autoAtk,    &options.wallMrk};
    for (int i = 0; i < kMatchOptionCount; ++i) *fields[i] = bytes[i];
}

// Fields not assigned here, such as server, keep the initial values from the struct.
GameOptions InstalledGameOptions()
{
    GameOptions options;
    options.sound = 1;
    options.music = 60;
    options.fx = 80;
    options.difficult = 2;
    options.startpoint = 0;
    options.numset = 1;  // a new player's first match is one set
    options.autoRec = 0;
    options.autoSet = 1;
    options.autoAtk = 0;
    options.wallMrk = 1;
    options.shadow = 1;
    options.specular = 1;
    options.referee = 1;
    options.useHardware = 0;
    snprintf(options.player, sizeof options.player, "%s", "Player");
    options.suit = kWomenTeamCount;  // the teams' own suits
    options.pitch = 1;
    options.nMatch = 10;
    options.lTutorial = 0;
    return options;
}

void LoadGameOptions()
{
    IniFile defaults;
    BuildGameOptionsIni(defaults, InstalledGameOptions());
    // The result is kept in the file object because StoreGameOptions and SaveGameOptions test it
    // before they touch any key. After a failure the options stay as they were in memory, apart
    // from the venue count.
    g_GameOptIni.loaded = LoadSettingsFile(g_GameOptIni, kFileName, defaults);
    if (!g_GameOptIni.loaded) {
        // Venue draws take a number modulo the unlocked count: at least one is open.
        if (g_GameOptions.pitch == 0) g_GameOptions.pitch = 1;
        return;
    }
    VisitOptions(
        g_GameOptions,
        [](const char* section, const char* key, uint8_t& value, uint8_t defaultValue) {
            g_GameOptIni.GetUInt8(section, key, value, defaultValue);
        },
        [](const char* section, const char* key, char* text, int size) {
            g_GameOptIni.GetString(section, key, text, size, "");
        });
    // Runs after all keys are read, so whatever the file held, the game first sees the corrected
    // values.
    KeepInRange(g_GameOptions);
}

void StoreGameOptions()
{
    if (!g_GameOptIni.loaded) return;
    VisitOptions(
        g_GameOptions,
        [](const char* section, const char* key, uint8_t value, uint8_t) { g_GameOptIni.SetUInt8(section, key, value); },
        [](const char* section, const char* key, const char* text, int) { g_GameOptIni.SetString(section, key, text); });
}

// Stores first, so the file gets the current options and not those of the last load. Also returns
// false when the write itself fails.
bool SaveGameOptions()
{
    if (!g_GameOptIni.loaded) return false;
    StoreGameOptions();
    return g_GameOptIni.Save(kFileName);
}

void BuildGameOptionsIni(IniFile& file, const GameOptions& options)
{
    // Remembers the section written last, so that a run of keys adds its section once. The three
    // keys of SFX_OPTIONS, for example, make one AddSection call. Keeping the bare pointer works
    // because the names are string literals.
    const char* lastSection = "";
    auto section = [&](const char* name) {
        if (strcmp(lastSection, name) != 0) file.AddSection(name);
        lastSection = name;
    };
    VisitOptions(
        options,
        [&](const char* name, const char* key, uint8_t value, uint8_t) {
            section(name);
            char text[16];
            snprintf(text, sizeof text, "%d", value);
            file.AddKey(key, text);
        },
        [&](const char* name, const char* key, const char* text, int) {
            section(name);
            file.AddKey(key, text);
        });
}

// Works on a file object of its own and needs no earlier load; g_GameOptions and g_GameOptIni are
// not touched.
bool WriteGameOptionsFile(const char* path, const GameOptions& options)
{
    IniFile file;
    BuildGameOptionsIni(file, options);
    return file.Save(path);
}
