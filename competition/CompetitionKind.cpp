/*
 * Answers fixed questions about a competition kind from its number, keeping no state: whether it
 * stands alone, which team counts suit it and where it is saved.
 */
#include "competition/CompetitionKind.h"

namespace {

// Rows are the gender, columns the CompetitionKind values, so the order must follow the enum:
// gender 1, kind 4 gives "Folympic.sav".
const char* const kSaveNames[2][kCompetitionKindCount] = {
    {"MdirectEl.sav", "Mcomplete.sav", "Mpoffalone.sav", "Mpoffembed.sav", "Molympic.sav", "Molyfin.sav",
     "Molyfinembed.sav"},
    {"FdirectEl.sav", "Fcomplete.sav", "Fpoffalone.sav", "Fpoffembed.sav", "Folympic.sav", "Folyfin.sav",
     "Folyfinembed.sav"},
};

}  // namespace

bool IsStandAloneKind(int kind)
{
    return kind == kCompetitionKnockout || kind == kCompetitionChampionship || kind == kCompetitionPlayOff ||
           kind == kCompetitionOlympic || kind == kCompetitionOlympicFinal;
}

bool IsTeamCountOf(int kind, int count)
{
    switch (kind) {
    case kCompetitionKnockout: return count == 4 || count == 8;
    case kCompetitionChampionship:
    case kCompetitionOlympic: return count == 12;
    case kCompetitionPlayOff:
    case kCompetitionEmbeddedPlayOff:
    case kCompetitionOlympicFinal:
    case kCompetitionEmbeddedOlympicFinal: return count == 8;
    default: return false;
    }
}

const char* SaveFileName(int kind, uint8_t gender)
{
    // Also turns away kCompetitionNone, whose -1 would index before the table.
    if (kind < 0 || kind >= kCompetitionKindCount || gender > 1) return nullptr;
    return kSaveNames[gender][kind];
}
