/*
 * Runs two pools side by side as round robins and sends the best four of each to an embedded
 * final. entries holds pool A in its first half and pool B in its second, and a day's matches are
 * split the same way, so an index alone tells the pool. Each advance turns both halves by one step
 * and pairs them anew, while drawOrder records where each drawn entry now stands for the save.
 * When the pool days run out, OpenFinal seeds the final, and from then on days and steps are
 * passed to it.
 */
#include "competition/kinds/OlympicTournament.h"

#include <utility>

#include "competition/CompetitionManager.h"
#include "competition/saves/SaveFile.h"
#include "shell/io/ByteReader.h"
#include "shell/io/ByteWriter.h"
#include "shell/settings/MatchSetup.h"

namespace {

// Ranks count from 0, so {0, 2} is third in pool A. Neighbouring items form a first-day match, and
// winners of matches 0 and 1, and of 2 and 3, meet next; so the two pool winners, in matches 1 and
// 2, cannot meet before the last day.
constexpr uint8_t kFinalTeams = 8;
// The final's first day pairs A3-B2, A1-B4, A4-B1, A2-B3: pool (0 A, 1 B) and rank.
constexpr uint8_t kCrossSeeding[kFinalTeams][2] = {{0, 2}, {1, 1}, {0, 0}, {1, 3}, {0, 3}, {1, 0}, {0, 1}, {1, 2}};

// One step of the circle method on a pool's positions base..base+p-1, base fixed.
template <typename T>
void RotatePool(std::vector<T>& items, int base, int p)
{
    // With p = 6 the moves are 1 to 3, 2 to 1, 3 to 4, 4 to 5 and 5 to 2. The last item is lifted
    // out first because the shift that follows overwrites its place.
    const int q = p / 2;
    T last = std::move(items[base + p - 1]);
    for (int j = p - 1; j > q; --j) items[base + j] = std::move(items[base + j - 1]);
    items[base + q] = std::move(items[base + 1]);
    for (int j = 1; j <= q - 2; ++j) items[base + j] = std::move(items[base + j + 1]);
    items[base + q - 1] = std::move(last);
}

// Where a pool position goes in that step (positions relative to the pool's base).
int RotatedPosition(int v, int p)
{
    const int q = p / 2;
    if (v == 1) return q;
    if (v < q) return v - 1;
    if (v < p - 1) return v + 1;
    return q - 1;
}

}  // namespace

OlympicTournament::OlympicTournament() : Tournament(kCompetitionOlympic) {}

OlympicTournament::~OlympicTournament() { Clear(); }

// With loaded set the entries keep their saved draw order, which also keeps the pools as they were
// drawn. The tables hold plain pointers to the teams; turning the pools moves the owning
// unique_ptrs only, so these stay valid.
void OlympicTournament::Setup(const uint8_t teams[], const uint8_t controllers[], uint8_t newMenFlag, uint8_t count,
                              LevelConfig* config)
{
    levelConfig = config;
    kind = kCompetitionOlympic;
    menFlag = newMenFlag;
    CreateEntries(teams, controllers, count);
    drawOrder.resize(count);
    for (uint8_t i = 0; i < count; ++i) drawOrder[i] = i;
    if (!loaded) ShuffleEntries();
    const int p = PoolSize();
    std::vector<MatchTeam*> table;
    for (const auto& entry : entries) table.push_back(entry.get());
    poolA.Init(static_cast<uint8_t>(p), table.data(), kStandingsOlympic);
    poolB.Init(static_cast<uint8_t>(p), table.data() + p, kStandingsOlympic);
    // A pool of p needs p - 1 days, five for six entries, and each day carries the matches of both
    // pools.
    days.assign(p > 0 ? p - 1 : 0, Day());
    currentDay = 0;
    currentMatch = -1;
    if (days.empty()) return;
    Day& first = days[0];
    first.Init(static_cast<uint8_t>(p));
    const int q = p / 2;
    // Matches 0 to q - 1 are pool A's and q to p - 1 pool B's. PairPoolDay and PlayNext use the
    // same split.
    for (int j = 0; j < q; ++j) {
        const uint8_t venueA = DrawVenue();
        const uint8_t venueB = DrawVenue();
        first.GetMatch(static_cast<uint8_t>(j))->SetTeams(entries[j].get(), entries[j + q].get(), venueA);
        first.GetMatch(static_cast<uint8_t>(q + j))->SetTeams(entries[p + j].get(), entries[p + q + j].get(), venueB);
    }
}

