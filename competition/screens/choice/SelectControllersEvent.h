// The entry screen of a new competition of the kind chosen on the competition
// choice: every team of the category in a list, each marked out, played by a player or
// by the computer with the small button beside its row. NEXT fills the places left with
// random computer teams, creates the competition and opens its first screen; back
// returns to the competition choice with the kind still set.
#pragma once
#include <cstdint>
#include <vector>

#include "frontend/framework/MenuBase.h"

class Button;
class ScrollList;

constexpr int kEntryRows = 8;
constexpr uint8_t kEntryOut = 255;
constexpr uint8_t kEntryHuman = 0;
constexpr uint8_t kEntryComputer = 1;
constexpr uint8_t kHumanEntryControllers = 15;  // chosen before each of its matches
constexpr int kEntryLabelSize = 4;              // three characters and the terminator

class SelectControllersEvent : public MenuBase {
public:
    SelectControllersEvent();  // live 0, ownMusic 0, backdrop 1
    ~SelectControllersEvent() override;

    // MenuBase
    void Init(Font* font, IniFile* texts) override;
    MenuUpdateResult Update(float dt, const MenuInput& input, SoundSource* click) override;
    void Tick(float dt) override;
    void Draw(uint8_t alpha, Font* font) override;
    void Release() override;

    // The rules of a kind
    // The places of the competition with that many teams put in: 12 for the
    // championship and the Olympic tournament, 8 for the others, except a knockout of
    // at most 4 teams put in, which has 4.
    static int PlacesOf(int kind, int teamsIn);
    // How many teams the player may put in: every place of a championship, 8 otherwise.
    static int MostTeamsIn(int kind);

    // The entries
    int TeamCount() const { return static_cast<int>(entryStates.size()); }
    int TeamsIn() const;
    // The first team shown in the list's window, the window keeping the cursor on its
    // fourth row where it can; row button k stands for team FirstShown() + k.
    int FirstShown() const;
    // A click on the cursor team's button: out, human, computer, out again, unless a
    // team that is out would be one too many.
    void CycleCursorTeam();
    // Fills the places left with random computer teams and creates the competition;
    // false (nothing made) when the category has too few teams for the places.
    bool StartCompetition();

    // State
    ScrollList* teamList = nullptr;
    std::vector<uint8_t> entryStates;  // by team of the category: out, human or computer
    Button* nextButton = nullptr;
    Button* rowButtons[kEntryRows] = {};
    char humanLabel[kEntryLabelSize] = {};
    char computerLabel[kEntryLabelSize] = {};
    uint8_t category = 1;
    bool refocusRow = false;  // the list took the focus back: its row button is focused again
};
