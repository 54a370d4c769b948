// The loading screen's redraw while the teams build their athletes: the play state
// installs it during its loading sequence; headless play leaves it empty.
#pragma once

using LoadingTickFunction = void (*)();

void SetLoadingTick(LoadingTickFunction tick);  // null removes it
void TickLoading();                             // calls the installed redraw, if any
