// tools/run in a tree of its own, with stand-ins for the build, the data-set builder
// and the game, so that what it keeps of the data set can be watched.
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

class RunScriptTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // copy_file does not create missing parent folders, so this one has to exist first.
        std::filesystem::create_directories(tree.File("tools"));
        std::filesystem::copy_file(std::string(DNV_SOURCE_DIR) + "/tools/run", tree.File("tools/run"));
        // These two steps only have to succeed; the tests watch what happens to the data folder
        // afterwards.
        Script("tools/install-deps", "exit 0\n");
        Script("tools/build", "exit 0\n");
        // The builder's output names the builder's version; the game answers with a chosen status.
        Builder("1");
        Script("build/dunaveer", "exit ${FAKE_STATUS:-0}\n");
    }
    void Script(const std::string& relative, const std::string& body)
    {
        // The interpreter line and the execute permission are both needed for tools/run to start
        // the file as a program.
        tree.WriteBytes(relative, "#!/bin/sh\n" + body);
        chmod(tree.File(relative).c_str(), 0755);
    }
    void Builder(const std::string& version)
    {
        // Takes the target folder as its first argument and stamps the version into three files,
        // so a file's content tells which builder made it, or that the player did.
        Script("build/mkdata", "mkdir -p \"$1/Team/Woman/ANIMAL\"\n"
                               "echo generated" + version + " > \"$1/gameopt.ini\"\n"
                               "echo generated" + version + " > \"$1/Team/Woman/ANIMAL/TeamInfo.qwl\"\n"
                               "echo generated" + version + " > \"$1/english.ini\"\n");
    }
    // Runs tools/run with the arguments; returns its exit status and keeps its output.
    int Run(const std::string& arguments, const std::string& environment = "")
    {
        // The environment text stands before the command as a shell assignment, so it holds for
        // this one run. Error output joins the normal output for the tests to search.
        const std::string command = "cd '" + tree.Path() + "' && " + environment + " tools/run " + arguments + " 2>&1";
        FILE* pipe = popen(command.c_str(), "r");
        if (!pipe) return -1;
        output.clear();
        char buffer[256];
        while (size_t read = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, read);
        const int status = pclose(pipe);
        // -1 lies outside the range of exit statuses, 0 to 255, so a script killed by a signal
        // cannot be taken for one that returned.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string Data(const std::string& relative)
    {
        std::error_code error;
        // A marker instead of an empty string keeps a missing file apart from an empty one.
        if (!std::filesystem::exists(tree.File("data/" + relative), error)) return "(none)";
        return tree.ReadBytes("data/" + relative);
    }

    TempDir tree;
    std::string output;
};

}  // namespace

TEST_F(RunScriptTest, RegeneratesOnlyForANewBuilderAndKeepsWhatThePlayerWrote)
{
    ASSERT_EQ(Run(""), 0) << output;
    EXPECT_EQ(Data("gameopt.ini"), "generated1\n");

    // Two files the builder also writes are replaced and one it never writes is added. The removed
    // english.ini is the probe: it comes back only when the data set is generated again.
    tree.WriteBytes("data/gameopt.ini", "mine\n");
    tree.WriteBytes("data/Team/Woman/ANIMAL/TeamInfo.qwl", "my team\n");
    tree.WriteBytes("data/Fcomplete.sav", "my competition\n");
    std::filesystem::remove(tree.File("data/english.ini"));
    ASSERT_EQ(Run(""), 0) << output;
    EXPECT_EQ(Data("english.ini"), "(none)") << "the same builder made the data set again";

    Builder("2");
    ASSERT_EQ(Run(""), 0) << output;
    EXPECT_EQ(Data("english.ini"), "generated2\n");
    EXPECT_EQ(Data("gameopt.ini"), "mine\n");
    EXPECT_EQ(Data("Team/Woman/ANIMAL/TeamInfo.qwl"), "my team\n");
    EXPECT_EQ(Data("Fcomplete.sav"), "my competition\n");

    // A fresh start drops the player's files as well, even though the builder is still version 2,
    // and leaves no data.new folder behind.
    ASSERT_EQ(Run("--fresh"), 0) << output;
    EXPECT_EQ(Data("gameopt.ini"), "generated2\n");
    EXPECT_EQ(Data("Team/Woman/ANIMAL/TeamInfo.qwl"), "generated2\n");
    EXPECT_EQ(Data("Fcomplete.sav"), "(none)");
    EXPECT_FALSE(std::filesystem::exists(tree.File("data.new")));
}

TEST_F(RunScriptTest, ExplainsARefusedDataSetAndPassesTheStatusOn)
{
    EXPECT_EQ(Run("", "FAKE_STATUS=3"), 3);
    // An ordinary failure status is passed on without the hint; only 255 brings the explanation.
    EXPECT_EQ(output.find("refused"), std::string::npos) << output;
    EXPECT_EQ(Run("", "FAKE_STATUS=255"), 255);
    EXPECT_NE(output.find("the game refused its installed data set"), std::string::npos) << output;
    EXPECT_NE(output.find("tools/run --fresh"), std::string::npos) << output;
    // An unknown option ends with the script's own status 2, not with the game's, which would be 0
    // here.
    EXPECT_EQ(Run("--bogus"), 2);
}
