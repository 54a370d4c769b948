// The four table-driven option screens (graphics, sound, game, automatic play):
// each a language section that is also the screen's name, and its rows bound to
// the game options. Built once before the program starts and kept for the run.
#pragma once
#include <cstdint>
#include <vector>

#include "frontend/options/OptionEntry.h"

enum OptionScreenId : uint8_t {
    kOptionScreenGraphics = 0,  // GFXOPT
    kOptionScreenSound = 1,     // SNDOPT
    kOptionScreenGame = 2,      // GAMEOPT
    kOptionScreenAuto = 3,      // GAMEAUTO
};
constexpr int kOptionScreenCount = 4;

struct OptionScreen {
    const char* section = nullptr;
    std::vector<OptionEntry> entries;
    uint8_t EntryCount() const { return static_cast<uint8_t>(entries.size()); }
};

OptionScreen MakeOptionScreen(const char* section, std::vector<OptionEntry> entries);

// The four screens by number; built on first use (and before main runs).
const OptionScreen* OptionScreens();
// The screen of a number, or null for one outside 0..3.
const OptionScreen* GetOptionScreen(int screen);
