// What drawing needs to know of the rest of the game: the "specular" game option and
// whether a match is the running game state. Kept here until the game options and the
// state switcher provide them; tests set them directly.
#pragma once

// The "specular" option: off makes every specular material black.
bool SpecularOptionOn();
void SetSpecularOption(bool on);

// Id of the running game state (3 while a match runs): the cache compresses only then.
int RunningGameStateId();
void SetRunningGameStateId(int id);
