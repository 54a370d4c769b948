/*
 * Lets the player pick a venue from a list and shows its photo. The list cursor and
 * g_MatchSetup.arena are kept equal: Update first takes over a venue set elsewhere, then writes
 * back and announces a local move. Release stores the final choice, so it needs the list still
 * alive.
 */
#include "frontend/screens/SelectPitch.h"

#include "frontend/screens/MainMenu.h"
#include "frontend/screens/SelectControllers.h"
#include "frontend/screens/SelectTeam.h"
#include "frontend/texts/MenuTextKeys.h"
#include "graphics/render/RenderHelpers.h"
#include "graphics/textures/TextureManager.h"
#include "graphics/ui/FrameBox.h"
#include "graphics/ui/ScrollList.h"
#include "net/NetClient.h"
#include "net/NetServer.h"
#include "net/NetSetupLink.h"
#include "shell/data/FolderLists.h"
#include "shell/settings/GameOptions.h"
#include "shell/session/NetRole.h"
#include "shell/settings/MatchSetup.h"
#include "shell/settings/MatchSetupStore.h"
#include "shell/sound/Sound.h"

#include <cstdio>

int UnlockedVenueCount()
{
    int count = g_GameOptions.pitch;
    if (count > g_ArenaCount) count = g_ArenaCount;
    // The lower limit comes last, so the result is at least 1 whatever the counts are. With ten
    // venues, 12 unlocked gives 10 and 0 gives 1.
    if (count < 1) count = 1;
    return count;
}

SelectPitch::SelectPitch()
{
    live = 0;
    ownMusic = 0;
    backdrop = 1;
    g_ResumeMenu = kNetMenuPitch;
}

SelectPitch::~SelectPitch() { Release(); }

void SelectPitch::Init(Font* font, IniFile* texts)
{
    list = new ScrollList;
    // All venues are listed, but the second number limits the choice to the unlocked ones.
    list->Init(g_ArenaCount, static_cast<uint8_t>(UnlockedVenueCount()));
    list->Layout(81, 115, 251, 350, 80, 10);
    list->SetFont(font);
    for (int i = 0; i < g_ArenaCount; ++i) list->SetEntryText(i, g_ArenaNames[i]);
    list->Focus();
    g_TextureManager.folderCount = 1;
    g_TextureManager.SetFolder(0, "Palazzetti\\");
    // Photos share the index of the venue list, which lets Draw look one up by the cursor.
    photos.assign(g_ArenaCount, nullptr);
    for (int i = 0; i < g_ArenaCount; ++i) {
        char name[64];
        snprintf(name, sizeof name, "%s\\photo", g_ArenaNames[i]);
        photos[i] = g_TextureManager.Get(name, nullptr, false);
    }
    LoadTitle(texts, kSelectPlaceSection, "TITLE");
    // A venue outside the unlocked ones (a peer's, or an old choice) is not taken.
    if (g_MatchSetup.arena >= UnlockedVenueCount()) g_MatchSetup.arena = static_cast<uint8_t>(UnlockedVenueCount() - 1);
    list->SetCursor(g_MatchSetup.arena);
    frame = new FrameBox;
    frame->SetTexture("frame1");
    frame->Layout(355, 130, 573, 347, 80);
    LoadHelpLines(texts, kSelectPlaceSection);
}

MenuUpdateResult SelectPitch::Update(float dt, const MenuInput& input, SoundSource* click)
{
    // Taking over the stored venue before the cursor is remembered keeps a peer's choice from
    // being announced back as a local move.
    if (g_MatchSetup.arena < UnlockedVenueCount() && list->GetCursor() != g_MatchSetup.arena)
        list->SetCursor(g_MatchSetup.arena);
    const uint8_t before = list->GetCursor();
    list->HandleInput(dt, input, dynamic_cast<Sound*>(click));
    if (list->GetCursor() != before) {
        g_MatchSetup.arena = list->GetCursor();
        NetAnnounceVenue(g_MatchSetup.arena);
    }
    // Tested before the host check, so a peer that follows the host can still leave the session.
    if (input.answer == 1) {
        if (g_NetRole == kNetRoleHost)
            g_NetServer.Close();
        else if (g_NetRole == kNetRoleClient)
            g_NetClient.Close();
        return new MainMenu;
    }
    if (NetFollowsHost()) return MenuUpdateResult::Stay();
    if (input.back) {
        NetAnnounceStage(kNetMenuTeam);
        return new SelectTeam;
    }
    if (input.confirm) {
        NetAnnounceStage(kNetMenuControllers);
        return new SelectControllers;
    }
    return MenuUpdateResult::Stay();
}

void SelectPitch::Tick(float dt)
{
    if (list) list->Animate(dt);
}

void SelectPitch::Draw(uint8_t alpha, Font*)
{
    if (frame) frame->Draw(alpha);
    if (!list) return;
    list->Draw(alpha);
    const int venue = list->GetCursor();
    if (venue < static_cast<int>(photos.size())) {
        BindTexture(photos[venue]);
        DrawTintedQuad(0.125f, -0.425f, 0.775f, 0.4375f, alpha, 255, 255, 255, 0, 0, 1, 1);
    }
}

void SelectPitch::Release()
{
    for (Texture* photo : photos)
        if (photo) g_TextureManager.Release(photo);
    photos.clear();
    // The list exists only between Init and Release, so a repeated call stores and announces
    // nothing. The cursor is read before the list is deleted.
    if (list) {
        g_MatchSetup.arena = list->GetCursor();
        KeepMatchSetup();
        if (!NetFollowsHost()) NetAnnounceVenue(g_MatchSetup.arena);
    }
    delete frame;
    frame = nullptr;
    delete list;
    list = nullptr;
}
