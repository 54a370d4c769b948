/*
 * Edits one athlete through three panels of rows while an animated model shows her. Init copies
 * her record from the team file, fills the rows and builds the model; Update sends input to the
 * focused panel, to name typing or to the save question, and Tick animates. The rows hold the
 * edits until saving, which loads the file afresh and writes only the rows that differ from it.
 * When no category has teams, the panels and the model stay null and only going back works.
 */
#include "frontend/editor/Editor.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "frontend/GameStateMenu.h"
#include "frontend/editor/EditorPreview.h"
#include "frontend/editor/EditorResources.h"
#include "frontend/editor/EditorTextKeys.h"
#include "frontend/editor/SelectPreEditor.h"
#include "frontend/screens/SelectTeam.h"
#include "graphics/text/Font.h"
#include "graphics/ui/Button.h"
#include "graphics/ui/FrameBox.h"
#include "graphics/ui/ListOptions.h"
#include "graphics/ui/Slider.h"
#include "shell/data/FolderLists.h"
#include "shell/ini/IniFile.h"
#include "shell/input/Controllers.h"
#include "shell/input/TypedQueue.h"
#include "shell/settings/GameOptions.h"
#include "shell/settings/MatchSetup.h"
#include "shell/sound/Sound.h"
#include "sim/teamfiles/TeamInfo.h"
#include "world/bodies/BodyModel.h"

namespace {

constexpr float kInputDelay = 0.1f;
constexpr float kCursorShown = 0.5f;          // of each second of the blink
constexpr float kStartHeading = 0.17452778f;  // about 10 degrees
constexpr float kPanelCorner = 40.0f;
constexpr int kActiveStyle = 1;
constexpr uint8_t kButtonDown = 0x80;
constexpr int kTurnLeftButton = 4;
constexpr int kTurnRightButton = 5;
constexpr int kVariationController = 2;  // the first game controller
constexpr int kVariationButton = 2;
constexpr uint8_t kKeyBackspace = 8;
constexpr uint8_t kKeyEnter = 13;
constexpr uint8_t kKeyEscape = 27;

const Vec3 kLookTarget = {5.0f, 8.0f, -35.0f};
const Vec3 kEye = {14.0f, 15.0f, -35.0f};
const Vec3 kViewTarget = {14.0f, 10.0f, 0.0f};

// The count is tested first so that a controller that is not connected is never indexed;
// controller 2, for example, needs a count of at least 3.
bool Held(int controller, int button)
{
    return controller < g_ControllerCount && (g_Controllers[controller].button[button] & kButtonDown) != 0;
}

// Leaves "ERROR" in the buffer when there is no table or the lookup fails, so callers can use the
// text without a test.
void Text(IniFile* texts, const char* key, char* out, size_t size)
{
    if (!texts || !texts->GetString(kEditorSection, key, out, static_cast<int>(size), "ERROR"))
        snprintf(out, size, "ERROR");
}

// The heading is in radians: 0 gives (0, -1), and the start heading gives about (0.17, -0.98).
Facing FacingOf(float heading)
{
    Facing facing;
    facing.Set(std::sin(heading), -std::cos(heading));
    return facing;
}

}  // namespace

Editor::Editor(uint8_t athleteIndex) : athlete(athleteIndex > 1 ? 1 : athleteIndex)
{
    live = 1;
    ownMusic = 0;
    backdrop = 1;
}

// Covers an editor destroyed without Release; after Release these pointers are null and nothing is
// deleted twice. The shared editor resources are not freed here.
Editor::~Editor()
{
    for (ListOptions* panel : panels) delete panel;
    for (FrameBox* frame : frames) delete frame;
    if (preview) preview->Unload();
    delete preview;
}

Slider* Editor::PlayingSlider(int row) const
{
    return panels[kEditorPanelPlaying] ? panels[kEditorPanelPlaying]->GetSlider(row) : nullptr;
}

Slider* Editor::LooksSlider(int row) const
{
    return panels[kEditorPanelLooks] ? panels[kEditorPanelLooks]->GetSlider(row) : nullptr;
}

