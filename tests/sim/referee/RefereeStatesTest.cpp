/*
 * Drives a referee and two teams through whole points by posting it the touch, landing and fault
 * messages of a rally, then checks its state, the reason for the point, the scores and what the
 * recorded hooks received. A usual point runs ToWhistle, Serve, Land and FinishPoint in that
 * order, each building on where the one before left the referee. Teams, ball and hooks carry over
 * from point to point within a test, so ends and service have to be looked up again once a point
 * is finished.
 */
#include <cstring>

#include "shell/input/Controllers.h"
#include "shell/session/NetRole.h"
#include "shell/settings/GameOptions.h"
#include "shell/settings/MatchSetup.h"
#include "sim/athletes/Player.h"
#include "sim/referee/Referee.h"
#include "sim/teams/Team.h"
#include "tests/sim/teams/RallyFixture.h"

namespace {

class RefereeStatesTest : public RallyFixture {
protected:
    Team* Left() { return referee->GetLeftTeam(); }
    Team* Right() { return referee->GetRightTeam(); }
    // Team 1 is the answer whenever team 0 is not serving. A side-out changes it, so tests that
    // need the team that served keep the pointer.
    Team* Server() { return teams[0]->IsServing() ? teams[0] : teams[1]; }

    // From wherever the referee is to the whistle, with both teams waiting for the serve.
    void ToWhistle()
    {
        StepUntilReferee(kRfStartPoint);
        for (int i = 0; i < 6; ++i)
            Step();
    }

    // The server stands at |x| and the serve crosses the net.
    void Serve(float serverX = 90.0f, bool crosses = true)
    {
        Team* s = Server();
        Player* p = s->PlayerByOrder(0);
        // The side sign is -1 at the left end, so the default 90 puts a left server at x = -90,
        // behind the line at 80; 75 would be inside the court.
        p->Position().Set(static_cast<float>(s->GetSideSign()) * serverX, 0.0f, 0.0f);
        ball.lastToucher = p;
        const bool left = s == Left();
        const uint8_t stays = crosses ? 0 : 1;
        // A left server whose serve crosses gives the right half, and one whose serve stays gives
        // the left half. For a right server both flip, which the one comparison covers.
        const int message = (left == crosses) ? kRefTouchRightHalf : kRefTouchLeftHalf;
        referee->Post(message, &stays, 1);
        for (int i = 0; i < 6; ++i)
            Step();
    }

    // Only posts the landing; nothing is judged until the caller steps, directly or through
    // FinishPoint.
    void Land(float x, float z)
    {
        const float p[3] = {x, 0.0f, z};
        referee->Post(kRefLanded, p, sizeof p);
    }

    // Steps until the point has been awarded.
    void FinishPoint()
    {
        // The bound keeps a referee that never awards the point from hanging the run.
        for (int i = 0; i < 1000; ++i) {
            Step();
            if (referee->GetStateId() == kRfDisp || referee->GetStateId() == kRfPreGame)
                break;
        }
        for (int i = 0; i < 4; ++i)
            Step();
    }

    // One point won by the receivers with a ball into the server's court, from a score.
    void ReceiversScore(int points0, int points1)
    {
        // The score goes in only once the referee waits for the serve, so the point played here
        // counts on top of it: 3:3 becomes seven points in all.
        ToWhistle();
        teams[0]->SetPoints(points0);
        teams[1]->SetPoints(points1);
        Serve();
        Team* s = Server();
        Land(static_cast<float>(s->GetSideSign()) * 30.0f, 5.0f);
        FinishPoint();
    }

