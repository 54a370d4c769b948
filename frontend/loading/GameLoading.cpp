/*
 * Draws the loading screen of a match or a drill: logos, the venue's photo, control help and a
 * title that turns red as progress rises. Init takes everything from g_MatchSetup and the text
 * file, so the set-up must be filled in before it runs. Tick animates the title and, when called
 * with zero, asks the clock whether a redraw is due, while SetProgress moves the share of the
 * title that Draw paints red. Update requests the state that follows, and Release gives back what
 * Init took.
 */
#include "frontend/loading/GameLoading.h"

#include <GL/gl.h>

#include <cstdio>
#include <cstring>

#include "graphics/render/RenderHelpers.h"
#include "graphics/text/Font.h"
#include "graphics/textures/TextureManager.h"
#include "graphics/ui/FrameBox.h"
#include "graphics/ui/TitleAnim.h"
#include "platform/Clock.h"
#include "shell/GameState.h"
#include "shell/data/FolderLists.h"
#include "shell/ini/IniFile.h"
#include "shell/input/Controllers.h"
#include "shell/settings/MatchSetup.h"
#include "sim/teamfiles/TeamInfo.h"

namespace {

// The order matters: the same index picks the text positions in kPadTexts and kKeyboardTexts, and
// kDrillKey points at the last entry.
const char* const kKeyNames[kLoadingKeyCount] = {"AKEY", "BKEY", "CKEY", "LKEY", "DKEY"};
// Input numbers of controller 0 whose names supply the letters drawn on the screen, in the order
// of kLoadingLetterPositions.
const int kLetterButtons[kLoadingLetterCount] = {0, 1, 2, 5};
constexpr Rgba kWhite{250, 250, 250, 255};

// Panels: behind team A's logo, team B's logo, the venue's photo, the controls.
const float kPanels[kLoadingPanelCount][4] = {
    {112, 95, 208, 191}, {432, 95, 528, 191}, {258, 115, 382, 238}, {32, 268, 606, 465}};
// An index into kPanels; it must follow if the panels are reordered, because Draw leaves this one
// out in a drill.
constexpr int kTeamBPanel = 1;

struct ControlText {
    float x, y;
    uint8_t align;
};
// Per key: line 1 and line 2 beside the joypad (left-aligned), then beside the keyboard.
const ControlText kPadTexts[kLoadingKeyCount][2] = {{{240, 63, kAlignLeft}, {240, 51, kAlignLeft}},
                                                    {{240, 90, kAlignLeft}, {240, 79, kAlignLeft}},
                                                    {{227, 130, kAlignLeft}, {227, 118, kAlignLeft}},
                                                    {{40, 174, kAlignLeft}, {40, 162, kAlignLeft}},
                                                    {{40, 102, kAlignLeft}, {40, 90, kAlignLeft}}};
const ControlText kKeyboardTexts[kLoadingKeyCount][2] = {{{398, 77, kAlignRight}, {398, 65, kAlignRight}},
                                                         {{424, 37, kAlignRight}, {425, 26, kAlignRight}},
                                                         {{480, 145, kAlignLeft}, {480, 133, kAlignLeft}},
                                                         {{401, 178, kAlignRight}, {401, 166, kAlignRight}},
                                                         {{541, 30, kAlignCentre}, {541, 18, kAlignCentre}}};
constexpr int kDrillKey = 4;

bool DrillChosen() { return g_MatchSetup.drill != kNoDrill; }

// Starts from a fresh TextObject, so nothing from an earlier Init survives. The alpha set here is
// replaced by Draw each time.
void PlaceText(TextObject& t, float x, float y)
{
    t = TextObject();
    t.x = x;
    t.y = y;
    t.size = 15;
    t.colour = kWhite;
    t.align = kAlignCentre;
    t.outline = 0;
}

void ReleaseTexture(Texture*& texture)
{
    if (texture) g_TextureManager.Release(texture);
    texture = nullptr;
}

}  // namespace

GameLoading* g_LoadingOverlay = nullptr;

GameLoading::GameLoading()
{
    live = 0;
    ownMusic = 0;
    backdrop = kBackdropNone;
    title[0] = 0;
    for (auto& line : helpLines) line[0] = 0;
    // Creating the screen already changes this global, before Init is called.
    g_ResumeMenu = kNetMenuLoading;
}

// Frees only the title letters; the panels and textures are given back by Release, which must run
// first.
GameLoading::~GameLoading() { delete[] titleAnims; }