void Editor::Init(Font* newFont, IniFile* texts)
{
    font = newFont;
    previewDelay = kEditorPreviewDelay;
    blinkTimer = 0.0f;
    editing = false;
    // Has to come before the look counts and the model, which both use g_EditorBodyLibrary.
    CreateEditorResources();
    category = CategoryWithTeams(g_MatchSetup.category);
    // Update tests for 255 before it touches a panel, and Draw and Tick test their pointers,
    // because nothing below this line has been created.
    if (category == 255) return;  // nothing to edit: back is all there is
    // The category may differ from the one in the match set-up, so a team index beyond its list
    // falls back to team 0.
    teamIndex = g_MatchSetup.teams[0] < g_TeamCounts[category] ? g_MatchSetup.teams[0] : 0;
    TeamInfo team;
    team.Load(category, teamIndex, nullptr);
    player = team.players[athlete];
    // The copy outlives the local TeamInfo, so it keeps no tuning pointer from it.
    player.tuning = nullptr;
    // Forces an end on both names, since the first name is used as a C string from here on.
    player.firstName[kPlayerNameSize - 1] = 0;
    player.secondName[kPlayerNameSize - 1] = 0;
    special = IsSpecialAthlete(player);
    counts = EditorLookCounts::Of(*g_EditorBodyLibrary, g_GameOptions.suit);

    const float frameRects[2][4] = {{35, 50, 370, 226}, {135, 226, 470, 454}};
    for (int i = 0; i < 2; ++i) {
        frames[i] = new FrameBox;
        frames[i]->SetTexture("ListOptionsFrame");
        frames[i]->Layout(frameRects[i][0], frameRects[i][1], frameRects[i][2], frameRects[i][3], kPanelCorner);
    }
    const uint8_t rows[kEditorPanelCount] = {1, kPlayingRowCount, kLooksRowCount};
    // Each row is 26 units high: the name panel spans 26, the five playing rows 130 and the eight
    // looks rows 208. A change in the number of rows needs a new rectangle here and a new frame
    // above.
    const float panelRects[kEditorPanelCount][4] = {{45, 60, 360, 86}, {45, 86, 360, 216}, {145, 236, 460, 444}};
    for (int i = 0; i < kEditorPanelCount; ++i) {
        panels[i] = new ListOptions;
        panels[i]->Init(rows[i], i == kEditorPanelName);
        panels[i]->SetFont(font);
        panels[i]->Layout(panelRects[i][0], panelRects[i][1], panelRects[i][2], panelRects[i][3], kPanelCorner,
                          rows[i]);
    }
    FillRows(texts);

    snprintf(title, sizeof title, "%s", player.firstName);
    LoadHelpLines(texts, kEditorSection);
    // Clears the focus row in all the panels first, so that only the starting panel has one. A
    // special athlete starts at the physique row because her name is locked.
    for (ListOptions* panel : panels) panel->SetFocusRow(-1);
    if (special) {
        currentPanel = kEditorPanelPlaying;
        panels[kEditorPanelPlaying]->SetFocusRow(kRowPhysique);
    } else {
        currentPanel = kEditorPanelName;
        panels[kEditorPanelName]->SetFocusRow(0);
    }
    panels[currentPanel]->Focus();

    PlayerInfo shown = player;  // building sets zero looks to 1
    preview = new BodyModel;
    preview->Build(true, &shown, g_EditorBodyLibrary, nullptr);
    // The local copy used for building ends with this function, so the model is pointed at the
    // member record, which lives as long as the editor.
    preview->info = &player;
    heading = kStartHeading;
    RestartPreview(*preview, Vec3{0.0f, 0.0f, 0.0f}, FacingOf(heading), g_EditorIdleClip);
    accumulator = 0.0f;
}