    // The button stays as set over later steps until this is called with false, so a test can hold
    // it as well as press it.
    void PressTimeout(int controller, bool down)
    {
        g_Controllers[controller].button[2] = down ? 0x80 : 0;
    }
};

TEST_F(RefereeStatesTest, SetStartPutsTeamZeroLeftAndTheComputerTeamsServeByTheTable)
{
    MakeTeams();
    ToWhistle();
    EXPECT_EQ(Left(), teams[0]);
    EXPECT_EQ(teams[0]->GetSideSign(), -1);
    EXPECT_TRUE(teams[1]->IsServing());  // team 0 is all-computer in the first set
    EXPECT_EQ(teams[0]->GetStateId(), kTmWaitServe);
    EXPECT_EQ(teams[1]->GetStateId(), kTmWaitServe);
    EXPECT_EQ(referee->GetPointsToWin(), 21);
    ASSERT_FALSE(hooks.scripts.empty());
    EXPECT_EQ(hooks.scripts.front(), "PreMatch");
}

TEST_F(RefereeStatesTest, ServeZoneFaultUnlessTheServerStandsBehindTheLine)
{
    MakeTeams();
    ToWhistle();
    // Kept now because the fault hands over the service, after which Server() returns the other
    // team.
    Team* server = Server();
    Serve(75.0f);
    EXPECT_EQ(referee->GetStateId(), kRfEndPoint);
    EXPECT_EQ(referee->GetPointReason(), kReasonServeZone);
    FinishPoint();
    ASSERT_EQ(hooks.pointsTo.size(), 1u);
    EXPECT_EQ(hooks.pointsTo[0], server->GetOpponent()->GetIndex());
    EXPECT_FALSE(server->IsServing());  // side-out

    ToWhistle();
    Serve(85.0f);
    EXPECT_EQ(referee->GetStateId(), kRfPlay);
}

TEST_F(RefereeStatesTest, AServeThatStaysInTheServersHalfGivesThePointWithoutAFoul)
{
    MakeTeams();
    ToWhistle();
    Team* server = Server();
    Serve(90.0f, false);
    // The point goes to the other team: reason 1 (right court) is a point for the left team.
    EXPECT_EQ(referee->GetPointReason(), server == Left() ? kReasonLeftCourt : kReasonRightCourt);
    FinishPoint();
    EXPECT_EQ(hooks.pointsTo.back(), server->GetOpponent()->GetIndex());
}

TEST_F(RefereeStatesTest, LandingsAreJudgedByCourtAndAces)
{
    MakeTeams();
    ToWhistle();
    EXPECT_EQ(hooks.ralliesStarted, 1);  // the statistics forget the last rally's stroke
    Team* server = Server();  // the right team
    ASSERT_EQ(server, Right());
    Serve();
    Land(-80.0f, 40.0f);  // on the line: in, nobody touched it
    for (int i = 0; i < 3; ++i)
        Step();
    EXPECT_EQ(referee->GetPointReason(), kReasonAceRight);
    FinishPoint();
    EXPECT_EQ(Right()->GetPoints(), 1);
    EXPECT_EQ(hooks.gameMessage, 0);

    ToWhistle();
    EXPECT_EQ(hooks.ralliesStarted, 2);
    Serve();
    // One unit beyond the line that counted as in above. The ace left the service with the right
    // team, so its miss gives the left team the point.
    Land(-81.0f, 0.0f);
    for (int i = 0; i < 3; ++i)
        Step();
    EXPECT_EQ(referee->GetPointReason(), kReasonBallOut);
    FinishPoint();
    EXPECT_EQ(Left()->GetPoints(), 1);
}

TEST_F(RefereeStatesTest, AThirdTouchKeptOnOwnSideAndAFourthTouchEndThePointApart)
{
    // When the teams step between the touches their states follow the count, so the
    // third touch (an attack into the net) ends the point; when only the referee
    // steps, its own count sees the fourth touch.
    struct Case {
        bool teamsStep;
        PointReason reason;
    };
    for (const Case c : {Case{true, kReasonThirdTouchOwnSide}, Case{false, kReasonFourTouches}}) {
        SCOPED_TRACE(c.teamsStep);
        MakeTeams();
        ToWhistle();
        Serve();
        Team* receiver = Server()->GetOpponent();
        ball.lastToucher = receiver->PlayerByIndex(0);
        const uint8_t stays = 1;
        const int message = receiver == Left() ? kRefTouchLeftHalf : kRefTouchRightHalf;
        for (int touch = 0; touch < 4 && referee->GetStateId() == kRfPlay; ++touch) {
            referee->Post(message, &stays, 1);
            for (int i = 0; i < 4; ++i) {
                if (c.teamsStep)
                    Step();
                else
                    referee->Update(kStep);
            }
        }
        for (int i = 0; i < 2; ++i) Step();
        EXPECT_EQ(referee->GetStateId(), kRfEndPoint);
        EXPECT_EQ(referee->GetPointReason(), c.reason);
        int gameMessage = kGameMessageNone;
        EXPECT_EQ(GestureForReason(c.reason, gameMessage), -1);
        EXPECT_EQ(gameMessage, kGameMessageNone);
        FinishPoint();
        // The receivers lose the point, so the service does not move and Server() still names the
        // team that served.
        EXPECT_EQ(hooks.pointsTo.back(), Server()->GetIndex());
        // Each case needs a fresh match; the last SetUp leaves a fixture for the framework's own
        // TearDown.
        TearDown();
        SetUp();
    }
}

TEST_F(RefereeStatesTest, SideChangesEverySevenPointsAndATechnicalTimeoutAtTwentyOne)
{
    MakeTeams();
    ReceiversScore(3, 3);
    EXPECT_EQ(Left(), teams[1]);  // 7 points: the ends change
    EXPECT_EQ(teams[0]->GetSideSign(), 1);
    EXPECT_EQ(hooks.scripts.back(), "ChangePitch");

    // One more point on 10:10 makes 21, also a multiple of seven, so this pins that the timeout
    // takes the place of the side change.
    ReceiversScore(10, 10);
    EXPECT_EQ(hooks.scripts.back(), "Timeout");  // 21 together: no side change
    EXPECT_EQ(Left(), teams[1]);
}

TEST_F(RefereeStatesTest, RequestedTimeOutsNeedOneLeft)
{
    MakeTeams(0, 1);
    g_MatchSetup.controllers[2] = 1;
    ToWhistle();
    Serve();
    Land(static_cast<float>(Server()->GetSideSign()) * 30.0f, 0.0f);
    // Both press during the pause; team 0 has none left, so team 1's request stands.
    teams[0]->SetTimeoutsLeft(0);
    StepUntilReferee(kRfEndPoint);
    for (int i = 0; i < 30; ++i)
        Step();
    PressTimeout(0, true);
    PressTimeout(1, true);
    for (int i = 0; i < 3; ++i)
        Step();
    EXPECT_EQ(referee->GetTimeoutTeam(), teams[1]);
    FinishPoint();
    EXPECT_EQ(teams[1]->GetTimeoutsLeft(), 1);
    EXPECT_EQ(teams[0]->GetTimeoutsLeft(), 0);
    EXPECT_EQ(hooks.scripts.back(), "Timeout");
}

TEST_F(RefereeStatesTest, AButtonHeldIntoThePauseIsNoRequest)
{
    MakeTeams(0);
    // Down before the whistle and never released, so no new press happens in the pause and both
    // timeouts remain.
    PressTimeout(0, true);
    ToWhistle();
    Serve();
    Land(static_cast<float>(Server()->GetSideSign()) * 30.0f, 0.0f);
    FinishPoint();
    EXPECT_EQ(teams[0]->GetTimeoutsLeft(), 2);
}

TEST_F(RefereeStatesTest, SetsEndAtTheTwoPointLeadAndTheMatchAtTwoSets)
{
    MakeTeams();
    ToWhistle();
    Team* receiver = Server()->GetOpponent();
    // At 21:20 the receivers have the points but not the lead; their next point makes 22:20 and
    // ends the set.
    receiver->SetPoints(21);
    Server()->SetPoints(20);
    Serve();
    Land(static_cast<float>(Server()->GetSideSign()) * 30.0f, 0.0f);
    FinishPoint();
    EXPECT_EQ(receiver->GetSetsWon(), 1);
    EXPECT_EQ(receiver->GetPoints(), 0);
    EXPECT_EQ(hooks.setScores[0][receiver->GetIndex()], 22);
    EXPECT_EQ(hooks.setScores[0][1 - receiver->GetIndex()], 20);
    EXPECT_FALSE(hooks.matchEnded);

    // The deciding set plays to 15.
    receiver->GetOpponent()->SetSetsWon(1);
    // Called by hand because the test changed the sets won directly; at one set each the winning
    // score must drop from 21 to 15.
    referee->SetupSet();
    ToWhistle();
    EXPECT_EQ(referee->GetPointsToWin(), 15);
    receiver->SetPoints(14);
    receiver->GetOpponent()->SetPoints(12);
    Team* winnerToBe = receiver;
    // Either team may be serving here, so both branches drop the ball in the other team's court:
    // 14:12 becomes 15:12 whether the winner serves or receives.
    if (Server() == winnerToBe) {
        Serve();
        Land(static_cast<float>(winnerToBe->GetOpponent()->GetSideSign()) * 30.0f, 0.0f);
    } else {
        Serve();
        Land(static_cast<float>(Server()->GetSideSign()) * 30.0f, 0.0f);
    }
    FinishPoint();
    for (int i = 0; i < 10; ++i)
        Step();
    EXPECT_EQ(winnerToBe->GetSetsWon(), 2);
    EXPECT_TRUE(hooks.matchEnded);
}

TEST_F(RefereeStatesTest, SetAndMatchPointMessages)
{
    MakeTeams();
    ToWhistle();
    struct Case { int left, right, setsLeft; int message; };
    // A message is due when the next point could win: 21:20 can become 22:20 and 20:19 can become
    // 21:19, while 20:20 only reaches 21:20. With one set each the message is 9 in place of 8.
    const Case cases[] = {{20, 20, 0, 0}, {21, 20, 0, 8}, {20, 21, 0, 8}, {20, 19, 1, 9}, {19, 19, 1, 0}, {3, 3, 0, 0}};
    for (const Case& c : cases) {
        // Cleared so that a case expecting 0 cannot see the message of the case before it.
        hooks.gameMessage = 0;
        Left()->SetPoints(c.left);
        Right()->SetPoints(c.right);
        Left()->SetSetsWon(c.setsLeft);
        Right()->SetSetsWon(c.setsLeft);
        referee->CheckSetPoint();
        EXPECT_EQ(hooks.gameMessage, c.message) << c.left << ":" << c.right;
    }
}

TEST_F(RefereeStatesTest, FirstServerTable)
{
    MakeTeams(0, 1);
    struct Case { int setsA, setsB; uint8_t role; bool aServes; };
    // With no net role the first server changes with the sets played: team 0 at 0:0, team 1 at
    // 1:0.
    const Case cases[] = {{0, 0, kNetRoleNone, true}, {1, 0, kNetRoleNone, false}, {1, 1, kNetRoleHost, true}};
    for (const Case& c : cases) {
        g_NetRole = c.role;
        teams[0]->SetSetsWon(c.setsA);
        teams[1]->SetSetsWon(c.setsB);
        referee->ChooseFirstServer();
        EXPECT_EQ(teams[0]->IsServing() != 0, c.aServes) << c.setsA + c.setsB;
        EXPECT_NE(teams[0]->IsServing(), teams[1]->IsServing());
    }
    // The net role is global and would leak into later tests.
    g_NetRole = kNetRoleNone;
    EXPECT_EQ(referee->TeamInSlot(4), nullptr);
    EXPECT_EQ(referee->TeamInSlot(2), teams[0]);
}

TEST_F(RefereeStatesTest, FaultReasonsFromMessagesAreChecked)
{
    MakeTeams();
    ToWhistle();
    Serve();
    // 200 is no known reason: the point still ends, but with the reason none and no gesture.
    const uint8_t bogus = 200;
    referee->Post(kRefFault, &bogus, 1);
    for (int i = 0; i < 3; ++i)
        Step();
    EXPECT_EQ(referee->GetStateId(), kRfEndPoint);
    EXPECT_EQ(referee->GetPointReason(), kReasonNone);
    int message = 5;
    EXPECT_EQ(referee->PointGesture(), -1);
    (void)message;
}

}  // namespace
