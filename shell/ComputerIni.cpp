/*
 * Defines the one shared IniFile that AppInit loads from computer.ini.
 */
#include "shell/ComputerIni.h"

IniFile g_ComputerIni;
