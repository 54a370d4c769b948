// The player editor: its rows open on the athlete's record, each change re-dresses the
// live preview, the special athletes keep their locked rows, and the team file is
// written only after a yes, with exactly what the player changed.
#include "frontend/editor/Editor.h"

#include <GL/gl.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "frontend/editor/EditorPreview.h"
#include "frontend/editor/EditorTextKeys.h"
#include "frontend/editor/SelectPreEditor.h"
#include "graphics/textures/Texture.h"
#include "graphics/ui/Button.h"
#include "graphics/ui/ListOptions.h"
#include "graphics/ui/Slider.h"
#include "tests/frontend/editor/EditorFixture.h"
#include "world/bodies/BodyModel.h"

namespace {

// Counted from zero with two athletes to a team: 4 * 2 + 1 = 9 and 9 * 2 + 0 = 18. The special
// athletes' test asserts the names at these places before it relies on them.
constexpr uint8_t kTavroTeam = 4, kTavroSlot = 1;  // athletes 9 and 18 of the data set
constexpr uint8_t kVoskaraTeam = 9, kVoskaraSlot = 0;

// Reads the pixels back from GL, so a change counts even when the texture keeps its id. A null
// texture gives an empty vector, which still compares. It needs a current GL context and leaves
// the texture bound.
std::vector<uint8_t> PixelsOf(const Texture* texture)
{
    if (!texture) return {};
    glBindTexture(GL_TEXTURE_2D, texture->glId);
    GLint w = 0, h = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &w);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &h);
    std::vector<uint8_t> pixels(static_cast<size_t>(w) * h * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

// Hands the editor the reply to its save question directly, without a press on the box: the tests
// below pass 1 for yes and 2 for no.
MenuInput Answer(uint8_t answer)
{
    MenuInput input;
    input.answer = answer;
    return input;
}

MenuInput Back()
{
    MenuInput input;
    input.back = 1;
    return input;
}

// The path is relative, so this reads the fixture's copy of the team folder. A file that cannot be
// opened gives an empty string and no failure, so the caller has to check the size.
std::string FileBytes(uint8_t team)
{
    FILE* file = fopen((std::string("Team/Woman/") + kWomenTeamNames[team] + "/TeamInfo.qwl").c_str(), "rb");
    std::string bytes;
    if (!file) return bytes;
    char buffer[512];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, n);
    fclose(file);
    return bytes;
}

class EditorTest : public EditorFixture {
protected:
    // The team is set and the resources are created before the editor is built, since the editor
    // itself is given only the athlete's slot. Opening again destroys the previous editor without
    // calling its Release, so a test that reopens calls it first and drops its old reference.
    Editor& Open(uint8_t team, uint8_t athlete)
    {
        g_MatchSetup.teams[0] = team;
        CreateEditorResources();
        editor = std::make_unique<Editor>(athlete);
        editor->Init(kit->GetFont(), kit->Texts());
        return *editor;
    }
    // The editor is released first, while the shared resources, the camera and the kit still
    // exist; the base class then takes those away. The pointer is empty when a test has already
    // reset its editor.
    void TearDown() override
    {
        if (editor) editor->Release();
        editor.reset();
        EditorFixture::TearDown();
    }
    // Puts the focus on a row as the player would reach it.
    void FocusOn(int panel, int row)
    {
        Editor& e = *editor;
        // Unfocus needs the old currentPanel, so it comes before the assignment; otherwise two
        // panels would hold the focus at once.
        e.panels[e.currentPanel]->Unfocus();
        e.currentPanel = panel;
        e.panels[panel]->SetFocusRow(row);
        e.panels[panel]->Focus();
    }
    // Steps the focused slider right (or left) once.
    void Step(int direction = 1) { Press(*editor, 1000 * direction, 0); }
    // Eight frames of 0.02 s make 0.16 s, enough for a read of the queue to fall due.
    void Type(const char* text)
    {
        for (const char* c = text; *c; ++c) PushTypedChar(static_cast<uint8_t>(*c));
        Run(*editor, MenuInput(), 8);  // typed text is read every 0.1 s
    }
    std::unique_ptr<Editor> editor;
};

