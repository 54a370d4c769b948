// The texts the competition screens' rows show: a side's points in every set played,
// a team's name as a screen shows it, and the squeeze of a name into its width.
#pragma once
#include <cstddef>
#include <cstdint>

class Font;
class Match;
class ResultRecord;
class TextObject;

// Room for five sets of up to three digits each, joined by "-".
constexpr int kSetTextSize = 20;
constexpr uint8_t kNoTeam = 255;  // a row without a team (bit 7 set)

// The side's (0 first team, 1 second) points in sets 1..GetSetsPlayed joined by "-";
// empty without a match or before a set is played.
void FormatSetText(const Match* match, int side, char (&text)[kSetTextSize]);
// Squeezes every letter gap of a name wider than maxWidth so that it ends maxWidth
// after its start.
void SqueezeToWidth(TextObject& object, Font* font, float maxWidth);
// The team index of a match's side (0 first team, 1 second); kNoTeam for a side not
// yet drawn up or without a match.
uint8_t MatchSideTeam(const Match* match, int side);
// The name of team index t of the competition's gender; empty for an index with bit 7
// set or past the list.
const char* CompetitionTeamName(uint8_t team);
// The team name of a table's record (its entry's own team record); empty without one.
const char* RecordTeamName(const ResultRecord& record);
