/*
 * Checks how results turn into a ranked table under the championship and Olympic rules, and that
 * the saved records read back unchanged. Make creates the teams and initialises the table, Play
 * adds games and sorts once at the end, and Order and Of read the ranking back by team index.
 * Results add up over several Play calls in one test. A test that starts a new table has to clear
 * both the teams and the table before calling Make again.
 */
#include "competition/records/Match.h"
#include "competition/records/MatchTeam.h"
#include "competition/standings/ItalianResultRecord.h"
#include "competition/standings/OlympicResultRecord.h"
#include "competition/standings/Standings.h"
#include "shell/io/ByteReader.h"
#include "shell/io/ByteWriter.h"
#include "tests/competition/CompetitionFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// A result of the first team against the second: its sets and scores.
struct Game {
    int first, second;
    std::vector<uint8_t> scores;
};

// The framework builds a new fixture for each test, so each one starts with no teams and an empty
// table. The fixture owns the teams; the table is only handed raw pointers to them.
class StandingsTable : public ::testing::Test {
protected:
    void Make(int count, int type, uint32_t humanMask = 0)
    {
        std::vector<MatchTeam*> pointers;
        for (int i = 0; i < count; ++i) {
            // Bit i of the mask makes team i human, so 0b0010 marks team 1 alone.
            teams.push_back(std::make_unique<MatchTeam>(kWomenCategory, i, (humanMask >> i) & 1 ? 0xf0 : 255, nullptr));
            pointers.push_back(teams.back().get());
        }
        table.Init(static_cast<uint8_t>(count), pointers.data(), type);
    }
    void Play(const std::vector<Game>& games)
    {
        for (const Game& game : games) {
            Match match;
            match.SetTeams(teams[game.first].get(), teams[game.second].get(), 0);
            // Sets that a game does not list stay 0-0 and are not counted, which lets a 2-0 win be
            // written with four scores. A game may list at most kScoreBytes scores.
            uint8_t scores[kScoreBytes] = {};
            for (size_t i = 0; i < game.scores.size(); ++i) scores[i] = game.scores[i];
            match.SetResult(scores);
            table.AddMatch(match);
        }
        table.Sort();
    }
    std::vector<int> Order() const
    {
        std::vector<int> order;
        for (uint8_t rank = 0; rank < table.GetCount(); ++rank) order.push_back(table.GetEntry(rank)->team->GetTeam());
        return order;
    }
    const ResultRecord& Of(int team) const
    {
        // Ask only for teams that Make created: an unknown index falls through to the leading
        // entry instead of failing.
        for (uint8_t rank = 0; rank < table.GetCount(); ++rank)
            if (table.GetEntry(rank)->team->GetTeam() == team) return *table.GetEntry(rank);
        return *table.GetEntry(0);
    }

    CompetitionFolder folder;
    std::vector<std::unique_ptr<MatchTeam>> teams;
    Standings table;
};

const std::vector<uint8_t> kWin20 = {21, 15, 21, 17};
const std::vector<uint8_t> kWin21 = {21, 15, 17, 21, 15, 10};

}  // namespace

TEST_F(StandingsTable, QuotientsAreSetsWonOverLostOrMinusTheSetsWhenNoneIsLost)
{
    Make(4, kStandingsItalian);
    Play({{0, 1, kWin20}, {2, 3, kWin21}});
    EXPECT_EQ(Of(0).GetSetQuotient(), -2.0f);
    EXPECT_EQ(Of(2).GetSetQuotient(), 2.0f);
    EXPECT_EQ(Of(3).GetSetQuotient(), 0.5f);
    Play({{1, 0, kWin20}});
    // Team 0 has now won two sets and lost two over both Play calls, so its quotient changes from
    // -2 to 2 / 2.
    EXPECT_EQ(Of(0).GetSetQuotient(), 1.0f);
}