void Editor::FillRows(IniFile* texts)
{
    char text[kSliderNameSize];
    Text(texts, kEditorNameLabel, text, sizeof text);
    panels[kEditorPanelName]->SetRowLabel(0, text);
    if (Button* name = panels[kEditorPanelName]->GetButton(0)) name->SetText(player.firstName);

    for (int row = 0; row < kPlayingRowCount; ++row) {
        Text(texts, kEditorPlayingLabels[row], text, sizeof text);
        panels[kEditorPanelPlaying]->SetRowLabel(row, text);
        Slider* slider = PlayingSlider(row);
        // The slider is given its number of values before the value itself is set at the end of
        // the loop.
        slider->Init(PlayingRowValues(row), kActiveStyle);
        if (row == kRowHand) {
            for (int hand = 0; hand < 2; ++hand) {
                Text(texts, kEditorHandNames[hand], text, sizeof text);
                slider->SetValueName(hand, text);
            }
        } else if (row == kRowHeight) {
            slider->SetNumeric(kEditorHeightStep, kEditorHeightBase, 0);
        } else {
            slider->SetNumeric(kEditorSkillStep, kEditorSkillBase, 0);
        }
        slider->SetValue(PlayingIndexOf(player, row));
    }

    uint8_t indexes[kLooksRowCount];
    LooksIndexesOf(player, counts, indexes);
    for (int row = 0; row < kLooksRowCount; ++row) {
        Text(texts, kEditorLooksLabels[row], text, sizeof text);
        panels[kEditorPanelLooks]->SetRowLabel(row, text);
        Slider* slider = LooksSlider(row);
        // The number of values in a looks row is worked out from the athlete's current skin and
        // kRowHair1 indexes, so all the indexes are computed before the first slider is set up.
        const uint8_t values = LooksRowValues(row, counts, indexes[kRowSkin], indexes[kRowHair1]);
        slider->Init(values, kActiveStyle);
        slider->SetNumeric(1, 1, row == kRowSuit ? kEditorShownSuits : values);
        slider->SetValue(indexes[row]);
    }
}

void Editor::StoreRows(PlayerInfo& record) const
{
    // A row left where the record opens it keeps the record's own value (a skill between
    // the rows' steps, say): only what the player moved is written.
    uint8_t opened[kLooksRowCount];
    // Taken before anything is written, because storing one look changes the record from which
    // these indexes are derived.
    LooksIndexesOf(record, counts, opened);
    if (!special) {
        if (Button* name = panels[kEditorPanelName]->GetButton(0))
            snprintf(record.firstName, sizeof record.firstName, "%.*s", kEditorNameLength, name->GetText());
    }
    for (int row = 0; row < kPlayingRowCount; ++row) {
        if (special && RowLockedForSpecial(kEditorPanelPlaying, row)) continue;
        const uint8_t index = PlayingSlider(row)->GetValue();
        // If the record opens a row at index 4 and the slider still stands at 4, nothing is
        // written; at 5 the new index is stored.
        if (index != PlayingIndexOf(record, row)) StorePlaying(record, row, index);
    }
    for (int row = 0; row < kLooksRowCount; ++row) {
        if (special && RowLockedForSpecial(kEditorPanelLooks, row)) continue;
        const Slider* slider = LooksSlider(row);
        if (slider->GetValue() != opened[row]) StoreLooks(record, row, slider->GetValue(), slider->valueCount);
    }
}

bool Editor::SaveToTeamFile() const
{
    if (category == 255) return false;
    TeamInfo team;
    // Starting from the file and not from the copy made at Init keeps the other athletes and the
    // fields without a row as the file has them now.
    team.Load(category, teamIndex, nullptr);
    StoreRows(team.players[athlete]);
    return team.Save(category, teamIndex);
}

void Editor::MoveFocus(int panel, int row)
{
    // The old panel loses focus before currentPanel changes; afterwards its index would be gone.
    // The target may be the same panel with another row.
    panels[currentPanel]->Unfocus();
    currentPanel = panel;
    panels[panel]->SetFocusRow(row);
    panels[panel]->Focus();
}

void Editor::ApplySpecialFocus()
{
    // The row is read once, before any move, so the tests below look at the row the player reached
    // and not at one that MoveFocus has just set. This way one step causes at most one correction.
    const int row = panels[currentPanel]->GetFocusRow();
    if (currentPanel == kEditorPanelLooks) {
        if (row == kRowBuild || row == kRowHair1) MoveFocus(kEditorPanelLooks, kRowSuit);
        if (row == kRowFace) MoveFocus(kEditorPanelPlaying, kRowDefense);
    } else if (row == kRowHand) {
        MoveFocus(currentPanel, kRowPhysique);
    }
}

