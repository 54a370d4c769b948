/*
 * Plays eight entries down to a full ranking in three days, each day's pairs coming from the
 * winners and losers of the day before. Both ways of starting, Setup and StartEmbedded, end in
 * BuildDays, which pairs neighbouring entries; PlayNext then stores, announces or simulates
 * matches and calls AdvanceDay once a day is complete. The entries never change position, so a
 * save needs just their order and the scores of the days so far, and Build gets the later pairs
 * back by applying each day's results before advancing.
 */
#include "competition/kinds/OlympicFinalTournament.h"

#include <algorithm>
#include <utility>

#include "competition/CompetitionManager.h"
#include "competition/saves/SaveFile.h"
#include "shell/io/ByteReader.h"
#include "shell/io/ByteWriter.h"
#include "shell/settings/MatchSetup.h"

namespace {

constexpr int kFinalDays = 3;
// The later days read matches 0 to 3 of the day before, so the first day must have four matches
// too, which takes eight entries.
constexpr uint8_t kMatchesPerDay = 4;
constexpr uint8_t kFinalMatch = 3;
constexpr int kLastDay = kFinalDays - 1;

}  // namespace

// Day -1 means not started: GetDay then returns null, and PlayNext reports that play is over.
OlympicFinalTournament::OlympicFinalTournament(int32_t kind) : Tournament(kind) { currentDay = -1; }

OlympicFinalTournament::~OlympicFinalTournament() { Clear(); }

void OlympicFinalTournament::Setup(const uint8_t teams[], const uint8_t controllers[], uint8_t newMenFlag,
                                   uint8_t count, LevelConfig* config)
{
    levelConfig = config;
    menFlag = newMenFlag;
    CreateEntries(teams, controllers, count);
    if (!loaded) ShuffleEntries();
    BuildDays();
}

// Takes ownership of the entries and does not shuffle them, since their order already fixes the
// first pairs: 0 with 1, 2 with 3 and so on.
void OlympicFinalTournament::StartEmbedded(std::vector<std::unique_ptr<MatchTeam>> seeded, uint8_t newMenFlag,
                                           LevelConfig* config)
{
    kind = kCompetitionEmbeddedOlympicFinal;
    levelConfig = config;
    entries = std::move(seeded);
    teamCount = static_cast<uint8_t>(entries.size());
    menFlag = newMenFlag;
    BuildDays();
}

void OlympicFinalTournament::BuildDays()
{
    currentDay = 0;
    currentMatch = -1;
    days.assign(kFinalDays, Day());
    Day& first = days[0];
    first.Init(static_cast<uint8_t>(teamCount / 2));
    for (uint8_t i = 0; i + 1 < teamCount; i += 2) {
        first.AddOpenMatch(DrawVenue());
        first.SetTeams(entries[i].get(), entries[i + 1].get(), static_cast<uint8_t>(i / 2));
    }
}

void OlympicFinalTournament::Clear() { ClearBase(); }

Day* OlympicFinalTournament::GetCurrentDay() { return GetDay(static_cast<uint8_t>(currentDay)); }

// The test of currentDay also covers GetCurrentDay, which turns -1 into index 255 by its cast.
// Days not yet reached are returned as well, still without their pairs.
Day* OlympicFinalTournament::GetDay(uint8_t index)
{
    return currentDay >= 0 && index < days.size() ? &days[index] : nullptr;
}

// currentDay stays on the last day after the final, so the end is recognised by every match being
// played and no result being awaited.
bool OlympicFinalTournament::IsFinished() const
{
    return currentDay == kLastDay && days.size() == kFinalDays && days[kLastDay].IsPlayed() && currentMatch == -1;
}

// The day before must be fully played, because all four of its winners and losers are read here.
// Returns false, changing nothing, when not started or already on the last day.
bool OlympicFinalTournament::AdvanceDay()
{
    if (currentDay < 0 || currentDay + 1 >= static_cast<int>(days.size())) return false;
    const Day& previous = days[currentDay];
    ++currentDay;
    Day& day = days[currentDay];
    day.Init(kMatchesPerDay);
    auto winner = [&](uint8_t m) { return previous.GetMatch(m)->GetWinner(); };
    auto loser = [&](uint8_t m) { return previous.GetMatch(m)->GetLoser(); };
    MatchTeam* pairs[kMatchesPerDay][2];
    // The losers of the first day go to matches 0 and 1 and its winners to matches 2 and 3. That
    // order is what the next day's table and the two halves in PlayNext rely on.
    if (currentDay == 1) {
        MatchTeam* table[kMatchesPerDay][2] = {
            {loser(0), loser(1)}, {loser(2), loser(3)}, {winner(0), winner(1)}, {winner(2), winner(3)}};
        std::copy(&table[0][0], &table[0][0] + 2 * kMatchesPerDay, &pairs[0][0]);
    } else {
        // 7th place, 5th place, 3rd place, the final.
        MatchTeam* table[kMatchesPerDay][2] = {
            {loser(0), loser(1)}, {winner(0), winner(1)}, {loser(2), loser(3)}, {winner(2), winner(3)}};
        std::copy(&table[0][0], &table[0][0] + 2 * kMatchesPerDay, &pairs[0][0]);
    }
    for (uint8_t m = 0; m < kMatchesPerDay; ++m) {
        day.AddOpenMatch(DrawVenue());
        day.SetTeams(pairs[m][0], pairs[m][1], m);
    }
    return true;
}

