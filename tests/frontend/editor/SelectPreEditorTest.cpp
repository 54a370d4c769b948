// The athlete choice before the editor: the team selector changes team A and rebuilds
// both live previews, the athletes are chosen left and right, and the shared editor
// resources live on only into the editor.
#include "frontend/editor/SelectPreEditor.h"

#include "frontend/editor/Editor.h"
#include "frontend/options/MenuOptions.h"
#include "graphics/ui/Button.h"
#include "graphics/ui/Slider.h"
#include "tests/frontend/editor/EditorFixture.h"
#include "frontend/editor/EditorPreview.h"
#include "world/bodies/BodyModel.h"

#include <cstring>

namespace {

using SelectPreEditorTest = EditorFixture;

// Pixels that differ from the backdrop colour the kit clears to, in a region.
int BodyPixels(int x0, int x1)
{
    // The three channel differences are summed before the test against 40, so a slight shade of
    // the backdrop is not counted: (30, 90, 130) differs by 30 and is left out, (40, 95, 130) by
    // 45 and counts. Only rows 185 to 440 are searched.
    FramePixels frame;
    return frame.Count(x0, 185, x1, 440, [](ScreenPixel p) {
        return std::abs(p.r - 20) + std::abs(p.g - 80) + std::abs(p.b - 120) > 40;
    });
}

TEST_F(SelectPreEditorTest, ShowsTheTeamAndBothAthletesTurningLive)
{
    // Set before Init, because the slider is expected to start on the team already chosen for the
    // match.
    g_MatchSetup.teams[0] = 2;
    SelectPreEditor screen;
    screen.Init(kit->GetFont(), kit->Texts());
    ASSERT_NE(screen.teamSlider, nullptr);
    EXPECT_EQ(screen.teamSlider->GetValue(), 2);
    EXPECT_STREQ(screen.athleteButtons[0]->GetText(), screen.team.players[0].firstName);
    EXPECT_STREQ(screen.athleteButtons[1]->GetText(), screen.team.players[1].firstName);
    // The clips are asserted non-null first; otherwise the comparison of the current clip with
    // g_EditorIdleClip could pass with null on both sides.
    ASSERT_NE(g_EditorBodyLibrary, nullptr);
    ASSERT_NE(g_EditorIdleClip, nullptr);
    ASSERT_NE(g_EditorVariationClip, nullptr);
    EXPECT_EQ(screen.previews[0]->animator.current.clip, g_EditorIdleClip);

    // Hidden for the frames after the build, then drawn on either side.
    for (int frame = 0; frame < kEditorPreviewDelay; ++frame) {
        kit->DrawAndSave(screen, "editor_choice_hidden");
    }
    // The counter has reached 0, yet the last frame drawn must still be empty: the bodies appear
    // only in a later frame. The limit of 50 pixels leaves room for a few stray ones.
    EXPECT_EQ(screen.previewDelay, 0);
    EXPECT_LT(BodyPixels(0, 640), 50);
    Run(screen, MenuInput(), 30);
    kit->DrawAndSave(screen, "editor_athlete_choice");
    EXPECT_GT(BodyPixels(40, 300), 2000) << "the first athlete stands under her button on the left";
    EXPECT_GT(BodyPixels(340, 600), 2000) << "the second on the right";
    for (const std::string& misfit : kit->SliderMisfits(*screen.teamSlider, "team")) ADD_FAILURE() << misfit;
    for (int i = 0; i < 2; ++i)
        for (const std::string& misfit : kit->ButtonMisfits(*screen.athleteButtons[i], "athlete"))
            ADD_FAILURE() << misfit;
    for (const std::string& misfit : kit->FrameMisfits(screen, "athlete choice")) ADD_FAILURE() << misfit;

    // The idle stance moves.
    const Matrix4 before = screen.previews[0]->animator.boneMatrices[11];
    // The matrix above is a copy, so it keeps the old pose while these 20 frames advance the
    // animator. One changed byte in bone 11 is enough to show movement.
    Run(screen, MenuInput(), 20);
    EXPECT_NE(std::memcmp(&before, &screen.previews[0]->animator.boneMatrices[11], sizeof before), 0);
    screen.Release();
    EXPECT_EQ(g_EditorBodyLibrary, nullptr) << "leaving to the options frees the shared resources";
}

TEST_F(SelectPreEditorTest, ChangingTheTeamChangesTeamAAndRebuildsThePreviews)
{
    SelectPreEditor screen;
    screen.Init(kit->GetFont(), kit->Texts());
    // Twelve draws are more than the delay of 10, so it has run out before the press. The 10
    // expected at the end therefore shows that the team change started it again.
    for (int frame = 0; frame < 12; ++frame) screen.Draw(255, kit->GetFont());
    Press(screen, 1000, 0);
    EXPECT_EQ(g_MatchSetup.teams[0], 1);
    // The expected names are read afresh from team 1. The first name is checked on the button and
    // the second in the preview's looks, so a change that reached only one of them fails.
    EXPECT_STREQ(screen.athleteButtons[0]->GetText(), ReadTeam(1).players[0].firstName);
    EXPECT_STREQ(screen.previews[0]->looks.secondName, ReadTeam(1).players[0].secondName);
    EXPECT_EQ(screen.previewDelay, 10);
    screen.Release();
}

TEST_F(SelectPreEditorTest, AthletesAreChosenSideBySideAndOpenTheEditor)
{
    SelectPreEditor screen;
    screen.Init(kit->GetFont(), kit->Texts());
    EXPECT_EQ(screen.focus, kPreEditorTeam);
    // Positive y moves down from the team selector to the athletes, negative y moves up again.
    Press(screen, 0, 1000);
    EXPECT_EQ(screen.focus, kPreEditorFirst);
    Press(screen, -1000, 0);
    EXPECT_EQ(screen.focus, kPreEditorFirst) << "left on the first athlete does nothing";
    Press(screen, 1000, 0);
    EXPECT_EQ(screen.focus, kPreEditorSecond);
    Press(screen, 1000, 0);
    EXPECT_EQ(screen.focus, kPreEditorSecond) << "right on the second athlete does nothing";
    Run(screen, MenuInput(), 10);  // the move timer runs out
    Press(screen, 0, -1000);
    EXPECT_EQ(screen.focus, kPreEditorTeam);
    Run(screen, MenuInput(), 10);
    Press(screen, 0, 1000);
    EXPECT_EQ(screen.focus, kPreEditorSecond) << "back on the athlete last chosen";

    // The screen hands over a new Editor through the result. Nothing here runs it, so the test
    // deletes it itself. The athlete index counts from 0, so 1 is the second athlete, who had the
    // focus at the click.
    MenuUpdateResult result = Click(screen);
    Editor* editor = dynamic_cast<Editor*>(result.Next());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->athlete, 1);
    delete editor;
    screen.Release();
    EXPECT_NE(g_EditorBodyLibrary, nullptr) << "the editor goes on with the shared resources";

