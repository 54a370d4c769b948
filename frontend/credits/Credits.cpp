/*
 * Runs a scrolling credits screen whose side picture depends on whether a competition has been
 * decided. Init loads the rows and their pictures, then sets up either a plain picture or the cup
 * with the winner's logo. Update moves the roll and places the rows, Draw reads those positions
 * and cuts the roll to the frame, and Release hands the textures back. Textures are looked up
 * through the shared texture manager's folder setting, so the folder is set before each group of
 * loads.
 */
#include "frontend/credits/Credits.h"

#include "frontend/credits/CreditsTextKeys.h"
#include "frontend/GameStateMenu.h"
#include "frontend/framework/ScreenRegistry.h"
#include "frontend/screens/MainMenu.h"
#include "frontend/texts/MenuTextKeys.h"
#include "graphics/render/RenderHelpers.h"
#include "graphics/text/Font.h"
#include "graphics/textures/TextureManager.h"
#include "graphics/ui/FrameBox.h"
#include "shell/GameNumbers.h"
#include "shell/data/FolderLists.h"
#include "shell/settings/GameOptions.h"

#include <GL/gl.h>

#include <cstdio>

namespace {

constexpr float kFrameX0 = 266.0f, kFrameY0 = 111.0f, kFrameX1 = 580.0f, kFrameY1 = 447.0f, kFrameCorner = 80.0f;
constexpr uint8_t kTextGrey = 250;
// The window's band from y 111 to y 445, in device coordinates.
constexpr double kClipTop = 0.5375;
// On a screen 480 units high, device y is 1 - y / 240: 111 gives 0.5375 and 445 gives -0.8541667.
constexpr double kClipBottom = -0.8541667;

void SetTextureFolder(const char* folder)
{
    g_TextureManager.folderCount = 1;
    g_TextureManager.SetFolder(0, folder);
}

}  // namespace

Credits::Credits()
{
    live = 1;
    ownMusic = 1;
    backdrop = 0;
}

Credits::~Credits() { Release(); }

MenuBase* NewCredits() { return new Credits; }

bool Credits::UnlockSuit()
{
    bool unlocked = true;
    // A stored count above the limit is pulled back to it here, and the increment runs only below
    // the limit, so the count never ends above kSuitCount.
    if (g_GameOptions.suit >= kSuitCount) {
        g_GameOptions.suit = kSuitCount;
        unlocked = false;
    } else {
        ++g_GameOptions.suit;
    }
    SaveGameOptions();
    return unlocked;
}

void Credits::Init(Font*, IniFile* texts)
{
    opened = true;
    LoadTitle(texts, kMainMenuSection, "CREDITS");
    frame = new FrameBox;
    frame->SetTexture("frame1");
    frame->Layout(kFrameX0, kFrameY0, kFrameX1, kFrameY1, kFrameCorner);
    overlay = new FrameBox;
    overlay->SetTexture("frame4");
    overlay->Layout(kFrameX0, kFrameY0, kFrameX1, kFrameY1, kFrameCorner);

    rows = ReadCreditRows(texts);
    SetTextureFolder("textures\\");
    for (CreditRow& row : rows) {
        if (row.kind != kCreditRowPicture) continue;
        // The texture name is read from row.text, so the text can be cleared only after this
        // lookup.
        row.texture = g_TextureManager.Get(row.text.c_str(), nullptr, false);
        row.text.clear();
    }
    scroll = kCreditsScrollStart;
    LoadHelpLines(texts, kCreditsSection);

    uint8_t category = 0, team = 0;
    const bool final = CompetitionDecisiveWinner(category, team);
    if (!final) {
        SetTextureFolder("textures\\");
        picture = g_TextureManager.Get("image0", nullptr, false);
        MakeScreenQuad(pictureQuad, 57, 116, 209, 268, false);
        return;
    }
    if (CompetitionTrophyWon()) {
        suitUnlocked = UnlockSuit();
        if (suitUnlocked)
            if (GameStateMenu* menu = RunningMenuState())
                menu->ShowMessageBox(kMainMenuSection, "NEWSUIT1", "NEWSUIT2", kBoxOk);
    }
    SetTextureFolder("textures\\");
    cup = g_TextureManager.Get("cup", nullptr, false);
    MakeScreenQuad(cupQuad, -98.4f, 89.6f, 362.4f, 550.4f, false);
    // A team outside the category's list has no logo to show.
    category = category == 0 ? 0 : 1;
    if (team < g_TeamCounts[category] && g_TeamNames[category]) {
        char folder[kTextureFolderSize];
        std::snprintf(folder, sizeof folder, "Team\\%s\\%s\\", kCategoryFolders[category], g_TeamNames[category][team]);
        SetTextureFolder(folder);
        picture = g_TextureManager.Get("logo", nullptr, false);
    }
    MakeScreenQuad(pictureQuad, 84, 64, 185, 165, false);
}