void OlympicTournament::Clear()
{
    ClearBase();
    poolA.Clear();
    poolB.Clear();
    drawOrder.clear();
    final.Clear();
}

Day* OlympicTournament::GetCurrentDay()
{
    if (days.empty()) return nullptr;
    // In the final phase currentDay equals days.size(), so the phase has to be tested before days
    // is indexed.
    return IsFinalPhase() ? final.GetCurrentDay() : &days[currentDay];
}

Day* OlympicTournament::GetDay(uint8_t index)
{
    if (days.empty()) return nullptr;
    if (IsFinalPhase()) return final.GetDay(index);
    return index < days.size() ? &days[index] : nullptr;
}

bool OlympicTournament::IsFinished() const { return !days.empty() && IsFinalPhase() && final.IsFinished(); }

Match* OlympicTournament::GetCurrentMatch()
{
    if (IsFinalPhase()) return final.GetCurrentMatch();
    return Tournament::GetCurrentMatch();
}

Standings* OlympicTournament::GetPoolAStandings()
{
    poolA.Sort();
    return &poolA;
}

Standings* OlympicTournament::GetPoolBStandings()
{
    poolB.Sort();
    return &poolB;
}

void OlympicTournament::RotatePools()
{
    const int p = PoolSize();
    RotatePool(entries, 0, p);
    RotatePool(entries, p, p);
    // Entries 0 and p are the fixed ones of their pools and are skipped. After one turn with two
    // pools of six, drawOrder reads 0, 3, 1, 4, 5, 2 and then 6, 9, 7, 10, 11, 8.
    for (int j = 1; j < teamCount; ++j) {
        if (j == p) continue;
        const int base = drawOrder[j] < p ? 0 : p;
        drawOrder[j] = static_cast<uint8_t>(base + RotatedPosition(drawOrder[j] - base, p));
    }
}

void OlympicTournament::PairPoolDay(Day& day)
{
    const int p = PoolSize(), q = p / 2;
    day.Init(static_cast<uint8_t>(p));
    for (int m = 0; m < p; ++m) day.AddOpenMatch(DrawVenue());
    for (int j = 0; j < q; ++j) {
        day.SetTeams(entries[j].get(), entries[j + q].get(), static_cast<uint8_t>(j));
        day.SetTeams(entries[p + j].get(), entries[p + q + j].get(), static_cast<uint8_t>(q + j));
    }
}

// Both tables are sorted first because the seeding goes by rank, and each pool must have at least
// four entries. The final owns new MatchTeam objects, leaving the pools' teams and the tables that
// point to them untouched.
void OlympicTournament::OpenFinal()
{
    poolA.Sort();
    poolB.Sort();
    std::vector<std::unique_ptr<MatchTeam>> seeded;
    bool human = false;
    for (const auto& [pool, rank] : kCrossSeeding) {
        const MatchTeam* team = (pool == 0 ? poolA : poolB).GetEntry(rank)->team;
        seeded.push_back(
            std::make_unique<MatchTeam>(team->GetGender(), team->GetTeam(), team->GetControllers(), levelConfig));
        human = human || team->IsHuman();
    }
    final.SetOwner(owner);
    final.StartEmbedded(std::move(seeded), menFlag, levelConfig);
    if (human && owner) owner->UnlockVenue();
}

