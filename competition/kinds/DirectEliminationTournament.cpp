/*
 * Runs a knockout of four or eight entries, where neighbours in the entry order meet and each
 * day's winners fill the next day's matches. Setup makes all days at once, with open matches after
 * the first day; PlayNext works through the current day and AdvanceDay fills the next. A save
 * holds the entry order and the scores but not the later pairings, because Build works them out
 * again from the winners. Loading goes through Parse into an image, and only then to Build.
 */
#include "competition/kinds/DirectEliminationTournament.h"

#include "competition/CompetitionManager.h"
#include "competition/saves/SaveFile.h"
#include "shell/io/ByteReader.h"
#include "shell/io/ByteWriter.h"
#include "shell/settings/MatchSetup.h"

namespace {

// The matches of each day: 4, 2, 1 for eight entries, 2, 1 for four.
std::vector<uint8_t> DayMatches(uint8_t teams)
{
    if (teams == 8) return {4, 2, 1};
    if (teams == 4) return {2, 1};
    return {};
}

}  // namespace

DirectEliminationTournament::DirectEliminationTournament() : Tournament(kCompetitionKnockout) {}

DirectEliminationTournament::~DirectEliminationTournament() { Clear(); }

void DirectEliminationTournament::Setup(const uint8_t teams[], const uint8_t controllers[], uint8_t newMenFlag,
                                        uint8_t count, LevelConfig* config)
{
    levelConfig = config;
    menFlag = newMenFlag;
    kind = kCompetitionKnockout;
    currentDay = 0;
    currentMatch = -1;
    CreateEntries(teams, controllers, count);
    // A loaded tournament keeps the saved order, because the stored scores belong to those
    // pairings.
    if (!loaded) ShuffleEntries();
    const std::vector<uint8_t> matches = DayMatches(count);
    days.assign(matches.size(), Day());
    for (size_t k = 0; k < matches.size(); ++k) days[k].Init(matches[k]);
    // A count other than 4 or 8 leaves no days, and then matches[0] below would not exist.
    if (days.empty()) return;
    for (uint8_t i = 0; i < matches[0]; ++i)
        days[0].AddMatch(entries[2 * i].get(), entries[2 * i + 1].get(), DrawVenue());
    for (size_t k = 1; k < matches.size(); ++k)
        for (uint8_t i = 0; i < matches[k]; ++i) days[k].AddOpenMatch(DrawVenue());
}

void DirectEliminationTournament::Clear() { ClearBase(); }

Day* DirectEliminationTournament::GetCurrentDay() { return GetDay(static_cast<uint8_t>(currentDay)); }

Day* DirectEliminationTournament::GetDay(uint8_t index) { return index < days.size() ? &days[index] : nullptr; }

bool DirectEliminationTournament::IsFinished() const
{
    // The last day stays current after its match, since AdvanceDay does not move past it.
    return !days.empty() && currentDay == static_cast<int>(days.size()) - 1 && days.back().IsPlayed() &&
           currentMatch == -1;
}

bool DirectEliminationTournament::AdvanceDay()
{
    const Day& previous = days[currentDay];
    // From 4 matches n is 2: the winners of 0 and 1 meet in match 0, those of 2 and 3 in match 1.
    // The final's single match gives 0, which leaves currentDay unchanged.
    const uint8_t n = static_cast<uint8_t>(previous.GetMatchCount() / 2);
    if (n == 0) return false;
    ++currentDay;
    for (uint8_t i = 0; i < n; ++i)
        days[currentDay].SetTeams(previous.GetMatch(2 * i)->GetWinner(), previous.GetMatch(2 * i + 1)->GetWinner(), i);
    return true;
}

PlayNextResult DirectEliminationTournament::PlayNext()
{
    Day* day = GetCurrentDay();
    if (!day) return kPlayNextOver;
    const bool final = currentDay == static_cast<int>(days.size()) - 1;
    const DayStep step = StandardDayStep(*day, [&](Match& match, uint8_t, bool human) {
        // A human match in the final is not enough: the human side must also have won it.
        if (human && final && match.GetWinner()->IsHuman()) SetTrophy();
    });
    if (step.result != kPlayNextNothing) return step.result;
    if (!step.complete) return kPlayNextNothing;
    // The day is complete here. Moving to a new day reports stored, and so does a last day
    // completed by simulation; otherwise the competition is over.
    if (AdvanceDay()) return kPlayNextStored;
    return step.simulated ? kPlayNextStored : kPlayNextOver;
}

void DirectEliminationTournament::WriteTo(ByteWriter& out) const
{
    WriteSaveHeader(out, *this, true);
    for (const auto& entry : entries) {
        out.U8(entry->GetTeam());
        out.U8(entry->GetControllers());
    }
    out.U32(static_cast<uint32_t>(currentDay));
    // Days before the current one are complete, so their scores are enough; the day in play is
    // written apart, with the awaited match.
    for (int k = 0; k < currentDay; ++k)
        for (uint8_t j = 0; j < days[k].GetMatchCount(); ++j) out.Bytes(days[k].GetMatch(j)->SetScores(), kScoreBytes);
    WriteDayInPlay(out, days[currentDay], currentMatch);
}

bool DirectEliminationTournament::Save()
{
    return SaveWithPhase(nullptr, [&](ByteWriter& out) { WriteTo(out); });
}

bool DirectEliminationTournament::Parse(ByteReader& in, uint8_t gender, SaveImage& image)
{
    if (!ReadSaveHeader(in, kCompetitionKnockout, gender, true, image.header)) return false;
    image.day = static_cast<int32_t>(in.U32());
    const std::vector<uint8_t> matches = DayMatches(image.header.count);
    // This also refuses an unsupported count, whose list of matches is empty, before the day is
    // used as a size and an index.
    if (!in.Ok() || image.day < 0 || image.day >= static_cast<int>(matches.size())) return false;
    image.days.assign(image.day + 1, {});
    for (int k = 0; k <= image.day; ++k) {
        image.days[k].resize(matches[k]);
        if (!ReadDayResults(in, image.days[k], k < image.day)) return false;
    }
    // Left-over bytes mean that the data does not fit the format, so the save is refused.
    return in.Remaining() == 0;
}

void DirectEliminationTournament::Build(const SaveImage& image, LevelConfig* config)
{
    SetupFromSave(image.header, config);
    currentDay = image.day;
    // The days must be rebuilt in ascending order: the winners of day k - 1 are known only once
    // its results are set.
    for (int k = 0; k <= image.day; ++k) {
        Day& day = days[k];
        for (uint8_t j = 0; j < day.GetMatchCount(); ++j) {
            if (k > 0)
                day.SetTeams(days[k - 1].GetMatch(2 * j)->GetWinner(), days[k - 1].GetMatch(2 * j + 1)->GetWinner(), j);
            const SavedResult& result = image.days[k][j];
            if (result.played) day.GetMatch(j)->SetResult(result.scores);
        }
    }
}

bool DirectEliminationTournament::Load(LevelConfig* config)
{
    Clear();
    const uint8_t gender = g_MatchSetup.category;
    SaveImage image;
    // Parse fills only the image, so a refused save leaves the options and the tuning untouched.
    if (!ReadCheckedSave(kind, gender, [&](ByteReader& in) { return Parse(in, gender, image); })) return false;
    // Comes before Build, so that the manager's tuning, which it passes as config, already matches
    // the saved difficulty.
    if (owner) owner->InstallSavedOptions(image.header.options);
    Build(image, config);
    return true;
}