// A call does one step: it stores the awaited human result, or announces a human match, or
// simulates, or moves to the next day. On the last day without humans, four calls play one match
// each and the fifth returns kPlayNextOver.
PlayNextResult OlympicFinalTournament::PlayNext()
{
    Day* current = GetCurrentDay();
    if (!current) return kPlayNextOver;
    Day& day = *current;
    if (currentMatch != -1) {
        Match& match = *day.GetMatch(static_cast<uint8_t>(currentMatch));
        uint8_t scores[kScoreBytes];
        ResultScores(scores);
        match.SetResult(scores);
        // The trophy depends on the winner, so this has to follow SetResult. Only the final
        // counts, not the other matches of the day.
        if (currentDay == kLastDay && currentMatch == kFinalMatch && match.GetWinner()->IsHuman()) SetTrophy();
        currentMatch = -1;
        return kPlayNextStored;
    }
    const auto none = [](Match&, uint8_t, bool) {};
    bool simulated = false;
    if (currentDay == 0) {
        const DayStep step = StandardDayStep(day, none);
        if (step.result == kPlayNextHumanMatch) return step.result;
        simulated = step.simulated;
    } else if (currentDay == 1) {
        // Places 5 to 8 first, then the semi-finals.
        for (uint8_t first = 0; first < kMatchesPerDay; first += 2) {
            // The semi-finals are reached only when the first pair of matches needs neither a
            // human nor a simulation any more.
            const DayStep step = StandardDayStep(day, none, first, static_cast<uint8_t>(first + 1));
            if (step.result == kPlayNextHumanMatch) return step.result;
            if (step.simulated) return kPlayNextStored;
        }
    } else {
        for (uint8_t m = 0; m < day.GetMatchCount(); ++m) {
            Match& match = *day.GetMatch(m);
            if (match.IsPlayed()) continue;
            if (match.InvolvesHuman()) {
                AnnounceHumanMatch(match, m);
                return kPlayNextHumanMatch;
            }
            match.PlayMatch();
            return kPlayNextStored;
        }
    }
    if (!day.IsPlayed()) return kPlayNextNothing;
    // A call that simulated matches stops here, so the finished day can still be seen before the
    // next call advances.
    if (simulated) return kPlayNextStored;
    return AdvanceDay() ? kPlayNextStored : kPlayNextOver;
}

void OlympicFinalTournament::WriteTo(ByteWriter& out) const
{
    WriteSaveHeader(out, *this, kind == kCompetitionOlympicFinal);
    for (const auto& entry : entries) {
        out.U8(entry->GetTeam());
        out.U8(entry->GetControllers());
    }
    out.U32(static_cast<uint32_t>(currentDay));
    // Earlier days are written in full because their winners and losers decide the later pairs.
    for (int k = 0; k < currentDay; ++k)
        for (uint8_t m = 0; m < kMatchesPerDay; ++m) out.Bytes(days[k].GetMatch(m)->SetScores(), kScoreBytes);
    WriteDayInPlay(out, days[currentDay], currentMatch);
}

bool OlympicFinalTournament::Save()
{
    // WriteTo indexes days with currentDay, so an unstarted tournament must stop here.
    if (currentDay < 0) return false;
    return SaveWithPhase(nullptr, [&](ByteWriter& out) { WriteTo(out); });
}

bool OlympicFinalTournament::Parse(ByteReader& in, int saveKind, uint8_t gender, SaveImage& image)
{
    if (!ReadSaveHeader(in, saveKind, gender, saveKind == kCompetitionOlympicFinal, image.header)) return false;
    image.day = static_cast<int32_t>(in.U32());
    // The range is checked before the day is used to size the vectors below.
    if (!in.Ok() || image.day < 0 || image.day > kLastDay) return false;
    image.days.assign(image.day + 1, std::vector<SavedResult>(kMatchesPerDay));
    // The flag is true for the days before the current one, whose winners and losers Build needs.
    for (int k = 0; k <= image.day; ++k)
        if (!ReadDayResults(in, image.days[k], k < image.day)) return false;
    return in.Remaining() == 0;
}

void OlympicFinalTournament::Build(const SaveImage& image, LevelConfig* config)
{
    SetupFromSave(image.header, config);
    // Results come first, then the advance, as the next pairs are read from them. There is no
    // advance after the saved day.
    for (int k = 0; k <= image.day; ++k) {
        ApplyResults(days[k], image.days[k]);
        if (k < image.day) AdvanceDay();
    }
}

bool OlympicFinalTournament::Load(LevelConfig* config)
{
    Clear();
    const uint8_t gender = g_MatchSetup.category;
    SaveImage image;
    if (!ReadCheckedSave(kind, gender, [&](ByteReader& in) { return Parse(in, kind, gender, image); })) return false;
    // When embedded, the options are left to the enclosing tournament, which installs those of its
    // own save.
    if (kind == kCompetitionOlympicFinal && owner) owner->InstallSavedOptions(image.header.options);
    Build(image, config);
    return true;
}
