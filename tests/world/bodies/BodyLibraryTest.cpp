// The body library: counting the installed looks, the suit rule, loading on demand.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "graphics/models/Model.h"
#include "graphics/models/SkinnedModel.h"
#include "tests/support/TempDir.h"
#include "tests/world/bodies/BodyFixture.h"
#include "world/bodies/NumberedEntries.h"

namespace {

// A single byte is enough where the count goes by entry name. Nothing written this way could be
// loaded as a real texture or model.
void Touch(const TempDir& dir, const std::string& relative) { dir.WriteBytes(relative, "x"); }

// Writes 001.kqt up to the given count. The kind is put into the path exactly as passed, so the
// caller decides the case of the folder name on disk.
void MakeSuits(const TempDir& dir, const char* kind, int count)
{
    for (int i = 1; i <= count; ++i) {
        char name[64];
        snprintf(name, sizeof name, "models/%s/suit/%03d.kqt", kind, i);
        Touch(dir, name);
    }
}

}  // namespace

TEST(NumberedEntries, CountsNamesThatBeginWithADigit)
{
    TempDir dir;
    dir.Enter();
    Touch(dir, "skin/001/main.kqt");
    Touch(dir, "skin/003/main.kqt");   // a gap in the numbers still counts what is there
    Touch(dir, "skin/extra/main.kqt");  // a folder named with a letter does not count
    Touch(dir, "skin/004");             // a file without an extension matches "*." like a folder
    Touch(dir, "skin/005.txt");         // a name with a dot does not
    // The three counted are 001, 003 and 004.
    EXPECT_EQ(CountNumberedEntries("skin\\*."), 3);
    Touch(dir, "skin/001/001.kqt");
    Touch(dir, "skin/001/002.KQT");
    // The folder now holds main.kqt, 001.kqt and 002.KQT. The count of 2 also shows that the
    // extension matches whatever its case.
    EXPECT_EQ(CountNumberedEntries("skin\\001\\*.kqt"), 2);  // "main" and "body" are not faces
    EXPECT_EQ(CountNumberedEntries("absent\\*."), 0);
}

TEST(BodyLibrary, AWomensLibraryWithoutFortyOneSuitsEndsTheProgram)
{
    // One below and one above 41, so a check for a mere minimum or maximum would fail here.
    for (int suits : {40, 42}) {
        TempDir dir;
        dir.Enter();
        MakeSuits(dir, "WOMAN", suits);  // the line names the folder as it is on disk
        // A regular expression matched against the child's stderr, hence the escaped brackets,
        // star and dot. The anchors at both ends leave no room for other output.
        const std::string said = "^dunaveer: the installed data set was refused: models/WOMAN/suit holds " +
                                 std::to_string(suits) +
                                 " numbered suit textures \\(\\*\\.kqt\\); the game needs "
                                 "exactly 41\n$";
        // The statement runs in a child process, so ending the program there leaves this test
        // running. Exit codes keep eight bits, which is why the largest value seen is 255.
        EXPECT_EXIT(
            {
                BodyLibrary library;
                library.Init(false, false, false);
            },
            ::testing::ExitedWithCode(255), said)
            << suits;
    }
    // The second argument of Init selects men. Their 40 suits are accepted, so the rule of 41 does
    // not bind them.
    TempDir dir;
    dir.Enter();
    MakeSuits(dir, "man", 40);
    MakeSuits(dir, "woman", 41);
    BodyLibrary men, women;
    men.Init(false, true, false);
    EXPECT_EQ(men.kind, kBodyKindMan);
    EXPECT_EQ(men.suitCount, 40);
    women.Init(false, false, false);
    EXPECT_EQ(women.kind, kBodyKindWoman);
    EXPECT_EQ(women.suitCount, 41);
    // A library with no skin folder still initialises and counts zero.
    EXPECT_EQ(women.skinCount, 0);
    Model* staticHair = nullptr;
    SkinnedModel* skinnedHair = nullptr;
    women.GetHairModel(1, staticHair, skinnedHair);  // no styles: no hair
    EXPECT_EQ(staticHair, nullptr);
    EXPECT_EQ(women.GetBody(0), nullptr);  // no file is read that is not there
}

