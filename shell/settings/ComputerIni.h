// computer.ini: display, engine switches and controller bindings of this machine.
#pragma once
#include "shell/ini/IniFile.h"

extern IniFile g_ComputerIni;
