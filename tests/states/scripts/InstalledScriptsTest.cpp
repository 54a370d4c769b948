// Every cut-scene of the installed data set: it parses, it holds every scene the game
// starts, each point scene has three variants replaying the point from cameras of their
// own, and every line keeps the authoring rules (numbers in range, clips that exist, a
// wait after the last replay start and looping sound, no tabs, short lines).
#include <gtest/gtest.h>
#include <strings.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "graphics/animation/AnimationBank.h"
#include "shell/ini/IniFile.h"
#include "states/scripts/ScriptLineSource.h"
#include "states/scripts/ScriptManager.h"
#include "states/scripts/ScriptTokens.h"
#include "tests/states/scripts/FakeStage.h"

namespace {

// Checks the match and training scene files of the data set through two separate readings.
// ReadBlocks splits a file into named blocks of raw lines, while ScriptManager parses the same
// file; comparing the two counts block by block shows up a line that did not become an
// instruction. CheckBlock then walks the raw lines against the animation bank and English texts
// that the fixture loads. The files are opened by relative names, so each test runs inside the
// data directory and goes back afterwards.
struct Line {
    std::vector<std::string> words;
    std::string text;
};
struct Block {
    std::string name;
    std::vector<Line> lines;
};

// The blocks of a file as raw lines, and the raw lines' faults.
std::vector<Block> ReadBlocks(const char* path, std::vector<std::string>& faults)
{
    std::vector<Block> blocks;
    ScrambledFileLines source(path);
    EXPECT_TRUE(source.IsOpen()) << path;
    char raw[kScriptLineSize];
    // Points into blocks, which may move its elements when it grows; this holds because a block is
    // added only while none is open, and open is then taken afresh from back().
    Block* open = nullptr;
    while (source.ReadLine(raw)) {
        const size_t length = std::strlen(raw);
        // A missing newline is taken as a line that did not fit into raw. Faults are gathered and
        // reading goes on, so that one bad line does not hide the next.
        if (length == 0 || raw[length - 1] != '\n')
            faults.push_back(std::string("a line of 99 characters or more: ") + raw);
        if (std::strchr(raw, '\t')) faults.push_back(std::string("a tab: ") + raw);
        ScriptTokens tokens(raw);
        Line line;
        line.text = raw;
        for (const char* w = tokens.Next(); w; w = tokens.Next()) line.words.emplace_back(w);
        // Blank lines and lines starting with a slash are dropped here, so they take no part in
        // the count compared with the manager's.
        if (line.words.empty() || line.words[0][0] == '/') continue;
        if (!open) {
            // A Begin counts only outside a block and with a name after it; inside an open block
            // it is kept as an ordinary line.
            if (strcasecmp(line.words[0].c_str(), "Begin") == 0 && line.words.size() > 1) {
                blocks.push_back(Block{line.words[1], {}});
                open = &blocks.back();
            }
            continue;
        }
        if (strncasecmp(line.words[0].c_str(), "end.", 4) == 0) {
            open = nullptr;
            continue;
        }
        open->lines.push_back(line);
    }
    if (open) faults.push_back("a block without end.: " + open->name);
    return blocks;
}

// Compares the whole word, so PlayerMove does not match PlayerMove2. The line must have a word,
// which ReadBlocks sees to.
bool Is(const Line& line, const char* keyword) { return strcasecmp(line.words[0].c_str(), keyword) == 0; }
// A missing or non-numeric word gives 0, which fails the range checks that start at 1.
int Arg(const Line& line, size_t i) { return i < line.words.size() ? std::atoi(line.words[i].c_str()) : 0; }
float ArgF(const Line& line, size_t i)
{
    return i < line.words.size() ? std::strtof(line.words[i].c_str(), nullptr) : 0.0f;
}
std::string Word(const Line& line, size_t i) { return i < line.words.size() ? line.words[i] : ""; }

class InstalledScripts : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(getcwd(here, sizeof here), nullptr);
        ASSERT_EQ(chdir(DNV_TEST_DATA), 0);
        bank.Load("Models\\Woman\\Animation", "Models\\Referee\\Animation");
        texts.SetFile("languages\\english.ini");
        ASSERT_TRUE(texts.Load());
    }
    void TearDown() override { ASSERT_EQ(chdir(here), 0); }

    // The rules of one block; teams run to 4 in a match and 2 in training.
    void CheckBlock(const Block& block, bool training)
    {
        const int teams = training ? 2 : 4;
        int loops = 0, shows = 0;
        // Set by a replay start or a looping sound and cleared by a later wait, so only its value
        // after the last line counts: ReplayStart, Wait 2, ReplayStart ends owed.
        bool waitOwed = false;
        for (const Line& l : block.lines) {
            const std::string where = block.name + ": " + l.text;
            const std::string k = l.words[0];
            auto team = [&](size_t i) { EXPECT_TRUE(Arg(l, i) >= 1 && Arg(l, i) <= teams) << where; };
            auto byOrder = [&](size_t i) { EXPECT_TRUE(Arg(l, i) >= 1 && Arg(l, i) <= 4) << where; };
            auto byIndex = [&](size_t i) { EXPECT_TRUE(Arg(l, i) >= 1 && Arg(l, i) <= 2) << where; };
            auto athleteClip = [&](size_t i) { EXPECT_GE(FindPlayerAnimation(&bank, Word(l, i).c_str()), 0) << where; };
            // The 2 at the end of a word does not tell the numbering: PlayerMove2 takes athletes 1
            // to 4, while CameraPlayer2 takes 1 to 2.
            if (Is(l, "CameraPlayer") || Is(l, "LookPlayer") || Is(l, "PlayerMove") || Is(l, "PlayerMove2") ||
                Is(l, "PlayerSetPos") || Is(l, "PlayerSetPos2") || Is(l, "PlayerShow") || Is(l, "PlayerStartAnim") ||
                Is(l, "BallLaunchToPlayer")) {
                byOrder(1);
                team(2);
            }
            if (Is(l, "CameraPlayer2") || Is(l, "LookPlayer2") || Is(l, "WaitPlayer")) {
                byIndex(1);
                team(2);
            }
            if (Is(l, "CameraTeam") || Is(l, "LookTeam") || Is(l, "BallTeam")) team(1);
            if (Is(l, "PlayerStartAnim") || Is(l, "BallLaunchToPlayer")) athleteClip(3);
            // The clip is an optional seventh argument; the keyword itself is word 0, hence more
            // than seven words.
            if (Is(l, "PlayerMove2") && l.words.size() > 7) athleteClip(7);
            if (Is(l, "RefereeStartAnim")) {
                EXPECT_FALSE(training) << where;
                EXPECT_GE(FindRefereeAnimation(&bank, Word(l, 1).c_str()), 0) << where;
            }
            if (Is(l, "PlaySound")) {
                EXPECT_LE(Arg(l, 1), 127) << where;
                if (Arg(l, 2) == 1) {
                    ++loops;
                    waitOwed = true;
                }
            }
            if (Is(l, "ReplayStart")) {
                EXPECT_FALSE(training) << where;
                waitOwed = true;
            }
            // Counts lines and not athletes, so showing one athlete twice uses up two.
            if (Is(l, "PlayerShow")) ++shows;
            if (Is(l, "WaitReplay")) EXPECT_NE(ArgF(l, 1), -1.0f) << where;
            if (Is(l, "InterfaceMessage")) {
                EXPECT_TRUE(training) << where;
                char text[100];
                EXPECT_TRUE(texts.GetString(Word(l, 1).c_str(), Word(l, 2).c_str(), text, sizeof text, "ERROR"))
                    << where;
            }
            // Wait 0 does not settle the debt, nor does a Wait without a number, which reads as 0;
            // a message does, as it waits for its answer.
            if ((Is(l, "Wait") && ArgF(l, 1) > 0.0f) || Is(l, "WaitPlayer") || Is(l, "WaitReplay") ||
                Is(l, "InterfaceMessage"))
                waitOwed = false;
        }
        EXPECT_LE(loops, kScriptLoopSounds) << block.name;
        EXPECT_LE(shows, kScriptExtraModels) << block.name;
        EXPECT_FALSE(waitOwed) << block.name << ": no wait after its last replay start or looping sound";
    }

    char here[4096] = {};
    AnimationBank bank;
    IniFile texts;
};