TEST_F(EditorTest, OpensOnTheAthletesRecord)
{
    Editor& e = Open(0, 1);
    const PlayerInfo p = ReadTeam(0).players[1];
    EXPECT_STREQ(e.title, p.firstName);
    EXPECT_STREQ(e.panels[kEditorPanelName]->GetButton(0)->GetText(), p.firstName);
    EXPECT_EQ(e.currentPanel, kEditorPanelName);
    EXPECT_EQ(e.panels[kEditorPanelName]->GetFocusRow(), 0);
    // The slider counts steps from zero: a height of 190 stands at (190 - 170) / 2 = 10.
    EXPECT_EQ(e.PlayingSlider(kRowHeight)->GetValue(), (p.height - 170) / 2);
    EXPECT_EQ(e.LooksSlider(kRowSkin)->GetValue(), p.skin - 1);
    EXPECT_EQ(e.LooksSlider(kRowSuit)->valueCount, g_GameOptions.suit) << "only the unlocked suits";
    // The label's total stays 41 while the slider itself stops at the unlocked suits, so the two
    // limits are checked apart.
    EXPECT_STREQ(e.LooksSlider(kRowSuit)->ValueText(), (std::to_string(p.suit) + "/41").c_str());
    // 0.1745 radians is 10 degrees.
    EXPECT_NEAR(e.heading, 0.1745f, 1e-3f);
    EXPECT_FALSE(e.special);
}

