/*
 * Turns the host's running match into network messages along two paths. The Send methods pack the
 * state of the athlete or ball they are given at the moment of the call, while Step compares the
 * match with the values kept from its previous run and sends the differences. Hits, body contacts,
 * ball statuses and confirm timers share one packed ball value and one flags byte, worked out
 * afresh from the two teams. Everything leaves through the server given at construction.
 */
#include "net/NetMatchBroadcast.h"

#include <cctype>

#include "net/NetServer.h"
#include "net/protocol/BallFlags.h"
#include "net/protocol/NetMsgType.h"
#include "sim/athletes/Player.h"
#include "sim/ball/Ball.h"
#include "sim/referee/Referee.h"
#include "sim/teams/Team.h"

namespace {

// The client takes 50 off a mood this high and treats the message as the start of a point, so 50
// arrives as mood 0.
constexpr uint8_t kPointStartMood = 50;
constexpr uint8_t kEndOfPointMood = 2;
// The client reads the name as 20 bytes from offset 5 and the team byte at 25, so this width is
// part of the message layout.
constexpr size_t kScriptNameField = 20;

// Gives team * 2 + index: athlete 0 of team 1 is 2, which callers split again with / 2 and % 2. An
// athlete in neither team gives -1, to be tested before the split.
int IndexInTeam(const Player* athlete)
{
    for (int t = 0; t < 2; ++t)
        if (Team* team = FindTeam(t))
            for (int i = 0; i < 2; ++i)
                if (team->PlayerByIndex(i) == athlete) return t * 2 + i;
    return -1;
}

// The pre-match scene is never sent: each client opens its match with its own, or
// with none when it joined a match already under way.
bool IsPreMatchScene(const std::string& name)
{
    // Matches a prefix without regard to case: "prematch2" counts as the scene, while "Pre" runs
    // out of letters and does not.
    constexpr const char* kPreMatch = "PreMatch";
    for (size_t i = 0; kPreMatch[i]; ++i)
        if (i >= name.size() || std::tolower(static_cast<unsigned char>(name[i])) != std::tolower(kPreMatch[i]))
            return false;
    return true;
}

}  // namespace

float NetMatchBroadcast::BallValueOf(const Ball& ball, float scale) const
{
    BallValue value;
    value.scale = scale;
    value.firstTouch = ball.attackerHold != 0;
    Team* a = FindTeam(0);
    Team* b = FindTeam(1);
    // Team 0 is asked first, so its hitter is the one reported should both teams have one.
    value.hitterTeam = a && a->GetHitter() ? 0 : b && b->GetHitter() ? 1 : kNoHitterTeam;
    return EncodeBallValue(value);
}

uint8_t NetMatchBroadcast::BallFlagsNow() const
{
    // A team that does not exist keeps state 0 in the phase calculation.
    int states[2] = {0, 0};
    for (int t = 0; t < 2; ++t)
        if (Team* team = FindTeam(t)) states[t] = team->GetStateId();
    int phase = 0, phaseTeam = 0;
    RallyPhaseFromTeamStates(states, phase, phaseTeam);
    return EncodeBallFlags(phase, phaseTeam);
}

void NetMatchBroadcast::SendAction(const Player& athlete, const Ball& ball)
{
    const int who = IndexInTeam(&athlete);
    if (who < 0) return;
    uint8_t command[kPlayerCommandSize];
    // The pending command goes out, not the current one, so the call must come while the new
    // command still waits there. The client reads this layout by fixed offsets: command from 7,
    // athlete position at 79, ball velocity at 91, ball position at 103.
    athlete.pending.Write(command);
    NetMessageBuilder b(SETACTION);
    b.U8(static_cast<uint8_t>(who / 2))
        .U8(static_cast<uint8_t>(who % 2))
        .Raw(command, sizeof command)
        .V3(athlete.Position())
        .V3(ball.velocity)
        .V3(ball.position);
    server_.SendBuilt(b);
}

void NetMatchBroadcast::SendWaitAnimation(const Player& athlete, const Ball& ball)
{
    const int who = IndexInTeam(&athlete);
    if (who < 0) return;
    // Team and index share a byte, so athlete 1 of team 1 is 17. The ball's position comes before
    // its velocity here, the reverse of SendAction.
    NetMessageBuilder b(UPDATEWAITANIM);
    // The stroke clip's time as the host fitted it to the ball, which the client's copy
    // takes so that its athlete meets the ball when the host's does.
    b.U8(static_cast<uint8_t>((who / 2) * 16 + who % 2))
        .V3(ball.position)
        .V3(ball.velocity)
        .F32(athlete.animator.target.time);
    server_.SendBuilt(b);
}

void NetMatchBroadcast::SendBallHit(const Ball& ball, const Player& hitter)
{
    const int who = IndexInTeam(&hitter);
    // 2 tells the client that the hit is no set to an attacker. Otherwise the byte is the index of
    // the athlete who hit the ball, sent when her team has an attacker other than herself.
    uint8_t setter = 2;
    if (Team* team = who >= 0 ? FindTeam(who / 2) : nullptr)
        if (team->GetAttacker() && team->GetAttacker() != &hitter) setter = static_cast<uint8_t>(who % 2);
    Ball& b = const_cast<Ball&>(ball);
    server_.SendBallHit(ball.velocity, ball.position, BallValueOf(ball, ball.GetBallScale()), BallFlagsNow(), setter,
                        b.GetHitTarget());
}

