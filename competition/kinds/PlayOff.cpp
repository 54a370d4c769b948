/*
 * Plays a knockout in which each pairing is a series of games. A round is one Day whose Match
 * objects keep just the latest game of each series, while seriesWins counts the games won, at 2 *
 * s for the first team and 2 * s + 1 for the second. gameCounter keeps the series level: PlayNext
 * plays only undecided series that have exactly that many games, humans first, and raises it when
 * none is left behind. A decided series gets no more games, so the winner of its last game is its
 * winner, and that is what AdvanceDay carries into the next round.
 */
#include "competition/kinds/PlayOff.h"

#include <bit>
#include <utility>

#include "competition/CompetitionManager.h"
#include "competition/saves/SaveFile.h"
#include "shell/io/ByteReader.h"
#include "shell/io/ByteWriter.h"
#include "shell/settings/MatchSetup.h"
#include "sim/match/MatchResult.h"

namespace {

constexpr uint8_t kShortSeriesWins = 2;
constexpr uint8_t kLongSeriesWins = 3;
constexpr int kLongRounds = 2;  // the semi-finals and the final

// With 8 teams there are 3 rounds: round 0 needs 2 wins, rounds 1 and 2 need 3. With 4 teams both
// rounds are long.
uint8_t WinsNeeded(int round, int rounds) { return round >= rounds - kLongRounds ? kLongSeriesWins : kShortSeriesWins; }

// For a power of two the trailing zero bits are its logarithm, so 8 gives 3. Zero is handled
// apart, because countr_zero would return the full bit width for it.
int RoundsOf(uint8_t teams) { return teams ? std::countr_zero(static_cast<unsigned>(teams)) : 0; }

// Whether the ten bytes, recounted as Match::SetResult does, give the first team the game.
bool FirstTeamWinsScores(const uint8_t (&scores)[kScoreBytes])
{
    int setsA = 0;
    for (int set = 0; set < kSetSlots; ++set)
        if ((scores[2 * set] || scores[2 * set + 1]) && scores[2 * set] > scores[2 * set + 1]) ++setsA;
    return setsA == kSetsToWin;
}

}  // namespace

PlayOff::PlayOff(int32_t kind) : Tournament(kind) { currentDay = -1; }

PlayOff::~PlayOff() { Clear(); }

void PlayOff::Setup(const uint8_t teams[], const uint8_t controllers[], uint8_t newMenFlag, uint8_t count,
                    LevelConfig* config)
{
    levelConfig = config;
    menFlag = newMenFlag;
    CreateEntries(teams, controllers, count);
    if (!loaded) ShuffleEntries();
    BuildRounds();
}

// Takes ownership of the teams, whose order is the seeding, and does not shuffle them.
void PlayOff::StartEmbedded(std::vector<std::unique_ptr<MatchTeam>> seeded, uint8_t newMenFlag, LevelConfig* config)
{
    kind = kCompetitionEmbeddedPlayOff;
    levelConfig = config;
    entries = std::move(seeded);
    teamCount = static_cast<uint8_t>(entries.size());
    menFlag = newMenFlag;
    BuildRounds();
}

void PlayOff::BuildRounds()
{
    currentDay = 0;
    currentMatch = -1;
    gameCounter = 0;
    const int rounds = RoundsOf(teamCount);
    days.assign(rounds, Day());
    // The counters of later rounds stay empty until AdvanceDay sizes them, so a round not yet
    // reached has no entries to index.
    seriesWins.assign(rounds, {});
    if (rounds == 0) return;
    seriesWins[0].assign(teamCount, 0);
    Day& first = days[0];
    first.Init(static_cast<uint8_t>(teamCount / 2));
    // First plays last: with 8 entries the pairs are 0-7, 1-6, 2-5 and 3-4. WriteTo depends on
    // this pattern to recover the order of the entries.
    for (int i = 0; i < teamCount / 2; ++i) {
        first.AddOpenMatch(DrawVenue());
        first.SetTeams(entries[i].get(), entries[teamCount - 1 - i].get(), static_cast<uint8_t>(i));
    }
}

