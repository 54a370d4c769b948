// The gallery's photo list: what reads, what ends the list, and the writer's file
// reading back.
#include "shell/data/PhotoDimensions.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// One list file as text, with the width divided by height expected for each photo in file order.
// Empty aspects mean that no photo may be read.
struct ListCase {
    const char* what;
    std::string text;
    std::vector<float> aspects;
};

}  // namespace

TEST(PhotoDimensions, TheListReadsOnlyThePhotosItDescribes)
{
    // A bad line ends the list but keeps the photos before it: "4x2", "4x0", "2x4" gives 2.0
    // alone. The count is an upper bound, so 2.9 reads two of three lines and 5 reads the two that
    // exist.
    const ListCase cases[] = {
        {"two photos", "2\n1280x720\n800x600\n", {1280.0f / 720, 800.0f / 600}},
        {"CR line ends", "2\r\n1280x720\r\n600x800\r\n", {1280.0f / 720, 0.75f}},
        {"a count with a fraction is truncated", "2.9\n4x2\n2x4\n3x3\n", {2.0f, 0.5f}},
        {"no end of line at the end", "1\n4x2", {2.0f}},
        {"more lines than the count", "1\n4x2\n2x4\n", {2.0f}},
        {"fewer lines than the count", "5\n4x2\n2x4\n", {2.0f, 0.5f}},
        {"a height of 0 ends the list", "3\n4x2\n4x0\n2x4\n", {2.0f}},
        {"a line without x ends it", "3\n4x2\n4X2\n2x4\n", {2.0f}},
        {"a size that is not a number", "2\nwidex2\n2x4\n", {}},
        {"a negative width", "2\n-4x2\n2x4\n", {}},
        {"a count of 0", "0\n4x2\n", {}},
        {"a negative count", "-3\n4x2\n", {}},
        {"no count", "\n4x2\n", {}},
        {"an empty file", "", {}},
        {"a count beyond the photos is cut to the lines", "99999999999999999999\n4x2\n", {2.0f}},
    };
    for (const ListCase& c : cases) {
        const std::vector<float> aspects = ParsePhotoAspects(c.text);
        // The sizes must agree before the loop, which indexes both vectors by the length of the
        // first.
        ASSERT_EQ(aspects.size(), c.aspects.size()) << c.what;
        for (size_t i = 0; i < aspects.size(); ++i) EXPECT_FLOAT_EQ(aspects[i], c.aspects[i]) << c.what;
    }
}

// The steps depend on their order: the read comes before any file exists, and the first write
// before its folder does, so both show the failing path.
TEST(PhotoDimensions, AWrittenListReadsBackAndAMissingOneIsEmpty)
{
    TempDir dir;
    dir.Enter();
    EXPECT_TRUE(ReadPhotoAspects(kPhotoListPath).empty());
    const std::vector<PhotoSize> sizes = {{1280, 720}, {800, 600}, {600, 800}};
    ASSERT_FALSE(WritePhotoList(kPhotoListPath, sizes));  // no "Photos" folder yet
    ASSERT_TRUE(std::filesystem::create_directory(dir.File("Photos")));
    ASSERT_TRUE(WritePhotoList(kPhotoListPath, sizes));
    const std::vector<float> aspects = ReadPhotoAspects(kPhotoListPath);
    ASSERT_EQ(aspects.size(), sizes.size());
    // The cast comes before the division: as integers 1280 / 720 would give 1 and 600 / 800 would
    // give 0.
    for (size_t i = 0; i < sizes.size(); ++i)
        EXPECT_FLOAT_EQ(aspects[i], static_cast<float>(sizes[i].width) / sizes[i].height);
}
