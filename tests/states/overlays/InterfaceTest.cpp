/*
 * Drives the in-play HUD and the replay overlay one frame at a time and compares the texts queued
 * on the font with expected positions, sizes and alpha. A fake source, two teams, the referee and
 * a camera supply the state: a test sets them, ticks and draws the HUD, then takes the queue,
 * which is emptied for the next frame. Bars and panels are checked through the HUD's own record of
 * its last draw. The title table, current camera and interface source are globals, so the fixture
 * sets them up front and restores or clears them before its members are destroyed.
 */
#include "graphics/camera/Camera.h"
#include "graphics/text/Font.h"
#include "shell/data/FolderLists.h"
#include "shell/ini/IniFile.h"
#include "shell/settings/MatchSetup.h"
#include "sim/athletes/Player.h"
#include "sim/referee/Referee.h"
#include "sim/referee/RefereeStates.h"
#include "sim/statemachine/StateMachine.h"
#include "sim/statistics/MatchStatistics.h"
#include "sim/teamfiles/PlayerInfo.h"
#include "sim/teams/Team.h"
#include "sim/teams/TeamStateId.h"
#include "states/overlays/Interface.h"
#include "states/overlays/InterfaceSource.h"
#include "states/overlays/ReplayScript.h"
#include "tests/graphics/GlFixture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Ordered by message number with an offset of one: message m shows entry m - 1, so 1 is ACE, 10 is
// GO and 12 is NO. The message test indexes the list this way, so the order matters.
const char* const kMessageKeys[] = {"ACE",     "POINT",    "BALLOUT",    "FOUL", "TIMEOVER", "TIMEOUT",
                                    "DOUBLET", "SETPOINT", "MATCHPOINT", "GO",   "OK",       "NO"};

// Its fields are public so that a test can change what the HUD is told between two frames. The
// defaults describe a local match with no message and no script.
class FakeSource : public InterfaceSource {
public:
    bool IsMatch() const override { return match; }
    int GetHudMessage() const override { return message; }
    // Null in a drill. In a match it points at the member, so counters written by a test after
    // Init are seen by the next frame.
    const MatchStatistics* GetStatistics() const override { return match ? &statistics : nullptr; }
    bool GetTrainingCounters(int& tries, int& successes) const override
    {
        // In a match the outputs stay untouched, so a caller may read them only after a true
        // result.
        if (match) return false;
        tries = triesLeft;
        successes = won;
        return true;
    }
    const char* GetTriedCaption() const override { return "TRIES"; }
    const char* GetSuccessCaption() const override { return "GOOD"; }
    bool IsNetClient() const override { return client; }
    int NetRallyPhase() const override { return rallyPhase; }
    bool NetPointEnded() const override { return pointEnded; }
    bool ScriptRunning() const override { return script; }

    bool match = true;
    int message = 0;
    MatchStatistics statistics;
    int triesLeft = 10;
    int won = 0;
    bool client = false;
    int rallyPhase = -1;
    bool pointEnded = false;
    bool script = false;
};

// One text the HUD queued on the font.
struct Queued {
    // A copy of the text, so an entry stays valid after the font's queue is cleared.
    std::string text;
    float x, y, size;
    uint8_t align, alpha;
};

// The font records what is queued; its queue is emptied after each look.
std::vector<Queued> TakeQueue(Font& font)
{
    std::vector<Queued> out;
    for (int i = 0; i < font.queueCount; ++i) {
        const TextObject& t = *font.queue[i];
        // Entries keep the queue order, which the set mark test relies on when it compares the
        // marks one by one.
        out.push_back({t.text, t.x, t.y, t.size, t.align, t.colour.a});
    }
    // Without this the next look would also return the texts of earlier frames, and the counts per
    // frame would grow.
    font.ClearQueue();
    return out;
}

