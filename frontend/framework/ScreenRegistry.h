// The screens that layers above the front end build (competitions, network play,
// credits, the editor) reached from the front end's own screens: one factory per
// screen, null until the layer that builds it installs one at start-up. A button
// whose screen has no factory opens nothing and is drawn disabled. The same table
// carries what the front end asks of the running competition, whose answers by
// default are "no competition runs".
#pragma once
#include <cstdint>

class MenuBase;

enum class ScreenId : uint8_t {
    CompetitionChoice,  // the main menu's GAMEMODES (SelectEvent)
    OnlineLobby,        // the main menu's ONLINE (SelectNet)
    Credits,            // the main menu's CREDITS
    NetOptions,         // the options menu's NET
    Editor,             // the options menu's EDITOR (SelectPreEditor)
    ReplayViewer,       // the pause menu's REPLAY
    KnockoutMenu,       // first menu in a knockout or play-off (DirectEliminationMenu)
    ChampionshipDay,    // first menu in a championship's league phase
    OlympicDay,         // first menu in an Olympic tournament's group phase
    OlympicFinalMenu,   // first menu in an Olympic final phase
    Count,
};

using ScreenFactory = MenuBase* (*)();

// A new, not yet initialised screen of that id, or null when none is installed.
MenuBase* CreateRegisteredScreen(ScreenId id);
bool IsScreenRegistered(ScreenId id);
// Installs (or, with null, removes) the factory of a screen.
void RegisterScreen(ScreenId id, ScreenFactory factory);

// What the front end needs of the running competition. Every hook may be null.
struct CompetitionLink {
    // The kind of the running competition: -1 none, 0 knockout .. 6 (see the
    // competition manager).
    int32_t (*kind)() = nullptr;
    // Whether the running championship or Olympic tournament is in its final phase.
    bool (*isFinalPhase)() = nullptr;
    // Whether a competition day is being played (a match with a human entry is next).
    bool (*hasCurrentDay)() = nullptr;
    // Of the current match: whether the entry of that team index is human, and its
    // controller byte (low nibble athlete 1, high nibble athlete 2, 15 none).
    // side 0 is the entry whose team is team A of the match set-up.
    bool (*sideIsHuman)(int side) = nullptr;
    uint8_t (*sideControllers)(int side) = nullptr;
    void (*setSideControllers)(int side, uint8_t controllers) = nullptr;
    // The credits after a final: the winner of the current day's decisive match (match
    // 3 in the Olympic kinds, else match 0) as its gender category (0 men, 1 women) and
    // its index in that category's team list; false when no such match exists.
    bool (*decisiveWinner)(uint8_t* category, uint8_t* team) = nullptr;
    // Whether a human team won the competition (its trophy flag).
    bool (*trophyWon)() = nullptr;
    // Ends the running competition (when the credits are released).
    void (*endCompetition)() = nullptr;
};

// The competition the front end sees; every answer defaults to "none runs".
const CompetitionLink& GetCompetitionLink();
void SetCompetitionLink(const CompetitionLink& link);

// Convenience: -1 without a hook.
int32_t RunningCompetitionKind();
bool CompetitionInFinalPhase();
bool CompetitionDayRunning();
// False without a hook; category and team are written only on true.
bool CompetitionDecisiveWinner(uint8_t& category, uint8_t& team);
bool CompetitionTrophyWon();
void EndRunningCompetition();
