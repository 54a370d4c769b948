/*
 * Hands out and frees the slots of two teams, keeping an owner id and a shown name for each.
 * Release tells numbered names by comparing their length with the plain name, so it needs the same
 * player name that Take was given.
 */
#include "net/ControllerSlots.h"

namespace {
constexpr size_t kSlotNameChars = 99;
}

int ControllerSlots::Take(int team, uint32_t owner, const std::string& player)
{
    if (team < 0 || team > 1 || owner == 0) return -1;
    int athlete = owners[team][0] == 0 ? 0 : owners[team][1] == 0 ? 1 : -1;
    if (athlete < 0) return -1;
    owners[team][athlete] = owner;
    std::string name = player.substr(0, kSlotNameChars);
    int count = CountOwned(owner);
    // The new slot is already counted: a first slot gives 1 and keeps "Ann", a second gives
    // "Ann2". Cutting to 98 characters leaves room for the digit.
    if (count != 1) name = name.substr(0, kSlotNameChars - 1) + static_cast<char>('0' + count);
    names[team][athlete] = name;
    return athlete;
}

void ControllerSlots::Release(int team, int athlete, uint32_t owner, const std::string& player)
{
    if (team < 0 || team > 1 || athlete < 0 || athlete > 1 || owner == 0 || owners[team][athlete] != owner) return;
    owners[team][athlete] = 0;
    std::string plain = player.substr(0, kSlotNameChars - 1);
    for (int t = 0; t < 2; ++t)
        for (int a = 0; a < 2; ++a) {
            std::string& name = names[t][a];
            // Only names one character longer than the plain one are renumbered: "Ann3" becomes
            // "Ann2", and "Ann2" becomes "Ann".
            if (owners[t][a] != owner || name == plain || name.size() != plain.size() + 1) continue;
            char& digit = name.back();
            if (digit == '2')
                name = plain;
            else if (digit > '2' && digit <= '9')
                --digit;
        }
}

int ControllerSlots::CountOwned(uint32_t owner) const
{
    int count = 0;
    for (auto& side : owners)
        for (uint32_t o : side) count += o == owner ? 1 : 0;
    return count;
}

void ControllerSlots::Clear()
{
    for (int t = 0; t < 2; ++t)
        for (int a = 0; a < 2; ++a) {
            owners[t][a] = 0;
            names[t][a].clear();
        }
}
