/*
 * Checks path lookup, atomic file replacement and folder search against real files. Each test that
 * touches the disk makes a TempDir and enters it first, since the paths used after that are
 * relative to it. The writer tests also use the search, through Names, to count leftover
 * temporaries, so a fault in the search can show up as a writer failure.
 */
#include "platform/Files.h"
#include "platform/FolderSearch.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <set>

namespace {

// A set makes the comparison independent of the order in which the folder is read, but it would
// also hide an entry returned twice.
std::set<std::string> Names(const char* pattern)
{
    std::set<std::string> names;
    for (const FolderEntry& entry : FindFolderEntries(pattern)) names.insert(entry.name);
    return names;
}

}  // namespace

TEST(Files, ResolvesEachComponentWithoutRegardToCase)
{
    TempDir dir;
    dir.Enter();
    dir.WriteBytes("Palazzetti/City/Pitch.qpt", "x");
    EXPECT_EQ(ResolvePath("palazzetti\\CITY\\pitch.QPT"), "Palazzetti/City/Pitch.qpt");
    EXPECT_TRUE(FileExists("PALAZZETTI/city/PITCH.qpt"));
    EXPECT_TRUE(DirectoryExists("palazzetti\\city"));
    // A missing last component keeps the case it was given, below the folders found.
    EXPECT_EQ(ResolvePath("palazzetti\\city\\New.TXT"), "Palazzetti/City/New.TXT");
    FILE* file = OpenFile("PALAZZETTI\\CITY\\New.TXT", "wb");
    ASSERT_NE(file, nullptr);
    fclose(file);
    EXPECT_EQ(dir.ReadBytes("Palazzetti/City/New.TXT"), "");
}

TEST(Files, AtomicWriterReplacesOnlyOnCommit)
{
    TempDir dir;
    dir.Enter();
    dir.WriteBytes("gameopt.ini", "old");
    {
        // The writer goes out of scope without Commit, so the checks on the old file and the
        // temporaries have to stand after the closing brace.
        AtomicFileWriter writer;
        ASSERT_TRUE(writer.Open("GAMEOPT.INI"));
        writer.Write("new", 3);
        // Abandoned: the old file stays and no temporary is left behind.
    }
    EXPECT_EQ(dir.ReadBytes("gameopt.ini"), "old");
    EXPECT_EQ(Names("*.tmp*").size(), 0u);

    AtomicFileWriter writer;
    ASSERT_TRUE(writer.Open("gameopt.ini"));
    EXPECT_TRUE(writer.Write("new", 3));
    EXPECT_TRUE(writer.Commit());
    EXPECT_EQ(dir.ReadBytes("gameopt.ini"), "new");
}

TEST(Files, AtomicWritersHaveTheirOwnTemporariesAndClearStaleOnes)
{
    TempDir dir;
    dir.Enter();
    // Left by writers that were cut short: one of an old build, one of a process that has ended.
    const pid_t ended = fork();
    // _exit skips the exit handlers and the stdio buffers that the child copied from the test
    // program.
    if (ended == 0) _exit(0);
    // Until it is waited for, an ended child stays a zombie whose process id still exists, and its
    // temporary could pass for a running writer's.
    waitpid(ended, nullptr, 0);
    const std::string endedTemporary = "gameopt.ini.tmp-" + std::to_string(ended) + "-0";
    const std::string liveTemporary = "gameopt.ini.tmp-" + std::to_string(getpid()) + "-999999";
    for (const std::string& name : {std::string("gameopt.ini.tmp"), endedTemporary, liveTemporary})
        dir.WriteBytes(name, "partial");

    AtomicFileWriter first;
    AtomicFileWriter second;
    ASSERT_TRUE(first.Open("gameopt.ini"));
    ASSERT_TRUE(second.Open("gameopt.ini"));
    EXPECT_FALSE(FileExists("gameopt.ini.tmp"));
    EXPECT_FALSE(FileExists(endedTemporary.c_str()));
    EXPECT_TRUE(FileExists(liveTemporary.c_str())) << "a running writer's file is not stale";
    // Both writers are open on one target here. With a shared temporary the two texts would mix;
    // with separate ones the later Commit wins.
    first.Write("first", 5);
    second.Write("second", 6);
    EXPECT_TRUE(first.Commit());
    EXPECT_EQ(dir.ReadBytes("gameopt.ini"), "first");
    EXPECT_TRUE(second.Commit());
    EXPECT_EQ(dir.ReadBytes("gameopt.ini"), "second");
    // Three temporaries were planted, Open cleared two, and the two writers' own went with their
    // commits, which leaves one.
    EXPECT_EQ(Names("*.tmp*").size(), 1u);  // only the running writer's
}

TEST(Files, AtomicWriterFailsWhenTheFolderIsMissing)
{
    TempDir dir;
    dir.Enter();
    AtomicFileWriter writer;
    EXPECT_FALSE(writer.Open("missing/file.ini"));
    // Commit after a failed Open must report failure too, so a caller that checks only Commit
    // still learns of it.
    EXPECT_FALSE(writer.Commit());
}

TEST(FolderSearch, WildcardRules)
{
    struct Case {
        const char* mask;
        const char* name;
        bool matches;
    };
    // "*." selects names without an extension, and "." counts as one. "*.kqt" needs the dot, so
    // plain "kqt" fails, and the mask must reach the end of the name, so "sand.kqt.bak" fails.
    const Case cases[] = {
        {"*.", "City", true},          {"*.", "Light House", true}, {"*.", "notes.txt", false},
        {"*.", ".", true},             {"*.kqt", "sand.KQT", true}, {"*.kqt", "sand.kqt.bak", false},
        {"*.kqt", "kqt", false},       {"?ity", "City", true},      {"*", "anything.at.all", true},
        {"Team*", "TEAMINFO.qwl", true}, {"a*b*c", "aXbYc", true},  {"a*b*c", "aXbY", false},
    };
    for (const Case& c : cases) EXPECT_EQ(MatchesWildcard(c.mask, c.name), c.matches) << c.mask << " " << c.name;
}

TEST(FolderSearch, ListsFolderWithPatternAndMixedCase)
{
    TempDir dir;
    dir.Enter();
    dir.WriteBytes("Textures/Sand.kqt", "x");
    dir.WriteBytes("Textures/net.KQT", "x");
    dir.WriteBytes("Textures/readme.txt", "x");
    dir.WriteBytes("Textures/Sub Folder/x", "x");
    EXPECT_EQ(Names("TEXTURES\\*.kqt"), (std::set<std::string>{"Sand.kqt", "net.KQT"}));
    // The dot entries come back as well, so code that walks subfolders with this mask must skip
    // them or it would descend into the same folder again.
    EXPECT_EQ(Names("textures\\*."), (std::set<std::string>{".", "..", "Sub Folder"}));
    EXPECT_TRUE(Names("nowhere\\*.").empty());
}
