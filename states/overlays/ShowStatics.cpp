/*
 * Shows the two teams' figures side by side, for the whole match or for one set picked with a
 * slider. StaticsFigures does the counting from the sets won, the stored set scores and the
 * statistics; ShowStatics turns the slider value into its choice argument, where 0 is the total
 * and n is set n. Init fixes the number of slider values from the sets won at that moment, while
 * Draw works the figures out again every frame. Either back or confirm returns to the pause menu.
 */
#include "states/overlays/ShowStatics.h"

#include "graphics/camera/Camera.h"
#include "graphics/text/Font.h"
#include "graphics/ui/MenuInput.h"
#include "graphics/ui/Slider.h"
#include "shell/data/FolderLists.h"
#include "shell/ini/IniFile.h"
#include "shell/settings/GameOptions.h"
#include "shell/sound/Sound.h"
#include "sim/match/MatchResult.h"
#include "sim/statistics/MatchStatistics.h"
#include "states/overlays/MainInGame.h"
#include "states/overlays/PauseSource.h"
#include "states/overlays/SelectCamera.h"

#include <cstdio>

namespace {

constexpr int kSetsToWin = 2;
constexpr int kLastSet = kStatSets - 1;
constexpr int kActiveSliderStyle = 1;
constexpr float kTextSize = 25.0f;
constexpr float kLeftX = 140.0f, kMiddleX = 320.0f, kRightX = 500.0f;
constexpr float kNameY = 310.0f;
constexpr float kPointsY = 250.0f, kServiceY = 210.0f, kAttackY = 170.0f, kBlockY = 130.0f, kRunY = 90.0f;
constexpr uint8_t kTextGrey = 250;

const char* const kChoiceKeys[kStaticsChoiceMax] = {"TOTAL", "FIRST", "SECOND", "THIRD"};

void ReadText(IniFile* texts, const char* section, const char* key, char* out, int size)
{
    if (!texts || !texts->GetString(section, key, out, size, "ERROR"))
        std::snprintf(out, static_cast<size_t>(size), "ERROR");
}

bool MatchOver(int a, int b) { return a >= kSetsToWin || b >= kSetsToWin; }

}  // namespace

// One value for the total, one for each finished set and, until a team has two sets, one for the
// set being played. So 0-0 gives 2, 1-0 gives 3, 2-0 also gives 3 and 2-1 gives 4. The result is
// held between 1 and kStaticsChoiceMax, the size of the key table Init reads.
int StaticsFigures::ChoiceCount(int a, int b)
{
    const int sets = a + b;
    const int count = MatchOver(a, b) ? sets + 1 : sets + 2;
    return count < 1 ? 1 : count > kStaticsChoiceMax ? kStaticsChoiceMax : count;
}

// Sets count from 0, so the sets already won give the index of the one in play: at 1-0 it is 1,
// the second set. A finished match gives -1, which matches no set index.
int StaticsFigures::RunningSet(int a, int b)
{
    if (MatchOver(a, b)) return -1;
    const int set = a + b;
    return set > kLastSet ? kLastSet : set;
}

// Fills one team's column for a slider choice. A team other than 0 or 1 gets an untouched column,
// and null statistics leave everything but the points at its initial value.
StaticsColumn StaticsFigures::Column(const MatchResult& result, const MatchStatistics* statistics, int team, int choice,
                                     int livePoints, int a, int b, bool oneSetMatch)
{
    StaticsColumn column;
    if (team < 0 || team > 1) return column;
    const int running = RunningSet(a, b);
    const int finished = running < 0 ? a + b : running;
    // The set in play takes its points from livePoints and not from its stored slot; every other
    // set uses the stored score.
    auto setPoints = [&](int set) { return set == running ? livePoints : result.setScores[set][team]; };
    if (choice <= kStaticsTotal) {
        // A one-set match counts only the last set slot, so the total is that slot's points alone.
        if (oneSetMatch) {
            column.points = setPoints(kLastSet);
        } else {
            // Adds the finished sets, then the live points if a set is in play. At 1-0 with 21
            // points stored for the first set and 7 live, the total is 28. After the match
            // finished is a + b, and nothing live is added.
            for (int set = 0; set < finished && set < kMatchResultSetSlots; ++set)
                column.points += result.setScores[set][team];
            if (running >= 0) column.points += livePoints;
        }
        if (statistics) {
            for (int kind = 0; kind < kStatKinds; ++kind) {
                // The last argument picks the count: 0 for won, 1 for attempts, as in the per-set
                // calls below.
                column.won[kind] = statistics->GetTeamTotal(team, kind, 0);
                column.attempts[kind] = statistics->GetTeamTotal(team, kind, 1);
            }
            column.bestRun = statistics->GetBestTeamRunOfMatch(team);
        }
        return column;
    }
    // Choice 1 is set 0; a choice past the last set is held to it to keep the array index in
    // range.
    int set = choice - 1;
    if (set > kLastSet) set = kLastSet;
    column.points = setPoints(set);
    if (statistics) {
        for (int kind = 0; kind < kStatKinds; ++kind) {
            column.won[kind] = statistics->GetTeamSetCount(team, set, kind, 0);
            column.attempts[kind] = statistics->GetTeamSetCount(team, set, kind, 1);
        }
        column.bestRun = statistics->GetBestTeamRun(team, set);
    }
    return column;
}