// Gives the first entry with exactly this text, or null. The pointer refers into the vector passed
// in, so a result from a temporary may only be compared with null inside the same expression.
const Queued* Find(const std::vector<Queued>& queued, const std::string& text)
{
    for (const Queued& q : queued)
        if (q.text == text) return &q;
    return nullptr;
}

int CountAtY(const std::vector<Queued>& queued, const std::string& text, float y)
{
    int n = 0;
    // The condition adds 0 or 1, since && and == bind tighter than +=. The row is compared
    // exactly, which works because the expected rows are whole numbers.
    for (const Queued& q : queued) n += q.text == text && q.y == y;
    return n;
}

// Puts a machine straight into a state by writing its fields, so no enter or exit code of the
// state runs here. A test must therefore set whatever that state's data should hold, such as the
// referee's timer.
void ForceState(StateMachine& machine, BaseState* state)
{
    machine.current = state;
    // A pending switch counts as not yet being in the state: the time-out test sets enterPending
    // again to show that the caption then stays away.
    machine.enterPending = machine.exitPending = machine.messagesPending = 0;
}

// Holds everything the HUD reads, with team 0 at the negative end and a side camera, which puts
// team 0 on the left of the screen.
class InterfaceTest : public GlFixture {
protected:
    void SetUp() override
    {
        GlFixture::SetUp();
        // The source is a member of the fixture, so TearDown has to unregister it before it is
        // destroyed.
        SetInterfaceSource(&source);
        texts.AddSection("GAMEMESS");
        // The prefix makes each text differ from its key, so a HUD that showed the key instead of
        // the looked-up text would fail.
        for (const char* key : kMessageKeys) texts.AddKey(key, (std::string("M_") + key).c_str());
        texts.AddSection("MAIN_INGAME");
        texts.AddKey("SHOWTIMEOUT", "PRESS Y FOR A TIME-OUT");
        texts.AddKey("SHOWPITCH", "THE VENUE");
        texts.AddSection("STATICS");
        texts.AddKey("SERVICE", "SERVICE");
        texts.AddKey("ATTACK", "ATTACK");
        texts.AddKey("BLOCK", "BLOCK");
        // The letter follows the index: the team indices 2 and 5 chosen below give TEAM C TITLE on
        // one side and TEAM F TITLE on the other.
        for (int i = 0; i < 12; ++i) std::snprintf(titles[i], sizeof titles[i], "TEAM %c TITLE", 'A' + i);
        // Slot 1 matches the category set below. The old table and count are kept because other
        // tests in the same process share these globals.
        savedTitles = g_TeamTitles[1];
        savedCount = g_TeamCounts[1];
        g_TeamTitles[1] = titles;
        g_TeamCounts[1] = 12;
        g_MatchSetup.category = 1;
        g_MatchSetup.teams[0] = 2;
        g_MatchSetup.teams[1] = 5;

        for (int t = 0; t < 2; ++t) {
            team[t] = GetTeam(t);
            team[t]->SetSideSign(t == 0 ? -1 : 1);
            std::snprintf(team[t]->info.name, sizeof team[t]->info.name, "%s", t == 0 ? "ANIMAL" : "ZODIAC");
            for (int i = 0; i < 2; ++i) {
                // The players are allocated here and never deleted by the fixture directly;
                // TearDown hands the teams to DeleteTeams.
                team[t]->players[i] = new Player(static_cast<uint8_t>(i));
                // The digits are team then player, so ATHLETE10 is player 0 of team 1.
                std::snprintf(info[t][i].firstName, sizeof info[t][i].firstName, "ATHLETE%d%d", t, i);
                // The info records belong to the fixture, not to the player, and outlive the teams
                // deleted in TearDown.
                team[t]->players[i]->info = &info[t][i];
            }
        }
        referee = GetReferee();
        camera.mode = kCameraSide;
        g_CurrentCamera = &camera;
    }

