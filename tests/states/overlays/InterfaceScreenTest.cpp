// The HUD over a seeded computer match in a generated venue, drawn under the virtual
// display: at a serve with the server's record, with a point's message, and in the
// pause after a point with the time-out caption; saved with the artefacts.
#include <unistd.h>

#include <string>
#include <vector>

#include "graphics/camera/MatchCameraDirector.h"
#include "graphics/text/Font.h"
#include "graphics/textures/TextureManager.h"
#include "graphics/ui/FrameBox.h"
#include "shell/GameState.h"
#include "shell/data/FolderLists.h"
#include "shell/ini/IniFile.h"
#include "shell/settings/GameOptions.h"
#include "shell/settings/MatchSetup.h"
#include "sim/athletes/Player.h"
#include "sim/referee/Referee.h"
#include "sim/statemachine/StateMachine.h"
#include "sim/statistics/MatchStatistics.h"
#include "sim/teamfiles/TeamInfo.h"
#include "sim/teams/Team.h"
#include "sim/teams/TeamStateId.h"
#include "states/overlays/Interface.h"
#include "states/overlays/InterfaceSource.h"
#include "states/overlays/ReplayScript.h"
#include "tests/sim/camera/ComputerMatch.h"
#include "tests/sim/camera/PlayScene.h"
#include "states/scene/CameraPlayInput.h"
#include "tests/support/GlTestWindow.h"
#include "tests/support/RenderSetup.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

namespace {

// Just under a sixtieth of a second, so the loop's limit of 60 * 60 * 6 steps is about 359 s of
// play.
constexpr float kStep = 0.0166f;
constexpr int kWidth = 640;
constexpr int kHeight = 480;

// Answers the HUD's questions from a running match. The message is read afresh at each call, so it
// follows the match's steps. The match is held by reference and must outlive this object, and the
// statistics pointer is good only as long as this object is.
class MatchSource : public InterfaceSource {
public:
    explicit MatchSource(const ComputerMatch& match) : match(match) {}
    bool IsMatch() const override { return true; }
    int GetHudMessage() const override { return match.hooks.gameMessage; }
    const MatchStatistics* GetStatistics() const override { return &statistics; }

