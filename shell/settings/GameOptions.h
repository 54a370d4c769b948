// The player's settings and the game's progress, kept for the whole run and
// persisted in "gameopt.ini". What the file lacks (every key, when it is missing or
// unreadable) comes from the options as installed.
#pragma once
#include <cstdint>

#include "shell/GameNumbers.h"
#include "shell/ini/IniFile.h"

constexpr int kPlayerNetNameSize = 20;
constexpr int kServerNameSize = 100;
constexpr uint8_t kSuitCount = 41;

struct GameOptions {
    // SFX_OPTIONS
    uint8_t sound = 0;       // 0 off, 1 on
    uint8_t music = 0;       // volume 0 to 100
    uint8_t fx = 0;          // volume 0 to 100
    // GAME_OPTIONS: the seven match options, kept together in this order by the
    // competition saves and the network match options.
    uint8_t difficult = 0;   // 0 very easy to 4 very hard
    uint8_t startpoint = 0;  // 0, 5, 10 or 15
    uint8_t numset = 0;      // 1 or 3
    uint8_t autoRec = 0;
    uint8_t autoSet = 0;
    uint8_t autoAtk = 0;
    uint8_t wallMrk = 0;
    // GFX_OPTIONS
    uint8_t shadow = 0;      // 0 none, 1 simple, 2 from the sun
    uint8_t specular = 0;
    uint8_t referee = 0;
    uint8_t useHardware = 0;
    // NET_OPTIONS
    char player[kPlayerNetNameSize] = {};
    char server[kServerNameSize] = {};
    // CHEAT (progress)
    uint8_t suit = 0;        // unlocked suits, 0 to 41
    uint8_t pitch = 0;       // unlocked venues, 1 to 6
    uint8_t nMatch = 0;      // matches left before the next suit; 11 = one to announce
    uint8_t lTutorial = 0;   // bits of the drills completed perfectly
};

extern GameOptions g_GameOptions;

// The seven match options, difficult to wallMrk, as the block that competition
// saves and network sessions carry.
constexpr int kMatchOptionCount = 7;
void GetMatchOptions(const GameOptions& options, uint8_t (&bytes)[kMatchOptionCount]);
void SetMatchOptions(GameOptions& options, const uint8_t (&bytes)[kMatchOptionCount]);
extern IniFile g_GameOptIni;

// The options as the data set installs them.
GameOptions InstalledGameOptions();
// A file with every section and key holding options.
void BuildGameOptionsIni(IniFile& file, const GameOptions& options);

// Reads "gameopt.ini" with every key (see LoadSettingsFile), keeping every option
// in its range.
void LoadGameOptions();
// Copies the options into the existing keys of the loaded file object.
void StoreGameOptions();
// Stores and writes "gameopt.ini"; false (nothing written) when it never loaded.
bool SaveGameOptions();

// Writes BuildGameOptionsIni's file (the data-set builder).
bool WriteGameOptionsFile(const char* path, const GameOptions& options);
