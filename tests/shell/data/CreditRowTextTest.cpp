// The credits rows' text format: every kind of row, the rows that cannot be read, and
// the writer's rows reading back as written.
#include "shell/data/CreditRowText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct RowCase {
    const char* text;
    bool reads;
    uint8_t kind;
    const char* content;
    float width;
    float size;
};

const RowCase kRows[] = {
    {"NTHE DUNAVEER TEAM", true, kCreditRowText, "THE DUNAVEER TEAM", 0, 11},
    {"RPROGRAMMING", true, kCreditRowText, "PROGRAMMING", 0, 14},
    {"ACREDITS", true, kCreditRowText, "CREDITS", 0, 17},
    {"N", true, kCreditRowText, "", 0, 11},  // an empty line of text
    {"Icup_D_120X96", true, kCreditRowPicture, "cup", 120, 96},
    {"Ilogo_x_D_64x32", true, kCreditRowPicture, "logo_x", 64, 32},  // "x" in the name is the name's
    {"S40", true, kCreditRowSpace, "", 0, 40},
    {"S0", true, kCreditRowSpace, "", 0, 0},
    // Rows that cannot be read.
    {"", false},
    {"XSOMETHING", false},
    {"nlower case kind", false},
    {"Icup120X96", false},   // no "_D_"
    {"Icup_D_120", false},   // no "X"
    {"I_D_120X96", false},   // no name
    {"Icup_D_X96", false},   // no width
    {"Icup_D_120X", false},  // no height
    {"Icup_D_0X96", false},  // a width of 0
    {"Icup_D_-5X96", false},
    {"Icup_D_120X9a", false},
    {"Icup_D_99999999999X96", false},  // too large, and no overflow on the way
    {"S", false},
    {"S-40", false},
    {"S4O", false},
};

}  // namespace

TEST(CreditRowText, EveryKindReadsAndBadRowsAreRefused)
{
    for (const RowCase& row : kRows) {
        CreditRowText parsed;
        parsed.content = "untouched";
        ASSERT_EQ(ParseCreditRowText(row.text, parsed), row.reads) << row.text;
        if (!row.reads) {
            EXPECT_EQ(parsed.content, "untouched") << row.text;
            continue;
        }
        EXPECT_EQ(parsed.kind, row.kind) << row.text;
        EXPECT_EQ(parsed.content, row.content) << row.text;
        EXPECT_FLOAT_EQ(parsed.width, row.width) << row.text;
        EXPECT_FLOAT_EQ(parsed.size, row.size) << row.text;
    }
    CreditRowText parsed;
    EXPECT_FALSE(ParseCreditRowText(nullptr, parsed));
}

TEST(CreditRowText, ANameThatDoesNotFitItsFieldIsRefused)
{
    const std::string fits(kCreditTextureNameSize - 1, 'a');
    const std::string longer(kCreditTextureNameSize, 'a');
    CreditRowText parsed;
    EXPECT_TRUE(ParseCreditRowText(("I" + fits + "_D_8X8").c_str(), parsed));
    EXPECT_EQ(parsed.content, fits);
    EXPECT_FALSE(ParseCreditRowText(("I" + longer + "_D_8X8").c_str(), parsed));
}

TEST(CreditRowText, WrittenRowsReadBack)
{
    CreditRowText parsed;
    for (int size = 0; size < 3; ++size) {
        ASSERT_TRUE(ParseCreditRowText(FormatCreditText(size, "NAME").c_str(), parsed));
        EXPECT_EQ(parsed.kind, kCreditRowText);
        EXPECT_EQ(parsed.content, "NAME");
        EXPECT_FLOAT_EQ(parsed.size, kCreditTextSizes[size]);
    }
    ASSERT_TRUE(ParseCreditRowText(FormatCreditPicture("image1", 150, 150).c_str(), parsed));
    EXPECT_EQ(parsed.kind, kCreditRowPicture);
    EXPECT_EQ(parsed.content, "image1");
    EXPECT_FLOAT_EQ(parsed.width, 150);
    ASSERT_TRUE(ParseCreditRowText(FormatCreditSpace(30).c_str(), parsed));
    EXPECT_EQ(parsed.kind, kCreditRowSpace);
    EXPECT_FLOAT_EQ(parsed.size, 30);
}
