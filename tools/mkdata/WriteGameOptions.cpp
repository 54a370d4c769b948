// gameopt.ini as delivered: sound on at sensible volumes, medium difficulty, best
// of three sets, the first venue and suit unlocked.
#include "shell/settings/GameOptions.h"
#include "tools/mkdata/DataWriter.h"

#include <cstdio>

namespace {

bool WriteGameOptions()
{
    GameOptions options;
    options.sound = 1;
    options.music = 60;
    options.fx = 80;
    options.difficult = 2;
    options.startpoint = 0;
    options.numset = 3;
    options.autoRec = 0;
    options.autoSet = 1;
    options.autoAtk = 0;
    options.wallMrk = 1;
    options.shadow = 1;
    options.specular = 1;
    options.referee = 1;
    options.useHardware = 0;
    snprintf(options.player, sizeof options.player, "%s", "Player");
    options.suit = 1;
    options.pitch = 1;
    options.nMatch = 10;
    options.lTutorial = 0;
    return WriteGameOptionsFile("gameopt.ini", options);
}

}  // namespace

DNV_REGISTER_DATA_WRITER("gameopt.ini", 10, WriteGameOptions);
