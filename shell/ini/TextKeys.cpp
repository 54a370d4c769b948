/*
 * Holds the in-play message names, ordered by message number, and gathers them into a list.
 */
#include "shell/ini/TextKeys.h"

const TextKey kGameMessageKeys[kGameMessageCount] = {
    {nullptr, nullptr},         {"GAMEMESS", "ACE"},      {"GAMEMESS", "POINT"},      {"GAMEMESS", "BALLOUT"},
    {"GAMEMESS", "FOUL"},       {"GAMEMESS", "TIMEOVER"}, {"GAMEMESS", "TIMEOUT"},    {"GAMEMESS", "DOUBLET"},
    {"GAMEMESS", "SETPOINT"},   {"GAMEMESS", "MATCHPOINT"}, {"GAMEMESS", "GO"},      {"GAMEMESS", "OK"},
    {"GAMEMESS", "NO"},
};

std::vector<TextKey> AllTextKeys()
{
    std::vector<TextKey> keys;
    for (const TextKey& key : kGameMessageKeys)
        if (key.key) keys.push_back(key);
    return keys;
}
