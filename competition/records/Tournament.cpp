/*
 * Carries out the work that the kinds of competition share: creating entries, playing through a
 * day, and saving and restoring. The entries own the teams, while the matches in days only point
 * at them. Play goes one call at a time, with currentMatch carrying the state between calls: a
 * human match is announced in one call and its result taken from g_MatchResult in the next.
 */
#include "competition/records/Tournament.h"

#include <utility>

#include "competition/CompetitionManager.h"
#include "competition/saves/SaveFile.h"
#include "competition/saves/SaveHeader.h"
#include "competition/standings/Standings.h"
#include "platform/Random.h"
#include "shell/io/ByteWriter.h"
#include "shell/settings/MatchSetup.h"
#include "sim/match/MatchResult.h"

Tournament::Tournament(int32_t kind) : kind(kind) {}

Tournament::~Tournament() = default;

Day* Tournament::GetDay(uint8_t) { return nullptr; }

// -1 stands for no awaited match; it is tested before the cast, which would turn it into 255.
Match* Tournament::GetCurrentMatch()
{
    Day* day = GetCurrentDay();
    if (!day || currentMatch < 0) return nullptr;
    return day->GetMatch(static_cast<uint8_t>(currentMatch));
}

MatchTeam* Tournament::GetEntry(int index) const
{
    return index >= 0 && index < static_cast<int>(entries.size()) ? entries[index].get() : nullptr;
}

// menFlag and levelConfig must already be set, since the gender and the team files depend on them.
void Tournament::CreateEntries(const uint8_t teams[], const uint8_t controllers[], uint8_t count)
{
    entries.clear();
    teamCount = count;
    const uint8_t gender = GetGender();
    for (uint8_t i = 0; i < count; ++i)
        entries.push_back(std::make_unique<MatchTeam>(gender, teams[i], controllers[i], levelConfig));
}

// Each entry swaps with one at or before it. Only the owning pointers move, so a MatchTeam keeps
// its address.
void Tournament::ShuffleEntries()
{
    for (size_t k = 1; k < entries.size(); ++k) std::swap(entries[k], entries[NextRandom() % (k + 1)]);
}

void Tournament::ResultScores(uint8_t out[kScoreBytes])
{
    for (int set = 0; set < kSetSlots; ++set) {
        out[2 * set] = g_MatchResult.setScores[set][0];
        out[2 * set + 1] = g_MatchResult.setScores[set][1];
    }
}

// PlayMatch does not simulate here: it clears the scores and marks the match played, which stops
// the next search from announcing it again.
void Tournament::AnnounceHumanMatch(Match& match, int index)
{
    g_MatchSetup.teams[0] = match.GetFirstTeam()->GetTeam();
    g_MatchSetup.teams[1] = match.GetSecondTeam()->GetTeam();
    g_MatchSetup.arena = match.GetPitch();
    match.PlayMatch();
    currentMatch = index;
}

Tournament::DayStep Tournament::StandardDayStep(Day& day, const ResultAddition& addition, uint8_t first, uint8_t last)
{
    DayStep step;
    // Storing is a step of its own; the rest of the day waits for the next call.
    if (currentMatch != -1) {
        Match* match = day.GetMatch(static_cast<uint8_t>(currentMatch));
        if (match) {
            uint8_t scores[kScoreBytes];
            ResultScores(scores);
            match->SetResult(scores);
            addition(*match, static_cast<uint8_t>(currentMatch), true);
        }
        currentMatch = -1;
        step.result = kPlayNextStored;
        return step;
    }
    // last is inclusive: 3 in a day of eight gives an end of 4, and the default 255 gives the
    // whole day. Testing first keeps last + 1 from wrapping to 0.
    const uint8_t end = last < day.GetMatchCount() ? static_cast<uint8_t>(last + 1) : day.GetMatchCount();
    for (uint8_t i = first; i < end; ++i) {
        Match& match = *day.GetMatch(i);
        if (match.InvolvesHuman() && !match.IsPlayed()) {
            AnnounceHumanMatch(match, i);
            step.result = kPlayNextHumanMatch;
            return step;
        }
    }
    for (uint8_t i = first; i < end; ++i) {
        Match& match = *day.GetMatch(i);
        if (match.InvolvesHuman() || match.IsPlayed()) continue;
        match.PlayMatch();
        addition(match, i, false);
        step.simulated = true;
    }
    step.complete = day.IsPlayed();
    return step;
}

// With one human and two computer matches, the first call announces, the second stores, the third
// simulates both and the fourth opens the next day.
PlayNextResult Tournament::RoundRobinDayStep(const ResultAddition& addition)
{
    const DayStep step = StandardDayStep(*GetCurrentDay(), addition);
    if (step.result != kPlayNextNothing) return step.result;
    if (!step.complete) return kPlayNextNothing;
    if (!step.simulated) AdvanceDay();
    return kPlayNextStored;
}

void Tournament::SetTrophy()
{
    if (owner) owner->trophy = true;
}

void Tournament::ClearBase()
{
    days.clear();
    entries.clear();
    currentDay = 0;
    currentMatch = -1;
    teamCount = 0;
}

bool Tournament::SaveWithPhase(Tournament* embedded, const std::function<void(ByteWriter&)>& write)
{
    if (days.empty()) return false;
    if (embedded && !embedded->Save()) return false;
    ByteWriter out;
    write(out);
    return WriteSaveFile(kind, GetGender(), out);
}

bool Tournament::ReadStandings(ByteReader& in, int32_t type, const SaveHeader& header, uint8_t first, uint8_t count,
                               std::vector<SavedRecord>& out)
{
    uint8_t teams[256], controllers[256];
    header.Teams(teams, controllers);
    return Standings::Parse(in, type, count, out) && Standings::CoversTeams(out, teams + first, count);
}

// The count can be compared only after the read, because parse is what fills phaseHeader.
bool Tournament::ReadPhaseSave(int phaseKind, uint8_t gender, const std::function<bool(ByteReader&)>& parse,
                               const SaveHeader& phaseHeader, uint8_t phaseTeams)
{
    if (ReadCheckedSave(phaseKind, gender, parse) && phaseHeader.count == phaseTeams) return true;
    KeepBadSave(kind, gender);
    return false;
}

void Tournament::SetupFromSave(const SaveHeader& header, LevelConfig* config)
{
    Clear();
    // Set after Clear and before Setup, which shuffles the entries unless they come from a save.
    loaded = 1;
    uint8_t teams[256], controllers[256];
    header.Teams(teams, controllers);
    Setup(teams, controllers, header.menFlag, header.count, config);
}

void Tournament::WriteEntries(ByteWriter& out, const std::vector<uint8_t>& order) const
{
    for (uint8_t index : order) {
        out.U8(entries[index]->GetTeam());
        out.U8(entries[index]->GetControllers());
    }
}

// Matches not played stay as the set-up left them; the sets won are recounted from the scores.
void Tournament::ApplyResults(Day& day, const std::vector<SavedResult>& results)
{
    for (uint8_t j = 0; j < day.GetMatchCount() && j < results.size(); ++j)
        if (results[j].played) day.GetMatch(j)->SetResult(results[j].scores);
}
