#include "platform/ProcessExit.h"
#include "tests/support/TempDir.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

// A death test's child runs the test again and ends the program at once, past every
// destructor: the folders it made are gone once the parent's folder goes.
TEST(TempDirDeathTest, FoldersOfAChildThatEndsTheProgramAreRemoved)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::string probe =
        (std::filesystem::temp_directory_path() / ("dnvprobe-" + std::to_string(getpid()))).string();
    std::string childFolder;
    {
        TempDir parent;
        EXPECT_EXIT(
            {
                TempDir child;
                std::ofstream(child.File("file")) << "left";
                const std::string to =
                    (std::filesystem::temp_directory_path() / ("dnvprobe-" + std::to_string(getppid()))).string();
                std::ofstream(to) << child.Path();
                ExitProcessWithFailure();
            },
            testing::ExitedWithCode(255), "");
        std::ifstream(probe) >> childFolder;
        ASSERT_FALSE(childFolder.empty());  // the child made its folder and ended
    }
    std::filesystem::remove(probe);
    EXPECT_FALSE(std::filesystem::exists(childFolder));
}
