#include "graphics/camera/MatchCameraDirector.h"
#include "tests/support/GlTestWindow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

constexpr float kStep = 1.0f / 60.0f;

Vec3 V(float x, float y, float z)
{
    Vec3 v;
    v.Set(x, y, z);
    return v;
}

void ExpectVec(const Vec3& v, float x, float y, float z)
{
    EXPECT_NEAR(v.x, x, 1e-3f);
    EXPECT_NEAR(v.y, y, 1e-3f);
    EXPECT_NEAR(v.z, z, 1e-3f);
}

// A match with team A on the left and team B on the right.
MatchCameraInput Match()
{
    MatchCameraInput play;
    play.gameStateId = 3;
    play.teams[0].present = 1;
    play.teams[0].sideSign = -1;
    play.teams[1].present = 1;
    play.teams[1].sideSign = 1;
    return play;
}

// A touch in flight: team's state, landing point, time left.
MatchCameraInput Touch(int team, int state, Vec3 landing, float flown = 0.2f, float total = 1.2f)
{
    MatchCameraInput play = Match();
    play.teams[team].stateId = state;
    play.teams[1 - team].stateId = state + 4;  // the opponents' matching touch state
    play.landingPoint = landing;
    play.flightTime = flown;
    play.landingTime = total;
    play.ballPosition = V(0, 40, 0);
    return play;
}

class MatchCameraDirectorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitAxisVectors();
        ASSERT_TRUE(window.Ok());
        camera.Set(V(0, 50, 150), V(0, 0, 0), 54.432f, 1, 5000);
    }

    void Run(const MatchCameraInput& play, bool restart = false, float dt = kStep)
    {
        MatchCameraDirector::UpdateMatchCamera(camera, play, dt, restart);
    }

    GlTestWindow window;
    Camera camera;
};

}  // namespace

TEST_F(MatchCameraDirectorTest, NewCameraInFreeModeDoesNothing)
{
    Camera fresh;
    ASSERT_EQ(fresh.mode, kCameraFree);
    fresh.Set(V(1, 2, 3), V(4, 0, 6), 40, 1, 5000);
    MatchCameraInput play = Match();
    play.teams[0].stateId = 3;
    for (int i = 0; i < 10; ++i) MatchCameraDirector::UpdateMatchCamera(fresh, play, kStep, i == 0);
    ExpectVec(fresh.view.eye, 1, 2, 3);
    ExpectVec(fresh.view.target, 4, 0, 6);
    EXPECT_FLOAT_EQ(fresh.view.fov, 40);
    EXPECT_EQ(fresh.shot, -1);
    EXPECT_FLOAT_EQ(fresh.blendLength, 0);
}

TEST_F(MatchCameraDirectorTest, ServiceViewNearTheServerJumps)
{
    camera.mode = kCameraService1;
    MatchCameraInput play = Match();
    play.teams[0].stateId = play.teams[1].stateId = 3;
    play.teams[1].serving = 1;
    play.teams[1].firstPosition = V(95, 0, 10);
    play.ballPosition = V(90, 25, 10);
    Run(play);
    EXPECT_EQ(camera.shot, 0);
    ExpectVec(camera.view.eye, 135, 40, 10);
    ExpectVec(camera.view.target, 35, 0, 10);
    EXPECT_FLOAT_EQ(camera.view.fov, kDirectorFov);
    EXPECT_FLOAT_EQ(camera.blendLength, 0);

    // The same wait seen from the other end is the wide end view.
    camera.mode = kCameraService2;
    Run(play);
    ExpectVec(camera.view.eye, -125, 70, 0);
    ExpectVec(camera.view.target, -20, 0, 0);
}

