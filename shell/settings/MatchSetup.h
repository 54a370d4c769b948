// The choices that lead to a match or a training drill, written by the set-up
// screens, the competitions and the network code and read by the loading screen and
// the play states; and the set-up stage a network session is at.
#pragma once
#include <cstdint>

constexpr uint8_t kNoDrill = 255;
constexpr uint8_t kComputerController = 255;
constexpr uint8_t kRemoteController = 254;

struct MatchSetup {
    uint8_t category = 0;        // 0 men ("Man"), 1 women ("Woman")
    uint8_t arena = 0;           // index into the venue list
    uint8_t drill = 0;           // 14 to 18 a training drill, 255 a match
    uint8_t teams[2] = {};       // team A (side 0) and team B, into the category's list
    uint8_t controllers[4] = {}; // by side x 2 + athlete: 0..7 local, 254 remote, 255 computer
};

enum NetMenuStage : uint8_t {
    kNetMenuTeam = 0,
    kNetMenuPitch = 1,
    kNetMenuControllers = 2,
    kNetMenuLoading = 3,
    kNetMenuMatch = 4,
    kNetMenuNone = 255,
};

extern MatchSetup g_MatchSetup;
extern NetMenuStage g_ResumeMenu;

// The start-up choices: women, the first venue, no drill, a random team A that is
// never team B (3), every athlete played by the computer.
void SetMatchSetupDefaults();