    // This screen starts while the shared resources are still held from the first one, and is left
    // by back instead of by opening an editor.
    SelectPreEditor other;
    other.Init(kit->GetFont(), kit->Texts());
    EXPECT_TRUE(Is<MenuOptions>(Run(
        other,
        [] {
            MenuInput back;
            back.back = 1;
            return back;
        }(),
        1)));
    other.Release();
}

TEST_F(SelectPreEditorTest, ButtonTwoOfTheFirstGameControllerPlaysTheVariationOnBoth)
{
    // A count of 3 makes index 2 a valid controller, the one this test presses.
    g_ControllerCount = 3;
    SelectPreEditor screen;
    screen.Init(kit->GetFont(), kit->Texts());
    g_Controllers[2].button[2] = 0x80;
    Run(screen, MenuInput(), 2);
    EXPECT_EQ(screen.previews[0]->animator.current.clip, g_EditorVariationClip);
    EXPECT_EQ(screen.previews[1]->animator.current.clip, g_EditorVariationClip);
    // Released first, so the return to the idle stance is tested with no button held.
    g_Controllers[2].button[2] = 0;
    // The clip's length in frames of 0.02 s, plus 10 to cover the truncation and the frame on
    // which the clips change: 2 s gives about 100 + 10 = 110 frames.
    const int frames = static_cast<int>(g_EditorVariationClip->duration / 0.02f) + 10;
    Run(screen, MenuInput(), frames);
    EXPECT_EQ(screen.previews[0]->animator.current.clip, g_EditorIdleClip) << "after it, the idle stance again";
    EXPECT_EQ(screen.previews[1]->animator.current.clip, g_EditorIdleClip);
    screen.Release();
}

}  // namespace
