/*
 * Shows a button for each competition kind and turns a click into either the entry screen or a
 * resumed save. Update has two states told apart by resumeOffered: at 0 the button column gets the
 * input, otherwise the YES/NO box gets it once boxTimer has run out. A click sets the kind in the
 * competition manager before anything else, since the save lookup that follows takes no kind of
 * its own. Init builds the buttons and the box that the other methods use, and Release deletes
 * them.
 */
#include "competition/screens/choice/SelectEvent.h"

#include "competition/CompetitionManager.h"
#include "competition/screens/choice/CompetitionChoiceTexts.h"
#include "competition/screens/choice/SelectControllersEvent.h"
#include "frontend/GameStateMenu.h"
#include "frontend/screens/MainMenu.h"
#include "graphics/text/Font.h"
#include "graphics/ui/Button.h"
#include "graphics/ui/FrameBox.h"
#include "shell/ini/IniFile.h"
#include "shell/settings/MatchSetup.h"
#include "shell/sound/SoundDevice.h"

#include <cstdio>

namespace {

constexpr int kAxisThreshold = 128;
constexpr uint8_t kLineWhite = 250;

const char* const kEventKeys[kEventButtonCount] = {"EVENT0", "EVENT1", "EVENT2", "EVENT3", "EVENT4"};
// Runs parallel to kEventKeys: entry i is the kind started by the button labelled with key i, so
// the two arrays must be reordered together.
const int kEventKinds[kEventButtonCount] = {kCompetitionKnockout, kCompetitionChampionship, kCompetitionOlympic,
                                            kCompetitionPlayOff, kCompetitionOlympicFinal};

// The caller owns the button. The label falls back to ERROR both without a text file and when
// GetString reports failure.
Button* NewButton(int skin, float x0, float y0, float x1, float y1, Font* font, IniFile* texts, const char* key)
{
    Button* button = new Button;
    button->LoadSkin(skin);
    button->Layout(x0, y0, x1, y1);
    button->SetFont(font);
    button->Unfocus();
    char label[kButtonTextSize];
    if (!texts || !texts->GetString(kGameModesSection, key, label, sizeof label, "ERROR"))
        std::snprintf(label, sizeof label, "ERROR");
    button->SetText(label);
    return button;
}

// A resumed save that was not built leaves the competition ended: the main menu comes
// back (the manager has told the player of a refused save).
MenuUpdateResult Resume(uint8_t saveBits)
{
    // The category is set from the save bits before Load runs and put back if Load fails, so a
    // failed resume leaves the setting as it was. After a successful load the new category stays.
    const uint8_t category = g_MatchSetup.category;
    g_MatchSetup.category = CompetitionManager::CategoryToResume(saveBits);
    if (!g_CompetitionManager->Load()) {
        g_MatchSetup.category = category;
        return new MainMenu;
    }
    return GameStateMenu::CreateFirstMenu();
}

}  // namespace

SelectEvent::SelectEvent()
{
    live = 1;
    ownMusic = 0;
    backdrop = 1;
}

SelectEvent::~SelectEvent() { Release(); }

int SelectEvent::KindOfButton(int button)
{
    // A button outside 0 to 4 gives kCompetitionNone instead of reading past the table.
    return button >= 0 && button < kEventButtonCount ? kEventKinds[button] : kCompetitionNone;
}

void SelectEvent::Init(Font* font, IniFile* texts)
{
    // Each button sits 14 pixels right of and 48 below the one before: button 2 spans x 93 to 268
    // and y 246 to 275.
    for (int i = 0; i < kEventButtonCount; ++i)
        eventButtons[i] =
            NewButton(0, 65.0f + 14 * i, 150.0f + 48 * i, 240.0f + 14 * i, 179.0f + 48 * i, font, texts, kEventKeys[i]);
    LoadTitle(texts, kGameModesSection, "TITLE");
    column = ButtonColumn();
    column.FocusOn(eventButtons, kEventButtonCount, 0);
    LoadHelpLines(texts, kGameModesSection);
    for (int line = 0; line < 2; ++line)
        if (!texts || !texts->GetString(kGameModesSection, line == 0 ? "LOAD1" : "LOAD2", resumeLines[line],
                                        kResumeLineSize, "ERROR"))
            std::snprintf(resumeLines[line], kResumeLineSize, "ERROR");
    resumeOffered = 0;
    boxTimer = 0.0f;
    resumePanel = new FrameBox;
    resumePanel->SetTexture("Frame2");
    resumePanel->Layout(120, 140, 520, 340, 100);
    yesButton = NewButton(2, 440, 275, 500, 305, font, texts, "YES");
    noButton = NewButton(2, 140, 275, 200, 305, font, texts, "NO");
}

