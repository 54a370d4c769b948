// computer.ini as delivered: the launcher's GRAPHICS and ENGINE choices and the
// bindings of the eight controller slots, as the game itself knows them.
#include "shell/settings/ComputerIni.h"
#include "tools/mkdata/DataWriter.h"

namespace {

bool WriteComputerIni()
{
    IniFile file;
    BuildDefaultComputerIni(file);
    return file.Save("computer.ini");
}

}  // namespace

DNV_REGISTER_DATA_WRITER("computer.ini", 10, WriteComputerIni);
