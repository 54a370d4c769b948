// gameopt.ini as delivered: the options as the game installs them (sound on at
// sensible volumes, medium difficulty, best of three sets, the first venue and the
// teams' own suits unlocked).
#include "shell/settings/GameOptions.h"
#include "tools/mkdata/DataWriter.h"

namespace {

bool WriteGameOptions() { return WriteGameOptionsFile("gameopt.ini", InstalledGameOptions()); }

}  // namespace

DNV_REGISTER_DATA_WRITER("gameopt.ini", 10, WriteGameOptions);
