// The match's fixed step and the training state's slices, as tables of frame times.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "states/FixedStep.h"

TEST(FixedStep, TheStepIsTheFloatNearest0_0166)
{
    uint32_t bits;
    std::memcpy(&bits, &kFixedStep, sizeof bits);
    EXPECT_EQ(bits, 0x3C87FCB9u);
}

TEST(FixedStep, FrameTimesRunWholeStepsAndCarryTheRest)
{
    struct Case {
        float remainder, dt;
        int steps;
        float left;
    };
    const Case cases[] = {
        {0.0f, 0.0166f, 0, 0.0166f},     // exactly one step's time: the test is strictly greater
        {0.0166f, 0.0166f, 1, 0.0166f},  // the next frame runs it
        {0.0f, 0.05f, 3, 0.0002f},       // three steps, about 0.0002 carried
        {0.0f, 0.01f, 0, 0.01f},        {0.01f, 0.01f, 1, 0.0034f},
        {0.0f, 0.0f, 0, 0.0f},          {0.0f, 0.5f, 30, 0.002f},  // a long frame runs as many steps as fit
    };
    for (const Case& c : cases) {
        float remainder = c.remainder;
        int ran = 0;
        const int steps = RunFixedSteps(remainder, c.dt, [&](float step) {
            EXPECT_EQ(step, kFixedStep);
            ++ran;
        });
        EXPECT_EQ(steps, c.steps) << c.remainder << " + " << c.dt;
        EXPECT_EQ(ran, c.steps);
        EXPECT_NEAR(remainder, c.left, 1e-5f) << c.remainder << " + " << c.dt;
        EXPECT_GE(remainder, 0.0f);
        EXPECT_LE(remainder, kFixedStep);
    }
}

TEST(FixedStep, SixtyFramesASecondRunOneStepEachOnAverage)
{
    float remainder = 0;
    int steps = 0;
    for (int frame = 0; frame < 600; ++frame) steps += RunFixedSteps(remainder, 1.0f / 60.0f, [](float) {});
    EXPECT_NEAR(steps, 10.0f / 0.0166f, 1.5f);
}

TEST(FixedStep, WhatRunsAroundTheStepsFollowsTheGateTheReplaysAndTheScripts)
{
    struct Case {
        bool gate, replay, viewReplay, script;
        bool steps, pollWhole, clear, director, spurts, boxes;
    };
    const Case cases[] = {
        // gate replay view  script | steps  poll   clear  dir    spurts boxes
        {true, false, false, false, true, false, false, true, true, false},    // live play
        {false, false, false, false, false, true, false, false, false, true},  // paused: nothing steps, remainder kept
        {false, true, true, true, false, true, false, false, false, true},     // paused whatever plays
        {true, true, false, false, false, true, true, true, false, false},     // the live replay outside a script
        {true, true, false, true, true, false, false, true, false, false},     // a replay inside a cut-scene steps on
        {true, false, true, false, true, false, false, false, true,
         false},                                                            // the viewing replay: play goes on under it
        {true, false, false, true, true, false, false, true, true, false},  // a cut-scene
    };
    for (const Case& c : cases) {
        const MatchFramePlan plan = PlanMatchFrame(c.gate, c.replay, c.viewReplay, c.script);
        SCOPED_TRACE(testing::Message() << c.gate << c.replay << c.viewReplay << c.script);
        EXPECT_EQ(plan.runSteps, c.steps);
        EXPECT_EQ(plan.pollWholeFrame, c.pollWhole);
        EXPECT_EQ(plan.clearRemainder, c.clear);
        EXPECT_EQ(plan.directorBeforeView, c.director);
        EXPECT_EQ(plan.updateSpurts, c.spurts);
        EXPECT_EQ(plan.updatePartBoxes, c.boxes);
        EXPECT_FALSE(plan.runSteps && plan.pollWholeFrame) << "the controllers are polled once a frame";
    }
}

TEST(TrainingStep, TheWholeFrameRunsInSlicesOfAtMostAStep)
{
    struct Case {
        float dt;
        std::vector<float> slices;
    };
    const Case cases[] = {
        {0.04f, {0.0166f, 0.0166f, 0.0068f}},
        {0.01661f, {0.0166f}},  // 0.00001 is dropped
        {0.0166f, {0.0166f}},
        {0.005f, {0.005f}},
        {0.0f, {}},
    };
    for (const Case& c : cases) {
        std::vector<float> slices;
        RunTrainingSteps(c.dt, [&](float s) { slices.push_back(s); });
        ASSERT_EQ(slices.size(), c.slices.size()) << c.dt;
        for (size_t i = 0; i < slices.size(); ++i) EXPECT_NEAR(slices[i], c.slices[i], 1e-6f) << c.dt;
    }
}