void PlayOff::Clear()
{
    ClearBase();
    seriesWins.clear();
    gameCounter = 0;
}

Day* PlayOff::GetCurrentDay() { return GetDay(static_cast<uint8_t>(currentDay)); }

Day* PlayOff::GetDay(uint8_t index) { return currentDay >= 0 && index < days.size() ? &days[index] : nullptr; }

// The last day being current is not enough, since its series takes several games. The long count
// can be used directly because the final is always a long series.
bool PlayOff::IsFinished() const
{
    const int rounds = static_cast<int>(days.size());
    if (rounds == 0 || currentDay != rounds - 1 || currentMatch != -1) return false;
    const std::vector<uint8_t>& wins = seriesWins[currentDay];
    return wins.size() >= 2 && (wins[0] >= kLongSeriesWins || wins[1] >= kLongSeriesWins);
}

uint8_t PlayOff::GamesNeeded() const { return WinsNeeded(currentDay, static_cast<int>(days.size())); }

int PlayOff::Games(uint8_t series) const
{
    const std::vector<uint8_t>& wins = seriesWins[currentDay];
    return wins[2 * series] + wins[2 * series + 1];
}

bool PlayOff::Decided(uint8_t series) const
{
    const std::vector<uint8_t>& wins = seriesWins[currentDay];
    return wins[2 * series] >= GamesNeeded() || wins[2 * series + 1] >= GamesNeeded();
}

// Tells whether some series still has to play its game at this level; decided series are ignored,
// however few games they took.
bool PlayOff::AnyUndecidedWithGames(int games) const
{
    const Day& day = days[currentDay];
    for (uint8_t s = 0; s < day.GetMatchCount(); ++s)
        if (!Decided(s) && Games(s) == games) return true;
    return false;
}

// Sides change with every game of a series, so an odd number of finished games means the second
// team is on side 0. This holds only while the game is awaited, because storing its result raises
// the count.
bool PlayOff::AreSidesSwapped() const
{
    if (currentMatch < 0 || currentDay < 0 || currentDay >= static_cast<int>(days.size())) return false;
    return Games(static_cast<uint8_t>(currentMatch)) % 2 == 1;
}

uint8_t PlayOff::GetSeriesWins(uint8_t round, uint8_t series, uint8_t side) const
{
    // Rounds not reached, and every round before the start, give 0 instead of reading outside the
    // counters.
    if (round > currentDay || round >= seriesWins.size() || side > 1) return 0;
    const std::vector<uint8_t>& wins = seriesWins[round];
    const size_t at = 2u * series + side;
    return at < wins.size() ? wins[at] : 0;
}

bool PlayOff::AdvanceDay()
{
    const int rounds = static_cast<int>(days.size());
    if (currentDay + 1 >= rounds) return false;
    gameCounter = 0;
    const Day& previous = days[currentDay];
    ++currentDay;
    // The number of series halves each round: with 3 rounds it is 2 for round 1 and 1 for round 2.
    const uint8_t series = static_cast<uint8_t>(1u << (rounds - currentDay - 1));
    Day& day = days[currentDay];
    day.Init(series);
    for (uint8_t i = 0; i < series; ++i) {
        day.AddOpenMatch(DrawVenue());
        // Neighbouring series feed one pairing, 0 and 1 the first, 2 and 3 the second. GetWinner
        // is the winner of the last game, so all series must be decided before this.
        day.SetTeams(previous.GetMatch(2 * i)->GetWinner(), previous.GetMatch(2 * i + 1)->GetWinner(), i);
    }
    seriesWins[currentDay].assign(2u * series, 0);
    return true;
}