    void TearDown() override
    {
        // The HUD is released first, while the teams, referee and font it was working with still
        // exist.
        hud.Release();
        // The global points at a member of this fixture and would dangle once the test object is
        // gone.
        g_CurrentCamera = nullptr;
        DeleteTeams();
        delete GetReferee();
        g_TeamTitles[1] = savedTitles;
        g_TeamCounts[1] = savedCount;
        SetInterfaceSource(nullptr);
        GlFixture::TearDown();
    }

    // One full frame: time passes, then the HUD draws, then the queue is taken. With the default
    // step of 0 no time passes, so fades hold still and only changed state shows.
    std::vector<Queued> Frame(uint8_t alpha = 255, float dt = 0.0f)
    {
        hud.Tick(dt);
        hud.Draw(alpha, &font);
        return TakeQueue(font);
    }

    void EndOfPoint(float timer)
    {
        // State 5 is the one the time-out caption depends on, together with a timer above zero;
        // the tests use state 4 as the contrast.
        ForceState(referee->Machine(), referee->StateById(5));
        referee->timer = timer;
    }

    FakeSource source;
    IniFile texts;
    Font font;
    Interface hud;
    Team* team[2] = {};
    PlayerInfo info[2][2];
    Referee* referee = nullptr;
    Camera camera;
    char titles[12][kTeamTitleSize] = {};
    char (*savedTitles)[kTeamTitleSize] = nullptr;
    uint8_t savedCount = 0;
};

TEST_F(InterfaceTest, AMatchShowsTitlesPointsSetsAndTheServingBar)
{
    hud.Init(&font, &texts);
    EXPECT_EQ(hud.live, 1);
    EXPECT_EQ(hud.ownMusic, 0);
    EXPECT_EQ(hud.backdrop, 0);
    // Update answers stay in play: the HUD does not ask to be replaced by another screen.
    EXPECT_TRUE(hud.Update(0.1f, MenuInput{}, nullptr).IsStay());
    team[0]->SetPoints(7);
    team[1]->SetPoints(15);
    team[1]->SetSetsWon(1);
    team[1]->SetServing(1);

    const std::vector<Queued> q = Frame(200);
    const Queued* left = Find(q, "TEAM C TITLE");
    const Queued* right = Find(q, "TEAM F TITLE");
    ASSERT_TRUE(left && right);
    EXPECT_EQ(left->x, 15);
    EXPECT_EQ(left->y, 460);
    EXPECT_EQ(left->size, 15);
    EXPECT_EQ(left->align, kAlignLeft);
    // The right side mirrors the left on a 640 wide screen: 640 - 15 = 625 for the title and 640 -
    // 47 = 593 for the points.
    EXPECT_EQ(right->x, 625);
    EXPECT_EQ(right->align, kAlignRight);
    const Queued* seven = Find(q, "7");
    const Queued* fifteen = Find(q, "15");
    ASSERT_TRUE(seven && fifteen);
    EXPECT_EQ(seven->x, 47);
    EXPECT_EQ(seven->y, 414);
    EXPECT_EQ(seven->size, 25);
    EXPECT_EQ(seven->align, kAlignCentre);
    EXPECT_EQ(fifteen->x, 593);
    // The alpha given to Draw reaches the texts unchanged.
    EXPECT_EQ(seven->alpha, 200);
    // One set won by the right team: its mark nearest the corner panel.
    EXPECT_EQ(CountAtY(q, "X", 429), 1);
    // Mirrored like the panels: the first mark on the left stands at 86, and 640 - 86 = 554.
    EXPECT_EQ(Find(q, "X")->x, 554);
    EXPECT_FALSE(hud.LastDrawn().servingBar[0]);
    EXPECT_TRUE(hud.LastDrawn().servingBar[1]);
    EXPECT_FALSE(hud.LastDrawn().timeoutPanel);
    EXPECT_EQ(hud.LastDrawn().screenSide, 0);
}

