/*
 * Lets the player mark teams as human, computer or out in a scrolling list, then starts the
 * competition with them. entryStates holds one state per team, indexed like the team list;
 * CycleCursorTeam changes it, Draw turns it into button labels and StartCompetition into entries,
 * filling the places left with random computer teams. Focus lies either on the list together with
 * one row button, or on NEXT, and Update moves it between them. Init has to run before Update,
 * which uses the list and buttons without checking them.
 */
#include "competition/screens/choice/SelectControllersEvent.h"

#include "competition/CompetitionManager.h"
#include "competition/screens/choice/CompetitionChoiceTexts.h"
#include "competition/screens/choice/SelectEvent.h"
#include "frontend/GameStateMenu.h"
#include "graphics/ui/Button.h"
#include "graphics/ui/ScrollList.h"
#include "platform/Random.h"
#include "shell/data/FolderLists.h"
#include "shell/ini/IniFile.h"
#include "shell/settings/MatchSetup.h"
#include "shell/sound/Sound.h"
#include "shell/sound/SoundDevice.h"
#include "shell/sound/UiSounds.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr int kAxisThreshold = 128;
constexpr int kFullPlaces = 12;
constexpr int kPlaces = 8;
constexpr int kSmallKnockoutPlaces = 4;

// Missing texts or a failed read leave "ERROR" in the buffer, cut to its size by snprintf, so a
// missing key shows on screen.
void ReadText(IniFile* texts, const char* key, char* out, int size)
{
    if (!texts || !texts->GetString(kSelectControllersSection, key, out, size, "ERROR"))
        std::snprintf(out, static_cast<size_t>(size), "ERROR");
}

// The labels beside the rows hold three characters; a longer text is cut.
void CopyLabel(char (&out)[kEntryLabelSize], const char* text)
{
    // Counts at most kEntryLabelSize - 1 characters, which leaves a byte for the terminator: with
    // room for three, "HUMAN" becomes "HUM".
    const size_t length = strnlen(text, kEntryLabelSize - 1);
    std::memcpy(out, text, length);
    out[length] = 0;
}

// The caller owns the button; this screen deletes its own in Release.
Button* NewSmallButton(float x0, float y0, float x1, float y1, Font* font)
{
    Button* button = new Button;
    button->LoadSkin(2);
    button->Layout(x0, y0, x1, y1);
    button->SetFont(font);
    button->Unfocus();
    return button;
}

}  // namespace

SelectControllersEvent::SelectControllersEvent()
{
    live = 0;
    ownMusic = 0;
    backdrop = 1;
}

SelectControllersEvent::~SelectControllersEvent() { Release(); }

// A knockout shrinks to 4 places when at most 4 teams are in, and a fifth team raises it to 8.
// Championship and Olympic take 12 however many were chosen.
int SelectControllersEvent::PlacesOf(int kind, int teamsIn)
{
    if (kind == kCompetitionChampionship || kind == kCompetitionOlympic) return kFullPlaces;
    if (kind == kCompetitionKnockout && teamsIn <= kSmallKnockoutPlaces) return kSmallKnockoutPlaces;
    return kPlaces;
}

// An Olympic competition has 12 places but takes at most 8 chosen teams, so StartCompetition draws
// at least four more.
int SelectControllersEvent::MostTeamsIn(int kind)
{
    // The places bound the entries even where every team may be put in.
    return kind == kCompetitionChampionship ? kFullPlaces : kPlaces;
}

void SelectControllersEvent::Init(Font* font, IniFile* texts)
{
    LoadTitle(texts, kSelectControllersSection, "TITLE2");
    ReadText(texts, "HMNHELP", helpLines[0], kMenuHelpLineSize);
    ReadText(texts, "CPUHELP", helpLines[1], kMenuHelpLineSize);
    helpLines[2][0] = helpLines[3][0] = 0;
    char label[kButtonTextSize];
    ReadText(texts, "HMN", label, sizeof label);
    CopyLabel(humanLabel, label);
    ReadText(texts, "CPU", label, sizeof label);
    CopyLabel(computerLabel, label);
    // Rows are 30 px apart and 26 high: row 2 runs from y 200 to 226.
    for (int i = 0; i < kEntryRows; ++i)
        rowButtons[i] = NewSmallButton(505, 140.0f + 30 * i, 557, 166.0f + 30 * i, font);
    nextButton = NewSmallButton(527, 438, 610, 468, font);
    ReadText(texts, "NEXT", label, sizeof label);
    nextButton->SetText(label);

    // Any category other than the men's counts as the women's, so the index used below is one of
    // these two.
    category = g_MatchSetup.category == kMenCategory ? kMenCategory : kWomenCategory;
    const int count = g_TeamCounts[category];
    teamList = new ScrollList;
    teamList->Init(static_cast<uint8_t>(count), static_cast<uint8_t>(count));
    teamList->Layout(89, 112, 476, 392, 100, kEntryRows);
    teamList->SetFont(font);
    for (int i = 0; i < count; ++i) teamList->SetEntryText(i, g_TeamTitles[category][i]);
    entryStates.assign(static_cast<size_t>(count), kEntryOut);
    teamList->SetCursor(0);
    teamList->Focus();
    rowButtons[0]->Focus();
}

int SelectControllersEvent::TeamsIn() const
{
    int in = 0;
    for (uint8_t state : entryStates)
        if (state != kEntryOut) ++in;
    return in;
}

// Works the top row out from the cursor on each call instead of storing it. Update and Draw both
// use it, so the focused button and the labels refer to the same rows.
int SelectControllersEvent::FirstShown() const
{
    int first = 0, end = 0;
    ScrollWindow(teamList ? teamList->GetCursor() : 0, kEntryRows, TeamCount(), first, end);
    return first;
}