TEST_F(MatchCameraDirectorTest, EndViewFramingsByLandingPoint)
{
    struct Case {
        CameraMode mode;
        float landingX;
        float eyeX, targetX;
    } cases[] = {
        {kCameraService1, -70, 125, 20},  // far end: the plain end view
        {kCameraService1, 50, 125, 20},
        {kCameraService1, 70, 135, 30},
        {kCameraService1, 90, 145, 40},
        {kCameraService2, -70, -135, -30},
        {kCameraService2, -90, -145, -40},
        {kCameraService2, 90, -125, -20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.landingX);
        Camera cam;
        cam.Set(V(0, 50, 150), V(0, 0, 0), 54.432f, 1, 5000);
        cam.mode = c.mode;
        const MatchCameraInput play = Touch(0, 4, V(c.landingX, 0, 0), 0.2f, 1.2f);
        MatchCameraDirector::UpdateMatchCamera(cam, play, kStep, false);
        EXPECT_EQ(cam.shot, 1);
        ExpectVec(cam.blendTo.eye, c.eyeX, 70, 0);
        ExpectVec(cam.blendTo.target, c.targetX, 0, 0);
        EXPECT_NEAR(cam.blendLength, 0.5f, 1e-5f);  // half the remaining flight
        ExpectVec(cam.view.eye, 0, 50, 150);         // the blend starts where the view was
    }
}

TEST_F(MatchCameraDirectorTest, SideViewFollowsTheLandingPoint)
{
    camera.mode = kCameraSide;
    Run(Touch(0, 5, V(-85, 0, 40)));
    EXPECT_EQ(camera.shot, 2);
    ExpectVec(camera.blendTo.eye, -80, 82, 110);
    ExpectVec(camera.blendTo.target, -80, 0, -30);
    EXPECT_NEAR(camera.blendLength, 1.0f, 1e-5f);  // the whole remaining flight

    Camera wide;
    wide.Set(V(0, 50, 150), V(0, 0, 0), 54.432f, 1, 5000);
    wide.mode = kCameraSide;
    MatchCameraDirector::UpdateMatchCamera(wide, Touch(0, 5, V(-85, 0, 65)), kStep, false);
    ExpectVec(wide.blendTo.eye, -80, 82, 120);
    ExpectVec(wide.blendTo.target, -80, 0, -20);

    // A marked attacker keeps the side view on the middle line in a match.
    Camera marked;
    marked.Set(V(0, 50, 150), V(0, 0, 0), 54.432f, 1, 5000);
    marked.mode = kCameraSide;
    MatchCameraInput play = Touch(0, 5, V(-70, 0, 0));
    play.teams[1].hasHitter = 1;
    MatchCameraDirector::UpdateMatchCamera(marked, play, kStep, false);
    ExpectVec(marked.blendTo.eye, 0, 82, 100);
}

TEST_F(MatchCameraDirectorTest, SideViewFramingIsKeptUntilTheShotChanges)
{
    camera.mode = kCameraSide;
    Run(Touch(0, 5, V(-85, 0, 0)));
    ExpectVec(camera.blendTo.eye, -80, 82, 100);
    // The landing prediction moves, the shot stays: the framing stays too.
    Run(Touch(0, 5, V(10, 0, 0), 0.3f, 1.2f));
    ExpectVec(camera.blendTo.eye, -80, 82, 100);
    EXPECT_GT(camera.blendTime, 0.0f);
}

TEST_F(MatchCameraDirectorTest, DynamicViewFollowsTheBallAtOnce)
{
    camera.mode = kCameraDynamic;
    MatchCameraInput play = Touch(1, 4, V(60, 0, 0));
    play.ballPosition = V(100, 30, 0);
    Run(play);
    ExpectVec(camera.view.eye, 125, 70, -84);  // from a framing at z = 0: the negative side
    ExpectVec(camera.view.target, 45, 0, 0);
    EXPECT_FLOAT_EQ(camera.blendLength, 0);

    // The eye keeps to the side it is on; its z grows as the ball nears the middle.
    camera.blendTo.eye.z = 10;
    play.ballPosition = V(0, 30, 0);
    Run(play);
    ExpectVec(camera.view.eye, 0, 70, 104);
    ExpectVec(camera.view.target, 0, 0, 0);
}

TEST_F(MatchCameraDirectorTest, DynamicServiceShotSidesByHolderAndServer)
{
    camera.mode = kCameraDynamic;
    MatchCameraInput play = Match();
    play.teams[0].stateId = 3;
    play.teams[0].serving = 1;
    play.teams[0].firstPosition = V(-110, 0, 5);
    Run(play);  // nobody holds the ball yet: the server's side
    ExpectVec(camera.view.eye, -150, 40, 5);
    ExpectVec(camera.view.target, -35, 0, 5);
    play.touchAthletePresent = 1;
    play.touchAthletePosition = V(20, 0, 0);
    Run(play);
    ExpectVec(camera.view.eye, -70, 40, 5);
}

