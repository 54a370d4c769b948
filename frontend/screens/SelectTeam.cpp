/*
 * Lets the players choose the two teams with one selector above the other, and draws the chosen
 * logos. The choice lives in g_MatchSetup.teams: Update copies changes made there into the
 * selectors, then copies local changes back and announces them. A logo is dropped when its team
 * changes, and Draw fetches the new one. If neither category has teams, the selectors stay null
 * and only back works.
 */
#include "frontend/screens/SelectTeam.h"

#include "frontend/GameStateMenu.h"
#include "frontend/screens/MainMenu.h"
#include "frontend/screens/SelectPitch.h"
#include "frontend/texts/MenuTextKeys.h"
#include "graphics/render/RenderHelpers.h"
#include "graphics/text/Font.h"
#include "graphics/textures/TextureManager.h"
#include "graphics/ui/FrameBox.h"
#include "graphics/ui/Slider.h"
#include "net/NetClient.h"
#include "net/NetServer.h"
#include "net/NetSetupLink.h"
#include "shell/data/FolderLists.h"
#include "sim/teamfiles/TeamFile.h"
#include "shell/ini/IniFile.h"
#include "shell/session/NetRole.h"
#include "shell/settings/MatchSetup.h"
#include "shell/settings/MatchSetupStore.h"
#include "shell/sound/Sound.h"
#include "shell/sound/SoundDevice.h"

#include <cstdio>

namespace {

constexpr int kAxisThreshold = 128;
// The time in seconds that must pass before a held stick may set the cursor again.
constexpr float kRepeat = 0.21f;

}  // namespace

uint8_t CategoryWithTeams(uint8_t category)
{
    // The wanted category is kept if it has teams. If category 1 is empty and category 0 is not,
    // the result is 0; 255 means that both are empty.
    if (category < 2 && g_TeamCounts[category] > 0) return category;
    for (uint8_t other = 0; other < 2; ++other)
        if (g_TeamCounts[other] > 0) return other;
    return 255;
}

SelectTeam::SelectTeam()
{
    live = 0;
    ownMusic = 0;
    backdrop = 1;
    g_ResumeMenu = kNetMenuTeam;
}

SelectTeam::~SelectTeam() { Release(); }

void SelectTeam::BuildTeamList(uint8_t category, Font* font)
{
    // The old selectors go first, so the lists can be rebuilt for another category. They stay null
    // if the method returns early below.
    for (Slider*& selector : selectors) {
        delete selector;
        selector = nullptr;
    }
    // A category without teams has nothing to choose: the one that has them is shown.
    category = CategoryWithTeams(category);
    if (category == 255) return;
    g_MatchSetup.category = category;
    const uint8_t count = g_TeamCounts[category];
    for (int side = 0; side < 2; ++side) {
        // The count is at least 1 here, so count - 1 cannot wrap. With 20 teams, a stored 30
        // becomes 19.
        if (g_MatchSetup.teams[side] >= count) g_MatchSetup.teams[side] = static_cast<uint8_t>(count - 1);
        Slider* selector = new Slider;
        selector->Init(count, 1);
        selector->SetFont(font);
        for (int i = 0; i < count; ++i) selector->SetValueName(i, g_TeamTitles[category][i]);
        selector->Unfocus();
        selector->SetValue(g_MatchSetup.teams[side]);
        selectors[side] = selector;
    }
    selectors[0]->Layout(85, 119, 464, 148);
    selectors[1]->Layout(167, 322, 546, 351);
    // The logos may belong to teams of the former category; once they are released, Draw loads the
    // current ones.
    ReleaseLogo(0);
    ReleaseLogo(1);
}

void SelectTeam::Init(Font* font, IniFile* texts)
{
    BuildTeamList(g_MatchSetup.category, font);
    LoadTitle(texts, kSelectTeamSection, "TITLE");
    texts->GetString(kSelectTeamSection, "CENTER", labelText, sizeof labelText, "ERROR");
    label.text = labelText;
    label.x = 320;
    label.y = 225;
    label.size = 40;
    label.spacing = 0;
    label.colour = {250, 250, 250, 255};
    label.align = kAlignCentre;
    label.outline = 1;
    label.outlineWidth = 5;
    label.outlineDensity = 0.3f;
    cursor = 0;
    // The selectors come from BuildTeamList above and are missing when there are no teams.
    if (selectors[0]) selectors[0]->Focus();
    const float pixelRects[2][4] = {{110, 183, 216, 285}, {425, 183, 533, 285}};
    for (int side = 0; side < 2; ++side) {
        frames[side] = new FrameBox;
        frames[side]->SetTexture("frame1");
        frames[side]->Layout(pixelRects[side][0], pixelRects[side][1], pixelRects[side][2], pixelRects[side][3], 80);
    }
    // The first four numbers are the left and right edges for side 0 and then side 1; the last two
    // are the vertical edges that both share. With a 640 by 480 screen mapped to -1 to 1, the
    // logos lie two pixels inside the frames above: -0.65 is x 112, against the frame's 110.
    const float rect[6] = {-0.65f, -0.33125f, 0.334375f, 0.659375f, -0.1791667f, 0.2291667f};
    for (int i = 0; i < 6; ++i) logoRect[i] = rect[i];
    LoadHelpLines(texts, kSelectTeamSection);
}