void SelectControllersEvent::CycleCursorTeam()
{
    if (!teamList || TeamCount() == 0) return;
    uint8_t& state = entryStates[teamList->GetCursor()];
    const int kind = g_CompetitionManager ? g_CompetitionManager->kind : kCompetitionNone;
    // The limit holds back a team that is out, while one already in can still change or leave.
    // With 8 teams in a knockout, pressing on a ninth does nothing.
    if (state == kEntryOut && TeamsIn() >= MostTeamsIn(kind)) return;
    state = state == kEntryOut ? kEntryHuman : (state == kEntryHuman ? kEntryComputer : kEntryOut);
}

bool SelectControllersEvent::StartCompetition()
{
    if (!g_CompetitionManager) return false;
    const int kind = g_CompetitionManager->kind;
    const int count = TeamCount();
    const int teamsIn = TeamsIn();
    const int places = PlacesOf(kind, teamsIn);
    // Refuses when the list has too few teams to fill the places, or when more teams are in than
    // there are places. No team in at all is accepted: a knockout then gets four drawn ones.
    if (count < places || teamsIn > places) return false;
    // Parallel lists: controllers[i] belongs to teams[i]. The chosen teams come first, in list
    // order, and the drawn ones follow.
    std::vector<uint8_t> teams, controllers;
    for (int team = 0; team < count; ++team) {
        if (entryStates[team] == kEntryOut) continue;
        teams.push_back(static_cast<uint8_t>(team));
        controllers.push_back(entryStates[team] == kEntryHuman ? kHumanEntryControllers : kNoController);
    }
    int free = count - teamsIn;
    while (static_cast<int>(teams.size()) < places && free > 0) {
        // Picks the n-th team still out, counted from 0. With teams 2, 5 and 7 out and pick 1,
        // team 2 is passed over and team 5 is taken.
        int pick = NextRandom() % free;
        for (int team = 0; team < count; ++team) {
            if (entryStates[team] != kEntryOut) continue;
            if (pick-- > 0) continue;
            teams.push_back(static_cast<uint8_t>(team));
            controllers.push_back(kNoController);
            // Keeps the team from being drawn again and matches the --free below. The mark stays
            // if Create returns false, so the team then shows as a computer entry.
            entryStates[team] = kEntryComputer;
            break;
        }
        --free;
    }
    const uint8_t menFlag = category == kMenCategory ? 1 : 0;
    return g_CompetitionManager->Create(teams.data(), controllers.data(), menFlag, static_cast<uint8_t>(places));
}

MenuUpdateResult SelectControllersEvent::Update(float dt, const MenuInput& input, SoundSource* click)
{
    if (input.x > kAxisThreshold && teamList->IsFocused()) {
        g_SoundDevice.Play(click, 1, false);
        teamList->Unfocus();
        for (Button* button : rowButtons) button->Unfocus();
        nextButton->Focus();
    } else if (input.x < -kAxisThreshold && nextButton->IsFocused()) {
        g_SoundDevice.Play(click, 1, false);
        nextButton->Unfocus();
        teamList->Focus();
        // All row buttons lost their focus on the way to NEXT, and the cursor has not moved since,
        // so the row comparison below would not give it back.
        refocusRow = true;
    }
    if (teamList->IsFocused()) {
        // Compares rows on the screen, not teams: when the list scrolls under the cursor the team
        // changes but the row may not, and the focus then stays on the same button.
        const int rowBefore = teamList->GetCursor() - FirstShown();
        teamList->HandleInput(dt, input, dynamic_cast<Sound*>(click));
        const int rowAfter = teamList->GetCursor() - FirstShown();
        if (rowAfter != rowBefore) rowButtons[rowBefore]->Unfocus();
        if (rowAfter != rowBefore || refocusRow) rowButtons[rowAfter]->Focus();
        refocusRow = false;
        if (rowButtons[rowAfter]->HandleInput(input)) {
            g_SoundDevice.Play(g_OkSound, 1, false);
            CycleCursorTeam();
        }
    } else if (nextButton->IsFocused() && nextButton->HandleInput(input)) {
        // A refused start leaves the player on this screen with the entries as they are.
        if (StartCompetition()) return GameStateMenu::CreateFirstMenu();
    }
    // Checked last, so a competition started by the same input wins over going back.
    if (input.back) return new SelectEvent;
    return MenuUpdateResult::Stay();
}

void SelectControllersEvent::Tick(float dt)
{
    if (teamList) teamList->Animate(dt);
    for (Button* button : rowButtons)
        if (button) button->Animate(dt);
    if (nextButton) nextButton->Animate(dt);
}

void SelectControllersEvent::Draw(uint8_t alpha, Font*)
{
    // Init creates the buttons before the list, and Release removes them all, so a list that
    // exists means the buttons below do too.
    if (!teamList) return;
    teamList->Draw(alpha);
    const int first = FirstShown();
    for (int row = 0; row < kEntryRows; ++row) {
        const int team = first + row;
        // With fewer teams than rows the remaining buttons are not drawn.
        if (team >= TeamCount()) break;
        const uint8_t state = entryStates[team];
        // A team that is out still gets its button, with an empty label.
        rowButtons[row]->SetText(state == kEntryHuman ? humanLabel : (state == kEntryComputer ? computerLabel : ""));
        rowButtons[row]->Draw(alpha, false);
    }
    nextButton->Draw(alpha, false);
}

void SelectControllersEvent::Release()
{
    // By reference, so the array entries become null and a second Release, such as the
    // destructor's, deletes nothing twice.
    for (Button*& button : rowButtons) {
        delete button;
        button = nullptr;
    }
    delete teamList;
    teamList = nullptr;
    delete nextButton;
    nextButton = nullptr;
    entryStates.clear();
}
