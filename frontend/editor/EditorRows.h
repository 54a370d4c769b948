// The rows of the player editor and how each maps a slider index to the field of
// the athlete's record it writes, and back. The record comes from a team file, so
// every index read from it is kept within its row; a row whose count is 0 offers
// nothing and leaves the stored value as it is.
#pragma once
#include <cstdint>

class BodyLibrary;
class PlayerInfo;

enum EditorPanel : int {
    kEditorPanelName = 0,
    kEditorPanelPlaying = 1,
    kEditorPanelLooks = 2,
};

enum EditorPlayingRow : int {
    kRowHeight = 0,
    kRowHand = 1,
    kRowPhysique = 2,
    kRowAttack = 3,
    kRowDefense = 4,
    kPlayingRowCount = 5,
};

enum EditorLooksRow : int {
    kRowBuild = 0,
    kRowSkin = 1,
    kRowFace = 2,
    kRowSuit = 3,
    kRowHair1 = 4,
    kRowHair2 = 5,
    kRowBreast1 = 6,
    kRowBreast2 = 7,
    kLooksRowCount = 8,
};

constexpr int kEditorNameLength = 18;  // characters of a typed first name
constexpr uint8_t kEditorHeightBase = 170;
constexpr uint8_t kEditorHeightStep = 2;
constexpr uint8_t kEditorHeightValues = 21;  // 170 to 210 cm
constexpr uint8_t kEditorSkillBase = 50;
constexpr uint8_t kEditorSkillStep = 5;
constexpr uint8_t kEditorSkillValues = 11;  // 50 to 100
constexpr uint8_t kEditorShapeValues = 3;   // build, breast1, breast2: 1 to 3
constexpr uint8_t kEditorShownSuits = 41;   // the suit row shows "i/41"
constexpr uint8_t kEditorOddHairStyle = 9;  // a stored style shown at the fifth value
constexpr uint8_t kEditorOddHairIndex = 4;

// What the looks rows may offer: the body library's counts and the unlocked suits.
struct EditorLookCounts {
    uint8_t skins = 0;
    uint8_t suits = 0;                     // the unlocked suits
    uint8_t hairStyles = 0;                // the library's styles less one
    const BodyLibrary* library = nullptr;  // faces per skin, colours per style

    static EditorLookCounts Of(const BodyLibrary& library, uint8_t unlockedSuits);
    uint8_t Faces(int skinIndex) const;  // of the skin at that row index
    uint8_t Colours(int styleIndex) const;
};

// The values a row offers (0 for a row with nothing to offer).
uint8_t PlayingRowValues(int row);
// For FACE and HAIR2 the counts of the skin and style at those row indexes.
uint8_t LooksRowValues(int row, const EditorLookCounts& counts, int skinIndex, int styleIndex);

// The slider index of a row for the record, within 0..values - 1.
uint8_t PlayingIndexOf(const PlayerInfo& player, int row);
// Every looks index of the record at once, since FACE and HAIR2 depend on SKIN and HAIR1.
void LooksIndexesOf(const PlayerInfo& player, const EditorLookCounts& counts, uint8_t (&indexes)[kLooksRowCount]);

// Writes a row's index into the record's field.
void StorePlaying(PlayerInfo& player, int row, uint8_t index);
// A looks row with no values (values 0) leaves its field alone.
void StoreLooks(PlayerInfo& player, int row, uint8_t index, uint8_t values);

// A face or hair colour number (from 1) kept over a change of skin or style when the
// new choice has it, the last one included; otherwise the first.
uint8_t KeptNumber(uint8_t number, uint8_t count);

// The two special athletes, whose bodies are their own: only PHYSIQUE, ATTACK,
// DEFENSE and SUIT may change.
bool IsSpecialAthlete(const PlayerInfo& player);
bool RowLockedForSpecial(int panel, int row);
