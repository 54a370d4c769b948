// The credits: the rows read from the text table (every kind, bad and absent rows, a
// missing count), their layout and the roll's length, and the main menu's face drawn
// from the data set.
#include "frontend/credits/Credits.h"
#include "frontend/credits/CreditsTextKeys.h"
#include "frontend/framework/ScreenRegistry.h"
#include "frontend/screens/MainMenu.h"
#include "graphics/textures/Texture.h"
#include "shell/ini/IniFile.h"
#include "tests/support/MenuScreenKit.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace {

// A text table whose CREDITS section holds the keys given, in order.
void FillCredits(IniFile& file, const std::vector<std::pair<std::string, std::string>>& keys)
{
    // Clearing first lets one IniFile serve case after case with no rows left from the one before.
    // AddKey is given no section name, so the section has to be added before the keys.
    file.Clear();
    file.AddSection("CREDITS");
    for (const auto& [key, value] : keys) file.AddKey(key.c_str(), value.c_str());
}

// Filled by position in the case tables, so the member order matters. y is the row's top within
// the roll, before any scrolling; size is the letter size of a text row and the height of a space
// or a picture.
struct ExpectedRow {
    uint8_t kind;
    const char* text;
    float y;
    float size;
};

struct TableCase {
    const char* what;
    std::vector<std::pair<std::string, std::string>> keys;
    std::vector<ExpectedRow> rows;
};

// Counts the calls of the endCompetition hook. The hook's lambda captures nothing, so the count
// has to live outside the fixture, and SetUp sets it back to 0 for each test.
int g_Ended = 0;

}  // namespace

// NROW bounds the row numbers looked up and does not promise that the rows exist: with 40, ROW39
// is the last one read and the gaps before it take no space. Without NROW the reading stops after
// ROW254, as a count of 255 would make it.
TEST(CreditRows, RowsReadAsTheTableSaysAndBadOrAbsentRowsAreLeftOut)
{
    // N, R and A give text of size 11, 14 and 17, and a text row moves the next one down by 20
    // whatever its size. A space or a picture moves it by its own height, so in the first case
    // ROLE starts at 20 + 40 = 60, the picture at 80 and TITLE at 80 + 50 = 130. A skipped row
    // adds nothing: B in the second case lands at 20, straight after A.
    const TableCase cases[] = {
        {"every kind",
         {{"NROW", "5"},
          {"ROW00", "NNAME"},
          {"ROW01", "S40"},
          {"ROW02", "RROLE"},
          {"ROW03", "Icup_D_100X50"},
          {"ROW04", "ATITLE"}},
         {{kCreditRowText, "NAME", 0, 11},
          {kCreditRowSpace, "", 20, 40},
          {kCreditRowText, "ROLE", 60, 14},
          {kCreditRowPicture, "cup", 80, 50},
          {kCreditRowText, "TITLE", 130, 17}}},
        {"bad rows are skipped, the rest close up",
         {{"NROW", "6"},
          {"ROW00", "NA"},
          {"ROW01", ""},
          {"ROW02", "QWHAT"},
          {"ROW03", "Icup"},
          {"ROW04", "Icup_D_8"},
          {"ROW05", "NB"}},
         {{kCreditRowText, "A", 0, 11}, {kCreditRowText, "B", 20, 11}}},
        {"rows beyond the count are not read",
         {{"NROW", "1"}, {"ROW00", "NA"}, {"ROW01", "NB"}},
         {{kCreditRowText, "A", 0, 11}}},
        {"a count beyond the rows reads the rows there are",
         {{"NROW", "40"}, {"ROW00", "NA"}, {"ROW07", "S10"}, {"ROW39", "NC"}},
         {{kCreditRowText, "A", 0, 11}, {kCreditRowSpace, "", 20, 10}, {kCreditRowText, "C", 30, 11}}},
        {"a missing NROW reads the rows there are up to ROW254",
         {{"ROW00", "NA"}, {"ROW01", "RB"}, {"ROW120", "NC"}, {"ROW254", "ND"}, {"ROW255", "NE"}},
         {{kCreditRowText, "A", 0, 11},
          {kCreditRowText, "B", 20, 14},
          {kCreditRowText, "C", 40, 11},
          {kCreditRowText, "D", 60, 11}}},
        {"a count of 0", {{"NROW", "0"}, {"ROW00", "NA"}}, {}},
    };
    IniFile file;
    for (const TableCase& c : cases) {
        FillCredits(file, c.keys);
        const std::vector<CreditRow> rows = ReadCreditRows(&file);
        // Stops the test on a wrong count, since the loop below indexes both lists by the same i.
        ASSERT_EQ(rows.size(), c.rows.size()) << c.what;
        for (size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i].kind, c.rows[i].kind) << c.what << " row " << i;
            EXPECT_EQ(rows[i].text, c.rows[i].text) << c.what << " row " << i;
            EXPECT_FLOAT_EQ(rows[i].y, c.rows[i].y) << c.what << " row " << i;
            EXPECT_FLOAT_EQ(rows[i].size, c.rows[i].size) << c.what << " row " << i;
        }
    }
    EXPECT_TRUE(ReadCreditRows(nullptr).empty());
}