TEST_F(MatchCameraDirectorTest, BallPastItsLandingBlendsOneSecondThenHolds)
{
    camera.mode = kCameraService1;
    Run(Touch(0, 4, V(-40, 0, 0)));
    for (int i = 0; i < 60; ++i) Run(Touch(0, 4, V(-40, 0, 0), 0.2f + i * kStep, 1.2f));
    ExpectVec(camera.view.eye, 125, 70, 0);
    const Vec3 held = camera.view.eye;

    // Past the landing: shot -1, a 1 s blend from the view toward the last framing.
    MatchCameraInput down = Touch(0, 4, V(-40, 0, 0), 1.3f, 1.2f);
    Run(down);
    EXPECT_EQ(camera.shot, -1);
    EXPECT_FLOAT_EQ(camera.blendLength, 1.0f);
    for (int i = 0; i < 90; ++i) Run(down);
    ExpectVec(camera.view.eye, held.x, held.y, held.z);
    EXPECT_FLOAT_EQ(camera.blendTime, camera.blendLength);
}

TEST_F(MatchCameraDirectorTest, ShortBlendJumps)
{
    camera.mode = kCameraService1;
    Run(Touch(0, 4, V(70, 0, 0), 1.1995f, 1.2f));
    EXPECT_FLOAT_EQ(camera.blendLength, 0);
    ExpectVec(camera.view.eye, 135, 70, 0);
}

TEST_F(MatchCameraDirectorTest, RestartFramesTheFirstTouchAndJumps)
{
    camera.mode = kCameraSide;
    Run(Touch(0, 6, V(-85, 0, 0)), true);
    EXPECT_EQ(camera.shot, 1);
    ExpectVec(camera.view.eye, -80, 82, 100);
    EXPECT_FLOAT_EQ(camera.blendLength, 0);
}

TEST_F(MatchCameraDirectorTest, ReplayKeepsTheSideViewOnTheMiddleLine)
{
    camera.mode = kCameraSide;
    MatchCameraInput play = Touch(0, 5, V(-85, 0, 0));
    play.replayPlaying = 1;
    Run(play);
    EXPECT_EQ(camera.shot, 1);
    ExpectVec(camera.view.eye, 0, 82, 100);
    // The training state has no replay.
    play.gameStateId = 4;
    play.teams[0].stateId = 0;
    Run(play);
    EXPECT_EQ(camera.shot, -1);
}

TEST_F(MatchCameraDirectorTest, ShotChoiceByTeamStatesAndClientPhase)
{
    struct Case {
        int stateA, stateB;
        uint8_t client, phase, rallyTeam;
        float flown;
        int shot, side;
    } cases[] = {
        {3, 3, 0, 255, 0, 0.2f, 0, 1},    // waiting for team B's serve
        {1, 1, 0, 255, 0, 0.2f, 0, 1},
        {4, 8, 0, 255, 0, 0.2f, 1, -1},
        {8, 4, 0, 255, 0, 0.2f, 1, 1},
        {5, 9, 0, 255, 0, 0.2f, 2, -1},
        {9, 5, 0, 255, 0, 0.2f, 2, 1},
        {6, 10, 0, 255, 0, 0.2f, 3, -1},
        {10, 6, 0, 255, 0, 0.2f, 3, 1},
        {4, 8, 0, 255, 0, 1.5f, -1, 1},   // the ball is down
        {7, 11, 0, 255, 0, 0.2f, -1, 1},
        {19, 19, 1, 0, 0, 0.2f, 0, 1},    // client: serve phase
        {19, 19, 1, 2, 1, 0.2f, 2, 1},
        {19, 19, 1, 3, 0, 0.2f, 3, -1},
        {19, 19, 0, 3, 0, 0.2f, -1, 1},   // the phase counts only on a client
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stateA << "/" << c.stateB << " phase " << int(c.phase));
        MatchCameraInput play = Match();
        play.teams[0].stateId = c.stateA;
        play.teams[1].stateId = c.stateB;
        play.teams[1].serving = 1;
        play.netClient = c.client;
        play.touchPhase = c.phase;
        play.rallyTeam = c.rallyTeam;
        play.flightTime = c.flown;
        play.landingTime = 1.2f;
        play.ballPosition = V(30, 20, 0);
        int side = 0;
        EXPECT_EQ(MatchCameraDirector::ChooseShot(camera, play, side), c.shot);
        EXPECT_EQ(side, c.side);
    }
}

