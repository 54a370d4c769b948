/*
 * Owns the one competition being played and routes calls to it. A caller sets the kind, then
 * Create builds a new tournament or Load rebuilds a saved one; from then on PlayNext and the
 * queries go to that object until End drops it and resets the kind. The queries answer null, 0 or
 * false when there is no tournament. A resumed save replaces the options in g_GameOptions, so the
 * player's own wait in keptOptions, and saveLoaded records that End must put them back.
 */
#include "competition/CompetitionManager.h"

#include "competition/CompetitionNotices.h"
#include "competition/kinds/DirectEliminationTournament.h"
#include "competition/kinds/ItalianCompleteTournament.h"
#include "competition/kinds/OlympicFinalTournament.h"
#include "competition/kinds/OlympicTournament.h"
#include "competition/kinds/PlayOff.h"
#include "competition/saves/SaveFile.h"
#include "platform/Random.h"
#include "shell/data/FolderLists.h"
#include "shell/settings/MatchSetup.h"
#include "sim/match/MatchResult.h"

CompetitionManager* g_CompetitionManager = nullptr;

namespace {

constexpr const char* kLevelFile = "levelOpt.ini";
constexpr uint8_t kForfeitSetPoints = 21;

}  // namespace

CompetitionManager::CompetitionManager() = default;

// Going through End gives the player's options back even if a resumed competition is still held.
CompetitionManager::~CompetitionManager() { End(); }

void CompetitionManager::LoadLevelConfig()
{
    // With the flag down, End leaves g_GameOptions alone, since the options now in force are the
    // player's own.
    saveLoaded = false;
    levelConfig.Load(kLevelFile, g_GameOptions.difficult);
    GetMatchOptions(g_GameOptions, keptOptions);
}

std::unique_ptr<Tournament> CompetitionManager::MakeTournament(int tournamentKind) const
{
    switch (tournamentKind) {
    case kCompetitionKnockout: return std::make_unique<DirectEliminationTournament>();
    case kCompetitionChampionship: return std::make_unique<ItalianCompleteTournament>();
    case kCompetitionPlayOff: return std::make_unique<PlayOff>(kCompetitionPlayOff);
    case kCompetitionOlympic: return std::make_unique<OlympicTournament>();
    case kCompetitionOlympicFinal: return std::make_unique<OlympicFinalTournament>(kCompetitionOlympicFinal);
    // Any other kind gets null, which Create and Load both treat as failure.
    default: return nullptr;
    }
}

bool CompetitionManager::Create(const uint8_t teams[], const uint8_t controllers[], uint8_t menFlag, uint8_t count)
{
    // A refused count leaves an earlier tournament in place, because the test comes before the
    // replacement.
    if (!IsTeamCountOf(kind, count)) return false;
    tournament = MakeTournament(kind);
    if (!tournament) return false;
    tournament->SetOwner(this);
    tournament->Setup(teams, controllers, menFlag, count, &levelConfig);
    trophy = false;
    return true;
}

bool CompetitionManager::Load()
{
    const uint8_t gender = g_MatchSetup.category;
    tournament = MakeTournament(kind);
    if (!tournament || !SaveFileExists(kind, gender)) {
        loadOutcome = SaveLoadOutcome::kMissing;
        End();
        return false;
    }
    // The owner must be set before the load: the knockout, for one, hands the save's option block
    // to it through InstallSavedOptions.
    tournament->SetOwner(this);
    // Taken while kind still names the save, since End resets it.
    const char* name = SaveFileName(kind, gender);
    if (!tournament->Load(&levelConfig)) {
        loadOutcome = SaveLoadOutcome::kRefused;
        GetCompetitionNotices().SaveRefused(name);
        End();
        return false;
    }
    loadOutcome = SaveLoadOutcome::kBuilt;
    // Raised only after the tournament's load, so that InstallSavedOptions, called within it, can
    // still tell whether an earlier resume's options are in force.
    saveLoaded = true;
    trophy = false;
    return true;
}

void CompetitionManager::End()
{
    if (tournament) {
        tournament->Clear();
        tournament.reset();
    }
    // IsRunning is false from here on, and the next Create or Load needs SetKind first, after a
    // failed Load too.
    kind = kCompetitionNone;
    if (saveLoaded) RestoreOptions();
}

void CompetitionManager::RestoreOptions()
{
    SetMatchOptions(g_GameOptions, keptOptions);
    saveLoaded = false;
}

void CompetitionManager::InstallSavedOptions(const uint8_t (&options)[kMatchOptionCount])
{
    // A second resume keeps the player's own options, not the first save's.
    if (!saveLoaded) GetMatchOptions(g_GameOptions, keptOptions);
    SetMatchOptions(g_GameOptions, options);
    // Has to follow SetMatchOptions, which brings in the difficulty this load reads.
    levelConfig.Load(kLevelFile, g_GameOptions.difficult);
}

bool CompetitionManager::Save() { return tournament && tournament->Save(); }