// A row's screen y is its y in the roll less the scroll, plus the window's top at 110. The scroll
// starts at -340, which puts the first row at 450, the window's bottom edge; one unit later it is
// at 449.
TEST(CreditRows, RowsEnterAtTheWindowsBottomAndLeaveAtItsTop)
{
    IniFile file;
    FillCredits(file, {{"NROW", "2"}, {"ROW00", "Icup_D_100X50"}, {"ROW01", "NA"}});
    std::vector<CreditRow> rows = ReadCreditRows(&file);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_FALSE(CreditRowInView(rows[0], kCreditsScrollStart));  // just below the window
    PlaceCreditRows(rows, kCreditsScrollStart + 1);
    EXPECT_FLOAT_EQ(rows[0].screenY, 449.0f);
    // The picture's quad: centred on x 423, from its screen y down by its height.
    EXPECT_FLOAT_EQ(rows[0].quad.vertices[0].x, VirtualToDeviceX(373));
    // Vertices 0 and 3 are opposite corners: 423 - 50 = 373 and 423 + 50 = 473 across, 449 and 449
    // + 50 = 499 down.
    EXPECT_FLOAT_EQ(rows[0].quad.vertices[3].x, VirtualToDeviceX(473));
    EXPECT_FLOAT_EQ(rows[0].quad.vertices[0].y, VirtualToDeviceY(449));
    EXPECT_FLOAT_EQ(rows[0].quad.vertices[3].y, VirtualToDeviceY(499));
    // The picture has y 0 and height 50, so its bottom edge meets the window's top at scroll 50
    // and the row already counts as out there.
    EXPECT_TRUE(CreditRowInView(rows[0], 49));
    EXPECT_FALSE(CreditRowInView(rows[0], 50));  // scrolled past the top
    EXPECT_FALSE(CreditRowsPassed(rows, 60));
    EXPECT_TRUE(CreditRowsPassed(rows, 72));  // the last row's y 50 + its size 11
}

TEST(CreditRows, TwentyFiveTextRowsRollFor28Seconds)
{
    IniFile file;
    std::vector<std::pair<std::string, std::string>> keys = {{"NROW", "25"}};
    for (int i = 0; i < 25; ++i) {
        char key[8];
        std::snprintf(key, sizeof key, "ROW%02d", i);
        // The sizes are mixed to show that they don't change the 20 per row. Row 24 is an N row,
        // as 24 % 3 is 0, so the roll ends with a height of 11.
        keys.push_back({key, i % 3 == 1 ? "ATITLE" : "NNAME"});
    }
    FillCredits(file, keys);
    Credits credits;
    credits.rows = ReadCreditRows(&file);
    // The step that ends the roll is not added, so the sum may fall one dt of 0.05 short, which
    // the tolerance of 0.1 covers. The 60 second bound keeps a roll that never ends from hanging
    // the test.
    float seconds = 0.0f;
    const float dt = 0.05f;
    MenuUpdateResult result;
    while (seconds < 60.0f && (result = credits.Update(dt, MenuInput(), nullptr)).IsStay()) seconds += dt;
    EXPECT_NE(dynamic_cast<MainMenu*>(result.Next()), nullptr);
    // No menu state takes the new screen over here, so the test deletes it.
    delete result.Next();
    // (340 + 24 x 20 + 11) / 30: the last row, 11 high, has left.
    EXPECT_NEAR(seconds, 27.7f, 0.1f);
    credits.rows.clear();
}

class CreditsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(kit.Ok());
        g_Ended = 0;
        CompetitionLink link;
        link.endCompetition = [] { ++g_Ended; };
        SetCompetitionLink(link);
    }
    // Puts an empty link back, so that later tests don't call this fixture's counting hook.
    void TearDown() override { SetCompetitionLink(CompetitionLink()); }
    MenuScreenKit kit;
};

