// What an option screen shown during a match or drill asks of the play state, which
// lies above the front end: to make the sound options audible at once, and the
// in-play options screen to return to. The play layer installs both; until then
// the sound is left as it is and the screen returns to the options menu.
#pragma once

class MenuBase;

struct InPlayOptionsLink {
    void (*applySound)() = nullptr;               // the play state's music and effect volumes from the options
    MenuBase* (*createReturnScreen)() = nullptr;  // a new in-play options screen
};

const InPlayOptionsLink& GetInPlayOptionsLink();
void SetInPlayOptionsLink(const InPlayOptionsLink& link);
