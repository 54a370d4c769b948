/*
 * Runs the choice of a team and of one of its two athletes, with a live preview of each. Init
 * prepares the selector, Update moves the focus and returns the next screen, Tick advances the
 * animation and Draw paints the widgets before the bodies. A new team goes through BuildPreviews,
 * which reloads the team and replaces buttons and bodies together. Release frees the shared
 * library and clips unless Update has just opened the editor, which goes on using them.
 */
#include "frontend/editor/SelectPreEditor.h"

#include <cmath>

#include "frontend/editor/Editor.h"
#include "frontend/editor/EditorPreview.h"
#include "frontend/editor/EditorResources.h"
#include "frontend/editor/EditorTextKeys.h"
#include "frontend/options/MenuOptions.h"
#include "frontend/screens/SelectTeam.h"
#include "graphics/ui/Button.h"
#include "graphics/ui/Slider.h"
#include "shell/GameState.h"
#include "shell/data/FolderLists.h"
#include "shell/input/Controllers.h"
#include "shell/settings/MatchSetup.h"
#include "shell/sound/SoundDevice.h"
#include "world/bodies/BodyModel.h"

namespace {

constexpr int kAxisThreshold = 128;
constexpr float kNavigationDelay = 0.1f;
constexpr int kLargeSkin = 0;
constexpr int kActiveStyle = 1;
constexpr uint8_t kButtonDown = 0x80;
constexpr int kVariationController = 2;  // the first game controller
constexpr int kVariationButton = 2;

const Vec3 kPreviewPlaces[2] = {{15.0f, 0.0f, 0.0f}, {-15.0f, 0.0f, 0.0f}};
const Vec3 kLookTargets[2] = {{20.0f, 8.0f, -35.0f}, {-20.0f, 8.0f, -35.0f}};
const Vec3 kEye = {0.0f, 15.0f, -50.0f};
const Vec3 kViewTarget = {0.0f, 15.0f, 0.0f};
// Both face the eye a little across: the ground direction (-15, -50), mirrored for the second.
constexpr float kFacingX = -15.0f, kFacingZ = -50.0f;
const float kButtonRects[2][4] = {{60, 130, 260, 165}, {380, 130, 580, 165}};

Facing PreviewFacing(int athlete)
{
    // The length is about 52.2, so the first athlete's direction is about (-0.29, -0.96) and the
    // second's (0.29, -0.96).
    const float length = std::sqrt(kFacingX * kFacingX + kFacingZ * kFacingZ);
    Facing facing;
    facing.Set((athlete == 0 ? kFacingX : -kFacingX) / length, kFacingZ / length);
    return facing;
}

bool VariationHeld()
{
    // The count is tested first, so the button of an absent controller is not read.
    return kVariationController < g_ControllerCount &&
           (g_Controllers[kVariationController].button[kVariationButton] & kButtonDown) != 0;
}

}  // namespace

SelectPreEditor::SelectPreEditor()
{
    live = 1;
    ownMusic = 0;
    backdrop = 1;
}

// Release nulls the same pointers, so destroying the screen after it deletes nothing twice.
SelectPreEditor::~SelectPreEditor()
{
    delete teamSlider;
    for (Button* button : athleteButtons) delete button;
    FreePreviews();
}

void SelectPreEditor::Init(Font* font, IniFile* texts)
{
    CreateEditorResources();
    LoadTitle(texts, kPreEditorSection, "TITLE");
    LoadHelpLines(texts, kPreEditorSection);
    // A category without teams offers nothing; the one with teams is used.
    category = CategoryWithTeams(g_MatchSetup.category);
    // 255 means that no category has teams. The selector then stays null, and Update, Tick and
    // Draw all test for that.
    if (category != 255) {
        g_MatchSetup.category = category;
        const uint8_t count = g_TeamCounts[category];
        // The team number may come from a category with more teams; one beyond this category's
        // count falls back to the first.
        if (g_MatchSetup.teams[0] >= count) g_MatchSetup.teams[0] = 0;
        teamSlider = new Slider;
        teamSlider->Init(count, kActiveStyle);
        teamSlider->SetFont(font);
        for (int i = 0; i < count; ++i) teamSlider->SetValueName(i, g_TeamTitles[category][i]);
        teamSlider->Focus();
        teamSlider->SetValue(g_MatchSetup.teams[0]);
        teamSlider->Layout(120, 75, 520, 100);
        BuildPreviews(font);
    }
    focus = kPreEditorTeam;
    lastAthleteFocus = kPreEditorFirst;
    navigationTimer = -1.0f;
    accumulator = 0.0f;
}

void SelectPreEditor::BuildPreviews(Font* font)
{
    previewDelay = kEditorPreviewDelay;
    team.Load(category, g_MatchSetup.teams[0], nullptr);
    FreePreviews();
    for (int i = 0; i < 2; ++i) {
        // The new buttons start unfocused. That suits both callers, since a rebuild happens only
        // in Init or while the team selector has the focus.
        delete athleteButtons[i];
        Button* button = new Button;
        button->LoadSkin(kLargeSkin);
        button->SetFont(font);
        button->SetText(team.players[i].firstName);
        button->Unfocus();
        button->Layout(kButtonRects[i][0], kButtonRects[i][1], kButtonRects[i][2], kButtonRects[i][3]);
        athleteButtons[i] = button;
        previews[i] = new BodyModel;
        previews[i]->Build(true, &team.players[i], g_EditorBodyLibrary, nullptr);
    }
    ResetPreviews(g_EditorIdleClip);
    g_SkipNextUpdate = true;  // the build takes long
}