// Which team a screen side shows follows the court end and the camera that drew the frame.
TEST_F(InterfaceTest, TheScreenSidesFollowTheCameraAndTheCourtEnds)
{
    struct Case {
        int team0Side;
        CameraMode mode;
        float eyeZ;
        bool camera;
        // The screen side team 0 is expected on, 0 for left and 1 for right. Team 0 changes to the
        // right only when it stands at the positive end and the view is the side camera or a
        // dynamic camera with its eye at positive z; the service and scripted cameras, and no
        // camera at all, keep it on the left.
        int s;
    } cases[] = {
        {-1, kCameraSide, 0, true, 0},      {+1, kCameraSide, 0, true, 1},     {+1, kCameraDynamic, 50, true, 1},
        {+1, kCameraDynamic, -50, true, 0}, {+1, kCameraService1, 0, true, 0}, {+1, kCameraService2, 0, true, 0},
        {+1, kCameraScripted, 0, true, 0},  {+1, kCameraSide, 0, false, 0},    {-1, kCameraDynamic, 50, true, 0},
    };
    hud.Init(&font, &texts);
    team[0]->SetPoints(3);
    team[1]->SetPoints(9);
    team[0]->SetServing(1);
    team[0]->SetSetsWon(2);
    for (const Case& c : cases) {
        team[0]->SetSideSign(c.team0Side);
        // The teams always stand at opposite ends, so both signs change together.
        team[1]->SetSideSign(-c.team0Side);
        camera.mode = c.mode;
        camera.view.eye.z = c.eyeZ;
        g_CurrentCamera = c.camera ? &camera : nullptr;
        const std::vector<Queued> q = Frame();
        SCOPED_TRACE(testing::Message() << "side " << c.team0Side << " mode " << c.mode << " z " << c.eyeZ);
        EXPECT_EQ(hud.LastDrawn().screenSide, c.s);
        // Points of 3 and 9 differ from each other and from the other texts, so a lookup by text
        // shows where each team's number went.
        EXPECT_EQ(Find(q, "3")->x, c.s == 0 ? 47 : 593);
        EXPECT_EQ(Find(q, "9")->x, c.s == 0 ? 593 : 47);
        EXPECT_EQ(Find(q, c.s == 0 ? "TEAM C TITLE" : "TEAM F TITLE")->x, 15);
        EXPECT_TRUE(hud.LastDrawn().servingBar[c.s]);
        EXPECT_FALSE(hud.LastDrawn().servingBar[1 - c.s]);
        // Team 0's two marks stand beside its panel.
        for (const Queued& mark : q)
            if (mark.text == "X") EXPECT_EQ(mark.x < 320, c.s == 0);
    }
}

TEST_F(InterfaceTest, SetMarksCountTheSetsWonUpToThree)
{
    hud.Init(&font, &texts);
    // The first mark stands nearest the corner panel and each further one is 10 units closer to
    // the middle.
    const float leftXs[] = {86, 96, 106};
    for (int sets = 0; sets <= 4; ++sets) {
        team[0]->SetSetsWon(sets);
        team[1]->SetSetsWon(0);
        const std::vector<Queued> q = Frame();
        // Four sets won still draw three marks, so a count beyond the range cannot run across the
        // screen.
        const int expected = sets > 3 ? 3 : sets;
        ASSERT_EQ(CountAtY(q, "X", 429), expected) << sets;
        int i = 0;
        for (const Queued& mark : q)
            if (mark.text == "X") {
                // The index advances with each mark found; the count checked above keeps it within
                // the three positions.
                EXPECT_EQ(mark.x, leftXs[i++]);
                EXPECT_EQ(mark.size, 20);
            }
    }
}

