// Dressing the editor's preview again as one value changes: its height, build and
// breasts at once, its skin, face, suit and hair from the body library's textures.
#include <cstdio>

#include "frontend/editor/Editor.h"
#include "graphics/models/Model.h"
#include "graphics/textures/TextureManager.h"
#include "graphics/ui/ListOptions.h"
#include "graphics/ui/Slider.h"
#include "shell/GameState.h"
#include "frontend/editor/EditorResources.h"
#include "sim/teamfiles/TeamFile.h"
#include "world/bodies/BodyModel.h"

namespace {

constexpr float kBreastScales[kEditorShapeValues] = {0.85f, 1.0f, 1.1f};
constexpr float kStandardHeight = 190.0f;  // the height of body scale 1

// Gives a numbered row a new count, showing the number; none when it has no values.
void SetRowCount(Slider& slider, uint8_t count, uint8_t number)
{
    // The three fields are written directly because SetValue comes last and must meet the new
    // count, not the old one.
    slider.valueCount = count;
    slider.maximum = count;
    slider.value = 0;
    // Numbers run from 1 and slider values from 0, so number 3 selects value 2. With a count of 0
    // the value stays 0.
    if (count > 0) slider.SetValue(number - 1);
}

uint8_t NumberOf(const Slider* slider) { return static_cast<uint8_t>(slider->GetValue() + 1); }

}  // namespace

// The format receives the category's folder and then both numbers. One that uses only the first,
// like the body texture's, is passed 0 for the second, and snprintf ignores the surplus argument.
// The texture is a reference to the preview's own field, so the slot ends up holding the new
// texture.
void Editor::ReplaceTexture(Texture*& texture, const char* format, int first, int second)
{
    // The full relative path: no search folder in front of it.
    g_TextureManager.folderCount = 1;
    g_TextureManager.SetFolder(0, "");
    char name[kTextureNameSize];
    snprintf(name, sizeof name, format, CategoryFolder(category), first, second);
    if (texture) g_TextureManager.Release(texture);
    texture = g_TextureManager.Get(name, nullptr, false);
}

void Editor::ChangeHair(uint8_t style)
{
    // hairSkinnedModel tells whether hairModel is the preview's own to delete, so this test has to
    // run before both pointers are cleared. Without a skinned hair the model is only let go.
    if (preview->hairSkinnedModel) delete preview->hairModel;  // the CPU target of a skinned hair
    preview->hairModel = nullptr;
    preview->hairSkinnedModel = nullptr;
    g_EditorBodyLibrary->GetHairModel(style, preview->hairModel, preview->hairSkinnedModel);
    preview->InitHair();
    preview->looks.hair1 = style;
}

void Editor::ChangeOpt()
{
    changed = true;
    ListOptions* panel = panels[currentPanel];
    const int row = panel->GetFocusRow();
    const Slider* slider = panel->GetSlider(row);
    if (!slider || !preview) return;
    const uint8_t v = slider->GetValue();
    if (currentPanel == kEditorPanelPlaying) {
        // Value 10 gives 170 + 2 * 10 = 190 and so scale 1; value 0 gives 170 / 190, about 0.89.
        if (row == kRowHeight) preview->animator.scale = (kEditorHeightBase + kEditorHeightStep * v) / kStandardHeight;
        return;
    }
    if (currentPanel != kEditorPanelLooks) return;
    const uint8_t skin = NumberOf(LooksSlider(kRowSkin));
    // An empty suit row still has value 0, which would read as suit 1, so the athlete's own suit
    // is used instead.
    const uint8_t suit = LooksSlider(kRowSuit)->valueCount ? NumberOf(LooksSlider(kRowSuit)) : player.suit;
    switch (row) {
    case kRowBuild:
        preview->buildIndex = static_cast<int8_t>(v);
        preview->looks.build = static_cast<uint8_t>(v + 1);
        break;
    case kRowSkin: {
        Slider& faces = *LooksSlider(kRowFace);
        const uint8_t count = counts.Faces(v);
        // The face slider is read before SetRowCount resets it. Face 5 stays 5 on a skin with five
        // or more faces and becomes 1 on a skin with three.
        const uint8_t face = KeptNumber(NumberOf(&faces), count);
        SetRowCount(faces, count, face);
        preview->looks.skin = skin;
        preview->looks.face = face;
        preview->ComposeSkin(skin, suit);
        ReplaceTexture(preview->faceTexture, "Models\\%s\\Skin\\%03i\\%03i", skin, face);
        ReplaceTexture(preview->bodyTexture, "Models\\%s\\Skin\\%03i\\body", skin, 0);
        break;
    }
    case kRowFace:
        preview->looks.face = NumberOf(slider);
        ReplaceTexture(preview->faceTexture, "Models\\%s\\Skin\\%03i\\%03i", skin, NumberOf(slider));
        break;
    case kRowSuit:
        preview->looks.suit = suit;
        preview->ComposeSkin(skin, suit);
        break;
    case kRowHair1: {
        const uint8_t style = NumberOf(slider);
        // The model is replaced first, then the colour row is refitted to the new style, and the
        // texture is loaded last from the style and the colour that was kept.
        ChangeHair(style);
        Slider& colours = *LooksSlider(kRowHair2);
        const uint8_t count = counts.Colours(v);
        const uint8_t colour = KeptNumber(NumberOf(&colours), count);
        SetRowCount(colours, count, colour);
        preview->looks.hair2 = colour;
        ReplaceTexture(preview->hairTexture, "Models\\%s\\Hair\\%03i\\%03i", style, colour);
        break;
    }
    case kRowHair2:
        preview->looks.hair2 = NumberOf(slider);
        ReplaceTexture(preview->hairTexture, "Models\\%s\\Hair\\%03i\\%03i", NumberOf(LooksSlider(kRowHair1)),
                       NumberOf(slider));
        break;
    case kRowBreast1:
        // A value past the table's end takes the last scale, 1.1.
        preview->breastScale = kBreastScales[v < kEditorShapeValues ? v : kEditorShapeValues - 1];
        preview->looks.breast1 = static_cast<uint8_t>(v + 1);
        break;
    case kRowBreast2:
        // The two breast rows combine into one index from 0 to 8: value 1 here with value 2 in the
        // first row gives 1 + 3 * 2 = 7.
        preview->jiggleIndex = static_cast<int8_t>(v + kEditorShapeValues * LooksSlider(kRowBreast1)->GetValue());
        preview->looks.breast2 = static_cast<uint8_t>(v + 1);
        break;
    default: break;
    }
    // Height changes have returned earlier, so only changes on the looks panel get here.
    g_SkipNextUpdate = true;  // texture loads are slow
}