MenuUpdateResult Credits::Update(float dt, const MenuInput& input, SoundSource*)
{
    if (input.back) return new MainMenu;
    // At 30 units a second the 340 units from the start position to scroll 0 take about 11.3
    // seconds; row 0 is then at the window's top.
    scroll += kCreditsScrollSpeed * dt;
    if (CreditRowsPassed(rows, scroll)) return new MainMenu;
    PlaceCreditRows(rows, scroll);
    return MenuUpdateResult::Stay();
}

void Credits::Draw(uint8_t alpha, Font* font)
{
    if (frame) frame->Draw(alpha);
    glColor4ub(255, 255, 255, alpha);
    BindTexture(picture);
    DrawScreenQuad(pictureQuad);
    if (cup) {
        BindTexture(cup);
        DrawScreenQuad(cupQuad);
    }

    // Text already in the font's batch (a screen fading out) is drawn before the
    // planes cut. The planes are given with identity matrices: they cut in device
    // coordinates.
    if (font) font->Flush();
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    // A clip plane keeps the points where its equation is not negative: the first keeps y up to
    // 0.5375, the second y from -0.8541667 upwards.
    const GLdouble below[4] = {0.0, -1.0, 0.0, kClipTop};
    const GLdouble above[4] = {0.0, 1.0, 0.0, -kClipBottom};
    glClipPlane(GL_CLIP_PLANE0, below);
    glClipPlane(GL_CLIP_PLANE1, above);
    glPopMatrix();
    glEnable(GL_CLIP_PLANE0);
    glEnable(GL_CLIP_PLANE1);
    for (const CreditRow& row : rows) {
        if (!CreditRowInView(row, scroll)) continue;
        if (row.kind == kCreditRowText) {
            // Rows measure y down from the top, while this call gets the distance from the
            // screen's bottom to the row's lower edge: screenY 110 and size 20 give 350.
            if (font)
                font->DrawText(row.text.c_str(), kCreditPictureCentreX, 480.0f - row.screenY - row.size, row.size,
                               kTextGrey, kTextGrey, kTextGrey, alpha, kAlignCentre);
        } else if (row.kind == kCreditRowPicture) {
            glColor4ub(255, 255, 255, alpha);
            BindTexture(row.texture);
            DrawScreenQuad(row.quad);
        }
    }
    // The batched text has to go out while the planes are still enabled, or it would be drawn
    // uncut later.
    if (font) font->Flush();
    glDisable(GL_CLIP_PLANE0);
    glDisable(GL_CLIP_PLANE1);

    if (overlay) overlay->Draw(alpha);
}

void Credits::Release()
{
    // The destructor calls Release again, so the flag keeps this to one call for each Init, and a
    // screen that was never opened ends no competition.
    if (opened) EndRunningCompetition();
    opened = false;
    if (picture) g_TextureManager.Release(picture);
    picture = nullptr;
    if (cup) g_TextureManager.Release(cup);
    cup = nullptr;
    delete frame;
    frame = nullptr;
    delete overlay;
    overlay = nullptr;
    for (CreditRow& row : rows)
        if (row.texture) g_TextureManager.Release(row.texture);
    rows.clear();
}
