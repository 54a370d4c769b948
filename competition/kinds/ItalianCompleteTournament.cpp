/*
 * Runs a double round robin and then hands the best entries of the table to an embedded play-off.
 * The phase hangs on currentDay alone: below PlayOffDay() the league answers, and from that day on
 * the calls for days, matches and steps go to playOff while currentDay stands still. PlayNext
 * moves the league through the shared round-robin step, and AdvanceDay makes each next day by
 * turning the entries, so a day can only be reached by going through the days before it. Loading
 * therefore replays the advances on the saved draw order.
 */
#include "competition/kinds/ItalianCompleteTournament.h"

#include <utility>

#include "competition/CompetitionManager.h"
#include "competition/saves/SaveFile.h"
#include "shell/io/ByteReader.h"
#include "shell/io/ByteWriter.h"
#include "shell/settings/MatchSetup.h"

namespace {

// Keep this a power of two: the play-off takes its number of rounds from the trailing zero bits of
// its team count.
constexpr uint8_t kPlayOffTeams = 8;

}  // namespace

ItalianCompleteTournament::ItalianCompleteTournament() : Tournament(kCompetitionChampionship) {}

ItalianCompleteTournament::~ItalianCompleteTournament() { Clear(); }

// A save holds the entries in draw order, so with loaded set the shuffle is skipped and the
// replayed rotations give the same pairs again. The table takes plain pointers to the teams; they
// stay valid because later rotations move the unique_ptrs, not the teams they own.
void ItalianCompleteTournament::Setup(const uint8_t teams[], const uint8_t controllers[], uint8_t newMenFlag,
                                      uint8_t count, LevelConfig* config)
{
    levelConfig = config;
    kind = kCompetitionChampionship;
    menFlag = newMenFlag;
    CreateEntries(teams, controllers, count);
    drawOrder.resize(count);
    for (uint8_t i = 0; i < count; ++i) drawOrder[i] = i;
    if (!loaded) ShuffleEntries();
    std::vector<MatchTeam*> table;
    for (const auto& entry : entries) table.push_back(entry.get());
    league.Init(count, table.data(), kStandingsItalian);
    // Only one leg is stored. The second leg reuses the same Day objects with home and away
    // exchanged.
    days.assign(count > 0 ? count - 1 : 0, Day());
    currentDay = 0;
    currentMatch = -1;
    if (days.empty()) return;
    const uint8_t half = static_cast<uint8_t>(count / 2);
    days[0].Init(half);
    for (uint8_t i = 0; i < half; ++i) days[0].AddMatch(entries[i].get(), entries[i + half].get(), DrawVenue());
}

void ItalianCompleteTournament::Clear()
{
    ClearBase();
    league.Clear();
    drawOrder.clear();
    playOff.Clear();
}

// Maps a league day to its stored Day. With 12 entries days 0 to 10 are direct, day 11 is days[0]
// again and day 21 is days[10]; day 22 belongs to the play-off and gives null.
Day* ItalianCompleteTournament::LeagueDay(int day)
{
    if (day < 0) return nullptr;
    if (day < LegDays()) return &days[day];
    if (day < PlayOffDay()) return &days[day - LegDays()];
    return nullptr;
}

Day* ItalianCompleteTournament::GetCurrentDay()
{
    if (days.empty()) return nullptr;
    return IsPlayOffPhase() ? playOff.GetCurrentDay() : LeagueDay(currentDay);
}

Day* ItalianCompleteTournament::GetDay(uint8_t index)
{
    if (days.empty()) return nullptr;
    return IsPlayOffPhase() ? playOff.GetDay(index) : LeagueDay(index);
}

// The test for empty days matters: with teamCount 0, PlayOffDay() is -2 and the phase test alone
// would already be true.
bool ItalianCompleteTournament::IsFinished() const { return !days.empty() && IsPlayOffPhase() && playOff.IsFinished(); }

Match* ItalianCompleteTournament::GetCurrentMatch()
{
    if (IsPlayOffPhase()) return playOff.GetCurrentMatch();
    return Tournament::GetCurrentMatch();
}

bool ItalianCompleteTournament::AreSidesSwapped() const { return IsPlayOffPhase() && playOff.AreSidesSwapped(); }

Standings* ItalianCompleteTournament::GetStandings()
{
    league.Sort();
    return &league;
}

uint8_t ItalianCompleteTournament::GetSeriesWins(uint8_t round, uint8_t series, uint8_t side) const
{
    return playOff.GetSeriesWins(round, series, side);
}

// Position 0 stays put and the other positions move round one step. With 12 entries 1 goes to 6, 6
// to 10 go up by one, 11 goes to 5 and 2 to 5 go down by one, so the pairs i and i + 6 are new on
// each day of the leg.
void ItalianCompleteTournament::RotateEntries()
{
    const int n = teamCount, h = n / 2;
    std::unique_ptr<MatchTeam> last = std::move(entries[n - 1]);
    for (int j = n - 1; j > h; --j) entries[j] = std::move(entries[j - 1]);
    entries[h] = std::move(entries[1]);
    for (int j = 1; j <= h - 2; ++j) entries[j] = std::move(entries[j + 1]);
    entries[h - 1] = std::move(last);
    // drawOrder[j] is the present position of the entry drawn at j, and must follow the moves
    // above exactly. After one turn of 12 it reads 0, 6, 1, 2, 3, 4, 7, 8, 9, 10, 11, 5.
    for (int j = 1; j < n; ++j) {
        const int p = drawOrder[j];
        drawOrder[j] = static_cast<uint8_t>(p == 1 ? h : p < h ? p - 1 : p < n - 1 ? p + 1 : h - 1);
    }
}