void SelectPreEditor::ResetPreviews(AnimationClip* clip)
{
    for (int i = 0; i < 2; ++i)
        if (previews[i]) RestartPreview(*previews[i], kPreviewPlaces[i], PreviewFacing(i), clip);
}

MenuUpdateResult SelectPreEditor::Update(float dt, const MenuInput& input, SoundSource* click)
{
    if (navigationTimer > 0.0f) navigationTimer -= dt;
    // Without teams there are no athlete buttons either, so this return keeps the code below from
    // using null pointers; only back does anything.
    if (!teamSlider) return input.back ? MenuUpdateResult(new MenuOptions) : MenuUpdateResult::Stay();
    if (focus == kPreEditorTeam) {
        teamSlider->HandleInput(dt, input, nullptr);
        // The slider is compared with the stored team, so the costly rebuild runs only when the
        // value has really changed.
        if (teamSlider->GetValue() != g_MatchSetup.teams[0]) {
            g_MatchSetup.teams[0] = teamSlider->GetValue();
            BuildPreviews(teamSlider->GetFont());
        }
        if (input.y > kAxisThreshold && navigationTimer <= 0.0f) {
            focus = lastAthleteFocus;
            teamSlider->Unfocus();
            // Focus values 1 and 2 stand for buttons 0 and 1, hence the subtraction here and
            // below.
            athleteButtons[focus - 1]->Focus();
            g_SoundDevice.Play(click, 1, false);
            navigationTimer = kNavigationDelay;
        }
    } else {
        Button* button = athleteButtons[focus - 1];
        if (button->HandleInput(input)) {
            // This has to be cleared before the editor is returned, because Release reads it when
            // deciding whether to free the library and clips.
            freeResources = false;
            return new Editor(static_cast<uint8_t>(focus - 1));
        }
        if (input.y < -kAxisThreshold && navigationTimer <= 0.0f) {
            button->Unfocus();
            lastAthleteFocus = focus;
            focus = kPreEditorTeam;
            teamSlider->Focus();
            g_SoundDevice.Play(click, 1, false);
            navigationTimer = kNavigationDelay;
        } else if ((input.x > kAxisThreshold && focus == kPreEditorFirst) ||
                   (input.x < -kAxisThreshold && focus == kPreEditorSecond)) {
            // No repeat timer: holding the direction cannot move further.
            button->Unfocus();
            // 1 + 2 - focus swaps the two athletes: 1 becomes 2 and 2 becomes 1.
            focus = static_cast<int8_t>(kPreEditorFirst + kPreEditorSecond - focus);
            athleteButtons[focus - 1]->Focus();
            g_SoundDevice.Play(click, 1, false);
        }
    }
    if (input.back) return new MenuOptions;
    return MenuUpdateResult::Stay();
}

void SelectPreEditor::Tick(float dt)
{
    if (teamSlider) teamSlider->Animate(dt);
    for (Button* button : athleteButtons)
        if (button) button->Animate(dt);
    if (!previews[0] || !previews[1]) return;
    // Held, the variation starts over each time it has ended, never in its middle.
    if (VariationHeld() && !previews[0]->animator.clipEnding && g_EditorVariationClip &&
        previews[0]->animator.current.clip != g_EditorVariationClip)
        ResetPreviews(g_EditorVariationClip);
    // The first body's flag speaks for both, since they are always restarted together. After a
    // variation this goes back to the idle clip and clears the flag, so a button still held starts
    // the variation again on the next tick.
    if (previews[0]->animator.clipEnding) ResetPreviews(g_EditorIdleClip);
    accumulator += dt;
    StepPreviews(accumulator, previews, kLookTargets, 2);
}

void SelectPreEditor::Draw(uint8_t alpha, Font* /*font*/)
{
    if (teamSlider) teamSlider->Draw(alpha);
    for (Button* button : athleteButtons)
        if (button) button->Draw(alpha, false);
    // The delay counts calls of Draw, not time: after a build ten frames show the widgets alone.
    if (previewDelay > 0) {
        --previewDelay;
        return;
    }
    if (previews[0] && previews[1]) DrawPreviews(previews, 2, kEye, kViewTarget);
}

void SelectPreEditor::FreePreviews()
{
    for (BodyModel*& preview : previews) {
        // Unload needs a live body, so it comes before the delete. The reference in the loop nulls
        // the array entry itself, which lets BuildPreviews, Release and the destructor all call
        // this.
        if (preview) preview->Unload();
        delete preview;
        preview = nullptr;
    }
}

void SelectPreEditor::Release()
{
    delete teamSlider;
    teamSlider = nullptr;
    for (Button*& button : athleteButtons) {
        delete button;
        button = nullptr;
    }
    FreePreviews();
    // The library goes last because the previews were built from it and have to be unloaded first.
    if (freeResources) FreeEditorResources();
}

MenuBase* CreateSelectPreEditor() { return new SelectPreEditor; }
