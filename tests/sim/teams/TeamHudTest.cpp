/*
 * Tests TeamHud without drawing: the power sweep, the timers that end the meter and the landing
 * marker, the marker slots and the messages sent over the network. The timing tests call Update in
 * fixed steps until the HUD reports that it has stopped, then compare the time added up. The last
 * test runs one series of calls as host and again as client, with hooks that write each message
 * down as text.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "shell/session/NetRole.h"
#include "shell/settings/GameOptions.h"
#include "sim/athletes/Player.h"
#include "sim/hooks/MatchHooks.h"
#include "sim/teams/Team.h"
#include "sim/teams/TeamHud.h"

namespace {

constexpr float kStep = 0.0166f;

TEST(TeamHudTest, PowerPeaksInTheMiddleOfTheSweepWithADifficultyExponent)
{
    TeamHud hud;
    for (int d : {0, 4}) {
        g_GameOptions.difficult = static_cast<uint8_t>(d);
        hud.StartPowerCharge(2.0f);
        hud.powerElapsed = 1.0f;
        EXPECT_NEAR(hud.TakePower(1), 100.0f, 1e-3);
        // A take ends the sweep, so it is started again before the second reading.
        hud.StartPowerCharge(2.0f);
        hud.powerElapsed = 0.5f;
        // A quarter of the way through the sweep is half way to the peak, so the base is 0.5.
        // Difficulty 0 gives the exponent 2 and a power of 25; difficulty 4 gives 2.5 and about
        // 17.7, so the same mistiming costs more.
        EXPECT_NEAR(hud.TakePower(1), 100.0f * std::pow(0.5f, d / 8.0f + 2.0f), 1e-3);
    }
    g_GameOptions.difficult = 0;
    // A meter that was never started yields no power.
    TeamHud stopped;
    EXPECT_EQ(stopped.TakePower(1), 0.0f);
}

TEST(TeamHudTest, MeterFreezesHalfASecondAfterATakeOrTheEndOfTheSweep)
{
    TeamHud hud;
    hud.StartPowerCharge(1.0f);
    // Twenty steps make 0.332 seconds, so the take comes well before the sweep of 1.0 ends.
    for (int i = 0; i < 20; ++i)
        hud.Update(kStep);
    const float elapsed = hud.powerElapsed;
    hud.TakePower(0);
    float shown = 0.0f;
    // The limit of 2 seconds keeps a meter that never stops from hanging the test.
    while (hud.IsCharging() && shown < 2.0f) {
        hud.Update(kStep);
        shown += kStep;
        // The update that ends the display is not held to the frozen value.
        if (hud.IsCharging()) {
            EXPECT_EQ(hud.powerElapsed, elapsed);
        }
    }
    // The meter can only vanish on a step, so the measured time may be off by a step or so; two
    // steps, about 0.033 seconds, are allowed.
    EXPECT_NEAR(shown, 0.5f, 2 * kStep);

    hud.StartPowerCharge(0.5f);
    float t = 0.0f;
    while (hud.IsCharging() && t < 3.0f) {
        hud.Update(kStep);
        t += kStep;
    }
    // The sweep of 0.5 seconds runs to its end with no take, and the frozen meter stays for
    // another 0.5.
    EXPECT_NEAR(t, 1.0f, 2 * kStep);
}

TEST(TeamHudTest, TimedLandingMarkerHidesItself)
{
    TeamHud hud;
    Vec3 p;
    p.Set(30, 9, -4);
    hud.SetBallTarget(p);
    // The height of 9 passed in is dropped: the marker keeps x and z but lies at its own fixed
    // height.
    EXPECT_EQ(hud.GetBallTarget().y, kMarkerHeight);
    // The second argument is the time until the marker hides; the loop below measures it.
    hud.StartTimedMarker(0.24f, 1.2f);
    float t = 0.0f;
    while (hud.IsBallTargetShown() && t < 5.0f) {
        hud.Update(kStep);
        t += kStep;
    }
    EXPECT_NEAR(t, 1.2f, 2 * kStep);
    // -1 means that no hide timer is running.
    EXPECT_EQ(hud.hideRunning, -1.0f);
}

TEST(TeamHudTest, GaugeLevelsAndMarkerSlots)
{
    // Levels move in tenths and a half rounds up: 55 becomes 0.6, while 54 falls back to 0.5.
    EXPECT_FLOAT_EQ(TeamHud::GaugeLevel(55), 0.6f);
    EXPECT_FLOAT_EQ(TeamHud::GaugeLevel(54), 0.5f);
    EXPECT_FLOAT_EQ(TeamHud::GaugeLevel(100), 1.0f);

    TeamHud right;
    right.slotBase = 2;
    // There is no Player at this address. The HUD may store and compare the pointer, but following
    // it would probably crash the test.
    Player* const someone = reinterpret_cast<Player*>(0x10);
    right.SetPlayerMarker(someone, 1, kMarkerUnder);
    // The team's slot 1 is entry 2 + 1 = 3 of the array that holds both teams' markers.
    EXPECT_EQ(right.markerAthletes[3], someone);
    EXPECT_EQ(right.markerAthletes[1], nullptr);
    right.SetPlayerMarker(someone, 2, kMarkerUnder);  // no such slot
    EXPECT_FALSE(right.ApplyRemoteMarker(3, someone, 1));
    EXPECT_FALSE(right.ApplyRemoteMarker(0, someone, 9));
    EXPECT_TRUE(right.ApplyRemoteMarker(0, someone, kMarkerBoth));
    // Slot 2 without an athlete means both of the team's slots, so this empties entries 2 and 3,
    // filled by the calls above.
    EXPECT_TRUE(right.ApplyRemoteMarker(2, nullptr, 0));
    for (int i = 0; i < kHudMarkerSlots; ++i)
        EXPECT_EQ(right.markerAthletes[i], nullptr) << i;
}

// The HUD's network sends as one line each: the message and its arguments.
struct SentChanges : MatchHooks {
    void SendStartBar(int t, float period) override { Add("STARTBAR", t, period); }
    void SendStopBar(int t, int slot) override { Add("STOPBAR", t, slot); }
    void SendBallDestOn(int t, float x, float z) override { Add("BALLDESTON", t, x, z); }
    void SendBallDestOff(int t) override { Add("BALLDESTOFF", t); }
    void SendBallTimer(int t, float duration) override { Add("BALLTIMER", t, duration); }
    void SendPlMarker(int t, int athlete, int slot, int kind) override { Add("PLMARKER", t, athlete, slot, kind); }
    void SendHideMarker(int t, int slot) override { Add("HIDEMARKER", t, slot); }
    void SendShowHitter(int t, int athlete) override { Add("SHOWHITTER", t, athlete); }
    void SendHideHitter(int t) override { Add("HIDEHITTER", t); }
    // Puts a space before each value, so SendStartBar(1, 1.5f) becomes "STARTBAR 1 1.5". Whole
    // floats print without a decimal point: 12.0f gives "12".
    template <class... Values>
    void Add(const char* name, Values... values)
    {
        std::ostringstream line;
        line << name;
        ((line << ' ' << values), ...);
        sent.push_back(line.str());
    }
    std::vector<std::string> sent;
};

TEST(TeamHudTest, OnTheHostEachSetterSendsItsChangeAndOnAClientNothing)
{
    Team* team = GetTeam(1);
    Player athlete(1), opponent(0);
    TeamHud hud;
    hud.owner = team;
    hud.slotBase = 2;  // the right end: the message names the team's own slot 0 or 1
    SentChanges changes;
    SetMatchHooks(&changes);
    const uint8_t role = g_NetRole;
    for (uint8_t r : {kNetRoleHost, kNetRoleClient}) {
        g_NetRole = r;
        changes.sent.clear();
        hud.StartPowerCharge(1.5f);
        hud.StartPowerCharge(0.0f);  // no meter, and nothing a client would accept
        hud.TakePower(1);
        hud.SetBallTarget(Vec3().Set(12.0f, 9.0f, -3.0f));
        hud.StartTimedMarker(0.2f, 1.0f);
        hud.ClearBallTarget();
        hud.SetPlayerMarker(&athlete, 1, kMarkerBlock);
        hud.SetPlayerMarker(nullptr, 0, kMarkerUnder);   // a slot with nobody shows nothing
        hud.SetPlayerMarker(&athlete, 2, kMarkerUnder);  // no such slot
        hud.ClearPlayerMarker(0);
        hud.ClearPlayerMarkers();
        hud.ShowHitter(&opponent);
        hud.ShowHitter(nullptr);
        hud.HideHitter();
        hud.SetMarkerSlot(&athlete, 0, kMarkerUnder);  // the local parts alone send nothing
        hud.ClearMarkerSlot(0);
        if (r == kNetRoleHost) {
            // PLMARKER 1 1 1 4 is team 1, athlete 1, slot 1 and the block marker. HIDEMARKER 1 0
            // comes twice, from the marker set for nobody and from ClearPlayerMarker(0); the 2
            // after it clears both slots. ShowHitter(nullptr) sends HIDEHITTER just as HideHitter
            // does. The order of the lines is compared too.
            const std::vector<std::string> expected = {"STARTBAR 1 1.5", "STOPBAR 1 1",    "BALLDESTON 1 12 -3",
                                                       "BALLTIMER 1 1",  "BALLDESTOFF 1",  "PLMARKER 1 1 1 4",
                                                       "HIDEMARKER 1 0", "HIDEMARKER 1 0", "HIDEMARKER 1 2",
                                                       "SHOWHITTER 1 0", "HIDEHITTER 1",   "HIDEHITTER 1"};
            EXPECT_EQ(changes.sent, expected);
        } else {
            // The streamed text is evaluated only when the expectation fails, so front() is not
            // called on an empty list.
            EXPECT_TRUE(changes.sent.empty()) << changes.sent.front();
        }
    }
    g_NetRole = role;
    // The hooks object is a local, so it is taken out before it goes out of scope.
    SetMatchHooks(nullptr);
    DeleteTeams();
}

}  // namespace