void SelectTeam::ReleaseLogo(int side)
{
    if (logos[side]) g_TextureManager.Release(logos[side]);
    // The null tells Draw to fetch the logo again.
    logos[side] = nullptr;
}

MenuUpdateResult SelectTeam::Update(float dt, const MenuInput& input, SoundSource* click)
{
    if (!selectors[0] || !selectors[1]) return input.back ? MenuUpdateResult(new MainMenu) : MenuUpdateResult::Stay();
    // Both selectors are built from the same category, so one count serves both sides.
    const uint8_t count = selectors[0]->valueCount;
    for (int side = 0; side < 2; ++side) {
        // A team changed elsewhere (a peer) is shown; one outside the list is not taken.
        if (g_MatchSetup.teams[side] >= count) g_MatchSetup.teams[side] = selectors[side]->GetValue();
        // This runs before the input is handled, so a peer's change is already in the selector and
        // is not mistaken for a local one below.
        if (g_MatchSetup.teams[side] != selectors[side]->GetValue()) {
            ReleaseLogo(side);
            selectors[side]->SetValue(g_MatchSetup.teams[side]);
        }
    }
    const int old = cursor;
    // The stick chooses a selector directly, 1 for a positive push and 0 for a negative one, so
    // holding it does not cycle between them.
    if (input.y > kAxisThreshold && repeatTimer <= 0.0f) {
        cursor = 1;
        repeatTimer = kRepeat;
    } else if (input.y < -kAxisThreshold && repeatTimer <= 0.0f) {
        cursor = 0;
        repeatTimer = kRepeat;
    }
    // Letting go of the stick clears the timer, so the next push acts at once.
    if (input.y >= -kAxisThreshold && input.y <= kAxisThreshold)
        repeatTimer = 0.0f;
    else
        repeatTimer -= dt;
    // The sound plays only on a real change; a push toward the selector already in focus is
    // silent.
    if (cursor != old) {
        selectors[old]->Unfocus();
        selectors[cursor]->Focus();
        g_SoundDevice.Play(click, 1, false);
    }
    Slider* focused = selectors[cursor];
    focused->HandleInput(dt, input, dynamic_cast<Sound*>(click));
    // The selector now differs from the stored team only if this input moved it, so only local
    // changes are announced.
    if (focused->GetValue() != g_MatchSetup.teams[cursor]) {
        ReleaseLogo(cursor);
        g_MatchSetup.teams[cursor] = focused->GetValue();
        NetAnnounceTeam(cursor, g_MatchSetup.teams[cursor]);
    }
    if (input.answer == 1) {
        if (g_NetRole == kNetRoleHost)
            g_NetServer.Close();
        else if (g_NetRole == kNetRoleClient)
            g_NetClient.Close();
        return new MainMenu;
    }
    if (input.back) {
        // The host is asked before the session ends and stays on this screen meanwhile; an answer
        // of 1 is handled by the branch above.
        if (g_NetRole == kNetRoleHost) {
            if (GameStateMenu* menu = RunningMenuState())
                menu->ShowMessageBox(kSelectNetSection, "DISC1", "DISC2", kBoxYesNo);
            return MenuUpdateResult::Stay();
        }
        return new MainMenu;
    }
    // A peer that follows the host can change teams but cannot move on to the venue choice.
    if (input.confirm && !NetFollowsHost()) {
        NetAnnounceStage(kNetMenuPitch);
        return new SelectPitch;
    }
    return MenuUpdateResult::Stay();
}

void SelectTeam::Tick(float dt)
{
    for (Slider* selector : selectors)
        if (selector) selector->Animate(dt);
}

void SelectTeam::Draw(uint8_t alpha, Font* font)
{
    label.colour.a = alpha;
    if (font) font->Queue(&label);
    for (int side = 0; side < 2; ++side) {
        if (frames[side]) frames[side]->Draw(alpha);
        if (selectors[side]) selectors[side]->Draw(alpha);
    }
    const uint8_t category = g_MatchSetup.category;
    // The folder setting is shared with other screens, so it is set before the lookups below.
    g_TextureManager.folderCount = 1;
    g_TextureManager.SetFolder(0, "");
    for (int side = 0; side < 2; ++side) {
        if (!selectors[side]) continue;
        // Logos are fetched on first use, after Init or a change of team, and then kept for later
        // frames.
        if (!logos[side]) {
            char path[96];
            snprintf(path, sizeof path, "Team\\%s\\%s\\logo", CategoryFolder(category),
                     g_TeamNames[category][selectors[side]->GetValue()]);
            logos[side] = g_TextureManager.Get(path, nullptr, false);
        }
        BindTexture(logos[side]);
        DrawTintedQuad(logoRect[2 * side], logoRect[4], logoRect[2 * side + 1], logoRect[5], alpha, 255, 255, 255, 0, 0,
                       1, 1);
    }
}

void SelectTeam::Release()
{
    // A selector exists only if Init found teams. It is tested before the deletion below, so a
    // repeated call does not store the set-up again.
    if (selectors[0]) KeepMatchSetup();
    ReleaseLogo(0);
    ReleaseLogo(1);
    for (FrameBox*& frame : frames) {
        delete frame;
        frame = nullptr;
    }
    for (Slider*& selector : selectors) {
        delete selector;
        selector = nullptr;
    }
}