PlayNextResult PlayOff::PlayNext()
{
    if (currentDay < 0 || currentDay >= static_cast<int>(days.size())) return kPlayNextOver;
    Day& day = days[currentDay];
    std::vector<uint8_t>& wins = seriesWins[currentDay];
    const int counter = gameCounter;

    if (currentMatch != -1) {
        const uint8_t s = static_cast<uint8_t>(currentMatch);
        Match& match = *day.GetMatch(s);
        // Read before the win is added, since the side order belongs to the number of games before
        // this one.
        const int before = Games(s);
        const bool swapped = before % 2 == 1;
        const bool teamAWon = g_MatchResult.setsWon[0] == kSetsToWin;
        // The result is by side, the counters by team. At 1-0 the sides are swapped, so if side 0
        // wins, the second team gets the win and the series stands at 1-1.
        const bool firstWon = swapped ? !teamAWon : teamAWon;
        ++wins[2 * s + (firstWon ? 0 : 1)];
        uint8_t scores[kScoreBytes];
        ResultScores(scores);
        // Match keeps scores with its first team in front, so each set is turned back before it is
        // stored.
        if (swapped)
            for (int set = 0; set < kSetSlots; ++set) std::swap(scores[2 * set], scores[2 * set + 1]);
        match.SetResult(scores);
        // Has to come after SetResult and the new win: the winner of this game is the winner of
        // the series only once the series is decided.
        if (currentDay == static_cast<int>(days.size()) - 1 &&
            (wins[2 * s] >= kLongSeriesWins || wins[2 * s + 1] >= kLongSeriesWins) && match.GetWinner()->IsHuman())
            SetTrophy();
        currentMatch = -1;
        // Other series may still owe a game at this level. If so the counter stays, and later
        // calls play those while this series, now one game ahead, is passed over.
        if (!AnyUndecidedWithGames(counter)) ++gameCounter;
        return kPlayNextStored;
    }

    // Human series come before any simulation, one per call. The setup gets the teams in side
    // order, which the branch above undoes when the result arrives.
    for (uint8_t s = 0; s < day.GetMatchCount(); ++s) {
        Match& match = *day.GetMatch(s);
        if (!match.InvolvesHuman() || Decided(s) || Games(s) != counter) continue;
        const bool swapped = Games(s) % 2 == 1;
        g_MatchSetup.teams[0] = (swapped ? match.GetSecondTeam() : match.GetFirstTeam())->GetTeam();
        g_MatchSetup.teams[1] = (swapped ? match.GetFirstTeam() : match.GetSecondTeam())->GetTeam();
        g_MatchSetup.arena = DrawVenue();
        currentMatch = s;
        return kPlayNextHumanMatch;
    }

    bool simulated = false;
    for (uint8_t s = 0; s < day.GetMatchCount(); ++s) {
        Match& match = *day.GetMatch(s);
        // The human test is only a guard by now: a human series due at this level would have
        // returned from the loop above.
        if (match.InvolvesHuman() || Decided(s) || Games(s) != counter) continue;
        match.PlayMatch();
        const bool firstWon = match.GetWinner()->GetTeam() == match.GetFirstTeam()->GetTeam();
        ++wins[2 * s + (firstWon ? 0 : 1)];
        simulated = true;
    }
    if (simulated) {
        // Every series due at this level has now been played, so the level can rise without a
        // further check.
        ++gameCounter;
        return kPlayNextStored;
    }
    // Undecided series have either counter games or one more, and the counter rises once none is
    // left at its level. Finding nothing to play therefore means that the whole round is decided.
    return AdvanceDay() ? kPlayNextNothing : kPlayNextOver;
}

void PlayOff::WriteTo(ByteWriter& out) const
{
    WriteSaveHeader(out, *this, kind == kCompetitionPlayOff);
    const Day& first = days[0];
    const uint8_t half = static_cast<uint8_t>(teamCount / 2);
    for (uint8_t i = 0; i < half; ++i) {
        const MatchTeam* team = first.GetMatch(i)->GetFirstTeam();
        out.U8(team->GetTeam());
        out.U8(team->GetControllers());
    }
    // Second teams are read from the last match back, which restores the entry order: with 8
    // entries, matches 3, 2, 1, 0 give entries 4, 5, 6, 7. BuildRounds then makes the same pairs
    // again on loading.
    for (uint8_t i = 0; i < half; ++i) {
        const MatchTeam* team = first.GetMatch(static_cast<uint8_t>(half - 1 - i))->GetSecondTeam();
        out.U8(team->GetTeam());
        out.U8(team->GetControllers());
    }
    out.U32(static_cast<uint32_t>(currentDay));
    out.U8(gameCounter);
    for (int k = 0; k <= currentDay; ++k) {
        const Day& round = days[k];
        for (uint8_t s = 0; s < round.GetMatchCount(); ++s) {
            out.Bytes(round.GetMatch(s)->SetScores(), kScoreBytes);
            out.U8(seriesWins[k][2 * s]);
            out.U8(seriesWins[k][2 * s + 1]);
        }
    }
}

