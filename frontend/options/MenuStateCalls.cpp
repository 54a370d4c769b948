/*
 * Passes the option pages' requests on to the running menu state and the screen registry. Both
 * target functions share one mapping, so availability is tested under the same id that creation
 * uses.
 */
#include "frontend/options/MenuStateCalls.h"

#include "frontend/GameStateMenu.h"
#include "frontend/framework/ScreenRegistry.h"
#include "frontend/screens/MainMenu.h"

namespace {

// Anything but NetOptions maps to Editor, so a new target needs its own case.
ScreenId IdOf(OptionsTarget target)
{
    return target == OptionsTarget::NetOptions ? ScreenId::NetOptions : ScreenId::Editor;
}

}  // namespace

void ApplyMenuSoundOptions()
{
    // Does nothing when no menu state is running.
    if (GameStateMenu* menu = RunningMenuState()) menu->UpdateMusic(1.0f, 1.0f, true);
}

MenuBase* CreateMainMenu() { return new MainMenu; }

MenuBase* CreateOptionsTarget(OptionsTarget target) { return CreateRegisteredScreen(IdOf(target)); }

bool OptionsTargetAvailable(OptionsTarget target) { return IsScreenRegistered(IdOf(target)); }
