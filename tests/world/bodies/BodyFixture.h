// What the body tests share: the installed data set as the working folder, the
// animation bank, the body libraries and person records with given looks.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "graphics/animation/AnimationBank.h"
#include "graphics/textures/TextureManager.h"
#include "shell/display/RenderSwitches.h"
#include "shell/settings/MatchSetup.h"
#include "sim/teamfiles/PlayerInfo.h"
#include "world/bodies/BodyLibrary.h"
#include "world/bodies/BodyModel.h"

struct Looks {
    const char* secondName = "Arden";
    uint8_t height = 190, build = 2, breast1 = 2, breast2 = 2, hair1 = 4, skin = 1, suit = 1, face = 1, hair2 = 1;
};

inline PlayerInfo MakeRecord(const Looks& looks)
{
    PlayerInfo record;
    snprintf(record.firstName, sizeof record.firstName, "Test");
    snprintf(record.secondName, sizeof record.secondName, "%s", looks.secondName);
    record.height = looks.height;
    record.build = looks.build;
    record.breast1 = looks.breast1;
    record.breast2 = looks.breast2;
    record.hair1 = looks.hair1;
    record.skin = looks.skin;
    record.suit = looks.suit;
    record.face = looks.face;
    record.hair2 = looks.hair2;
    return record;
}

// The data set is the working folder while the fixture lives; the libraries and the
// bank are made without textures unless a test asks for them.
class BodyDataFixture : public ::testing::Test {
protected:
    void EnterDataSet()
    {
        char here[4096];
        ASSERT_NE(getcwd(here, sizeof here), nullptr);
        previous_ = here;
        ASSERT_EQ(chdir(DNV_TEST_DATA), 0);
        g_MatchSetup.category = 1;
    }

    void LoadLibraries(bool textures)
    {
        g_TextureManager.folderCount = 1;  // the play states search one folder for the bodies
        athletes.Init(false, false, textures);
        referee.Init(true, true, textures);
        bank.Load("Models\\Woman\\Animation", "Models\\Referee\\Animation");
    }

    void TearDown() override
    {
        for (auto& body : built) body->Unload();
        built.clear();
        athletes.Free();
        referee.Free();
        if (!previous_.empty()) {
            ASSERT_EQ(chdir(previous_.c_str()), 0);
        }
    }

    // Builds and keeps a body (unloaded at the end of the test).
    BodyModel& Build(PlayerInfo* record, bool textures, BodyLibrary* library = nullptr, bool withBank = true)
    {
        built.push_back(std::make_unique<BodyModel>());
        BodyModel& body = *built.back();
        body.Build(textures, record, library ? library : &athletes, withBank ? &bank : nullptr);
        return body;
    }

    BodyLibrary athletes, referee;
    AnimationBank bank;
    std::vector<std::unique_ptr<BodyModel>> built;

private:
    std::string previous_;
};
