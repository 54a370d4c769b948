#include "shell/settings/ComputerIni.h"

IniFile g_ComputerIni;
