// The "specular" game option as drawing reads it. Kept here until the game options
// are linked in; tests set it directly.
#pragma once

// Off makes every specular material black.
bool SpecularOptionOn();
void SetSpecularOption(bool on);
