/*
 * Turns match and team records into the short texts shown in competition rows. The name lookups
 * return pointers into the existing team data, with an empty string where there is no team, so
 * callers never get null for a missing one.
 */
#include "competition/screens/rows/CompetitionRowText.h"

#include <cstdio>
#include <cstring>

#include "competition/records/Match.h"
#include "competition/records/MatchTeam.h"
#include "competition/standings/ResultRecord.h"
#include "graphics/text/Font.h"
#include "graphics/text/TextObject.h"
#include "shell/data/FolderLists.h"
#include "shell/settings/MatchSetup.h"

void FormatSetText(const Match* match, int side, char (&text)[kSetTextSize])
{
    text[0] = 0;
    if (!match) return;
    const int sets = match->GetSetsPlayed() < 5 ? match->GetSetsPlayed() : 5;
    const uint8_t* scores = match->SetScores();
    int used = 0;
    for (int s = 0; s < sets && used < kSetTextSize - 1; ++s) {
        // Scores lie in pairs, first team then second: 25, 20, 18, 25 gives "20-25" for side 1.
        // Five three-digit scores and four dashes take 19 characters, which just leaves room for
        // the terminator.
        const int n = std::snprintf(text + used, kSetTextSize - used, s == 0 ? "%i" : "-%i", scores[2 * s + side]);
        if (n < 0) break;
        used += n;
    }
}

void SqueezeToWidth(TextObject& object, Font* font, float maxWidth)
{
    // Cleared before measuring so that an earlier squeeze does not count in the width.
    object.spacing = 0.0f;
    if (!font || !object.text) return;
    const int letters = static_cast<int>(std::strlen(object.text));
    const float width = font->TextObjectWidth(object);
    // A positive spacing draws letters closer: 11 letters 300 wide with room for 270 give 30 / 10
    // = 3 per gap.
    if (width > maxWidth && letters > 1) object.spacing = (width - maxWidth) / static_cast<float>(letters - 1);
}

const char* CompetitionTeamName(uint8_t team)
{
    const uint8_t category = g_MatchSetup.category;
    if ((team & 0x80) != 0 || category > 1 || !g_TeamNames[category] || team >= g_TeamCounts[category]) return "";
    return g_TeamNames[category][team];
}

const char* RecordTeamName(const ResultRecord& record)
{
    const TeamInfo* info = record.team ? record.team->GetInfo() : nullptr;
    return info ? info->name : "";
}

uint8_t MatchSideTeam(const Match* match, int side)
{
    const MatchTeam* team = match ? (side == 0 ? match->GetFirstTeam() : match->GetSecondTeam()) : nullptr;
    return team ? team->GetTeam() : kNoTeam;
}