void ItalianCompleteTournament::FillLeagueDay(Day& day)
{
    const int n = teamCount, h = n / 2;
    day.Init(static_cast<uint8_t>(h));
    // Exchanging the sides on odd days keeps entry 0, which never moves, from being listed first
    // on every day.
    const bool odd = currentDay % 2 == 1;
    for (int i = 0; i < h - 1; ++i) {
        day.AddOpenMatch(DrawVenue());
        MatchTeam* low = entries[i].get();
        MatchTeam* high = entries[i + h].get();
        day.SetTeams(odd ? high : low, odd ? low : high, static_cast<uint8_t>(i));
    }
    // This pair is not exchanged: the entry listed second at n - 1 moves to h - 1 for the next day
    // and is listed first there.
    day.AddOpenMatch(DrawVenue());
    day.SetTeams(entries[h - 1].get(), entries[n - 1].get(), static_cast<uint8_t>(h - 1));
}

// The play-off gets new MatchTeam objects in rank order, because it takes ownership of its entries
// while the league table still points to the championship's own. The venue is unlocked only if a
// human entry is among those seeded.
void ItalianCompleteTournament::OpenPlayOff()
{
    league.Sort();
    std::vector<std::unique_ptr<MatchTeam>> seeded;
    bool human = false;
    for (uint8_t rank = 0; rank < kPlayOffTeams && rank < league.GetCount(); ++rank) {
        const MatchTeam* team = league.GetEntry(rank)->team;
        seeded.push_back(
            std::make_unique<MatchTeam>(team->GetGender(), team->GetTeam(), team->GetControllers(), levelConfig));
        human = human || team->IsHuman();
    }
    playOff.SetOwner(owner);
    playOff.StartEmbedded(std::move(seeded), menFlag, levelConfig);
    if (human && owner) owner->UnlockVenue();
}

bool ItalianCompleteTournament::AdvanceDay()
{
    if (days.empty()) return false;
    if (IsPlayOffPhase()) return playOff.AdvanceDay();
    ++currentDay;
    if (currentDay < LegDays()) {
        RotateEntries();
        FillLeagueDay(days[currentDay]);
    } else if (currentDay < PlayOffDay()) {
        // Day 11 of a 12-entry league turns days[0] round, day 12 days[1], and so on; the entries
        // no longer rotate.
        days[currentDay - LegDays()].SwapHomeAndAway();
    } else {
        OpenPlayOff();
    }
    return true;
}

PlayNextResult ItalianCompleteTournament::PlayNext()
{
    if (days.empty()) return kPlayNextOver;
    if (IsPlayOffPhase()) return playOff.PlayNext();
    return RoundRobinDayStep([&](Match& match, uint8_t, bool) { league.AddMatch(match); });
}

// Parse reads the fields in this same order. Entries go out by drawOrder rather than by present
// position, since Build starts from the draw and turns them again.
void ItalianCompleteTournament::WriteTo(ByteWriter& out)
{
    WriteSaveHeader(out, *this, true);
    WriteEntries(out, drawOrder);
    league.Save(out);
    out.U32(static_cast<uint32_t>(currentDay));
    if (IsPlayOffPhase()) return;
    WriteDayInPlay(out, *LeagueDay(currentDay), currentMatch);
}

bool ItalianCompleteTournament::Save()
{
    return SaveWithPhase(IsPlayOffPhase() ? &playOff : nullptr, [&](ByteWriter& out) { WriteTo(out); });
}

bool ItalianCompleteTournament::Parse(ByteReader& in, uint8_t gender, SaveImage& image)
{
    if (!ReadSaveHeader(in, kCompetitionChampionship, gender, true, image.header)) return false;
    const uint8_t n = image.header.count;
    return ReadStandings(in, kStandingsItalian, image.header, 0, n, image.table) &&
           ReadCurrentDay(in, 2 * n - 2, static_cast<uint8_t>(n / 2), image.day, image.results) && in.Remaining() == 0;
}

void ItalianCompleteTournament::Build(const SaveImage& image, LevelConfig* config)
{
    SetupFromSave(image.header, config);
    league.Apply(image.table);
    // No days are replayed here: the league matches are over, and the table and the play-off's own
    // image hold all that is still needed.
    if (image.day >= PlayOffDay()) {
        currentDay = image.day;
        playOff.SetOwner(owner);
        playOff.Build(image.playOff, config);
        return;
    }
    // Replaying does not count any match twice, as AdvanceDay leaves the table alone during the
    // league; the saved table already includes the results applied to the current day.
    for (int k = 0; k < image.day; ++k) AdvanceDay();
    ApplyResults(*LeagueDay(currentDay), image.results);
}

bool ItalianCompleteTournament::Load(LevelConfig* config)
{
    Clear();
    const uint8_t gender = g_MatchSetup.category;
    SaveImage image;
    if (!ReadCheckedSave(kind, gender, [&](ByteReader& in) { return Parse(in, gender, image); })) return false;
    // The play-off phase needs the play-off's own file, checked as well.
    const auto parsePlayOff = [&](ByteReader& in) {
        return PlayOff::Parse(in, kCompetitionEmbeddedPlayOff, gender, image.playOff);
    };
    // This is PlayOffDay() worked out from the image, because teamCount is not set until Build.
    // Both files have to pass before the options are installed or anything is built.
    if (image.day >= 2 * image.header.count - 2 &&
        !ReadPhaseSave(kCompetitionEmbeddedPlayOff, gender, parsePlayOff, image.playOff.header, kPlayOffTeams))
        return false;
    if (owner) owner->InstallSavedOptions(image.header.options);
    Build(image, config);
    return true;
}