ShowStatics::ShowStatics()
{
    live = 0;
    ownMusic = 1;
    backdrop = 1;
}

ShowStatics::~ShowStatics() { Release(); }

void ShowStatics::Init(Font* font, IniFile* texts)
{
    const PauseSource& play = GetPauseSource();
    const int count = StaticsFigures::ChoiceCount(play.TeamSetsWon(0), play.TeamSetsWon(1));
    setChoice = new Slider;
    setChoice->Init(static_cast<uint8_t>(count), kActiveSliderStyle);
    setChoice->Layout(220, 87.5f, 420, 112.5f);
    setChoice->SetFont(font);
    char name[kSliderNameSize];
    for (int value = 0; value < count; ++value) {
        ReadText(texts, "STATICS", kChoiceKeys[value], name, sizeof name);
        setChoice->SetValueName(value, name);
    }
    setChoice->SetValue(0);
    setChoice->Focus();
    ReadText(texts, "STATICS", "SERVICE", serviceLabel, sizeof serviceLabel);
    ReadText(texts, "STATICS", "ATTACK", attackLabel, sizeof attackLabel);
    ReadText(texts, "STATICS", "BLOCK", blockLabel, sizeof blockLabel);
    ReadText(texts, "STATICS", "CONSECUTIVE", runLabel, sizeof runLabel);
    ReadText(texts, "SCOUT1", "POINT", pointLabel, sizeof pointLabel);
    LoadTitle(texts, "STATICS", "TITLE");
    LoadHelpLines(texts, "STATICS");
}

MenuUpdateResult ShowStatics::Update(float dt, const MenuInput& input, SoundSource* click)
{
    // The slider takes a Sound, so a click of any other SoundSource type reaches it as null.
    if (setChoice) setChoice->HandleInput(dt, input, dynamic_cast<Sound*>(click));
    if (input.back || input.confirm) return new MainInGame;
    return MenuUpdateResult::Stay();
}

void ShowStatics::Tick(float dt)
{
    if (setChoice) setChoice->Animate(dt);
}

// Picks the team for the left column so that it can follow the camera. Team 1 goes left only when
// team 0 has side sign 1 and the view is the side one, or the dynamic one with its eye at z > 0;
// in all other cases, service views included, team 0 does.
int ShowStatics::LeftTeam() const
{
    const PauseSource& play = GetPauseSource();
    if (play.TeamSideSign(0) != 1) return 0;
    const int32_t mode = play.CameraMode();
    if (mode == kCameraSide) return 1;
    if (mode == kCameraDynamic && play.CameraEyeZ() > 0.0f) return 1;
    return 0;
}

void ShowStatics::Draw(uint8_t alpha, Font* font)
{
    if (!setChoice) return;
    setChoice->Draw(alpha);
    if (!font) return;
    const PauseSource& play = GetPauseSource();
    const int left = LeftTeam();
    // The other team is 1 - left, so left = 1 gives the order 1, 0.
    const int teams[2] = {left, 1 - left};
    const float columnsX[2] = {kLeftX, kRightX};
    auto text = [&](const char* s, float x, float y) {
        font->DrawText(s, x, y, kTextSize, kTextGrey, kTextGrey, kTextGrey, alpha, kAlignCentre);
    };
    text(pointLabel, kMiddleX, kPointsY);
    text(serviceLabel, kMiddleX, kServiceY);
    text(attackLabel, kMiddleX, kAttackY);
    text(blockLabel, kMiddleX, kBlockY);
    text(runLabel, kMiddleX, kRunY);
    const bool oneSet = g_GameOptions.numset == 1;
    // Indexed by statistic kind, so the rows must stay in the order of the kinds: 0 service, 1
    // attack, 2 block. A further kind would need its own row here.
    const float rowsY[3] = {kServiceY, kAttackY, kBlockY};
    for (int c = 0; c < 2; ++c) {
        const int team = teams[c];
        // With no name from the set-up the heading is left out, but the figures below are still
        // drawn.
        if (const char* name = MatchTeamName(team)) {
            char bounded[kListNameSize + 1] = {};
            std::snprintf(bounded, sizeof bounded, "%s", name);
            text(bounded, columnsX[c], kNameY);
        }
        const StaticsColumn column =
            StaticsFigures::Column(g_MatchResult, play.Statistics(), team, setChoice->GetValue(), play.TeamPoints(team),
                                   play.TeamSetsWon(0), play.TeamSetsWon(1), oneSet);
        char figure[32];
        std::snprintf(figure, sizeof figure, "%i", column.points);
        text(figure, columnsX[c], kPointsY);
        for (int kind = 0; kind < kStatKinds; ++kind) {
            // Won over attempts, for example "5/12".
            std::snprintf(figure, sizeof figure, "%i/%i", column.won[kind], column.attempts[kind]);
            text(figure, columnsX[c], rowsY[kind]);
        }
        std::snprintf(figure, sizeof figure, "%i", column.bestRun);
        text(figure, columnsX[c], kRunY);
    }
}

// Nulling the slider makes a second release harmless, and Update, Tick and Draw skip it from then
// on.
void ShowStatics::Release()
{
    delete setChoice;
    setChoice = nullptr;
}