void NetMatchBroadcast::SendBallBodyCollision(const Ball& ball)
{
    server_.SendBallBodyColl(ball.velocity, ball.position, BallValueOf(ball, ball.GetBallScale()), BallFlagsNow());
}

void NetMatchBroadcast::SendBallStatus(const Ball& ball, uint32_t to)
{
    server_.SendBallStatus(to, ball.velocity, ball.position, BallValueOf(ball, ball.GetBallScale()), BallFlagsNow());
}

void NetMatchBroadcast::UpdateConfirmTimers(float dt, const Ball& ball)
{
    server_.UpdateConfirmTimers(dt, ball.velocity, ball.position, BallValueOf(ball, ball.GetBallScale()),
                                BallFlagsNow());
}

void NetMatchBroadcast::SendStopScript() { server_.SendStopScript(); }

void NetMatchBroadcast::SendPoints()
{
    // Reads the stored scores, not the teams, so Step must store the new values before it calls
    // this.
    NetMessageBuilder b(POINTUPDATE);
    for (int t = 0; t < 2; ++t) b.U8(static_cast<uint8_t>(points_[t])).U8(static_cast<uint8_t>(sets_[t]));
    server_.SendBuilt(b);
}

void NetMatchBroadcast::Step(const std::string& script)
{
    Team* teams[2] = {FindTeam(0), FindTeam(1)};
    Referee* referee = FindReferee();
    // Leaves the remembered values alone, so whatever changed meanwhile goes out on the first step
    // that finds both teams and the referee.
    if (!teams[0] || !teams[1] || !referee) return;

    const int state = referee->GetStateId();
    if (state != refereeState_) {
        if (state == kRfStartPoint) {
            NetMessageBuilder crowd(CROWDANIM);
            crowd.U8(kPointStartMood);
            server_.SendBuilt(crowd);
        } else if (state == kRfEndPoint) {
            NetMessageBuilder end(ENDPOINT);
            server_.SendBuilt(end);
            NetMessageBuilder crowd(CROWDANIM);
            crowd.U8(kEndOfPointMood);
            server_.SendBuilt(crowd);
        }
        refereeState_ = state;
    }
    // The referee's judgement goes out as its pause after the point starts (the score
    // follows when the pause is over), so that the clients' referees pause with it.
    const bool pauseRuns = state == kRfEndPoint && referee->timer >= 0.0f;
    if (pauseRuns && !pauseSent_) {
        Team* left = referee->TeamInSlot(0);
        Team* winner = left->GetStateId() == kTmOppPoint ? left : referee->TeamInSlot(1);
        NetMessageBuilder judged(REFEREESTATE);
        judged.U8(static_cast<uint8_t>(referee->GetPointReason())).U8(static_cast<uint8_t>(winner->GetIndex()));
        server_.SendBuilt(judged);
    }
    // Falls back to false once the pause is over, which lets the next point's judgement go out.
    pauseSent_ = pauseRuns;

    bool changed = false;
    for (int t = 0; t < 2; ++t) {
        const int points = teams[t]->GetPoints(), sets = teams[t]->GetSetsWon();
        // The stored values start at -1, so an opening score of 0 to 0 also counts as a change and
        // is sent.
        changed |= points != points_[t] || sets != sets_[t];
        points_[t] = points;
        sets_[t] = sets;
    }
    if (changed) SendPoints();

    const int side = teams[0]->GetSideSign();
    // 0 means no side seen yet: the first step only remembers the side.
    if (sideSign_ != 0 && side != sideSign_) {
        NetMessageBuilder swap(SWAPSIDE);
        server_.SendBuilt(swap);
    }
    sideSign_ = side;

    if (script != script_) {
        if (!script.empty() && !IsPreMatchScene(script)) {
            Team* featured = referee->TeamInSlot(0);
            Team* other = referee->TeamInSlot(1);
            // Index 2 names the first entry of the serve order. The result is 1 when that is
            // athlete 1, and 0 otherwise or without a team.
            auto serverOf = [](Team* team) {
                Player* first = team ? team->PlayerByIndex(2) : nullptr;
                return team && first == team->PlayerByIndex(1) ? 1 : 0;
            };
            // Example: team 1 featured with its athlete 1 serving first, and athlete 0 first for
            // the other team, packs to 16 + 4 + 0 = 20.
            const int a = featured ? featured->GetIndex() : 0;
            NetMessageBuilder scene(SCRIPT);
            scene.Text(script, kScriptNameField)
                .U8(static_cast<uint8_t>((a << 4) | (serverOf(featured) << 2) | serverOf(other)));
            server_.SendBuilt(scene);
        }
        // Stored even when nothing was sent. The empty name after a scene ends is remembered too,
        // so the same scene can be sent again later.
        script_ = script;
    }
}
