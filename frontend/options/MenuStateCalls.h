// What the option pages ask of the menu state around them: its music and sounds
// made to follow the options at once, the main menu to go back to, and the screens
// that other parts of the game build (network names, player editor) through the
// screen registry.
#pragma once

class MenuBase;

enum class OptionsTarget {
    NetOptions,
    Editor,
};

void ApplyMenuSoundOptions();
MenuBase* CreateMainMenu();
// Null when that part of the game offers no screen.
MenuBase* CreateOptionsTarget(OptionsTarget target);
bool OptionsTargetAvailable(OptionsTarget target);