TEST_F(InterfaceTest, TheTwelveMessagesShowWhileTheStateHoldsThem)
{
    hud.Init(&font, &texts);
    EXPECT_EQ(hud.messageText.wave, 1);
    // Runs past both ends of the range 1 to 12, so that numbers with no text, including negative
    // ones, are shown to draw nothing.
    for (int message = -2; message <= 14; ++message) {
        source.message = message;
        const std::vector<Queued> q = Frame(180, 0.1f);
        const bool shown = message >= 1 && message <= 12;
        const Queued* text = nullptr;
        for (const Queued& item : q)
            if (item.y == 210) text = &item;
        ASSERT_EQ(text != nullptr, shown) << message;
        if (!shown) continue;
        EXPECT_EQ(text->text, std::string("M_") + kMessageKeys[message - 1]);
        EXPECT_EQ(text->x, 320);
        EXPECT_EQ(text->size, 60);
        EXPECT_EQ(text->align, kAlignCentre);
        EXPECT_EQ(text->alpha, 180);
    }
    // A message stays up for as long as it is held: the HUD keeps no timer.
    source.message = 2;
    // 600 frames of 0.1 s hold the message for 60 s.
    for (int frame = 0; frame < 600; ++frame) Frame(255, 0.1f);
    EXPECT_NE(Find(Frame(), "M_POINT"), nullptr);
}

TEST_F(InterfaceTest, MissingTextsShowError)
{
    // With no sections at all, each lookup falls back to the word ERROR, both for labels copied in
    // Init and for messages.
    IniFile empty;
    hud.Init(&font, &empty);
    source.message = 5;
    EXPECT_NE(Find(Frame(), "ERROR"), nullptr);
    EXPECT_STREQ(hud.showTimeoutText, "ERROR");
    EXPECT_STREQ(hud.serviceLabel, "ERROR");
}

// The time-out caption: the end-of-point pause, a human team with a time-out left.
TEST_F(InterfaceTest, TheTimeOutCaptionShowsOnlyWhenAHumanTeamMayCallOne)
{
    struct Case {
        const char* what;
        bool endOfPoint;
        float timer;
        bool humans[2];
        int timeouts[2];
        // The caller is named only while it has time-outs left. With {0, 1} left and team 0 as the
        // caller, the caption falls back to the prompt, because human team 1 can still call one.
        int caller;  // -1 none
        const char* shown;
    } cases[] = {
        {"pause, human with time-outs", true, 2.0f, {true, false}, {2, 2}, -1, "PRESS Y FOR A TIME-OUT"},
        {"a team called one", true, 2.0f, {true, false}, {1, 2}, 0, "TIME-OUT ANIMAL"},
        {"caller out of time-outs", true, 2.0f, {true, true}, {0, 1}, 0, "PRESS Y FOR A TIME-OUT"},
        {"computer teams only", true, 2.0f, {false, false}, {2, 2}, -1, nullptr},
        {"humans without time-outs", true, 2.0f, {true, true}, {0, 0}, -1, nullptr},
        {"only the computer has some", true, 2.0f, {true, false}, {0, 2}, -1, nullptr},
        {"pause not started", true, -1.0f, {true, false}, {2, 2}, -1, nullptr},
        {"pause over", true, 0.0f, {true, false}, {2, 2}, -1, nullptr},
        {"not the end of a point", false, 2.0f, {true, false}, {2, 2}, -1, nullptr},
    };
    hud.Init(&font, &texts);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.endOfPoint)
            EndOfPoint(c.timer);
        else {
            ForceState(referee->Machine(), referee->StateById(4));
            // The timer is set to a running value here as well, so only the state can be what
            // keeps the caption away.
            referee->timer = c.timer;
        }
        for (int t = 0; t < 2; ++t) {
            team[t]->control.allCpu = c.humans[t] ? 0 : 1;
            team[t]->SetTimeoutsLeft(c.timeouts[t]);
        }
        // Null means that nobody has called a time-out. It is set for each case so that a caller
        // from the case before does not carry over.
        referee->states->endPoint.timeoutTeam = c.caller >= 0 ? team[c.caller] : nullptr;
        const std::vector<Queued> q = Frame(150);
        EXPECT_EQ(hud.LastDrawn().timeoutPanel, c.shown != nullptr);
        const Queued* caption = nullptr;
        for (const Queued& item : q)
            if (item.y == 25) caption = &item;
        ASSERT_EQ(caption != nullptr, c.shown != nullptr);
        if (!caption) continue;
        EXPECT_EQ(caption->text, c.shown);
        EXPECT_EQ(caption->x, 320);
        EXPECT_EQ(caption->size, 20);
        EXPECT_EQ(caption->alpha, 150);
    }
    // The machine still switching into the end of the point shows nothing yet.
    EndOfPoint(2.0f);
    team[0]->control.allCpu = 0;
    team[0]->SetTimeoutsLeft(2);
    // Must follow EndOfPoint, which clears the pending flags.
    referee->Machine().enterPending = 1;
    Frame();
    EXPECT_FALSE(hud.LastDrawn().timeoutPanel);
}

