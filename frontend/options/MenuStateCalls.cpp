#include "frontend/options/MenuStateCalls.h"

// The menu state's own screens and music come with the menu state; until then
// nothing is applied and nothing opens.
void ApplyMenuSoundOptions() {}
MenuBase* CreateMainMenu() { return nullptr; }
MenuBase* CreateOptionsTarget(OptionsTarget) { return nullptr; }
bool OptionsTargetAvailable(OptionsTarget) { return false; }
