// A working folder holding the twelve women's team files, with the team lists built
// from it and the options a competition reads, for the competition tests and the
// fuzz target; and small helpers that drive a competition.
#pragma once
#include <cstdint>
#include <string>

#include "competition/CompetitionKind.h"
#include "competition/CompetitionManager.h"
#include "tests/support/TempDir.h"

class CompetitionFolder {
public:
    CompetitionFolder();
    ~CompetitionFolder();

    std::string Read(int kind) const;
    void Write(int kind, const std::string& bytes) const;
    bool Exists(const std::string& name) const;

private:
    TempDir dir_;
};

// Makes the team files and lists in the working directory (the fuzz target's folder).
void WriteCompetitionTeams();
void FreeCompetitionTeams();

// A result for team A (won true) or team B, 2-0 or 2-1, in g_MatchResult.
void SetMatchResult(bool teamAWins, bool threeSets = false);
// Entries 0..count-1 of the team list; humans marks which are played by controller 0.
void MakeEntries(uint8_t count, uint8_t* teams, uint8_t* controllers, uint32_t humanMask = 0);