TEST_F(MatchCameraDirectorTest, TrainingShotsByDrillStateAndStep)
{
    struct Case {
        int state;
        int8_t step;
        CameraMode mode;
        int shot, side;
    } cases[] = {
        {14, 3, kCameraService1, 0, -1}, {14, 3, kCameraService2, 0, 1},
        {15, 0, kCameraService1, 0, 1},  {15, 4, kCameraService2, 0, -1},
        {15, 5, kCameraService1, 1, -1}, {15, -1, kCameraService1, 1, -1},
        {16, 2, kCameraSide, 1, -1},     {17, 2, kCameraSide, 1, -1},
        {18, 2, kCameraSide, 1, -1},     {3, 2, kCameraSide, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.state << " step " << int(c.step));
        MatchCameraInput play;
        play.gameStateId = 4;
        play.teams[0].present = 1;
        play.teams[0].stateId = c.state;
        play.drillStep = c.step;
        play.ballPosition = V(50, 0, 0);
        Camera cam;
        cam.mode = c.mode;
        int side = 0;
        EXPECT_EQ(MatchCameraDirector::ChooseShot(cam, play, side), c.shot);
        EXPECT_EQ(side, c.side);
    }
}

TEST_F(MatchCameraDirectorTest, TrainingServiceViewsNearAndFar)
{
    // The serve drill's server stands at the left end: mode 1 sees it near.
    MatchCameraInput play;
    play.gameStateId = 4;
    play.teams[0].present = 1;
    play.teams[0].stateId = 14;
    play.teams[0].firstPosition = V(-110, 0, 12);
    camera.mode = kCameraService2;
    Run(play);
    ExpectVec(camera.view.eye, -150, 40, 12);
    ExpectVec(camera.view.target, -35, 0, 12);
    camera.mode = kCameraService1;
    Run(play);
    ExpectVec(camera.view.eye, 125, 70, 0);
    // In the reception drill the computer serves from the right end: the other way.
    play.teams[0].stateId = 15;
    play.teams[0].firstPosition = V(110, 0, -8);
    Run(play);
    ExpectVec(camera.view.eye, 150, 40, -8);
}

TEST_F(MatchCameraDirectorTest, PaceBlendByTheBallOnScreen)
{
    camera.mode = kCameraService1;
    camera.Set(V(0, 0, 100), V(0, 0, 0), kDirectorFov, 1, 5000);
    MatchCameraInput play = Match();
    struct Case {
        Vec3 ball;
        uint8_t pace;
        float rateBefore, rateAfter;
    } cases[] = {
        {V(0, 0, 0), kPaceSlowOffWindow, 0.5f, 0.6f},    // centred: in the window
        {V(60, 0, 0), kPaceSlowOffWindow, 0.5f, 0.4f},   // far right: off it
        {V(60, 0, 0), kPaceSlowOffWindow, 0.2f, 0.2f},   // no slower than 0.2
        {V(0, 0, 0), kPaceFastOffWindow, 1.5f, 1.4f},
        {V(0, 60, 0), kPaceFastOffWindow, 1.5f, 1.6f},
        {V(0, 60, 0), kPaceFastOffWindow, 2.0f, 2.0f},   // no faster than 2
        {V(0, 0, 200), kPaceFastOffWindow, 1.0f, 1.1f},  // behind the eye
        {V(60, 0, 0), kPaceKeep, 0.7f, 0.7f},
    };
    for (const Case& c : cases) {
        camera.blendRate = c.rateBefore;
        camera.blendTime = 0;
        play.ballPosition = c.ball;
        MatchCameraDirector::PaceBlend(camera, play, 0.1f, c.pace);
        EXPECT_NEAR(camera.blendRate, c.rateAfter, 1e-5f);
        EXPECT_NEAR(camera.blendTime, 0.1f * c.rateAfter, 1e-5f);
    }
    camera.mode = kCameraDynamic;  // the dynamic view always has the ball in the window
    play.ballPosition = V(60, 0, 0);
    EXPECT_FALSE(MatchCameraDirector::BallOffWindow(camera, play));
}