bool OlympicTournament::AdvanceDay()
{
    // With five pool days, the step from day 4 to 5 is allowed and opens the final. After that
    // this returns false, and the final advances through its own PlayNext.
    if (days.empty() || currentDay + 1 > static_cast<int>(days.size())) return false;
    ++currentDay;
    if (currentDay < PoolSize() - 1) {
        // The drawn entries keep their pools; their positions turn as in the championship.
        RotatePools();
        PairPoolDay(days[currentDay]);
    } else {
        OpenFinal();
    }
    return true;
}

PlayNextResult OlympicTournament::PlayNext()
{
    if (days.empty()) return kPlayNextOver;
    if (IsFinalPhase()) return final.PlayNext();
    const int q = PoolSize() / 2;
    // The match index picks the table: with pools of six, matches 0 to 2 count for A and 3 to 5
    // for B.
    return RoundRobinDayStep([&](Match& match, uint8_t index, bool) { (index < q ? poolA : poolB).AddMatch(match); });
}

// Parse expects this order. The entries are written as drawn, not as they stand now, because Build
// repeats the turns from the draw. In the final phase no pool day follows, as only the tables
// still matter.
void OlympicTournament::WriteTo(ByteWriter& out)
{
    WriteSaveHeader(out, *this, true);
    WriteEntries(out, drawOrder);
    poolA.Save(out);
    poolB.Save(out);
    out.U32(static_cast<uint32_t>(currentDay));
    if (IsFinalPhase()) return;
    WriteDayInPlay(out, days[currentDay], currentMatch);
}

bool OlympicTournament::Save()
{
    return SaveWithPhase(IsFinalPhase() ? &final : nullptr, [&](ByteWriter& out) { WriteTo(out); });
}

bool OlympicTournament::Parse(ByteReader& in, uint8_t gender, SaveImage& image)
{
    if (!ReadSaveHeader(in, kCompetitionOlympic, gender, true, image.header)) return false;
    const uint8_t p = static_cast<uint8_t>(image.header.count / 2);
    // Pool A's table covers the entries from 0 and pool B's those from p. Bytes left over at the
    // end make the file invalid.
    return ReadStandings(in, kStandingsOlympic, image.header, 0, p, image.poolA) &&
           ReadStandings(in, kStandingsOlympic, image.header, p, p, image.poolB) &&
           ReadCurrentDay(in, p - 1, p, image.day, image.results) && in.Remaining() == 0;
}

void OlympicTournament::Build(const SaveImage& image, LevelConfig* config)
{
    SetupFromSave(image.header, config);
    poolA.Apply(image.poolA);
    poolB.Apply(image.poolB);
    // The saved final is built directly. Going through OpenFinal would seed a new one from the
    // tables and unlock the venue again.
    if (image.day >= PoolSize() - 1) {
        currentDay = image.day;
        final.SetOwner(owner);
        final.Build(image.final, config);
        return;
    }
    // The replay restores positions and pairs but adds nothing to the tables, which were loaded
    // complete. It stops before the final, since image.day is below the number of pool days here.
    for (int k = 0; k < image.day; ++k) AdvanceDay();
    ApplyResults(days[currentDay], image.results);
}

bool OlympicTournament::Load(LevelConfig* config)
{
    Clear();
    const uint8_t gender = g_MatchSetup.category;
    SaveImage image;
    if (!ReadCheckedSave(kind, gender, [&](ByteReader& in) { return Parse(in, gender, image); })) return false;
    // The final phase needs the final's own file, checked as well.
    const auto parseFinal = [&](ByteReader& in) {
        return OlympicFinalTournament::Parse(in, kCompetitionEmbeddedOlympicFinal, gender, image.final);
    };
    // The same limit as IsFinalPhase(), taken from the image because teamCount is only set by
    // Build. A failure in either file returns before the options are installed.
    if (image.day >= image.header.count / 2 - 1 &&
        !ReadPhaseSave(kCompetitionEmbeddedOlympicFinal, gender, parseFinal, image.final.header, kFinalTeams))
        return false;
    if (owner) owner->InstallSavedOptions(image.header.options);
    Build(image, config);
    return true;
}