uint8_t CompetitionManager::SaveExists() const
{
    // The men's save alone gives 1, the women's alone 2, both 3.
    return static_cast<uint8_t>((SaveFileExists(kind, kMenCategory) ? 1 : 0) |
                                (SaveFileExists(kind, kWomenCategory) ? 2 : 0));
}

uint8_t CompetitionManager::CategoryToResume(uint8_t saveBits)
{
    // Values 2 and 3 pick the women's category; 1, and also 0, the men's.
    return (saveBits & 2) ? kWomenCategory : kMenCategory;
}

void CompetitionManager::DeleteSave()
{
    if (!SaveExists()) return;
    const uint8_t gender = g_MatchSetup.category;
    // An embedded phase's file means nothing without its competition's.
    if (kind == kCompetitionChampionship) RemoveSaveFile(kCompetitionEmbeddedPlayOff, gender);
    if (kind == kCompetitionOlympic) RemoveSaveFile(kCompetitionEmbeddedOlympicFinal, gender);
    RemoveSaveFile(kind, gender);
}

PlayNextResult CompetitionManager::PlayNext()
{
    if (!tournament || !IsStandAloneKind(kind)) return kPlayNextNothing;
    return tournament->PlayNext();
}

bool CompetitionManager::IsFinished() const { return tournament && tournament->IsFinished(); }

bool CompetitionManager::IsFinalPhase() const
{
    // A dynamic_cast of a null pointer gives null, so having no tournament falls through to false.
    if (auto* championship = dynamic_cast<ItalianCompleteTournament*>(tournament.get()))
        return championship->IsPlayOffPhase();
    if (auto* olympic = dynamic_cast<OlympicTournament*>(tournament.get())) return olympic->IsFinalPhase();
    return false;
}

void CompetitionManager::UnlockVenue()
{
    // The count goes up first and is capped after. With 6 arenas, 5 becomes 6 and the player is
    // told; 6 becomes 7, is set back to 6 and no notice appears.
    ++g_GameOptions.pitch;
    if (g_GameOptions.pitch > g_ArenaCount)
        g_GameOptions.pitch = g_ArenaCount;
    else
        GetCompetitionNotices().NewVenueUnlocked();
    SaveGameOptions();
}

void CompetitionManager::Forfeit()
{
    Match* match = GetCurrentMatch();
    if (!match) return;
    const bool firstHuman = match->GetFirstTeam()->IsHuman();
    const bool secondHuman = match->GetSecondTeam()->IsHuman();
    // side is the winner's index. A lone human team loses: a human first team gives 1, a human
    // second team 0. With two humans a random bit decides.
    int side = firstHuman && secondHuman ? ((NextRandom() & 1) ? 1 : 0) : (firstHuman ? 1 : 0);
    // When the sides are swapped the index is mirrored, so that the same team still gets the win.
    if (tournament->AreSidesSwapped()) side = 1 - side;
    g_MatchResult.setsWon[side] = kSetsToWin;
    g_MatchResult.setsWon[1 - side] = 0;
    // The abandoned sets go: the winner's two sets are the only ones the recount sees.
    for (auto& set : g_MatchResult.setScores) set[0] = set[1] = 0;
    // With side 1 winning, the two sets read 0-21 and 0-21.
    for (int set = 0; set < kSetsToWin; ++set) g_MatchResult.setScores[set][side] = kForfeitSetPoints;
}

Day* CompetitionManager::GetCurrentDay() { return IsRunning() ? tournament->GetCurrentDay() : nullptr; }

Match* CompetitionManager::GetCurrentMatch() { return IsRunning() ? tournament->GetCurrentMatch() : nullptr; }

Day* CompetitionManager::GetDay(uint8_t index) { return IsRunning() ? tournament->GetDay(index) : nullptr; }

int CompetitionManager::GetDayNumber() const { return tournament ? tournament->GetDayNumber() : 0; }

uint8_t CompetitionManager::GetTeamCount() const { return tournament ? tournament->GetTeamCount() : 0; }

uint8_t CompetitionManager::GetSeriesWins(uint8_t round, uint8_t series, uint8_t side) const
{
    if (auto* playOff = dynamic_cast<PlayOff*>(tournament.get())) return playOff->GetSeriesWins(round, series, side);
    if (auto* championship = dynamic_cast<ItalianCompleteTournament*>(tournament.get()))
        return championship->GetSeriesWins(round, series, side);
    return 0;
}

Standings* CompetitionManager::GetStandings(uint8_t pool)
{
    if (auto* championship = dynamic_cast<ItalianCompleteTournament*>(tournament.get()))
        return championship->GetStandings();
    // Pool 0 is A and any other value is B; the championship above has one table and ignores pool.
    if (auto* olympic = dynamic_cast<OlympicTournament*>(tournament.get()))
        return pool == 0 ? olympic->GetPoolAStandings() : olympic->GetPoolBStandings();
    return nullptr;
}
