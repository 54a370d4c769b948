// The screen that the set-up screens end in: the loading screen, which starts the
// match or the drill.
#pragma once
#include "frontend/framework/MenuBase.h"

// A new, not yet initialised loading screen; stay (null) while none is built.
MenuUpdateResult NewLoadingScreen();
