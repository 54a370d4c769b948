// The launcher dialog shown before the game window exists.
#pragma once

void ShowLauncher();