TEST_F(InterfaceTest, ANetworkClientShowsTheCaptionFromTheHostsPointEnd)
{
    source.client = true;
    hud.Init(&font, &texts);
    // The client's own referee is not at the end of a point here; the caption comes from the point
    // end reported by the source.
    ForceState(referee->Machine(), referee->StateById(4));
    referee->timer = 2.0f;
    team[1]->control.allCpu = 0;
    source.pointEnded = true;
    Frame();
    EXPECT_TRUE(hud.LastDrawn().timeoutPanel);
    // A running script hides the caption even though the point end is still reported.
    source.script = true;
    Frame();
    EXPECT_FALSE(hud.LastDrawn().timeoutPanel);
}

TEST_F(InterfaceTest, TheServersRecordFadesInAtTheServeAndKeepsItsAthlete)
{
    hud.Init(&font, &texts);
    team[1]->SetServing(1);
    // The record of athlete 0 of team 1: two serves, one won; one attack won.
    source.statistics.counters[1][0][0][kCountService][kCountAttempts] = 2;
    source.statistics.counters[1][0][0][kCountService][kCountWon] = 1;
    source.statistics.counters[1][0][1][kCountAttack][kCountWon] = 1;
    source.statistics.counters[1][0][1][kCountAttack][kCountAttempts] = 1;

    Frame(255, 0.1f);
    EXPECT_FALSE(hud.LastDrawn().statPanel);
    // Team 0's machine starts the record although team 1 serves: whose athlete is shown follows
    // the serving flag, not the machine that is waiting.
    ForceState(team[0]->Machine(), team[0]->StateById(kTmWaitServe));
    Frame(255, 0.1f);  // chosen, fade 0
    EXPECT_TRUE(hud.LastDrawn().statPanel);
    // The frame that chooses the athlete starts the fade at 0 and does not count its own 0.1 s.
    // The panel counts as drawn even at alpha 0.
    EXPECT_EQ(hud.LastDrawn().statAlpha, 0);
    EXPECT_EQ(hud.servingSide, 1);
    EXPECT_EQ(hud.servingPlayer, team[1]->PlayerByOrder(0));
    std::vector<Queued> q = Frame(200, 0.5f);
    // The fade grows by 1 per second, so 0.5 s gives 0.5, and a draw alpha of 200 becomes 100.
    EXPECT_EQ(hud.LastDrawn().statAlpha, 100);
    const Queued* name = Find(q, "ATHLETE10");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->x, 87);
    EXPECT_EQ(name->y, 70);
    EXPECT_EQ(name->size, 20);
    ASSERT_NE(Find(q, "SERVICE 1/2"), nullptr);
    EXPECT_EQ(Find(q, "SERVICE 1/2")->y, 55);
    EXPECT_EQ(Find(q, "ATTACK 1/1")->y, 40);
    EXPECT_EQ(Find(q, "BLOCK 0/0")->y, 25);
    EXPECT_EQ(Find(q, "BLOCK 0/0")->size, 15);
    EXPECT_EQ(Find(q, "BLOCK 0/0")->alpha, 100);
    Frame(255, 0.6f);
    // 0.5 + 0.6 would be 1.1; the fade stops at 1.
    EXPECT_EQ(hud.statFade, 1.0f);

    // The serve changes hands while it fades out: the same athlete until it is gone.
    ForceState(team[0]->Machine(), team[0]->StateById(kTmOwnFirstTouch));
    team[1]->SetServing(0);
    team[0]->SetServing(1);
    q = Frame(255, 0.5f);
    EXPECT_NE(Find(q, "ATHLETE10"), nullptr);
    // Fading out runs at the same speed: 1 - 0.5 = 0.5, and 255 * 0.5 = 127.5 is cut to 127.
    EXPECT_EQ(hud.LastDrawn().statAlpha, 127);
    ForceState(team[0]->Machine(), team[0]->StateById(kTmWaitServe));
    q = Frame(255, 0.1f);
    // A new wait for the serve only turns the fade round, from 0.5 to 0.6. The athlete is not
    // chosen again while the panel is still visible, though team 0 now serves.
    EXPECT_NE(Find(q, "ATHLETE10"), nullptr);
    ForceState(team[0]->Machine(), team[0]->StateById(kTmOwnFirstTouch));
    Frame(255, 0.7f);
    // 0.6 - 0.7 falls below zero, and the fade is then set to -1, the mark for hidden. That
    // differs from 0, which is a panel just starting to appear.
    EXPECT_EQ(hud.statFade, -1.0f);
    EXPECT_FALSE(hud.LastDrawn().statPanel);
    // Hidden, the next serve chooses anew.
    ForceState(team[0]->Machine(), team[0]->StateById(kTmWaitServe));
    q = Frame(255, 0.1f);
    EXPECT_NE(Find(q, "ATHLETE00"), nullptr);
    EXPECT_EQ(hud.servingSide, 0);
}