MenuUpdateResult SelectEvent::Update(float dt, const MenuInput& input, SoundSource* click)
{
    if (input.back) {
        g_CompetitionManager->SetKind(kCompetitionNone);
        return new MainMenu;
    }
    if (resumeOffered == 0) {
        const int clicked = column.Update(dt, input, eventButtons, kEventButtonCount, click);
        if (clicked < 0) return MenuUpdateResult::Stay();
        g_CompetitionManager->SetKind(KindOfButton(clicked));
        // The bits are kept, not just tested, because Resume later picks the category from them.
        resumeOffered = g_CompetitionManager->SaveExists();
        if (resumeOffered == 0) return new SelectControllersEvent;
        boxTimer = kResumeBoxFadeSeconds;
        // One of the two buttons must hold the focus when the box opens, because the axis and
        // click tests below act only on a focused button.
        yesButton->Focus();
        return MenuUpdateResult::Stay();
    }
    // The box ignores the input while it fades in.
    boxTimer -= dt;
    // With dt at 0.25 the timer falls from 1.0 to 0.0 in four updates, all ignored; the fifth
    // takes it below zero and is the first to read the box's input.
    if (boxTimer >= 0.0f) return MenuUpdateResult::Stay();
    boxTimer = 0.0f;
    // YES lies on the right and NO on the left. Testing the focus as well makes a held direction
    // move and click once, not on every update.
    if (input.x > kAxisThreshold && noButton->IsFocused()) {
        noButton->Unfocus();
        yesButton->Focus();
        g_SoundDevice.Play(click, 1, false);
    } else if (input.x < -kAxisThreshold && yesButton->IsFocused()) {
        yesButton->Unfocus();
        noButton->Focus();
        g_SoundDevice.Play(click, 1, false);
    }
    // The save stays when NO is chosen: the new competition replaces it when it is saved.
    if (noButton->IsFocused() && noButton->HandleInput(input)) return new SelectControllersEvent;
    if (yesButton->IsFocused() && yesButton->HandleInput(input)) return Resume(resumeOffered);
    return MenuUpdateResult::Stay();
}

uint8_t SelectEvent::BoxAlpha(uint8_t alpha) const
{
    // A timer of 0.5 gives 127.5, cut to 127. The clamp keeps a timer above one second from
    // producing a negative value for the cast.
    if (boxTimer <= 0.0f) return alpha;
    const float faded = 255.0f - boxTimer * 255.0f;
    return static_cast<uint8_t>(faded < 0.0f ? 0.0f : faded);
}

void SelectEvent::Tick(float dt)
{
    for (Button* button : eventButtons)
        if (button) button->Animate(dt);
    if (yesButton) yesButton->Animate(dt);
    if (noButton) noButton->Animate(dt);
}

void SelectEvent::Draw(uint8_t alpha, Font* font)
{
    for (Button* button : eventButtons)
        if (button) button->Draw(alpha, false);
    if (resumeOffered == 0 || !resumePanel) return;
    // The texts queued so far lie under the box.
    if (font) font->DrawQueued();
    const uint8_t boxAlpha = BoxAlpha(alpha);
    // Text y counts up from the bottom of the 480 pixel screen while the box counts down from the
    // top: 290 and 250 are 190 and 230 from the top, inside the box's 140 to 340.
    const float ys[2] = {290, 250};
    for (int line = 0; line < 2; ++line) {
        // The font is handed the address of the text object, so the lines are members and not
        // locals. They are only queued here, which is why the panel can be drawn after them.
        TextObject& text = lineTexts[line];
        text.text = resumeLines[line];
        text.x = 320;
        text.y = ys[line];
        text.size = 20;
        text.colour = {kLineWhite, kLineWhite, kLineWhite, boxAlpha};
        text.align = kAlignCentre;
        if (font) font->Queue(&text);
    }
    resumePanel->Draw(boxAlpha);
    yesButton->Draw(boxAlpha, false);
    noButton->Draw(boxAlpha, false);
}

void SelectEvent::Release()
{
    // The pointers are cleared because the destructor calls Release again after an explicit one.
    for (Button*& button : eventButtons) {
        delete button;
        button = nullptr;
    }
    delete resumePanel;
    resumePanel = nullptr;
    delete yesButton;
    yesButton = nullptr;
    delete noButton;
    noButton = nullptr;
}