void GameLoading::Init(Font* /*font*/, IniFile* texts)
{
    // Only 0 and 1 are used as table indices; a larger category is treated as 1.
    const uint8_t category = g_MatchSetup.category < 2 ? g_MatchSetup.category : 1;
    // A drill has one team, so the second TeamInfo stays as constructed and team B's index is not
    // looked at.
    const int sides = DrillChosen() ? 1 : 2;
    TeamInfo teams[2];
    for (int i = 0; i < sides; ++i)
        if (g_TeamNames[category] && g_MatchSetup.teams[i] < g_TeamCounts[category])
            teams[i].Load(category, g_MatchSetup.teams[i], nullptr);

    g_TextureManager.folderCount = 1;
    g_TextureManager.SetFolder(0, "textures\\");
    background = g_TextureManager.Get("background", nullptr, false);

    std::snprintf(titleText, sizeof titleText, "LOADING");
    if (texts) texts->GetString("LOADING", "TITLE", titleText, sizeof titleText, "LOADING");
    // Init can run again: the old letters go before new ones are made. Draw and Tick rely on one
    // TitleAnim per character of titleText.
    delete[] titleAnims;
    titleAnimCount = static_cast<int>(std::strlen(titleText));
    titleAnims = new TitleAnim[titleAnimCount > 0 ? titleAnimCount : 1];
    for (int i = 0; i < titleAnimCount; ++i) titleAnims[i].Init();

    g_TextureManager.folderCount = 1;
    g_TextureManager.SetFolder(0, "");
    const char* categoryFolder = category == 0 ? "Man" : "Woman";
    for (int i = 0; i < 2; ++i) {
        char path[96];
        logos[i] = nullptr;
        teamTitles[i][0][0] = teamTitles[i][1][0] = 0;
        if (teams[i].name[0]) {
            // snprintf returns the length it needed, so a result of 96 or more means a cut path,
            // and no logo is loaded from it.
            const int length = std::snprintf(path, sizeof path, "Team\\%s\\%s\\logo", categoryFolder, teams[i].name);
            if (length > 0 && length < static_cast<int>(sizeof path))
                logos[i] = g_TextureManager.Get(path, nullptr, false);
            std::snprintf(teamTitles[i][0], kLoadingTeamTitleSize, "%s", teams[i].title);
            SplitInTwoLines(teamTitles[i][0], teamTitles[i][1], kLoadingTeamTitleSize);
        }
        const float x = 160.0f + 320.0f * i;
        // A title split in two has its lines at 415 and 401; a single line sits a little lower
        // than the first of two, at 409. The x is 160 for team A and 480 for team B.
        PlaceText(teamLines[i * 2], x, teamTitles[i][1][0] ? 415.0f : 409.0f);
        PlaceText(teamLines[i * 2 + 1], x, 401.0f);
        teamLines[i * 2].text = teamTitles[i][0];
        teamLines[i * 2 + 1].text = teamTitles[i][1];
    }

    PlaceText(venueCaption, 320, 381);
    venueName[0] = 0;
    // Without a valid arena the caption stays empty and a stock picture takes the photo's place.
    if (g_ArenaNames && g_MatchSetup.arena < g_ArenaCount) {
        char path[96];
        std::snprintf(venueName, sizeof venueName, "%s", g_ArenaNames[g_MatchSetup.arena]);
        std::snprintf(path, sizeof path, "Palazzetti\\%s\\photo", venueName);
        photo = g_TextureManager.Get(path, nullptr, false);
    } else {
        photo = g_TextureManager.Get("textures\\bho", nullptr, false);
    }
    venueCaption.text = venueName;

    for (int i = 0; i < kLoadingPanelCount; ++i) {
        // Deleting a null panel does nothing, so this serves both the first Init and a repeated
        // one.
        delete panels[i];
        panels[i] = new FrameBox;
        panels[i]->SetTexture("frame1");
        panels[i]->Layout(kPanels[i][0], kPanels[i][1], kPanels[i][2], kPanels[i][3], 80);
    }
    padPicture = g_TextureManager.Get("controlli-joypad", nullptr, false);
    keyboardPicture = g_TextureManager.Get("controlli-tastiera", nullptr, false);

    for (int k = 0; k < kLoadingKeyCount; ++k) {
        char* line1 = keyTexts[k][0];
        char* line2 = keyTexts[k][1];
        std::snprintf(line1, kLoadingKeyTextSize, "ERROR ERROR");
        if (texts) texts->GetString("LOADING", kKeyNames[k], line1, kLoadingKeyTextSize, "ERROR ERROR");
        SplitInTwoLines(line1, line2, kLoadingKeyTextSize);
        // A text that did not split moves to the second line and leaves the first empty: "JUMP"
        // becomes "" and "JUMP". Draw tests for that empty first line at the drill key.
        if (!line2[0]) {
            std::memcpy(line2, line1, kLoadingKeyTextSize);
            line1[0] = 0;
        }
    }
    for (int i = 0; i < kLoadingLetterCount; ++i) {
        // Zeroed first, so the letter is empty if no name is written. Only the first character of
        // a name is kept.
        char name[kControllerInputNameSize] = {};
        GetControllerInputName(0, kLetterButtons[i], name, sizeof name);
        keyLetters[i][0] = name[0];
        keyLetters[i][1] = 0;
    }
    MakeScreenQuad(padQuad, kLoadingPadQuad.x0, kLoadingPadQuad.y0, kLoadingPadQuad.x1, kLoadingPadQuad.y1, false);
    MakeScreenQuad(keyboardQuad, kLoadingKeyboardQuad.x0, kLoadingKeyboardQuad.y0, kLoadingKeyboardQuad.x1,
                   kLoadingKeyboardQuad.y1, false);

    frequency = PerformanceFrequency();
    // Tick divides by the frequency, so it must not be zero.
    if (frequency == 0) frequency = 1;
    lastRedraw = ReadPerformanceCounter();
    progress = 0.0f;
    redraw = 0;
}