TEST_F(CreditsTest, TheMainMenusFaceRollsTheInstalledRowsBesideItsPicture)
{
    Credits credits;
    credits.Init(kit.GetFont(), kit.Texts());
    EXPECT_STREQ(credits.title, "CREDITS");
    EXPECT_EQ(credits.ownMusic, 1);
    EXPECT_EQ(credits.live, 1);
    EXPECT_EQ(credits.backdrop, 0);
    // Every installed row reads, and every picture row finds its texture.
    uint8_t count = 0;
    ASSERT_TRUE(kit.Texts()->GetUInt8("CREDITS", "NROW", count, 0));
    // Unreadable rows are left out without an error, so only equal numbers show that the installed
    // table has none.
    EXPECT_EQ(credits.rows.size(), count);
    int pictures = 0, gaps = 0, sizes[3] = {};
    for (const CreditRow& row : credits.rows) {
        if (row.kind == kCreditRowPicture) {
            ++pictures;
            EXPECT_NE(row.texture, nullptr) << "picture row at " << row.y;
            EXPECT_LE(row.width, 300.0f) << "wider than the window";
        } else if (row.kind == kCreditRowSpace) {
            ++gaps;
        } else {
            // Adds 1 to the counter of the matching size; the check after the loop then wants each
            // of the three sizes used at least once.
            for (int i = 0; i < 3; ++i) sizes[i] += row.size == kCreditTextSizes[i];
            EXPECT_LE(kit.GetFont()->TextWidth(row.text.c_str(), row.size), 300.0f) << row.text;
        }
    }
    EXPECT_GT(pictures, 0);
    EXPECT_GT(gaps, 0);
    for (int n : sizes) EXPECT_GT(n, 0);
    // The roll lasts about as long as the music's minute or more.
    const CreditRow& last = credits.rows.back();
    // The same sum as for the 25 rows: the distance from the starting scroll to the last row's
    // bottom edge, divided by the speed.
    EXPECT_GT((last.y + last.size - kCreditsScrollStart) / kCreditsScrollSpeed, 60.0f);
    EXPECT_NE(credits.picture, nullptr);
    EXPECT_EQ(credits.cup, nullptr);

    // Twelve seconds in, the window is full of rows.
    for (int i = 0; i < 12 * 20; ++i) ASSERT_TRUE(credits.Update(0.05f, MenuInput(), nullptr).IsStay());
    // At 30 units a second, 12 seconds move the roll by 360, from -340 to 20. That is more than
    // the window's height of 340, so the first rows have reached its top.
    kit.DrawAndSave(credits, "credits");
    const FramePixels pixels;
    EXPECT_GT(pixels.Count(300, 130, 546, 430, IsLabelWhite), 200) << "rows in the window";
    // The limits on green and blue keep white pixels out of the count.
    EXPECT_GT(pixels.Count(57, 116, 209, 268, [](ScreenPixel p) { return p.r > 200 && p.g < 200 && p.b < 120; }), 50)
        << "the sun of image0";
    // Rows are cut at the window's band: nothing white above it, between the frame's edges.
    EXPECT_EQ(pixels.Count(330, 60, 516, 100, IsLabelWhite), 0);

    MenuInput back;
    back.back = 1;
    MenuUpdateResult result = credits.Update(0.05f, back, nullptr);
    ASSERT_NE(dynamic_cast<MainMenu*>(result.Next()), nullptr);
    delete result.Next();
    credits.Release();
    // Checked after both the back press and Release, so the two together must end the competition
    // exactly once.
    EXPECT_EQ(g_Ended, 1) << "leaving ends the competition";
}

TEST_F(CreditsTest, TheScreenIsRegisteredForTheMainMenuAndEndsOnlyWhatItOpened)
{
    RegisterScreen(ScreenId::Credits, NewCredits);
    MenuBase* screen = CreateRegisteredScreen(ScreenId::Credits);
    ASSERT_NE(dynamic_cast<Credits*>(screen), nullptr);
    delete screen;  // never opened: nothing to end
    EXPECT_EQ(g_Ended, 0);
    screen = CreateRegisteredScreen(ScreenId::Credits);
    screen->Init(kit.GetFont(), kit.Texts());
    screen->Release();
    delete screen;  // released once, deleted: ended once
    EXPECT_EQ(g_Ended, 1);
    // The registry outlives the test, so the entry is taken out again.
    RegisterScreen(ScreenId::Credits, nullptr);
}

TEST_F(CreditsTest, EveryTextOfTheTwoScreensIsInstalledDrawableAndFits)
{
    Font& font = *kit.GetFont();
    for (const MenuTextKey& key : CreditsTextKeys()) {
        SCOPED_TRACE(std::string(key.section) + "/" + key.key);
        const char* text = kit.Texts()->GetValue(key.section, key.key);
        // The checks below read through the pointer, so a missing text has to stop the test here.
        ASSERT_NE(text, nullptr);
        // Where char is signed, codes above 127 are negative; the cast gives the font the byte
        // value.
        for (const char* c = text; *c; ++c) EXPECT_TRUE(font.HasGlyph(static_cast<uint8_t>(*c))) << *c;
        // An empty text fails too: its first character is the terminating null, which is not among
        // the four letters.
        if (key.box == TextBox::HelpGlyph) EXPECT_NE(std::string("BLSU").find(text[0]), std::string::npos) << text;
        if (key.box == TextBox::Title) EXPECT_LE(std::string(text).size(), 24u);
        // The width is measured with the "] " prefix, which uses up part of the 100.
        if (key.box == TextBox::HelpText) EXPECT_LE(font.TextWidth((std::string("] ") + text).c_str(), 16), 100.0f);
        if (key.box == TextBox::BoxLine) EXPECT_LE(font.TextWidth(text, 20), 360.0f);
    }
    // The rows' texts use only what the font draws.
    Credits credits;
    credits.rows = ReadCreditRows(kit.Texts());
    for (const CreditRow& row : credits.rows)
        if (row.kind == kCreditRowText)
            for (char c : row.text) EXPECT_TRUE(font.HasGlyph(static_cast<uint8_t>(c))) << row.text;
    credits.rows.clear();
}
