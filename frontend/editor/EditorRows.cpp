/*
 * Translates between the fields of an athlete's record and the zero-based indexes of the editor's
 * rows. Reading goes from the field to a raw index and then through Within, which bounds it by the
 * row's current count; storing reverses the arithmetic. The looks fields hold numbers from 1, so
 * they are always one above their index. Face and hair colour counts come from the body library
 * and depend on the chosen skin and style.
 */
#include "frontend/editor/EditorRows.h"

#include <algorithm>

#include "sim/teamfiles/PlayerInfo.h"
#include "world/bodies/BodyLibrary.h"
#include "world/bodies/BodyLooks.h"

namespace {

// An index from the record kept within the row; a row without values shows 0.
uint8_t Within(int index, uint8_t values)
{
    if (values == 0) return 0;
    return static_cast<uint8_t>(std::clamp(index, 0, values - 1));
}

// A stored 75 gives (75 - 50) / 5 = 5, and SkillOf(5) gives 75 back. A value between steps rounds
// down: 78 also gives 5.
int SkillIndex(int8_t value) { return (value - kEditorSkillBase) / kEditorSkillStep; }
int8_t SkillOf(uint8_t index) { return static_cast<int8_t>(kEditorSkillBase + kEditorSkillStep * index); }

}  // namespace

EditorLookCounts EditorLookCounts::Of(const BodyLibrary& library, uint8_t unlockedSuits)
{
    EditorLookCounts counts;
    counts.skins = library.skinCount;
    // Unlocking more suits than the row can show does not lengthen it.
    counts.suits = std::min(unlockedSuits, kEditorShownSuits);
    // The last style is not offered; with no style at all nothing is (not 255).
    counts.hairStyles = library.hairCount > 0 ? static_cast<uint8_t>(library.hairCount - 1) : 0;
    counts.library = &library;
    return counts;
}

uint8_t EditorLookCounts::Faces(int skinIndex) const
{
    // Row indexes start at 0 and the library's skin numbers at 1, hence the added one. The range
    // check keeps an index the row does not offer away from the library.
    return library && skinIndex >= 0 && skinIndex < skins ? library->FaceCount(skinIndex + 1) : 0;
}

uint8_t EditorLookCounts::Colours(int styleIndex) const
{
    return library && styleIndex >= 0 && styleIndex < hairStyles ? library->HairColourCount(styleIndex + 1) : 0;
}

uint8_t PlayingRowValues(int row)
{
    switch (row) {
    case kRowHeight: return kEditorHeightValues;
    case kRowHand: return 2;
    case kRowPhysique:
    case kRowAttack:
    case kRowDefense: return kEditorSkillValues;
    default: return 0;
    }
}

uint8_t LooksRowValues(int row, const EditorLookCounts& counts, int skinIndex, int styleIndex)
{
    switch (row) {
    case kRowBuild:
    case kRowBreast1:
    case kRowBreast2: return kEditorShapeValues;
    case kRowSkin: return counts.skins;
    case kRowFace: return counts.Faces(skinIndex);
    case kRowSuit: return counts.suits;
    case kRowHair1: return counts.hairStyles;
    case kRowHair2: return counts.Colours(styleIndex);
    default: return 0;
    }
}

uint8_t PlayingIndexOf(const PlayerInfo& player, int row)
{
    int index = 0;
    switch (row) {
    // Height 190 gives index 10. A height of 165 gives -2, which Within raises to 0.
    case kRowHeight: index = (player.height - kEditorHeightBase) / kEditorHeightStep; break;
    case kRowHand: index = player.hand != 0 ? 1 : 0; break;
    case kRowPhysique: index = SkillIndex(player.physique); break;
    case kRowAttack: index = SkillIndex(player.attack); break;
    case kRowDefense: index = SkillIndex(player.defence); break;
    default: return 0;
    }
    return Within(index, PlayingRowValues(row));
}

void LooksIndexesOf(const PlayerInfo& player, const EditorLookCounts& counts, uint8_t (&indexes)[kLooksRowCount])
{
    // The order must match EditorLooksRow, here and in the pointer table of StoreLooks, because
    // the row number is the array index.
    const uint8_t stored[kLooksRowCount] = {player.build, player.skin,  player.face,    player.suit,
                                            player.hair1, player.hair2, player.breast1, player.breast2};
    for (int row = 0; row < kLooksRowCount; ++row) {
        // A stored 0 becomes -1 here and is clamped to the first value.
        int index = stored[row] - 1;
        if (row == kRowHair1 && stored[row] == kEditorOddHairStyle) index = kEditorOddHairIndex;
        // FACE and HAIR2 are bounded by the skin and style already chosen above them.
        indexes[row] = Within(index, LooksRowValues(row, counts, indexes[kRowSkin], indexes[kRowHair1]));
    }
}

void StorePlaying(PlayerInfo& player, int row, uint8_t index)
{
    switch (row) {
    case kRowHeight: player.height = static_cast<uint8_t>(kEditorHeightBase + kEditorHeightStep * index); break;
    case kRowHand: player.hand = index == 0 ? 0 : 1; break;
    case kRowPhysique: player.physique = SkillOf(index); break;
    case kRowAttack: player.attack = SkillOf(index); break;
    case kRowDefense: player.defence = SkillOf(index); break;
    default: break;
    }
}

void StoreLooks(PlayerInfo& player, int row, uint8_t index, uint8_t values)
{
    if (values == 0) return;
    // The index is clamped before the one is added, so the number written lies between 1 and
    // values.
    const uint8_t number = static_cast<uint8_t>(Within(index, values) + 1);
    uint8_t* const fields[kLooksRowCount] = {&player.build, &player.skin,  &player.face,    &player.suit,
                                             &player.hair1, &player.hair2, &player.breast1, &player.breast2};
    if (row >= 0 && row < kLooksRowCount) *fields[row] = number;
}

// With a count of 5, number 5 is kept while 6 and 0 become 1. A count of 0 also returns 1, so the
// caller has to test the count itself.
uint8_t KeptNumber(uint8_t number, uint8_t count) { return number >= 1 && number <= count ? number : 1; }

bool IsSpecialAthlete(const PlayerInfo& player) { return BodyLooks::From(player).IsSpecial(); }

// Row numbers repeat between panels (ATTACK and SUIT are both 3), so the panel has to be settled
// before the row is compared.
bool RowLockedForSpecial(int panel, int row)
{
    if (panel == kEditorPanelName) return true;
    if (panel == kEditorPanelPlaying) return row == kRowHeight || row == kRowHand;
    return row != kRowSuit;
}