TEST_F(StandingsTable, TheChampionshipRanksByPointsThenMatchesThenQuotients)
{
    struct Case {
        const char* what;
        std::vector<Game> games;
        std::vector<int> order;
        uint32_t humans = 0;
    };
    const Case cases[] = {
        // 3 points for 2-0, 2 for 2-1, 1 for a 1-2 loss; a 2-1 won on fewer points still counts.
        {"points", {{0, 1, kWin21}, {2, 3, kWin20}, {0, 3, {21, 19, 5, 21, 15, 13}}}, {0, 2, 1, 3}},
        // Fully level: the human team first whichever way the sort meets them, then entry order.
        {"human", {{0, 2, kWin20}, {1, 3, kWin20}}, {1, 0, 2, 3}, 0b0010},
        {"entry order", {{0, 2, kWin20}, {1, 3, kWin20}}, {0, 1, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Make appends to the vector, so without this the games would go on using the teams of the
        // previous case.
        teams.clear();
        table.Clear();
        Make(6, kStandingsItalian, c.humans);
        Play(c.games);
        const std::vector<int> order = Order();
        // Six teams are entered but the games use only the first four, so just the start of the
        // ranking is compared.
        EXPECT_EQ(std::vector<int>(order.begin(), order.begin() + c.order.size()), c.order);
    }
    teams.clear();
    table.Clear();
    Make(4, kStandingsItalian);
    Play({{0, 1, kWin21}, {2, 3, kWin20}, {0, 3, {21, 19, 5, 21, 15, 13}}});
    // The cast is valid because the table was made with the Italian type. Team 0 won twice by 2-1,
    // for 2 + 2 points; team 3 lost 0-2 and 1-2, for 0 + 1.
    EXPECT_EQ(static_cast<const ItalianResultRecord&>(Of(0)).GetPoints(), 4);
    EXPECT_EQ(static_cast<const ItalianResultRecord&>(Of(3)).GetPoints(), 1);
    EXPECT_EQ(Of(3).GetLosses(1), 1);
}

TEST_F(StandingsTable, NoSetLostRanksAboveABiggerQuotient)
{
    Make(6, kStandingsItalian);
    Play({{0, 4, kWin20}, {1, 5, kWin21}});
    EXPECT_TRUE(Of(0).IsBetter(Of(1)));  // -2 against 2: opposite signs, nothing lost wins
    EXPECT_FALSE(Of(1).IsBetter(Of(0)));
    EXPECT_FALSE(Of(2).IsBetter(Of(3)));  // no match yet: equal
    // Two wins each: 2-0 and 2-1 (4/1) above two 2-1 wins (4/2).
    Play({{0, 5, kWin21}, {1, 4, kWin21}});
    EXPECT_EQ(Of(0).GetSetQuotient(), 4.0f);
    EXPECT_EQ(Of(1).GetSetQuotient(), 2.0f);
    EXPECT_TRUE(Of(0).IsBetter(Of(1)));
}

TEST_F(StandingsTable, OlympicPoolsRankByPointQuotientWhenSetsAreLevel)
{
    Make(4, kStandingsOlympic);
    // Both win 2-0 once; 0 scores 42-36 (1.17), 1 scores 42-40 (1.05).
    Play({{0, 2, {21, 18, 21, 18}}, {1, 3, {21, 20, 21, 20}}});
    EXPECT_EQ(Order()[0], 0);
    const auto& zero = static_cast<const OlympicResultRecord&>(Of(0));
    EXPECT_EQ(zero.GetPointsFor(), 42);
    EXPECT_EQ(zero.GetPointsAgainst(), 36);
    // Points conceded none: minus the points scored, which ranks above any quotient.
    teams.clear();
    table.Clear();
    Make(4, kStandingsOlympic);
    // Team 1 has the quotient 42 / 10 and is entered first, so team 0 can lead only through the
    // rule for no points conceded.
    Play({{1, 3, {21, 5, 21, 5}}, {0, 2, {21, 0, 21, 0}}});
    EXPECT_EQ(static_cast<const OlympicResultRecord&>(Of(0)).GetPointQuotient(), -42.0f);
    EXPECT_EQ(Order()[0], 0);
    // Points beyond a byte are summed whole.
    teams.clear();
    table.Clear();
    Make(2, kStandingsOlympic);
    Play({{0, 1, {200, 198, 199, 201, 150, 148}}});
    // The first team's scores are 200 + 199 + 150 = 549, more than one byte can hold.
    EXPECT_EQ(static_cast<const OlympicResultRecord&>(Of(0)).GetPointsFor(), 549);
}

TEST_F(StandingsTable, ARecordReadsBackBitForBit)
{
    for (int type : {kStandingsItalian, kStandingsOlympic}) {
        teams.clear();
        table.Clear();
        Make(4, type);
        Play({{0, 1, kWin21}, {2, 3, kWin20}, {1, 3, kWin21}});
        ByteWriter out;
        table.Save(out);
        ASSERT_EQ(out.bytes.size(), 4u * (type == kStandingsItalian ? 12 : 19));
        ByteReader in(out.bytes.data(), out.bytes.size());
        std::vector<SavedRecord> saved;
        // The saved bytes are bare records of fixed size, so the caller has to supply both the
        // type and the count.
        ASSERT_TRUE(Standings::Parse(in, type, 4, saved));
        for (const SavedRecord& record : saved) {
            const ResultRecord& held = Of(record.team);
            const float a = held.GetSetQuotient(), b = record.record->GetSetQuotient();
            // Comparing bytes rather than values also tells 0 from -0, which == would treat as
            // equal.
            EXPECT_EQ(memcmp(&a, &b, sizeof a), 0);
            EXPECT_EQ(held.GetWins(1), record.record->GetWins(1));
        }
    }
}