bool PlayOff::Save()
{
    return SaveWithPhase(nullptr, [&](ByteWriter& out) { WriteTo(out); });
}

// Checks the rules PlayNext keeps, so that Build can replay the rounds. A file is refused for a
// round outside the bracket, impossible win counts, an undecided earlier round or leftover bytes.
bool PlayOff::Parse(ByteReader& in, int saveKind, uint8_t gender, SaveImage& image)
{
    if (!ReadSaveHeader(in, saveKind, gender, saveKind == kCompetitionPlayOff, image.header)) return false;
    image.round = static_cast<int32_t>(in.U32());
    image.gameCounter = in.U8();
    const int rounds = RoundsOf(image.header.count);
    if (!in.Ok() || image.round < 0 || image.round >= rounds) return false;
    image.rounds.assign(image.round + 1, {});
    for (int k = 0; k <= image.round; ++k) {
        const uint8_t need = WinsNeeded(k, rounds);
        // 8 teams give 4, 2 and 1 series for rounds 0, 1 and 2.
        image.rounds[k].resize(image.header.count >> (k + 1));
        for (SaveImage::Series& series : image.rounds[k]) {
            in.Bytes(series.scores, kScoreBytes);
            series.wins[0] = in.U8();
            series.wins[1] = in.U8();
            if (!in.Ok() || series.wins[0] > need || series.wins[1] > need) return false;
            if (series.wins[0] == need && series.wins[1] == need) return false;
            const bool decided = series.wins[0] == need || series.wins[1] == need;
            // The next round takes the winner of a series' last game: it must be the series' winner.
            if (decided && FirstTeamWinsScores(series.scores) != (series.wins[0] == need)) return false;
            const int games = series.wins[0] + series.wins[1];
            if (k < image.round && !decided) return false;
            // With the counter at 1, an open series may stand at 1-0, 1-1 or 2-0, but 0-0 is
            // refused: PlayNext would never pick it up again.
            if (k == image.round && !decided && games != image.gameCounter && games != image.gameCounter + 1)
                return false;
        }
        // The longest series has 2 * need - 1 games, 3 in a short round and 5 in a long one, and
        // the counter cannot pass that.
        if (k == image.round && image.gameCounter > 2 * need - 1) return false;
    }
    return in.Remaining() == 0;
}

void PlayOff::Build(const SaveImage& image, LevelConfig* config)
{
    SetupFromSave(image.header, config);
    for (int k = 0; k <= image.round; ++k) {
        Day& round = days[k];
        for (uint8_t s = 0; s < round.GetMatchCount(); ++s) {
            const SaveImage::Series& series = image.rounds[k][s];
            round.GetMatch(s)->SetResult(series.scores);
            seriesWins[k][2 * s] = series.wins[0];
            seriesWins[k][2 * s + 1] = series.wins[1];
        }
        // Only after this round's results are in place, since the next pairings are made from its
        // winners.
        if (k < image.round) AdvanceDay();
    }
    // Must be last, because each AdvanceDay in the loop sets the counter back to 0.
    gameCounter = image.gameCounter;
}

bool PlayOff::Load(LevelConfig* config)
{
    Clear();
    const uint8_t gender = g_MatchSetup.category;
    SaveImage image;
    if (!ReadCheckedSave(kind, gender, [&](ByteReader& in) { return Parse(in, kind, gender, image); })) return false;
    // An embedded play-off leaves the options to the championship, which installs them from its
    // own header.
    if (kind == kCompetitionPlayOff && owner) owner->InstallSavedOptions(image.header.options);
    Build(image, config);
    return true;
}