TEST_F(InstalledScripts, MatchScenesParseAndKeepTheRules)
{
    std::vector<std::string> faults;
    const std::vector<Block> blocks = ReadBlocks("scripts.pqs", faults);
    // front() is reached only when the check fails, since the message is built only then; on an
    // empty list it would be undefined.
    EXPECT_TRUE(faults.empty()) << faults.front();
    FakeStage stage;
    stage.bank = &bank;
    ScriptManager manager(&stage);
    ASSERT_TRUE(manager.Load("scripts.pqs"));
    // Must stop the test here: the loop uses one index for both lists.
    ASSERT_EQ(manager.Scripts().size(), blocks.size());
    for (size_t i = 0; i < blocks.size(); ++i) {
        EXPECT_EQ(manager.Scripts()[i]->Count(), blocks[i].lines.size())
            << blocks[i].name << ": a word that is no keyword";
        CheckBlock(blocks[i], false);
    }

    const char* const pointScenes[] = {"AcePoint",      "ShootPoint", "Various", "TeamLeftLose",
                                       "TeamRightLose", "WallPoint",  "Error"};
    for (const char* scene : pointScenes) {
        std::set<std::string> replayCameras;
        int variants = 0;
        for (int v = 1; v <= 9; ++v) {
            char name[32];
            std::snprintf(name, sizeof name, "%s%02d", scene, v);
            // The scan goes on after a match, so two blocks of the same name count as two
            // variants.
            for (const Block& b : blocks) {
                if (strcasecmp(b.name.c_str(), name) != 0) continue;
                ++variants;
                // The first eye instruction after the replay starts is the replay's camera.
                bool replaying = false;
                std::string camera;
                for (const Line& l : b.lines) {
                    if (Is(l, "ReplayStart")) replaying = true;
                    if (replaying && camera.empty() && strncasecmp(l.words[0].c_str(), "Camera", 6) == 0)
                        camera = l.text;
                }
                EXPECT_FALSE(camera.empty()) << name << " replays the point";
                replayCameras.insert(camera);
            }
        }
        EXPECT_GE(variants, 3) << scene;
        // Equal lines merge in the set: three variants of which two share a camera line give 2
        // against 3.
        EXPECT_EQ(replayCameras.size(), static_cast<size_t>(variants)) << scene << ": each variant its own camera";
    }
    for (const char* scene : {"PreMatch", "EndMatch", "EndSet", "Timeout", "ChangePitch"})
        EXPECT_TRUE(manager.Start(scene)) << scene;
}

// Goes as the match scenes do, but with teams 1 and 2 only, replay and referee lines refused and
// message texts looked up.
TEST_F(InstalledScripts, TrainingScenesParseAndKeepTheRules)
{
    std::vector<std::string> faults;
    const std::vector<Block> blocks = ReadBlocks("training.pqs", faults);
    EXPECT_TRUE(faults.empty()) << faults.front();
    FakeStage stage;
    stage.bank = &bank;
    stage.training = true;
    ScriptManager manager(&stage);
    ASSERT_TRUE(manager.Load("training.pqs"));
    for (size_t i = 0; i < blocks.size(); ++i) {
        EXPECT_EQ(manager.Scripts()[i]->Count(), blocks[i].lines.size()) << blocks[i].name;
        CheckBlock(blocks[i], true);
    }
    for (const char* scene :
         {"ServiceTutorial", "ReceiveTutorial", "SetTutorial", "AttackTutorial", "WallTutorial", "NewSuit"})
        EXPECT_TRUE(manager.Start(scene)) << scene;
}

}  // namespace
