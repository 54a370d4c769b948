// Each editor row's mapping between the slider index and the team file's field, read
// from a record with any value and written back; and the installed athletes open in
// the editor with exactly their own values.
#include "frontend/editor/EditorRows.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "shell/data/FolderLists.h"
#include "shell/settings/GameOptions.h"
#include "sim/teamfiles/TeamInfo.h"
#include "world/bodies/BodyLibrary.h"

namespace {

// Five skins of 4, 3, 4, 2 and 4 faces; six hair styles (five offered) of 4, 4, 2, 4, 4
// and 4 colours.
BodyLibrary& FakeLibrary()
{
    static BodyLibrary library;
    library.skinCount = 5;
    library.skinTextureCounts = {4, 3, 4, 2, 4};
    library.hairCount = 6;
    library.hairColourCounts = {4, 4, 2, 4, 4, 4};
    return library;
}

// The defaults lie within the counts of FakeLibrary, so a test sets only the fields it is about.
// One skill value goes to physique, attack and defence alike, which lets a single table column
// serve whichever skill row a case names.
PlayerInfo Record(uint8_t height = 190, uint8_t hand = 0, int8_t skill = 75)
{
    PlayerInfo p;
    p.height = height;
    p.hand = hand;
    p.physique = p.attack = p.defence = skill;
    p.build = p.breast1 = p.breast2 = 2;
    p.skin = 1;
    p.face = 1;
    p.suit = 1;
    p.hair1 = 1;
    p.hair2 = 1;
    return p;
}

// Height steps by 2 from 170, so 190 reads (190 - 170) / 2 = 10; the skills step by 5 from 50, so
// 95 reads 9. A value between two steps reads as the lower one: height 171 gives 0, and skill 77
// gives 5, which stores 75.
TEST(EditorRows, PlayingRowsReadClampedAndWriteTheirField)
{
    struct Case {
        int row;
        uint8_t height, hand;
        int8_t skill;
        uint8_t index;        // as read
        uint8_t storedIndex;  // written back from this index
        int written;          // the field afterwards
    };
    // Records outside the range open at the nearest end of the row: height 150 at 0, height 250 at
    // 20, skill -20 at 0 and skill 127 at 10. Where storedIndex differs from index, the write has
    // to follow the new index alone: an attack of 0 stored from index 4 becomes 50 + 4 * 5 = 70.
    const Case cases[] = {
        {kRowHeight, 170, 0, 75, 0, 0, 170},      {kRowHeight, 190, 0, 75, 10, 10, 190},
        {kRowHeight, 210, 0, 75, 20, 20, 210},    {kRowHeight, 171, 0, 75, 0, 3, 176},
        {kRowHeight, 150, 0, 75, 0, 0, 170},      {kRowHeight, 250, 0, 75, 20, 20, 210},
        {kRowHand, 190, 0, 75, 0, 0, 0},          {kRowHand, 190, 1, 75, 1, 1, 1},
        {kRowHand, 190, 7, 75, 1, 1, 1},          {kRowPhysique, 190, 0, 50, 0, 0, 50},
        {kRowPhysique, 190, 0, 100, 10, 10, 100}, {kRowPhysique, 190, 0, 77, 5, 5, 75},
        {kRowAttack, 190, 0, 0, 0, 4, 70},        {kRowAttack, 190, 0, 127, 10, 10, 100},
        {kRowDefense, 190, 0, -20, 0, 1, 55},     {kRowDefense, 190, 0, 95, 9, 9, 95},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << c.row << " height " << int(c.height) << " skill " << int(c.skill));
        PlayerInfo p = Record(c.height, c.hand, c.skill);
        EXPECT_EQ(PlayingIndexOf(p, c.row), c.index);
        EXPECT_LT(PlayingIndexOf(p, c.row), PlayingRowValues(c.row));
        StorePlaying(p, c.row, c.storedIndex);
        // The array is indexed by the row constant, so its order has to follow the numbering of
        // the playing rows.
        const int fields[kPlayingRowCount] = {p.height, p.hand, p.physique, p.attack, p.defence};
        EXPECT_EQ(fields[c.row], c.written);
        EXPECT_EQ(PlayingIndexOf(p, c.row), c.storedIndex);  // and it reads back the same
    }
    EXPECT_EQ(PlayingRowValues(kRowHeight), 21);
    EXPECT_EQ(PlayingRowValues(kRowHand), 2);
    EXPECT_EQ(PlayingRowValues(kRowDefense), 11);
}