TEST_F(InterfaceTest, ADrillShowsItsCountersAndCaptions)
{
    // Set before Init, which picks up the teams and referee only for a match; both stay null here
    // although the fixture has created them.
    source.match = false;
    hud.Init(&font, &texts);
    EXPECT_EQ(hud.teams[0], nullptr);
    EXPECT_EQ(hud.referee, nullptr);
    source.triesLeft = 7;
    source.won = 3;
    source.message = 10;
    std::vector<Queued> q = Frame();
    EXPECT_EQ(Find(q, "7")->x, 47);
    EXPECT_EQ(Find(q, "3")->x, 593);
    EXPECT_EQ(Find(q, "TRIES")->x, 15);
    EXPECT_EQ(Find(q, "GOOD")->align, kAlignRight);
    EXPECT_NE(Find(q, "M_GO"), nullptr);
    EXPECT_EQ(CountAtY(q, "X", 429), 0);
    EXPECT_FALSE(hud.LastDrawn().servingBar[0] || hud.LastDrawn().servingBar[1]);
    // The counters are asked for again in each frame, so a change shows without another Init.
    source.triesLeft = 6;
    EXPECT_NE(Find(Frame(), "6"), nullptr);
}

// Texts from outside the program are cut to their fields.
TEST_F(InterfaceTest, OutsideTextsAndNumbersStayInTheirFields)
{
    const std::string longText(150, 'W');
    texts.SetString("MAIN_INGAME", "SHOWTIMEOUT", longText.c_str());
    texts.SetString("GAMEMESS", "ACE", longText.c_str());
    hud.Init(&font, &texts);
    // The 150 letters fill the field to its last usable character, with one byte left for the
    // terminator.
    EXPECT_EQ(std::strlen(hud.showTimeoutText), sizeof hud.showTimeoutText - 1);
    EXPECT_LT(std::strlen(hud.messages[1]), sizeof hud.messages[1]);
    // Points from a network host of any size fit the five-character field.
    team[0]->SetPoints(2147483647);
    // Written as a subtraction because 2147483648 does not fit an int, so the smallest int has no
    // direct literal.
    team[1]->SetPoints(-2147483647 - 1);
    std::vector<Queued> q = Frame();
    // Five characters hold four visible ones and the terminator: 2147483647 is cut to 2147 and
    // -2147483648 to -214.
    EXPECT_NE(Find(q, "2147"), nullptr);
    EXPECT_NE(Find(q, "-214"), nullptr);
    // A team index outside the list shows no title.
    g_MatchSetup.teams[1] = 200;
    q = Frame();
    EXPECT_NE(Find(q, "TEAM C TITLE"), nullptr);
    for (const Queued& item : q)
        if (item.y == 460 && item.x == 625) EXPECT_EQ(item.text, "");
    // A time-out caller with a long name fits "TIME-OUT %s" in its field.
    std::memset(team[0]->info.name, 'N', sizeof team[0]->info.name - 1);
    EndOfPoint(2.0f);
    team[0]->control.allCpu = 0;
    referee->states->endPoint.timeoutTeam = team[0];
    Frame();
    EXPECT_LT(std::strlen(hud.timeoutTeamText), sizeof hud.timeoutTeamText);
}