MenuUpdateResult GameLoading::Update(float, const MenuInput&, SoundSource*)
{
    // Repeated on each Update; the screen itself answers Stay and leaves the change to the state
    // request.
    g_RequestedStateId = DrillChosen() ? kStateTraining : kStateInGame;
    return MenuUpdateResult::Stay();
}

void GameLoading::Tick(float dt)
{
    // Zero means that the caller has no frame time. The time since the last redraw is then
    // measured here, and until kLoadingRedrawSeconds have passed the call ends with redraw at 0
    // and the letters unmoved. A call with a real dt skips the clock and leaves redraw as it was.
    if (dt == 0.0f) {
        redraw = 0;
        now = ReadPerformanceCounter();
        const double elapsed = static_cast<double>(now - lastRedraw) / static_cast<double>(frequency);
        if (elapsed < kLoadingRedrawSeconds) return;
        redraw = 1;
        lastRedraw = now;
        // The letters advance by the whole measured time, so rare redraws do not slow the
        // animation.
        dt = static_cast<float>(elapsed);
    }
    for (int i = 0; i < titleAnimCount; ++i) {
        titleAnims[i].Update(dt);
        // When two neighbours have z of the same sign, the earlier one is flipped: 2 and 3 become
        // -2 and 3. A zero on either side changes nothing.
        if (i > 0 && titleAnims[i - 1].z * titleAnims[i].z > 0.0f) titleAnims[i - 1].z = -titleAnims[i - 1].z;
    }
}

void GameLoading::SetProgress(float value, bool add)
{
    // The clamp keeps the red share within the title: adding 0.3 to 0.9 gives 1.
    progress = add ? progress + value : value;
    if (progress < 0.0f) progress = 0.0f;
    if (progress > 1.0f) progress = 1.0f;
}