// A looks field counts from one and its index from zero. The face limit comes from the chosen skin
// and the colour limit from the chosen hair style, so those two rows cannot be clamped on their
// own.
TEST(EditorRows, LooksRowsReadWithinTheLibraryAndWriteTheirField)
{
    const EditorLookCounts counts = EditorLookCounts::Of(FakeLibrary(), 12);
    EXPECT_EQ(counts.hairStyles, 5);  // all styles but the last
    struct Case {
        const char* what;
        uint8_t build, skin, face, suit, hair1, hair2, breast1, breast2;
        uint8_t indexes[kLooksRowCount];
    };
    // Skin 4 has 2 faces, so face 3 opens at index 1; hair style 3 has 2 colours, so colour 4
    // opens at index 1 as well. The 12 suits passed to Of above make suit 13 open at index 11.
    const Case cases[] = {
        {"as stored", 1, 2, 3, 12, 5, 4, 2, 3, {0, 1, 2, 11, 4, 3, 1, 2}},
        {"zeros read as the first value", 0, 0, 0, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0}},
        {"beyond every count", 9, 6, 9, 13, 6, 9, 4, 4, {2, 4, 3, 11, 4, 3, 2, 2}},
        {"face within its own skin's count", 2, 4, 3, 1, 1, 1, 2, 2, {1, 3, 1, 0, 0, 0, 1, 1}},
        {"colour within its own style's count", 2, 1, 1, 1, 3, 4, 2, 2, {1, 0, 0, 0, 2, 1, 1, 1}},
        {"style 9 opens on the fifth", 2, 1, 1, 1, 9, 2, 2, 2, {1, 0, 0, 0, 4, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayerInfo p = Record();
        p.build = c.build, p.skin = c.skin, p.face = c.face, p.suit = c.suit;
        p.hair1 = c.hair1, p.hair2 = c.hair2, p.breast1 = c.breast1, p.breast2 = c.breast2;
        uint8_t indexes[kLooksRowCount];
        LooksIndexesOf(p, counts, indexes);
        for (int row = 0; row < kLooksRowCount; ++row) {
            EXPECT_EQ(indexes[row], c.indexes[row]) << "row " << row;
            EXPECT_LT(indexes[row], LooksRowValues(row, counts, indexes[kRowSkin], indexes[kRowHair1])) << row;
        }
        // Written back, each field is the index plus one and reads back the same.
        PlayerInfo written = Record();
        for (int row = 0; row < kLooksRowCount; ++row)
            StoreLooks(written, row, indexes[row], LooksRowValues(row, counts, indexes[kRowSkin], indexes[kRowHair1]));
        const uint8_t fields[kLooksRowCount] = {written.build, written.skin,  written.face,    written.suit,
                                                written.hair1, written.hair2, written.breast1, written.breast2};
        uint8_t again[kLooksRowCount];
        // Read back only after the whole record is written, because face and colour are limited by
        // the skin and style stored beside them.
        LooksIndexesOf(written, counts, again);
        for (int row = 0; row < kLooksRowCount; ++row) {
            EXPECT_EQ(fields[row], indexes[row] + 1) << "row " << row;
            EXPECT_EQ(again[row], indexes[row]) << "row " << row;
        }
    }
}

// With a count of zero, index 0 is not a real choice. Stored as usual it would put 0 + 1 = 1 over
// the record's suit 17, so StoreLooks leaves the field alone when the count it is given is 0.
TEST(EditorRows, RowsWithoutValuesOfferNothingAndKeepTheStoredValue)
{
    BodyLibrary bare;  // no skins and no hair styles at all
    const EditorLookCounts counts = EditorLookCounts::Of(bare, 0);
    for (int row : {kRowSkin, kRowFace, kRowSuit, kRowHair1, kRowHair2})
        EXPECT_EQ(LooksRowValues(row, counts, 0, 0), 0) << row;  // never 255
    PlayerInfo p = Record();
    p.suit = 17;
    p.hair1 = 3;
    uint8_t indexes[kLooksRowCount];
    LooksIndexesOf(p, counts, indexes);
    EXPECT_EQ(indexes[kRowSuit], 0);
    StoreLooks(p, kRowSuit, indexes[kRowSuit], 0);
    StoreLooks(p, kRowHair1, indexes[kRowHair1], 0);
    EXPECT_EQ(p.suit, 17);
    EXPECT_EQ(p.hair1, 3);
    // More unlocked suits than the row shows are not offered.
    EXPECT_EQ(EditorLookCounts::Of(bare, 99).suits, kEditorShownSuits);
}

// A number from 1 up to the count is kept, and one outside that falls back to 1: face 4 of 4
// stays, face 5 of 4 becomes 1. Number 0 and count 0 give 1 as well, so these cases still end on a
// number that counts from one.
TEST(EditorRows, AFaceOrColourIsKeptWhenTheNewChoiceHasIt)
{
    struct Case {
        uint8_t number, count, kept;
    };
    const Case cases[] = {{3, 4, 3}, {4, 4, 4}, {5, 4, 1}, {2, 2, 2}, {3, 2, 1}, {0, 4, 1}, {1, 0, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(KeptNumber(c.number, c.count), c.kept) << int(c.number) << " of " << int(c.count);
}

// The lock is looked up by panel and row alone; whether it applies to an athlete is a separate
// question, which IsSpecialAthlete answers from secondName.
TEST(EditorRows, SpecialAthletesMayChangeOnlyTheirPlayingValuesAndSuit)
{
    for (const char* name : {"TAVRO", "VOSKARA"}) {
        SCOPED_TRACE(name);
        PlayerInfo p = Record();
        snprintf(p.secondName, sizeof p.secondName, "%s", name);
        EXPECT_TRUE(IsSpecialAthlete(p));
        EXPECT_TRUE(RowLockedForSpecial(kEditorPanelName, 0));
        for (int row = 0; row < kPlayingRowCount; ++row)
            EXPECT_EQ(RowLockedForSpecial(kEditorPanelPlaying, row), row == kRowHeight || row == kRowHand) << row;
        for (int row = 0; row < kLooksRowCount; ++row)
            EXPECT_EQ(RowLockedForSpecial(kEditorPanelLooks, row), row != kRowSuit) << row;
    }
    PlayerInfo ordinary = Record();
    snprintf(ordinary.secondName, sizeof ordinary.secondName, "Tavro");  // the names are matched exactly
    EXPECT_FALSE(IsSpecialAthlete(ordinary));
}

// Every athlete the game installs opens in the editor on her own height, hand and
// looks: each lies on a value of its row, so the preview and the rows show what the
// matches show.
TEST(EditorRows, InstalledAthletesOpenOnTheirOwnLooks)
{
    // The lists and team files are read from inside the data set's folder, so the old folder is
    // noted here and entered again at the end.
    char here[4096];
    ASSERT_NE(getcwd(here, sizeof here), nullptr);
    ASSERT_EQ(chdir(DNV_TEST_DATA), 0);
    ASSERT_EQ(BuildArenaAndTeamLists(ReadTeamTitle), 0);
    BodyLibrary library;
    library.Init(false, false, false);
    const EditorLookCounts counts = EditorLookCounts::Of(library, InstalledGameOptions().suit);
    for (uint8_t t = 0; t < g_TeamCounts[1]; ++t) {
        TeamInfo team;
        team.Load(1, t, nullptr);
        for (const PlayerInfo& p : team.players) {
            SCOPED_TRACE(std::string(team.name) + " " + p.firstName);
            PlayerInfo written = p;
            // Only a value on a step of its row survives this round trip: a height of 183 would
            // read index 6 and be written as 182.
            for (int row : {kRowHeight, kRowHand}) StorePlaying(written, row, PlayingIndexOf(p, row));
            EXPECT_EQ(written.height, p.height);
            EXPECT_EQ(written.hand, p.hand);
            uint8_t indexes[kLooksRowCount];
            LooksIndexesOf(p, counts, indexes);
            const uint8_t stored[kLooksRowCount] = {p.build, p.skin,  p.face,    p.suit,
                                                    p.hair1, p.hair2, p.breast1, p.breast2};
            // A clamped value shows up here: a stored 0 reads index 0, and 0 + 1 no longer equals
            // it.
            for (int row = 0; row < kLooksRowCount; ++row) EXPECT_EQ(indexes[row] + 1, stored[row]) << "row " << row;
        }
    }
    library.Free();
    FreeArenaAndTeamLists();
    ASSERT_EQ(chdir(here), 0);
}

}  // namespace