class BodyLibraryData : public BodyDataFixture {
protected:
    void SetUp() override
    {
        // Library paths are relative, so the data set must be the current directory before
        // anything loads.
        EnterDataSet();
        LoadLibraries(false);
    }
};

TEST_F(BodyLibraryData, CountsTheInstalledLooksAndLoadsOnce)
{
    EXPECT_GE(athletes.skinCount, 4);
    for (int skin = 1; skin <= athletes.skinCount; ++skin) EXPECT_GE(athletes.FaceCount(skin), 3) << skin;
    EXPECT_EQ(athletes.suitCount, 41);
    EXPECT_GE(athletes.hairCount, 6);
    int statics = 0, chains = 0;
    for (int hair = 1; hair <= athletes.hairCount; ++hair) {
        EXPECT_GE(athletes.HairColourCount(hair), 3) << hair;
        Model* staticHair = nullptr;
        SkinnedModel* skinnedHair = nullptr;
        athletes.GetHairModel(static_cast<uint8_t>(hair), staticHair, skinnedHair);
        // Comparing the two null tests for inequality is an exclusive or: a style gives a static
        // model or a skinned one, not both and not neither.
        EXPECT_NE(staticHair == nullptr, skinnedHair == nullptr) << hair;
        statics += staticHair != nullptr;
        chains += skinnedHair != nullptr;
        if (skinnedHair) {
            // BodyModel drops a skinned hair outside 3 to 20 bones, so a style beyond that range
            // would leave its wearer bald.
            EXPECT_GE(skinnedHair->boneCount, 3);
            EXPECT_LE(skinnedHair->boneCount, 20);
        }
    }
    EXPECT_GT(statics, 0);
    EXPECT_GT(chains, 0);
    SkinnedModel* special = athletes.GetBody(1);
    ASSERT_NE(special, nullptr);
    // The same pointer on a second request shows the body was kept, not loaded again.
    EXPECT_EQ(athletes.GetBody(1), special);
    EXPECT_NE(athletes.GetBody(2), nullptr);
    EXPECT_NE(athletes.GetBody(2), special);
    ASSERT_NE(athletes.GetBody(0), nullptr);
    EXPECT_EQ(athletes.GetBody(0)->boneCount, 20);
    EXPECT_EQ(athletes.GetBody(3), nullptr);
    // Every index of the referee's kind is its one 18-bone body.
    ASSERT_NE(referee.GetBody(0), nullptr);
    EXPECT_EQ(referee.GetBody(0)->boneCount, 18);
    EXPECT_NE(referee.GetBody(2), nullptr);
    for (int part = 0; part < 12; ++part) {
        Model* mesh = athletes.GetCollisionPart(static_cast<uint8_t>(part));
        ASSERT_NE(mesh, nullptr) << part;
        EXPECT_FALSE(mesh->submeshes[0].vertices.empty());  // kept for the collision code
        EXPECT_NE(referee.GetCollisionPart(static_cast<uint8_t>(part)), nullptr) << part;
    }
    for (int index = 0; index < 16; ++index) {
        Model* mesh = athletes.GetShadowPart(static_cast<uint8_t>(index));
        ASSERT_NE(mesh, nullptr) << index;
        EXPECT_EQ(mesh->submeshes[0].colour[0], 255);
        EXPECT_FLOAT_EQ(mesh->submeshes[0].diffuse[1], 1.0f);
    }
    EXPECT_EQ(athletes.GetShadowPart(16), nullptr);
    // Headless: no shared textures.
    EXPECT_EQ(athletes.GetMainTexture(), nullptr);
    athletes.Free();
    athletes.Free();  // harmless
    // Looks at the slot itself, because asking GetBody could load the body anew.
    EXPECT_EQ(athletes.bodies[1], nullptr);
    EXPECT_EQ(athletes.collisionParts[0], nullptr);
}

TEST_F(BodyLibraryData, FreeCanKeepTheCollisionParts)
{
    Model* chest = athletes.GetCollisionPart(0);
    // Loaded first so that the null slot below proves a release, not a part that was never
    // requested.
    athletes.GetShadowPart(0);
    athletes.Free(false);
    EXPECT_EQ(athletes.collisionParts[0], chest);
    EXPECT_EQ(athletes.shadowParts[0], nullptr);
}