void Editor::StartTyping()
{
    Button* name = panels[kEditorPanelName]->GetButton(0);
    if (!name) return;
    editing = true;
    // Kept so that Escape, or Enter on an empty name, can put the old name back.
    snprintf(savedName, sizeof savedName, "%.*s", kEditorNameLength, name->GetText());
    editText[0] = 0;
    name->Press();
    name->SetText("");
    // Drops characters typed before the field opened, which would otherwise appear in the new
    // name.
    ClearTypedChars();
}

void Editor::UpdateTyping()
{
    // Not null here, since StartTyping turns editing on only when the button exists.
    Button* name = panels[kEditorPanelName]->GetButton(0);
    uint8_t typed[kTypedQueueSize];
    const size_t count = TakeTypedChars(typed, kTypedQueueSize);
    // Enter and Escape clear editing and so end the loop; characters after them in the same batch
    // are dropped. Typing A, B, Backspace, Enter stores "A" if the font has both glyphs.
    for (size_t i = 0; i < count && editing; ++i) {
        const uint8_t c = typed[i];
        const size_t length = strlen(editText);
        if (c == kKeyEnter) {
            editing = false;
            if (length == 0) {
                name->SetText(savedName);
                continue;
            }
            // Masking comes before the text is copied, so the button and the title both get the
            // masked name.
            if (GameStateMenu* menu = RunningMenuState()) menu->chatBox.MaskBannedWords(editText);
            name->SetText(editText);
            snprintf(title, sizeof title, "%s", editText);
            // The title is rebuilt only while this editor is the menu's current screen.
            if (GameStateMenu* menu = RunningMenuState())
                if (menu->current == this) menu->InitTitle(this, &menu->titleAnims);
            changed = true;
        } else if (c == kKeyEscape) {
            editing = false;
            name->SetText(savedName);
        } else if (c == kKeyBackspace) {
            if (length > 0) editText[length - 1] = 0;
        } else if (length < kEditorNameLength && font && font->HasGlyph(c)) {
            // The length test above leaves room for this character and the terminator only while
            // kEditorNameLength is smaller than kPlayerNameSize.
            editText[length] = static_cast<char>(c);
            editText[length + 1] = 0;
        }
    }
    if (editing) {
        // One character longer than a name buffer, to make room for the cursor.
        char shown[kPlayerNameSize + 1];
        snprintf(shown, sizeof shown, "%s%s", editText, blinkTimer < kCursorShown ? "|" : "");
        name->SetText(shown);
    } else {
        name->Focus();
    }
}

