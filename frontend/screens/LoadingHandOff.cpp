/*
 * Answers each request with Stay, so no new screen is created.
 */
#include "frontend/screens/LoadingHandOff.h"

MenuUpdateResult NewLoadingScreen() { return MenuUpdateResult::Stay(); }