void GameLoading::Draw(uint8_t alpha, Font* font)
{
    const bool drill = DrillChosen();
    BindTexture(background);
    DrawFullScreenQuad(alpha, false, false);
    for (int i = 0; i < kLoadingPanelCount; ++i)
        if (panels[i] && !(drill && i == kTeamBPanel)) panels[i]->Draw(alpha);
    for (int i = 0; i < (drill ? 1 : 2); ++i) {
        // Each logo lies 3 pixels inside its panel: team A's panel runs from 112 to 208, its logo
        // from 115 to 205. Team B is 320 further right.
        const float x0 = 115.0f + 320.0f * i, x1 = 205.0f + 320.0f * i;
        BindTexture(logos[i]);
        DrawTintedQuad(VirtualToDeviceX(x0), VirtualToDeviceY(188), VirtualToDeviceX(x1), VirtualToDeviceY(98), alpha,
                       255, 255, 255, 0, 0, 1, 1);
    }
    BindTexture(photo);
    DrawTintedQuad(VirtualToDeviceX(261), VirtualToDeviceY(235), VirtualToDeviceX(379), VirtualToDeviceY(118), alpha,
                   255, 255, 255, 0, 0, 1, 1);
    glColor4ub(255, 255, 255, alpha);
    BindTexture(padPicture);
    DrawScreenQuad(padQuad);
    BindTexture(keyboardPicture);
    DrawScreenQuad(keyboardQuad);
    // Without a font only the pictures are drawn, and the depth state below is not touched.
    if (!font) return;

    for (int i = 0; i < 4; ++i) {
        teamLines[i].colour.a = alpha;
        // Entries 0 and 1 are team A's two lines, 2 and 3 team B's, which a drill leaves out.
        if (i < 2 || !drill) font->Queue(&teamLines[i]);
    }
    venueCaption.colour.a = alpha;
    font->Queue(&venueCaption);

    for (int k = 0; k < kLoadingKeyCount; ++k) {
        for (int line = 0; line < 2; ++line) {
            const char* text = keyTexts[k][line];
            const ControlText& p = kPadTexts[k][line];
            font->DrawText(text, p.x, p.y, 13, 250, 250, 250, alpha, p.align);
            // A copy, because the drill key may need another height while the table stays
            // constant.
            ControlText q = kKeyboardTexts[k][line];
            if (k == kDrillKey && line == 0 && !text[0]) continue;
            if (k == kDrillKey && line == 1 && !keyTexts[k][0][0]) q.y = kKeyboardTexts[k][0].y;
            font->DrawText(text, q.x, q.y, 13, 250, 250, 250, alpha, q.align);
        }
    }
    for (int i = 0; i < kLoadingLetterCount; ++i)
        font->DrawText(keyLetters[i], kLoadingLetterPositions[i][0], kLoadingLetterPositions[i][1], 13, 250, 250, 250,
                       alpha, kAlignCentre);
    font->DrawQueued();

    // The title in red, then a depth-only strip over the part still to load, then the
    // title in white where the strip did not reach: red grows from the left.
    const float w = font->TextWidth(titleText, 38);
    // The title is centred on 320, so this is its left edge: a width of 200 gives 220.
    const float x0 = 320.0f - w / 2;
    glEnable(GL_DEPTH_TEST);
    // Depth writes must be on before the clear, since glClear leaves the depth buffer alone while
    // the mask is off.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    // Lets the red letters through whatever the buffer holds, and their depth is stored for the
    // white pass to compare with.
    glDepthFunc(GL_ALWAYS);
    font->DrawTitle(titleText, titleAnims, titleAnimCount, 320, 440, 38, 250, 0, 0, alpha, kAlignCentre);
    // Flushed before the state changes, so that letters the font still holds are drawn with the
    // red pass's settings.
    font->Flush();
    glDisable(GL_TEXTURE_2D);
    // With colour writes off the strip leaves the picture as it is and changes only the depth
    // buffer.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    // The strip covers the loaded share from the left edge: with x0 220, w 200 and progress 0.25
    // it ends at 270, which is -0.15625 in device units. At progress 0 it has no width, and the
    // title is all white.
    const float sx0 = x0 / 320.0f - 1.0f, sx1 = (x0 + w * progress) / 320.0f - 1.0f;
    const float sy0 = VirtualToDeviceY(50), sy1 = VirtualToDeviceY(0);
    constexpr float kDeeper = 0.1f;
    glBegin(GL_QUADS);
    glVertex3f(sx0, sy0, kDeeper);
    glVertex3f(sx1, sy0, kDeeper);
    glVertex3f(sx1, sy1, kDeeper);
    glVertex3f(sx0, sy1, kDeeper);
    glEnd();
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_ALPHA_TEST);
    // Fully transparent fragments are dropped, so only the visible parts of the letters are
    // painted.
    glAlphaFunc(GL_GREATER, 0.0f);
    // The white letters repeat the red ones at the same depth, so they pass where the red depth
    // still stands and fail where the strip stored a greater one.
    glDepthFunc(GL_GEQUAL);
    font->DrawTitle(titleText, titleAnims, titleAnimCount, 320, 440, 38, 250, 250, 250, alpha, kAlignCentre);
    font->Flush();
    glDisable(GL_ALPHA_TEST);
    // The depth test stays enabled, but with GL_ALWAYS and no depth writes it has no effect on
    // what is drawn next.
    glDepthFunc(GL_ALWAYS);
    glDepthMask(GL_FALSE);
}

// Pointers are nulled as they are freed, so a second call or a later Init finds nothing stale.
void GameLoading::Release()
{
    for (FrameBox*& panel : panels) {
        delete panel;
        panel = nullptr;
    }
    for (Texture*& logo : logos) ReleaseTexture(logo);
    ReleaseTexture(background);
    ReleaseTexture(photo);
    ReleaseTexture(keyboardPicture);
    ReleaseTexture(padPicture);
    delete[] titleAnims;
    titleAnims = nullptr;
    // A zero count keeps Tick's loop away from the freed letters.
    titleAnimCount = 0;
}
