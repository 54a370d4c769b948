// Starting a match or a drill straight from the command line, until the set-up menus
// lead there: "--match" plays an exhibition match with keyboard 1 driving team A's
// first athlete against the computer, "--drill N" (14 service, 15 reception, 16 set,
// 17 attack, 18 wall) a drill; "--venue N", "--teams A B" and "--cpu" (every athlete
// to the computer) change the set-up. The launcher is skipped and the game goes
// straight to the loading screen.
#pragma once

struct QuickStart {
    bool active = false;
    int drill = 255;
    int venue = 0;
    int teamA = 0;
    int teamB = 3;
    bool allComputer = false;
};

// False (and a usage line on stderr) for an argument it does not know.
bool ParseQuickStart(int argc, char** argv, QuickStart& out);
// The chosen set-up into g_MatchSetup, checked against the installed lists, and the
// request for the play state.
void ApplyQuickStart(const QuickStart& start);

extern QuickStart g_QuickStart;