// Steps one row at a time on the same editor and compares what the preview held just before with
// what it holds after. Nothing is set back between cases, so each one starts from the looks the
// earlier ones left.
TEST_F(EditorTest, EachChangeRedressesThePreview)
{
    Editor& e = Open(0, 0);
    BodyModel& body = *e.preview;
    struct Case {
        int panel, row;
        const char* what;
    };
    const Case cases[] = {
        {kEditorPanelLooks, kRowSkin, "skin"},         {kEditorPanelLooks, kRowFace, "face"},
        {kEditorPanelLooks, kRowSuit, "suit"},         {kEditorPanelLooks, kRowHair1, "hair style"},
        {kEditorPanelLooks, kRowHair2, "hair colour"}, {kEditorPanelLooks, kRowBuild, "build"},
        {kEditorPanelLooks, kRowBreast1, "breast1"},   {kEditorPanelLooks, kRowBreast2, "breast2"},
        {kEditorPanelPlaying, kRowHeight, "height"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FocusOn(c.panel, c.row);
        // Cleared for each case, or the first step would satisfy this check for the rest.
        e.changed = false;
        const std::vector<uint8_t> skin = PixelsOf(body.composedSkin);
        const std::vector<uint8_t> face = PixelsOf(body.faceTexture);
        const std::vector<uint8_t> hair = PixelsOf(body.hairTexture);
        const std::vector<uint8_t> bodyTexture = PixelsOf(body.bodyTexture);
        const Model* hairModel = body.hairModel;
        const float scale = body.animator.scale, breastScale = body.breastScale;
        const int build = body.buildIndex, jiggle = body.jiggleIndex;
        Step();
        EXPECT_TRUE(e.changed);
        // Row numbers repeat from panel to panel, so the key joins the two: row 3 of panel 2 would
        // give 23. The keys stay distinct only while a panel has at most ten rows.
        switch (c.row + 10 * c.panel) {
        case kRowSkin + 10 * kEditorPanelLooks:
            EXPECT_NE(PixelsOf(body.composedSkin), skin) << "the composed skin";
            EXPECT_NE(PixelsOf(body.faceTexture), face);
            EXPECT_NE(PixelsOf(body.bodyTexture), bodyTexture);
            break;
        case kRowFace + 10 * kEditorPanelLooks: EXPECT_NE(PixelsOf(body.faceTexture), face); break;
        case kRowSuit + 10 * kEditorPanelLooks: EXPECT_NE(PixelsOf(body.composedSkin), skin); break;
        case kRowHair1 + 10 * kEditorPanelLooks: EXPECT_NE(body.hairModel, hairModel); break;
        case kRowHair2 + 10 * kEditorPanelLooks: EXPECT_NE(PixelsOf(body.hairTexture), hair); break;
        case kRowBuild + 10 * kEditorPanelLooks: EXPECT_EQ(body.buildIndex, build + 1); break;
        case kRowBreast1 + 10 * kEditorPanelLooks: EXPECT_GT(body.breastScale, breastScale); break;
        case kRowBreast2 + 10 * kEditorPanelLooks:
            EXPECT_NE(body.jiggleIndex, jiggle);
            // Three breast2 values sit within each breast1 value: index 1 for breast1 and 2 for
            // breast2 give 2 + 3 * 1 = 5.
            EXPECT_EQ(body.jiggleIndex,
                      e.LooksSlider(kRowBreast2)->GetValue() + 3 * e.LooksSlider(kRowBreast1)->GetValue());
            break;
        // One height step adds 2, and the scale is measured against a height of 190, so it grows
        // by 2 / 190, about 0.0105.
        default: EXPECT_NEAR(body.animator.scale, scale + 2.0f / 190.0f, 1e-4f); break;
        }
    }
    Run(e, MenuInput(), 5);
    for (int frame = 0; frame <= kEditorPreviewDelay; ++frame) e.Draw(255, kit->GetFont());
    kit->DrawAndSave(e, "editor_after_every_change");
}

// The last face and the last colour are the edge of the rule: they survive only if the new skin or
// style offers at least as many.
TEST_F(EditorTest, SkinAndStyleChangesKeepTheLastFaceAndColour)
{
    Editor& e = Open(0, 0);
    FocusOn(kEditorPanelLooks, kRowFace);
    while (e.LooksSlider(kRowFace)->GetValue() + 1 < e.LooksSlider(kRowFace)->valueCount) Step();
    const int lastFace = e.LooksSlider(kRowFace)->GetValue();
    FocusOn(kEditorPanelLooks, kRowSkin);
    Step();
    EXPECT_EQ(e.LooksSlider(kRowFace)->GetValue(), lastFace) << "the new skin has that face too";
    EXPECT_EQ(e.preview->looks.face, lastFace + 1);

    FocusOn(kEditorPanelLooks, kRowHair2);
    while (e.LooksSlider(kRowHair2)->GetValue() + 1 < e.LooksSlider(kRowHair2)->valueCount) Step();
    const int lastColour = e.LooksSlider(kRowHair2)->GetValue();
    FocusOn(kEditorPanelLooks, kRowHair1);
    Step();
    EXPECT_EQ(e.LooksSlider(kRowHair2)->GetValue(), lastColour);
    // The colour row's count has to follow the new style even though its value stays. Colours
    // takes the style as a slider index, counted from zero.
    EXPECT_EQ(e.LooksSlider(kRowHair2)->valueCount, e.counts.Colours(e.LooksSlider(kRowHair1)->GetValue()));
}

// Goes the whole way round: type a name, step four rows, go back, answer yes, then compare the
// file with the record read before the editor opened.
TEST_F(EditorTest, SavingWritesWhatChangedAndReloadsTheSameAthlete)
{
    const TeamInfo before = ReadTeam(0);
    Editor& e = Open(0, 1);
    // The editor opens with the focus on the name row, so this click starts the typing; the return
    // character at the end of the typed text closes it.
    EXPECT_TRUE(Click(e).IsStay());
    ASSERT_TRUE(e.editing);
    Type("NINA\r");
    EXPECT_FALSE(e.editing);
    EXPECT_STREQ(e.title, "NINA");
    FocusOn(kEditorPanelPlaying, kRowHeight);
    Step();
    Step();
    FocusOn(kEditorPanelLooks, kRowSuit);
    Step();
    FocusOn(kEditorPanelLooks, kRowHair1);
    Step();
    FocusOn(kEditorPanelPlaying, kRowHand);
    Step();
    ASSERT_TRUE(e.changed);
    EXPECT_TRUE(Run(e, Back(), 1).IsStay()) << "changes are asked about first";
    EXPECT_TRUE(Is<SelectPreEditor>(Run(e, Answer(1), 1)));
    EXPECT_FALSE(e.freeResources);

    const TeamInfo after = ReadTeam(0);
    const PlayerInfo& was = before.players[1];
    const PlayerInfo& now = after.players[1];
    EXPECT_STREQ(now.firstName, "NINA");
    EXPECT_EQ(now.height, was.height + 4);
    EXPECT_EQ(now.hand, 1 - was.hand);
    EXPECT_EQ(now.suit, was.suit + 1);
    EXPECT_EQ(now.hair1, was.hair1 + 1);
    // What the editor does not show, and the rows left alone, are as they were.
    EXPECT_STREQ(now.secondName, was.secondName);
    EXPECT_EQ(now.stamina, was.stamina);
    EXPECT_EQ(now.morale, was.morale);
    // A physique of 77 would show at index 5, which stands for 75. Storing the untouched rows on a
    // save would round it down, so only moved rows may be written.
    EXPECT_EQ(now.physique, was.physique) << "a skill between the rows' steps is kept";
    EXPECT_EQ(now.attack, was.attack);
    EXPECT_EQ(now.skin, was.skin);
    EXPECT_EQ(now.face, was.face);
    EXPECT_EQ(now.breast1, was.breast1);
    // Compares the bytes in front of the tuning field; what lies from tuning on is not covered.
    EXPECT_EQ(0, std::memcmp(&after.players[0], &before.players[0], offsetof(PlayerInfo, tuning)))
        << "the other athlete is untouched";

    // Opened again, the editor shows what it saved.
    const std::vector<int> saved = {e.PlayingSlider(kRowHeight)->GetValue(), e.PlayingSlider(kRowHand)->GetValue(),
                                    e.LooksSlider(kRowSuit)->GetValue(), e.LooksSlider(kRowHair1)->GetValue(),
                                    e.LooksSlider(kRowHair2)->GetValue()};
    // The slider values are copied above because Open destroys the editor that e refers to.
    e.Release();
    Editor& again = Open(0, 1);
    EXPECT_STREQ(again.title, "NINA");
    const std::vector<int> reopened = {
        again.PlayingSlider(kRowHeight)->GetValue(), again.PlayingSlider(kRowHand)->GetValue(),
        again.LooksSlider(kRowSuit)->GetValue(), again.LooksSlider(kRowHair1)->GetValue(),
        again.LooksSlider(kRowHair2)->GetValue()};
    EXPECT_EQ(reopened, saved);
}

TEST_F(EditorTest, NoOrNothingChangedLeavesTheFileAsItWas)
{
    const std::string bytes = FileBytes(0);
    // The size also proves that the file was read: two failed reads would give two empty strings,
    // and the comparison at the end would pass.
    ASSERT_EQ(bytes.size(), 183u);
    {
        Editor& e = Open(0, 0);
        EXPECT_TRUE(Is<SelectPreEditor>(Run(e, Back(), 1))) << "nothing changed: back at once";
        e.Release();
    }
    Editor& e = Open(0, 0);
    FocusOn(kEditorPanelLooks, kRowSuit);
    Step();
    EXPECT_TRUE(Is<SelectPreEditor>(Run(e, Answer(2), 1)));
    EXPECT_EQ(FileBytes(0), bytes);
}

TEST_F(EditorTest, TypingKeepsEighteenCharactersAndEscapeOrNothingRestores)
{
    Editor& e = Open(0, 0);
    const std::string name = e.title;
    Button* row = e.panels[kEditorPanelName]->GetButton(0);
    struct Case {
        const char* typed;
        std::string shown;
        bool changed;
    };
    // The cases share one editor and build on each other. Twenty letters are cut to eighteen,
    // ending at R, and the next two cases leave that name standing. In the last, typing starts
    // from an empty text: A and B are rubbed out and C alone remains. The changed flag stays true
    // from the first case on.
    const Case cases[] = {
        {"ABCDEFGHIJKLMNOPQRST\r", "ABCDEFGHIJKLMNOPQR", true},
        {"XYZ\x1b", "ABCDEFGHIJKLMNOPQR", true},
        {"\r", "ABCDEFGHIJKLMNOPQR", true},
        {"AB\b\bC\r", "C", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Run(e, MenuInput(), 6);
        ASSERT_TRUE(Click(e).IsStay());
        ASSERT_TRUE(e.editing);
        Type(c.typed);
        EXPECT_FALSE(e.editing);
        EXPECT_EQ(std::string(row->GetText()), c.shown);
        EXPECT_EQ(e.changed, c.changed);
    }
    EXPECT_TRUE(Run(e, Back(), 1).IsStay()) << "back asks while typing is over and the name changed";
}

TEST_F(EditorTest, SpecialAthletesKeepTheirLockedRows)
{
    struct Case {
        const char* name;
        uint8_t team, slot;
    };
    for (const Case& c : {Case{"TAVRO", kTavroTeam, kTavroSlot}, Case{"VOSKARA", kVoskaraTeam, kVoskaraSlot}}) {
        SCOPED_TRACE(c.name);
        const TeamInfo before = ReadTeam(c.team);
        ASSERT_STREQ(before.players[c.slot].secondName, c.name);
        Editor& e = Open(c.team, c.slot);
        EXPECT_TRUE(e.special);
        // Name, height and hand are locked, so the first row open to her is physique. A focus row
        // of -1 means that the name panel has no row in focus.
        EXPECT_EQ(e.currentPanel, kEditorPanelPlaying);
        EXPECT_EQ(e.panels[kEditorPanelPlaying]->GetFocusRow(), kRowPhysique);
        EXPECT_EQ(e.panels[kEditorPanelName]->GetFocusRow(), -1);
        // Up and down, held and pressed, never reach a locked row.
        const int moves[] = {-1, -1, -1, 1, 1, 1, 1, 1, 1, 1, -1, -1, -1, -1, -1, -1, -1, 1, 1, 1, 1};
        // Each direction is tried as a press of one frame and held for 12 frames, 0.24 s, with an
        // idle frame after it as the release. The moves begin upwards, towards the locked rows
        // above physique.
        for (int dy : moves)
            for (int frames : {1, 12}) {
                Run(e, Axis(0, 1000 * dy), frames);
                Run(e, MenuInput(), 1);
                const int row = e.panels[e.currentPanel]->GetFocusRow();
                EXPECT_FALSE(RowLockedForSpecial(e.currentPanel, row)) << "panel " << e.currentPanel << " row " << row;
            }
        FocusOn(kEditorPanelPlaying, kRowPhysique);
        // The step goes down when the record already stands at the top, 100 here and the last
        // unlocked suit below, so that the value is sure to move.
        Step(before.players[c.slot].physique >= 100 ? -1 : 1);
        FocusOn(kEditorPanelLooks, kRowSuit);
        Step(before.players[c.slot].suit >= g_GameOptions.suit ? -1 : 1);
        EXPECT_TRUE(Is<SelectPreEditor>(Run(e, Answer(1), 1)));
        e.Release();
        // Emptied here so that TearDown does not release the same editor again after the last
        // case.
        editor.reset();

        const PlayerInfo& was = before.players[c.slot];
        const PlayerInfo now = ReadTeam(c.team).players[c.slot];
        EXPECT_NE(now.physique, was.physique);
        EXPECT_NE(now.suit, was.suit);
        // The expected record is the old one with the two permitted fields taken from the file, so
        // a difference in another field ahead of tuning fails the comparison.
        PlayerInfo expected = was;
        expected.physique = now.physique;
        expected.suit = now.suit;
        EXPECT_EQ(0, std::memcmp(&now, &expected, offsetof(PlayerInfo, tuning))) << "nothing else changed";
    }
}

// 50 frames of 0.02 s are one second and turn the preview by one radian. Then 25 frames with
// button 4 take half a radian back, which leaves start + 0.5. The buttons are held on different
// controllers, so both are shown to turn her.
TEST_F(EditorTest, ButtonFiveTurnsThePreviewAtOneRadianASecond)
{
    Editor& e = Open(0, 0);
    const float start = e.heading;
    g_Controllers[1].button[5] = 0x80;
    Run(e, MenuInput(), 50, 0.02f);
    EXPECT_NEAR(e.heading, start + 1.0f, 1e-3f);
    // Let go before the other button is held, or the two turns would work against each other.
    g_Controllers[1].button[5] = 0;
    g_Controllers[0].button[4] = 0x80;
    Run(e, MenuInput(), 25, 0.02f);
    EXPECT_NEAR(e.heading, start + 0.5f, 1e-3f);
    EXPECT_NEAR(e.preview->animator.facing.x, std::sin(e.heading), 1e-4f);
}

TEST_F(EditorTest, TextsAreInstalledAndFitTheirPlaces)
{
    for (const EditorTextKey& key : EditorTextKeys()) {
        SCOPED_TRACE(std::string(key.section) + "/" + key.key);
        const char* text = kit->Texts()->GetValue(key.section, key.key);
        ASSERT_NE(text, nullptr);
        for (const char* c = text; *c; ++c) EXPECT_TRUE(kit->GetFont()->HasGlyph(static_cast<uint8_t>(*c))) << *c;
    }
    // The question's two lines inside the 400-pixel message box at size 20.
    for (const char* key : {"CONFERM1", "CONFERM2"})
        EXPECT_LE(kit->GetFont()->TextWidth(kit->Texts()->GetValue(kEditorSection, key), 20), 360.0f) << key;

    Editor& e = Open(0, 0);
    kit->DrawAndSave(e, "editor_rows");  // panels lay out their rows as they draw
    for (ListOptions* panel : e.panels)
        for (const std::string& misfit : kit->RowLabelMisfits(*panel, "editor")) ADD_FAILURE() << misfit;
    for (const std::string& misfit : kit->SliderMisfits(*e.PlayingSlider(kRowHand), "hand")) ADD_FAILURE() << misfit;
    for (const std::string& misfit : kit->ButtonMisfits(*e.panels[kEditorPanelName]->GetButton(0), "name"))
        ADD_FAILURE() << misfit;
    for (const std::string& misfit : kit->FrameMisfits(e, "editor")) ADD_FAILURE() << misfit;
    // The widest number a looks row shows.
    Slider& suit = *e.LooksSlider(kRowSuit);
    TextObject widest;
    widest.text = "41/41";
    widest.size = suit.textSize;
    EXPECT_LE(kit->GetFont()->TextObjectWidth(widest), suit.labelWidth);
}

TEST_F(EditorTest, ScreenshotsBeforeAndAfterASuitAndHairChange)
{
    Editor& e = Open(0, 0);
    Run(e, MenuInput(), 20);
    for (int frame = 0; frame < kEditorPreviewDelay; ++frame) e.Draw(255, kit->GetFont());
    kit->DrawAndSave(e, "editor_before");
    // FramePixels takes the picture as it is constructed, so its place matters: after the drawing
    // and before the rows are stepped.
    FramePixels before;
    FocusOn(kEditorPanelLooks, kRowSuit);
    for (int i = 0; i < 5; ++i) Step();
    FocusOn(kEditorPanelLooks, kRowHair1);
    Step();
    Step();
    Run(e, MenuInput(), 20);
    kit->DrawAndSave(e, "editor_after_suit_and_hair");
    FramePixels after;
    // The athlete stands right of the panels; her pixels change with her suit and hair.
    int differing = 0;
    // Every second pixel in both directions gives 205 * 85 = 17425 samples. One counts when its
    // three channel differences add up to more than 60, so 20 on each channel is not enough. The
    // 200 asked for is a little over one in a hundred.
    for (int y = 60; y < 470; y += 2)
        for (int x = 470; x < 640; x += 2) {
            const ScreenPixel a = before.At(x, y), b = after.At(x, y);
            if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 60) ++differing;
        }
    EXPECT_GT(differing, 200);
}

}  // namespace