TEST_F(InterfaceTest, TheReplayMarkerBlinksAndTheCaptionDoesNot)
{
    // The two kinds differ in more than their text: the marker blinks and has no panel, while the
    // caption creates one in Init and gives it up in Release.
    ReplayScript marker(kReplayScriptMarker);
    marker.Init(&font, &texts);
    EXPECT_EQ(marker.live, 1);
    EXPECT_EQ(marker.panel, nullptr);
    // Visible from the first frame for 1 s of every 2 s.
    const struct {
        float at;
        bool visible;
    } times[] = {{0.0f, true},   {0.5f, true},  {0.95f, true}, {1.05f, false},
                 {1.95f, false}, {2.05f, true}, {3.5f, false}};
    float now = 0.0f;
    for (const auto& t : times) {
        // Update takes a step, not a time, so the difference to the last sample is passed; the
        // first step is 0. At 3.5 s the overlay is 1.5 s into its second cycle and therefore
        // hidden.
        EXPECT_TRUE(marker.Update(t.at - now, MenuInput{}, nullptr).IsStay());
        now = t.at;
        marker.Draw(255, &font);
        const std::vector<Queued> q = TakeQueue(font);
        EXPECT_EQ(!q.empty(), t.visible) << t.at;
        if (!q.empty()) {
            EXPECT_EQ(q[0].text, "R");
            EXPECT_EQ(q[0].x, 15);
            EXPECT_EQ(q[0].y, 435);
            EXPECT_EQ(q[0].size, 30);
        }
    }
    marker.Release();

    ReplayScript caption(kReplayScriptCaption);
    caption.Init(&font, &texts);
    ASSERT_NE(caption.panel, nullptr);
    // 100 steps of 0.05 s last 5 s, longer than two blink cycles of the marker, so a blinking
    // caption would miss a frame and fail.
    for (int frame = 0; frame < 100; ++frame) {
        caption.Update(0.05f, MenuInput{}, nullptr);
        caption.Draw(120, &font);
        const std::vector<Queued> q = TakeQueue(font);
        ASSERT_EQ(q.size(), 1u);
        EXPECT_EQ(q[0].text, "THE VENUE");
        EXPECT_EQ(q[0].x, 320);
        EXPECT_EQ(q[0].align, kAlignCentre);
        EXPECT_EQ(q[0].alpha, 120);
    }
    caption.Release();
    EXPECT_EQ(caption.panel, nullptr);
}

}  // namespace
