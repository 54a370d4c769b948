// computer.ini: display, engine switches and controller bindings of this machine.
#pragma once
#include "shell/ini/IniFile.h"

extern IniFile g_ComputerIni;

// Every section and key with the value the installed file has: the data-set
// builder writes exactly this, and the game fills in from it what a file lacks.
void BuildDefaultComputerIni(IniFile& file);

// Loads "computer.ini" into g_ComputerIni with every key (see LoadSettingsFile).
void LoadComputerIni();