    const ComputerMatch& match;
    MatchStatistics statistics;
};

// The 2D pass over the scene: the overlays then their queued texts.
void Draw2D(std::initializer_list<MenuBase*> overlays, Font& font)
{
    // The scene leaves its 3D state behind: a depth test could hide the overlays, lighting and fog
    // could tint them, and culling could drop quads by their winding. Nothing is put back
    // afterwards, so a later scene draw has to set its own state.
    glViewport(0, 0, kWidth, kHeight);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    glDisable(GL_FOG);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    for (MenuBase* overlay : overlays) overlay->Draw(255, &font);
    // Flushed once after the last overlay, so that no panel covers a text queued by an earlier
    // one.
    font.DrawQueued();
}

// The share of pixels near the HUD's white text within a rectangle (y down).
double WhiteShare(int x0, int y0, int x1, int y1)
{
    // Three bytes per pixel with x1 and y1 exclusive: 27, 41, 67, 66 is 40 by 25 pixels, 3000
    // bytes.
    std::vector<uint8_t> pixels(static_cast<size_t>((x1 - x0) * (y1 - y0) * 3));
    // Rows must be packed tightly. With the default alignment of 4, a row 113 pixels wide (339
    // bytes) would be padded to 340 and the read would run past the buffer.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // GL counts rows from the bottom, so the rectangle's lower edge is its origin: y 41 to 66
    // starts at row 480 - 66 = 414. The rows arrive upside down, which a count doesn't mind.
    glReadPixels(x0, kHeight - y1, x1 - x0, y1 - y0, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    int white = 0;
    for (size_t i = 0; i < pixels.size(); i += 3)
        white += pixels[i] > 225 && pixels[i + 1] > 225 && pixels[i + 2] > 225;
    return static_cast<double>(white) / (pixels.size() / 3);
}

}  // namespace

// One match is stepped until each of three moments has been caught once, and only those frames are
// drawn and checked. The options, the setup and the working directory are global to the process,
// so they are saved here and put back at the end.
TEST(InterfaceScreen, TheHudAtAServeAPointAndTheTimeOutPause)
{
    char here[4096];
    ASSERT_NE(getcwd(here, sizeof here), nullptr);
    // The language and font files below are named relative to the data folder.
    ASSERT_EQ(chdir(DNV_TEST_DATA), 0);
    const GameOptions savedOptions = g_GameOptions;
    const MatchSetup savedSetup = g_MatchSetup;
    {
        // Declared first in the block and so destroyed last: the scene, font and HUD are released
        // while its GL context still exists.
        GlTestWindow window(kWidth, kHeight);
        ASSERT_TRUE(window.Ok());
        PrepareSceneDrawing(kWidth, kHeight);
        BuildArenaAndTeamLists(ReadTeamTitle);
        g_GameOptions.shadow = 2;
        ComputerMatch match(17);
        g_MatchSetup.teams[0] = 4;
        g_MatchSetup.teams[1] = 9;
        Ball& ball = match.ball;
        PlayScene scene;
        ASSERT_TRUE(scene.Load("Camping", ball));
        scene.BuildBodies(match.bank.get());

        IniFile texts;
        texts.SetFile("languages\\english.ini");
        ASSERT_TRUE(texts.Load());
        g_TextureManager.folderCount = 1;
        g_TextureManager.SetFolder(0, "font\\");
        Font font;
        ASSERT_TRUE(font.Load("font\\txt1.qfn"));

        MatchSource source(match);
        // The source is a local, so it is unregistered again before the block ends.
        SetInterfaceSource(&source);
        Interface hud;
        hud.Init(&font, &texts);
        ASSERT_NE(hud.panelTexture, nullptr);
        ASSERT_NE(hud.barTexture, nullptr);
        ASSERT_NE(hud.statPanel->texture, nullptr);
        ASSERT_NE(hud.timeoutPanel->texture, nullptr);

        // The servers' portraits are the scene's bodies' (the headless athletes draw none).
        for (size_t i = 0; i < scene.athletes.size(); ++i)
            const_cast<Player*>(scene.athletes[i])->portrait = scene.bodies[i]->portrait;

        Camera camera;
        camera.mode = kCameraSide;
        MatchCameraInput play;
        Referee* referee = match.referee;
        bool servedShot = false, pointShot = false, timeoutShot = false;
        float messageTime = 0.0f;
        // Ends early once the three shots are taken or the match is over; otherwise the step limit
        // stops it.
        for (int step = 0; step < 60 * 60 * 6 && !(servedShot && pointShot && timeoutShot) && !match.Ended(); ++step) {
            match.Step(kStep);
            // The camera and the HUD follow the match's step, so that a captured frame shows them
            // all at the same moment.
            FillCameraInput(play, kStateInGame, 0);
            MatchCameraDirector::UpdateMatchCamera(camera, play, kStep, step == 0);
            hud.Tick(kStep);
            // Time a message has been up without a gap. One message replacing another directly
            // doesn't restart it.
            messageTime = match.hooks.gameMessage ? messageTime + kStep : 0.0f;

            const char* shot = nullptr;
            // An exact comparison: the shot waits for the fade to land on 1, not merely come near
            // it.
            if (!servedShot && hud.statFade == 1.0f) {
                shot = "hud_serve";
                servedShot = true;
            } else if (!pointShot && messageTime > 0.4f) {
                // 0.4 s is passed on the 25th step of a message (25 * 0.0166 = 0.415).
                shot = "hud_point_message";
                pointShot = true;
            } else if (!timeoutShot && referee->GetStateId() == 5 && referee->Machine().IsSettled() &&
                       referee->timer > 1.0f && pointShot) {
                // Taken only after the point's shot, so this pause is one that follows a point.
                shot = "hud_timeout_caption";
                timeoutShot = true;
            }
            // Most steps end here, undrawn, which keeps minutes of play quick to run.
            if (!shot) continue;
            // The caption asks a human team: team 0 is one while this frame is drawn.
            Team* team0 = GetTeam(0);
            // Kept so that the team is the computer's again before the next step; the change must
            // not reach the simulation.
            const uint8_t allCpu = team0->control.allCpu;
            // The name is compared as well because timeoutShot stays true after its own frame.
            if (timeoutShot && std::string(shot) == "hud_timeout_caption") team0->control.allCpu = 0;
            scene.Draw(camera, ball);
            Draw2D({&hud}, font);
            team0->control.allCpu = allCpu;
            EXPECT_TRUE(window.SaveScreenshot(shot));
            SCOPED_TRACE(shot);
            // The corners print the referee's score.
            for (int t = 0; t < 2; ++t) EXPECT_EQ(std::to_string(GetTeam(t)->GetPoints()), hud.pointsText[t]);
            // The points stand white in the corner panels.
            EXPECT_GT(WhiteShare(27, 41, 67, 66), 0.03);
            // The left corner's rectangle mirrored: 640 - 67 = 573 and 640 - 27 = 613.
            EXPECT_GT(WhiteShare(573, 41, 613, 66), 0.03);
            if (std::string(shot) == "hud_serve") {
                EXPECT_TRUE(hud.LastDrawn().statPanel);
                EXPECT_TRUE(hud.LastDrawn().portrait);
                EXPECT_GT(WhiteShare(87, 410, 200, 455), 0.02);
            } else if (std::string(shot) == "hud_point_message") {
                // A band about the screen's centre (320, 240); 5% of its 19200 pixels is 960.
                EXPECT_GT(WhiteShare(160, 210, 480, 270), 0.05);
            } else {
                EXPECT_TRUE(hud.LastDrawn().timeoutPanel);
                EXPECT_GT(WhiteShare(200, 430, 440, 455), 0.03);
            }
        }
        // The loop can also end by its limit or the match's end, so a moment that never came fails
        // here.
        EXPECT_TRUE(servedShot);
        EXPECT_TRUE(pointShot);
        EXPECT_TRUE(timeoutShot);

        // The cut-scene overlays in the HUD's place: the replay's "R" and the venue caption.
        ReplayScript marker(kReplayScriptMarker), caption(kReplayScriptCaption);
        marker.Init(&font, &texts);
        caption.Init(&font, &texts);
        ASSERT_NE(caption.panel->texture, nullptr);
        // The scene is drawn anew, and the HUD is left out of the list, so the captions stand
        // alone.
        scene.Draw(camera, ball);
        Draw2D({&marker, &caption}, font);
        EXPECT_TRUE(window.SaveScreenshot("hud_cut_scene_captions"));
        EXPECT_GT(WhiteShare(15, 15, 40, 45), 0.05);
        EXPECT_GT(WhiteShare(220, 22, 420, 45), 0.03);
        marker.Release();
        caption.Release();

        // The portraits were borrowed from the scene's bodies; the athletes let go of them before
        // the scene is released.
        for (const Player* athlete : scene.athletes) const_cast<Player*>(athlete)->portrait = nullptr;
        hud.Release();
        SetInterfaceSource(nullptr);
        // Released after the HUD and both captions, which were given a pointer to it.
        font.Release();
        scene.Release(ball);
        FreeArenaAndTeamLists();
    }
    g_TextureManager.Clear();
    g_GameOptions = savedOptions;
    g_MatchSetup = savedSetup;
    ASSERT_EQ(chdir(here), 0);
}