namespace {

// One leg of a scripted rally: the ball flies from one point to another in a
// parabola while the teams are in the given states and one athlete waits for it.
struct RallyLeg {
    int stateA, stateB;
    Vec3 from, to;
    float duration, apex;  // seconds, extra height at the middle
    Vec3 athlete;          // the athlete about to touch the ball
};

struct RallyFrame {
    MatchCameraInput play;
    Vec3 athlete;
};

std::vector<RallyFrame> ScriptedRally()
{
    const RallyLeg legs[] = {
        {3, 3, V(110, 25, 10), V(110, 25, 10), 1.5f, 0, V(110, 0, 10)},       // the server waits
        {4, 8, V(110, 28, 10), V(-55, 0, -15), 1.6f, 25, V(-55, 0, -15)},     // serve to the receiver
        {5, 9, V(-55, 8, -15), V(-15, 0, 8), 1.5f, 35, V(-15, 0, 8)},         // reception to the setter
        {6, 10, V(-15, 12, 8), V(-8, 30, -12), 1.1f, 25, V(-8, 0, -12)},      // set to the attacker
        {8, 4, V(-8, 30, -12), V(65, 0, 25), 0.6f, 0, V(65, 0, 25)},          // attack to the far receiver
        {9, 5, V(65, 6, 25), V(20, 0, -5), 1.4f, 30, V(20, 0, -5)},           // dug up to the setter
        {10, 6, V(20, 12, -5), V(12, 32, 15), 1.0f, 20, V(12, 0, 15)},        // set to the attacker
        {4, 8, V(12, 32, 15), V(-70, 0, -30), 0.6f, 0, V(-70, 0, -30)},       // attack deep on the left
    };
    std::vector<RallyFrame> frames;
    for (const RallyLeg& leg : legs) {
        const int steps = static_cast<int>(leg.duration / kStep);
        for (int i = 0; i < steps; ++i) {
            const float t = i * kStep;
            const float f = t / leg.duration;
            RallyFrame frame;
            MatchCameraInput& play = frame.play;
            play = Match();
            play.teams[0].stateId = leg.stateA;
            play.teams[1].stateId = leg.stateB;
            play.teams[1].serving = 1;
            play.teams[0].firstPosition = V(-40, 0, 0);
            play.teams[1].firstPosition = V(110, 0, 10);
            play.ballPosition.WeightedSum(leg.from, 1.0f - f, leg.to, f);
            play.ballPosition.y += 4.0f * leg.apex * f * (1.0f - f);
            play.flightTime = t;
            play.landingTime = leg.duration;
            play.landingPoint = leg.to;
            play.landingPoint.y = 0;
            play.touchAthletePresent = 1;
            play.touchAthletePosition = leg.athlete;
            frame.athlete = leg.athlete;
            frames.push_back(frame);
        }
    }
    return frames;
}

}  // namespace

TEST_F(MatchCameraDirectorTest, EveryModeKeepsBallAndToucherInView)
{
    const std::vector<RallyFrame> rally = ScriptedRally();
    for (CameraMode mode : {kCameraService1, kCameraService2, kCameraSide, kCameraDynamic}) {
        SCOPED_TRACE(mode);
        Camera cam;
        cam.mode = mode;
        MatchCameraDirector::UpdateMatchCamera(cam, rally.front().play, kStep, true);
        int inView = 0;
        for (const RallyFrame& frame : rally) {
            MatchCameraDirector::UpdateMatchCamera(cam, frame.play, kStep, false);
            Vec3 chest = frame.athlete;
            chest.y += 10.0f;
            if (cam.SphereInView(frame.play.ballPosition, 0.0f) && cam.SphereInView(chest, 0.0f)) ++inView;
        }
        EXPECT_GE(inView * 100, static_cast<int>(rally.size()) * 95)
            << inView << " of " << rally.size() << " steps";
    }
}
