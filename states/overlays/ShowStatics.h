// The match statistics: a selector chooses the whole match (TOTAL) or one set, and
// two columns compare the teams' points, services, attacks and blocks won out of
// tried, and their best run of points. Back or confirm returns to the pause menu.
#pragma once
#include <cstdint>

#include "frontend/framework/MenuBase.h"

class Slider;
class MatchStatistics;
struct MatchResult;

constexpr int kStaticsLabelSize = 100;
constexpr int kStaticsChoiceMax = 4;  // TOTAL, FIRST, SECOND, THIRD
constexpr int kStaticsTotal = 0;

// One team's column for one selector value.
struct StaticsColumn {
    int points = 0;
    int won[3] = {};  // service, attack, block
    int attempts[3] = {};
    int bestRun = 0;
};

// What the screen shows, from the sets the teams have won (one each from the start
// of a one-set match), the set scores, the live points and the match statistics.
struct StaticsFigures {
    // Selector values: the sets so far, the running one included, and TOTAL; one
    // fewer once a team has won two sets. Kept within 1 to 4 whatever the sets say.
    static int ChoiceCount(int setsWonA, int setsWonB);
    // The set running (0 to 2), or -1 once a team has won two sets.
    static int RunningSet(int setsWonA, int setsWonB);
    // The column of team (0 team A) for selector value choice. A one-set match plays
    // only its third set, so its TOTAL counts that set alone.
    static StaticsColumn Column(const MatchResult& result, const MatchStatistics* statistics, int team, int choice,
                                int livePoints, int setsWonA, int setsWonB, bool oneSetMatch);
};

class ShowStatics : public MenuBase {
public:
    ShowStatics();  // live 0, ownMusic 1, backdrop 1
    ~ShowStatics() override;

    // MenuBase
    void Init(Font* font, IniFile* texts) override;
    MenuUpdateResult Update(float dt, const MenuInput& input, SoundSource* click) override;
    void Tick(float dt) override;
    void Draw(uint8_t alpha, Font* font) override;
    void Release() override;

    // Queries
    // The team shown in the left column: 1 when team A plays at x > 0 and the camera
    // looks from the side where that puts it on the left, else 0.
    int LeftTeam() const;

    // State
    Slider* setChoice = nullptr;
    char serviceLabel[kStaticsLabelSize] = {};
    char attackLabel[kStaticsLabelSize] = {};
    char blockLabel[kStaticsLabelSize] = {};
    char runLabel[kStaticsLabelSize] = {};
    char pointLabel[kStaticsLabelSize] = {};
};