MenuUpdateResult Editor::Update(float dt, const MenuInput& input, SoundSource* click)
{
    // Runs before the input delay is tested, so the blink keeps its pace while input is held off.
    blinkTimer += dt;
    if (blinkTimer > 1.0f) blinkTimer = 0.0f;
    if (inputDelay > 0.0f) {
        inputDelay -= dt;
        return MenuUpdateResult::Stay();
    }
    if (category == 255) {
        if (!input.back) return MenuUpdateResult::Stay();
        freeResources = false;
        return new SelectPreEditor;
    }
    if (editing) {
        UpdateTyping();
        // Typed characters are therefore taken about ten times a second. The delay also runs once
        // after typing ends, so the key that ended it is not read by the panel straight away.
        inputDelay = kInputDelay;
        return MenuUpdateResult::Stay();
    }

    ListOptions* panel = panels[currentPanel];
    const int oldRow = panel->GetFocusRow();
    const Slider* oldSlider = panel->GetSlider(oldRow);
    // The row and its value are noted before the panel handles input, because a change is
    // recognised only by comparing them afterwards.
    const int oldIndex = oldSlider ? oldSlider->GetValue() : -1;
    // The last two arguments are false for the name panel and the looks panel respectively, the
    // two ends of the array, where the steps of currentPanel below would go out of range.
    const int moved = panel->HandleInput(dt, input, dynamic_cast<Sound*>(click), currentPanel != kEditorPanelName,
                                         currentPanel != kEditorPanelLooks);
    // Counts as an edit only if the focus stayed on the same row and its value differs. The frame
    // ends here, so back or turning in the same frame is not handled.
    if (currentPanel != kEditorPanelName && moved == 0 && panel->GetFocusRow() == oldRow && oldSlider &&
        oldSlider->GetValue() != oldIndex) {
        ChangeOpt();
        return MenuUpdateResult::Stay();
    }
    if (moved == kOptionsClicked && currentPanel == kEditorPanelName) {
        StartTyping();
        return MenuUpdateResult::Stay();
    }
    if (moved == kOptionsLeftUp) {
        currentPanel -= 1;
        panels[currentPanel]->SetFocusRow(currentPanel == kEditorPanelPlaying ? kRowDefense : 0);
        panels[currentPanel]->Focus();
    } else if (moved == kOptionsLeftDown) {
        currentPanel += 1;
        panels[currentPanel]->SetFocusRow(0);
        panels[currentPanel]->Focus();
    }
    // Comes after the panel change, so a locked row reached in either way is corrected in the same
    // frame.
    if (special) ApplySpecialFocus();

    if (input.back) {
        if (!changed) {
            // The athlete choice goes on using the shared resources, so Release must not free them
            // on this way out.
            freeResources = false;
            return new SelectPreEditor;
        }
        // The editor stays open behind the question; the reply comes in through input.answer in a
        // later update.
        if (GameStateMenu* menu = RunningMenuState())
            menu->ShowMessageBox(kEditorSection, "CONFERM1", "CONFERM2", kBoxYesNo);
        return MenuUpdateResult::Stay();
    }
    // An answer of 1 saves and leaves, 2 leaves without writing, and other values keep the editor
    // open.
    if (input.answer == 1 || input.answer == 2) {
        // A failed write leaves the old file as it was.
        if (input.answer == 1) SaveToTeamFile();
        freeResources = false;
        return new SelectPreEditor;
    }
    // Turns one radian a second, so a full circle takes about 6.3 seconds. Two controllers turning
    // opposite ways cancel out.
    for (int i = 0; i < g_ControllerCount; ++i) {
        if (Held(i, kTurnLeftButton)) heading -= dt;
        if (Held(i, kTurnRightButton)) heading += dt;
    }
    return MenuUpdateResult::Stay();
}

void Editor::Tick(float dt)
{
    for (ListOptions* panel : panels)
        if (panel) panel->Animate(dt);
    if (!preview) return;
    Animator& animator = preview->animator;
    // Set on each tick so that turning shows at once without restarting the clip; x and z are held
    // at 0 so the clip cannot carry the model away.
    animator.facing = FacingOf(heading);
    animator.position.x = 0.0f;
    animator.position.z = 0.0f;
    // Held, the variation starts over each time it has ended, never in its middle.
    if (Held(kVariationController, kVariationButton) && !animator.clipEnding && g_EditorVariationClip &&
        animator.current.clip != g_EditorVariationClip)
        RestartPreview(*preview, Vec3{0.0f, 0.0f, 0.0f}, FacingOf(heading), g_EditorVariationClip);
    // Also brings the model back from the variation: while the button is held, the tick that sees
    // the variation ended starts the idle clip, and a later tick switches to the variation again.
    if (animator.clipEnding) RestartPreview(*preview, Vec3{0.0f, 0.0f, 0.0f}, FacingOf(heading), g_EditorIdleClip);
    accumulator += dt;
    StepPreviews(accumulator, &preview, &kLookTarget, 1);
}

void Editor::Draw(uint8_t alpha, Font* /*font*/)
{
    for (FrameBox* frame : frames)
        if (frame) frame->Draw(alpha);
    for (int i : {kEditorPanelName, kEditorPanelLooks, kEditorPanelPlaying})
        if (panels[i]) panels[i]->Draw(alpha, false);
    // Counts draws, not seconds: the model appears only after kEditorPreviewDelay calls have
    // passed.
    if (previewDelay > 0) {
        --previewDelay;
        return;
    }
    if (preview) DrawPreviews(&preview, 1, kEye, kViewTarget);
}

void Editor::Release()
{
    for (ListOptions*& panel : panels) {
        delete panel;
        panel = nullptr;
    }
    for (FrameBox*& frame : frames) {
        delete frame;
        frame = nullptr;
    }
    // The model was built from the shared body library, so it is unloaded and deleted before the
    // resources may be freed.
    if (preview) preview->Unload();
    delete preview;
    preview = nullptr;
    if (freeResources) FreeEditorResources();
}
