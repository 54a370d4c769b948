#include "competition/CompetitionManager.h"
#include "competition/CompetitionSnapshot.h"
#include "competition/records/Tournament.h"
#include "platform/Random.h"
#include "shell/settings/MatchSetup.h"
#include "tests/competition/CompetitionFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

uint8_t Entries(int kind) { return kind == kCompetitionChampionship || kind == kCompetitionOlympic ? 12 : 8; }

}  // namespace

// Every kind, with a human team among computer ones: after every step the save,
// resumed in a new manager, holds the same competition, and play goes on from it.
TEST(CompetitionSaves, EveryStepOfEveryKindReloadsToTheSameCompetition)
{
    CompetitionFolder folder;
    for (int kind : {kCompetitionKnockout, kCompetitionChampionship, kCompetitionPlayOff, kCompetitionOlympic,
                     kCompetitionOlympicFinal}) {
        SCOPED_TRACE(kind);
        SeedRandom(static_cast<uint32_t>(kind + 20));
        uint8_t teams[12], controllers[12];
        MakeEntries(Entries(kind), teams, controllers, 0b100);
        auto manager = std::make_unique<CompetitionManager>();
        manager->SetKind(kind);
        ASSERT_TRUE(manager->Create(teams, controllers, 0, Entries(kind)));
        std::map<size_t, int> sizes;  // file sizes seen, a check on the layouts below
        int steps = 0, humanMatches = 0;
        for (; steps < 2000; ++steps) {
            PlayNextResult result = manager->PlayNext();
            if (result == kPlayNextOver) break;
            if (result == kPlayNextHumanMatch) {
                ++humanMatches;
                SetMatchResult(steps % 3 != 0, steps % 2 == 0);
                ASSERT_EQ(manager->PlayNext(), kPlayNextStored);
            }
            ASSERT_TRUE(manager->Save());
            ++sizes[folder.Read(kind).size()];
            auto resumed = std::make_unique<CompetitionManager>();
            resumed->SetKind(kind);
            ASSERT_TRUE(resumed->Load()) << "step " << steps;
            ASSERT_EQ(DescribeCompetition(*resumed->GetTournament()), DescribeCompetition(*manager->GetTournament()))
                << "step " << steps;
            ASSERT_EQ(resumed->IsFinished(), manager->IsFinished());
            resumed->saveLoaded = false;
            manager = std::move(resumed);
        }
        EXPECT_TRUE(manager->IsFinished());
        EXPECT_NE(CompetitionWinner(*manager->GetTournament()), nullptr);
        EXPECT_GT(humanMatches, 0);
        // The layouts: a championship or Olympic file in its final phase ends after
        // its day; the others hold what their day or round has.
        if (kind == kCompetitionChampionship) EXPECT_GT(sizes[181], 0);
        if (kind == kCompetitionOlympic) EXPECT_GT(sizes[265], 0);
        if (kind == kCompetitionKnockout) EXPECT_GT(sizes[29 + 40 + 20 + 11], 0);  // the final played
        if (kind == kCompetitionOlympicFinal) EXPECT_GT(sizes[7 + 22 + 40 + 4 * 11], 0);
        if (kind == kCompetitionPlayOff) EXPECT_GT(sizes[7 + 23 + 4 * 12], 0);
        manager->DeleteSave();
        EXPECT_EQ(manager->SaveExists(), 0);
    }
}
