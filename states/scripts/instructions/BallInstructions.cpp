// The ball instructions: a launch to a point or to an athlete's reception, and the
// ball put at a point (absolute, or relative to a team and mirrored for it).
#include <strings.h>

#include "sim/athletes/Player.h"
#include "sim/ball/Ball.h"
#include "sim/teams/Team.h"
#include "states/scripts/Instruction.h"
#include "states/scripts/ScriptManager.h"
#include "states/scripts/ScriptStage.h"
#include "states/scripts/ScriptTokens.h"

namespace {

// Reads x, y and z in that order. Words missing at the end of the line read as 0, so "1 2" gives
// (10, 20, 0).
void ReadPoint(ScriptTokens& tokens, Vec3& p)
{
    p.x = tokens.NextMetres();
    p.y = tokens.NextMetres();
    p.z = tokens.NextMetres();
}

void PlaceBall(Ball& ball, const Vec3& point)
{
    // The identity comes first: set after the translation, it would wipe the position out. Any
    // rotation the ball had is lost.
    ball.orientation.SetIdentity();
    ball.orientation.SetTranslation(point);
    ball.GetPosition();
}

// The target is absolute and is not mirrored for a team; the time is handed to the launch as
// written, without scaling.
class BallLaunchToPoint : public Instruction {
public:
    void Parse(ScriptTokens& tokens, ScriptStage&) override
    {
        ReadPoint(tokens, target);
        time = tokens.NextFloat();
    }
    bool Start(ScriptManager& manager) override
    {
        if (Ball* ball = manager.Stage().GetBall()) ball->LaunchToPoint(target, time);
        return true;
    }
    Vec3 target;
    float time = 0.0f;
};

// Ties a launch to a reception: the athlete is told to receive first, and the contact point that
// comes out of the command is where the ball is sent.
class BallLaunchToPlayer : public Instruction {
public:
    void Parse(ScriptTokens& tokens, ScriptStage& stage) override
    {
        athlete = tokens.NextByte();
        team = tokens.NextByte();
        char name[32];
        // A name that is no athlete clip lets the reception choose its own (-1).
        clip = FindPlayerAnimation(stage.GetAnimations(), tokens.NextWord(name, sizeof name));
        time = tokens.NextFloat();
    }
    bool Start(ScriptManager& manager) override
    {
        ScriptStage& stage = manager.Stage();
        Ball* ball = stage.GetBall();
        Player* p = ScriptAthleteByOrder(stage, athlete, team);
        // Both are needed, so with either one missing nothing is released, commanded or launched.
        if (!ball || !p) return true;
        // Done before the reception is commanded, so that slots held from earlier touches are
        // cleared first.
        ball->ReleaseTouchSlots();
        CommandRequest request;
        // The clip travels in both fields, and -1 in them leaves the choice to the reception.
        request.argument = clip;
        request.clip = clip;
        request.facing = &p->GetFacing();
        p->IssueCommand(CmdReceive, request);
        // The contact point is read only after the command, since it belongs to the pending
        // reception. If the command did not leave a reception pending, there is no such point and
        // the ball is not launched.
        if (p->pending.kind == CmdReceive) ball->LaunchToPoint(p->pending.contactPoint, time);
        return true;
    }
    uint8_t athlete = 0, team = 0;
    int16_t clip = -1;
    float time = 0.0f;
};

// Puts the ball at an absolute point and frees its touch slots. Velocity and spin are not written
// here, unlike in BallTeam.
class BallSetPos : public Instruction {
public:
    void Parse(ScriptTokens& tokens, ScriptStage&) override { ReadPoint(tokens, point); }
    bool Start(ScriptManager& manager) override
    {
        Ball* ball = manager.Stage().GetBall();
        if (!ball) return true;
        PlaceBall(*ball, point);
        ball->ReleaseTouchSlots();
        return true;
    }
    Vec3 point;
};

class BallTeam : public Instruction {
public:
    void Parse(ScriptTokens& tokens, ScriptStage&) override
    {
        team = tokens.NextByte();
        ReadPoint(tokens, point);
    }
    bool Start(ScriptManager& manager) override
    {
        Ball* ball = manager.Stage().GetBall();
        // The sign of the half the team plays on, or 0 when there is no side to place the ball
        // for; then the ball stays where it is.
        const int side = manager.Stage().TeamSide(team);
        if (!ball || side == 0) return true;
        Vec3 p = point;
        // The script point is written for side 1. For side -1 only x changes sign: (40, 10, 5)
        // becomes (-40, 10, 5). The copy keeps the parsed point unchanged.
        if (side == -1) p.x = -p.x;
        PlaceBall(*ball, p);
        // Without these two the ball would keep its earlier motion and carry it on from the new
        // place.
        ball->velocity.Clear();
        ball->spin.Clear();
        return true;
    }
    uint8_t team = 0;
    Vec3 point;
};

}  // namespace

// Compares whole keywords without regard to case, so the order of the tests does not matter. The
// caller owns the result.
Instruction* CreateBallInstruction(const char* k)
{
    if (strcasecmp(k, "BallLaunchToPoint") == 0) return new BallLaunchToPoint;
    if (strcasecmp(k, "BallLaunchToPlayer") == 0) return new BallLaunchToPlayer;
    if (strcasecmp(k, "BallSetPos") == 0) return new BallSetPos;
    if (strcasecmp(k, "BallTeam") == 0) return new BallTeam;
    return nullptr;
}
