#include <gtest/gtest.h>

#include <cmath>

#include "shell/settings/GameOptions.h"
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
        hud.StartPowerCharge(2.0f);
        hud.powerElapsed = 0.5f;
        EXPECT_NEAR(hud.TakePower(1), 100.0f * std::pow(0.5f, d / 8.0f + 2.0f), 1e-3);
    }
    g_GameOptions.difficult = 0;
    TeamHud stopped;
    EXPECT_EQ(stopped.TakePower(1), 0.0f);
}

TEST(TeamHudTest, MeterFreezesHalfASecondAfterATakeOrTheEndOfTheSweep)
{
    TeamHud hud;
    hud.StartPowerCharge(1.0f);
    for (int i = 0; i < 20; ++i)
        hud.Update(kStep);
    const float elapsed = hud.powerElapsed;
    hud.TakePower(0);
    float shown = 0.0f;
    while (hud.IsCharging() && shown < 2.0f) {
        hud.Update(kStep);
        shown += kStep;
        if (hud.IsCharging()) {
            EXPECT_EQ(hud.powerElapsed, elapsed);
        }
    }
    EXPECT_NEAR(shown, 0.5f, 2 * kStep);

    hud.StartPowerCharge(0.5f);
    float t = 0.0f;
    while (hud.IsCharging() && t < 3.0f) {
        hud.Update(kStep);
        t += kStep;
    }
    EXPECT_NEAR(t, 1.0f, 2 * kStep);
}

TEST(TeamHudTest, TimedLandingMarkerHidesItself)
{
    TeamHud hud;
    Vec3 p;
    p.Set(30, 9, -4);
    hud.SetBallTarget(p);
    EXPECT_EQ(hud.GetBallTarget().y, kMarkerHeight);
    hud.StartTimedMarker(0.24f, 1.2f);
    float t = 0.0f;
    while (hud.IsBallTargetShown() && t < 5.0f) {
        hud.Update(kStep);
        t += kStep;
    }
    EXPECT_NEAR(t, 1.2f, 2 * kStep);
    EXPECT_EQ(hud.hideRunning, -1.0f);
}

TEST(TeamHudTest, GaugeLevelsAndMarkerSlots)
{
    EXPECT_FLOAT_EQ(TeamHud::GaugeLevel(55), 0.6f);
    EXPECT_FLOAT_EQ(TeamHud::GaugeLevel(54), 0.5f);
    EXPECT_FLOAT_EQ(TeamHud::GaugeLevel(100), 1.0f);

    TeamHud right;
    right.slotBase = 2;
    Player* const someone = reinterpret_cast<Player*>(0x10);
    right.SetPlayerMarker(someone, 1, kMarkerUnder);
    EXPECT_EQ(right.markerAthletes[3], someone);
    EXPECT_EQ(right.markerAthletes[1], nullptr);
    right.SetPlayerMarker(someone, 2, kMarkerUnder);  // no such slot
    EXPECT_FALSE(right.ApplyRemoteMarker(3, someone, 1));
    EXPECT_FALSE(right.ApplyRemoteMarker(0, someone, 9));
    EXPECT_TRUE(right.ApplyRemoteMarker(0, someone, kMarkerBoth));
    EXPECT_TRUE(right.ApplyRemoteMarker(2, nullptr, 0));
    for (int i = 0; i < kHudMarkerSlots; ++i)
        EXPECT_EQ(right.markerAthletes[i], nullptr) << i;
}

}  // namespace
