// The twelve women's teams: one folder each under "Team\Woman" with its team file
// and the identical backup that network sessions read.
#include "platform/Files.h"
#include "shell/GameNumbers.h"
#include "sim/teamfiles/TeamFile.h"
#include "tools/mkdata/DataWriter.h"
#include "tools/mkdata/HairBuilder.h"

#include <cstdio>
#include <string>

namespace {

constexpr int kTeamCount = kWomenTeamCount;

const char* const kFirstNames[2 * kTeamCount] = {
    "Alma", "Bianca", "Carla", "Dora", "Elena", "Flavia", "Greta", "Hanna",
    "Irene", "Jana", "Katia", "Lidia", "Marta", "Nora", "Olga", "Paola",
    "Rita", "Sara", "Tina", "Ursula", "Vera", "Wanda", "Xenia", "Zoe"};
const char* const kSecondNames[2 * kTeamCount] = {
    "Arden", "Brisa", "Corvi", "Delmar", "Estrel", "Fennick", "Galvo", "Hollin",
    "Ivers", "Jandro", "Kessel", "Lorne", "Marrow", "Nesbit", "Orlan", "Pellam",
    "Quarry", "Rossel", "Sandor", "Tamsin", "Umbert", "Varga", "Wrenn", "Yarrow"};

// Looks stay within the rows the bodies and textures of the data set provide (see
// BodyTextures and HairBuilder) and the player editor offers: build, breast1 (3 reads
// as 2) and breast2 1 to 3, five skins of four faces, the first five of the six hair
// styles (the editor offers all but the last), four colours; the two athletes of a
// team wear the team's own suit, one of the suits a new player has unlocked. Two athletes carry the special second
// names with bodies of their own.
PlayerInfo MakeAthlete(int index)
{
    PlayerInfo athlete;
    snprintf(athlete.firstName, sizeof athlete.firstName, "%s", kFirstNames[index]);
    const char* second = index == 9 ? "TAVRO" : (index == 18 ? "VOSKARA" : kSecondNames[index]);
    snprintf(athlete.secondName, sizeof athlete.secondName, "%s", second);
    athlete.height = static_cast<uint8_t>(170 + 2 * (index * 7 % 21));
    athlete.build = static_cast<uint8_t>(1 + index % 3);
    athlete.breast1 = static_cast<uint8_t>(1 + index % 2);
    athlete.breast2 = static_cast<uint8_t>(1 + index / 2 % 3);
    athlete.hair1 = static_cast<uint8_t>(1 + (index * 5 + index / 6) % (kHairStyleCount - 1));
    athlete.skin = static_cast<uint8_t>(1 + (index * 3 + index / 5) % 5);
    athlete.suit = static_cast<uint8_t>(1 + index / 2);
    athlete.face = static_cast<uint8_t>(1 + (index + index / 4) % 4);
    athlete.hair2 = static_cast<uint8_t>(1 + (index * 3 + index / 7) % 4);
    if (index == 9) athlete.skin = 3;  // "Tmain" is painted in the third skin's tone
    // Attack 88 to 100, defence 70 to 100: a computer serve fails about as often as its attack falls
    // short of 100, and the weakest teams must still keep most serves in at the easiest level.
    athlete.physique = static_cast<int8_t>(60 + 4 * (index * 3 % 11));
    athlete.attack = static_cast<int8_t>(88 + 6 * (index * 5 % 11) / 5);
    athlete.defence = static_cast<int8_t>(70 + 3 * (index * 7 % 11));
    athlete.stamina = 100;
    athlete.morale = static_cast<int8_t>(80 + 5 * (index % 5));
    athlete.hand = static_cast<uint8_t>(index % 5 == 4 ? 1 : 0);
    return athlete;
}

bool WriteTeamFiles()
{
    for (int team = 0; team < kTeamCount; ++team) {
        TeamInfo info;
        snprintf(info.name, sizeof info.name, "%s", kWomenTeamNames[team]);
        snprintf(info.title, sizeof info.title, "%s", kWomenTeamNames[team]);
        for (int slot = 0; slot < 2; ++slot) info.players[slot] = MakeAthlete(team * 2 + slot);
        std::string folder = std::string(kTeamFolder) + "\\" + CategoryFolder(1) + "\\" + kWomenTeamNames[team];
        if (!MakeDirectories(folder.c_str())) return false;
        if (!WriteTeamFile((folder + "\\TeamInfo.qwl").c_str(), info)) return false;
        if (!WriteTeamFile((folder + "\\backup.qwl").c_str(), info)) return false;
    }
    return true;
}

}  // namespace

DNV_REGISTER_DATA_WRITER("team files", 10, WriteTeamFiles);
