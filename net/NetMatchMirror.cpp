#include "net/NetMatchMirror.h"

#include <cmath>

#include "net/protocol/BallFlags.h"
#include "net/protocol/NetMessage.h"
#include "net/protocol/NetMsgType.h"
#include "shell/settings/GameOptions.h"
#include "sim/athletes/CommandKind.h"
#include "sim/athletes/Player.h"
#include "sim/ball/Ball.h"
#include "sim/hooks/MatchHooks.h"
#include "sim/hooks/MatchLocks.h"
#include "sim/hooks/RallyHooks.h"
#include "sim/referee/Referee.h"
#include "sim/teams/Team.h"
#include "sim/teams/TeamHud.h"
#include "sim/tuning/LevelConfig.h"

namespace {

constexpr int kPointStart = 50;      // added to a crowd mood or a points byte
constexpr float kStagedLife = 0.4f;  // seconds a staged hit or collision waits
constexpr int kNoHitter = 2;
constexpr int kBothMarkers = 2;
constexpr float kDecidingStartShare = 0.6f;
constexpr int kSetsToWin = 2;

Player* Athlete(int team, int index)
{
    Team* t = FindTeam(team);
    return t ? t->PlayerByIndex(index) : nullptr;
}

void PlaceBall(Ball& ball, const Vec3& velocity, const Vec3& position)
{
    ball.velocity = velocity;
    ball.position = position;
    ball.orientation.SetTranslation(position);
}

}  // namespace

bool NetMatchMirror::TakePointResult(int& reason, int& team)
{
    if (!pointDataPending) return false;
    pointDataPending = false;
    reason = pointReason;
    team = scoringTeam;
    return true;
}

std::string NetMatchMirror::TakePendingScript()
{
    std::string name;
    name.swap(pendingScript);
    return name;
}

void NetMatchMirror::Apply(const NetMessage& m)
{
    RallyHooks& rally = GetRallyHooks();
    MatchHooks& match = GetMatchHooks();
    Referee* referee = FindReferee();
    const int type = static_cast<int>(m.Type());
    switch (type) {
    case SETACTION: ApplyAction(m); break;
    case BALLSTATUS:
    case BALLHIT:
    case BALLBODYCOLL: ApplyBall(m, type); break;
    case STARTBAR:
    case STOPBAR:
    case BALLDESTON:
    case BALLDESTOFF:
    case BALLTIMER:
    case PLMARKER:
    case HIDEMARKER:
    case SHOWHITTER:
    case HIDEHITTER: ApplyHud(m, type); break;
    case POINTUPDATE: ApplyPoints(m); break;
    case REFEREEANIM:
        if (referee) referee->StartAnimation(m.I16(5));
        break;
    case PLAYFX: match.PlayEffect(static_cast<int>(m.U32(5))); break;
    case SWAPSIDE:
        if (referee) referee->ChangeSides();
        break;
    case SCRIPT: {
        pendingScript = m.Text(5, 20);
        const uint8_t who = m.U8(25);
        const int featured = (who >> 4) & 1;
        Team* a = FindTeam(featured);
        Team* b = FindTeam(1 - featured);
        if (referee && a && b) {
            referee->SetTeamSlot(0, a);
            referee->SetTeamSlot(1, b);
            const int serverA = (who >> 2) & 1, serverB = who & 1;
            a->SetServeOrder(0, a->PlayerByIndex(serverA));
            a->SetServeOrder(1, a->PlayerByIndex(1 - serverA));
            b->SetServeOrder(0, b->PlayerByIndex(serverB));
            b->SetServeOrder(1, b->PlayerByIndex(1 - serverB));
        }
        break;
    }
    case STOPSCRIPT: scriptStop = true; break;
    case CROWDANIM: {
        int mood = m.U8(5);
        if (mood >= kPointStart) {
            mood -= kPointStart;
            ballDead = false;
            if (referee) {
                if (referee->GetLevel()) referee->timer = referee->GetLevel()->serveTime;
                referee->CheckSetPoint();
            }
        }
        rally.SetCrowdMood(mood);
        break;
    }
    case REFEREESTATE: {
        pointReason = m.U8(5);
        scoringTeam = m.U8(6) == 0 ? 0 : 1;
        pointEnded = true;
        pointDataPending = true;
        rally.CountPoint(scoringTeam);
        Team* scorer = FindTeam(scoringTeam);
        if (scorer && !scorer->IsServing()) {
            scorer->SetServing(1);
            if (Team* other = scorer->GetOpponent()) other->SetServing(0);
        }
        rallyPhase = 255;
        match.SetNetTouchPhase(-1);
        match.SetNetPointEnded(true);
        break;
    }
    case UPDATEWAITANIM: {
        Player* p = Athlete(m.U8(5) >> 4, m.U8(5) & 15);
        Ball* ball = g_Ball;
        if (p && ball && p->current.kind == CmdStriking) PlaceBall(*ball, m.V3(18), m.V3(6));
        break;
    }
    case ENDPOINT: actionsLive = false; break;
    case TIMEOUTCALLER:
        if (Team* t = FindTeam(m.U8(5) >> 4)) t->SetTimeoutsLeft(m.U8(5) & 15);
        break;
    default: break;
    }
}

void NetMatchMirror::ApplyAction(const NetMessage& m)
{
    const int t = m.U8(5), index = m.U8(6);
    Player* p = Athlete(t, index);
    Team* team = FindTeam(t);
    if (!p || !team) return;
    if (GetMatchHooks().CutSceneRunning()) scriptStop = true;
    if (!actionsLive) return;
    PlayerCommand command;
    if (!command.Read(m.At(7))) return;
    const Vec3 at = m.V3(79);
    ballDead = false;
    std::lock_guard<std::recursive_mutex> hold(MatchLocks::Athlete(t, index));
    if (command.kind == CmdNone) {
        if (p->current.kind == CmdMove) p->current.target = p->Position();
        return;
    }
    if (p->current.kind != CmdStriking) p->Position() = at;
    if (p->current.kind == CmdReceive && command.kind == CmdStroke) p->current.Reset(CmdNone);
    if (command.kind == CmdStroke && p->current.kind == CmdStroke)
        p->current = command;
    else if (!(p->pending.kind == CmdPlace && command.kind != CmdPlace))
        p->pending = command;
}

void NetMatchMirror::ApplyBall(const NetMessage& m, int type)
{
    Ball* ball = g_Ball;
    if (!ball) return;
    BallValue value;
    if (!DecodeBallValue(m.F32(29), value)) return;
    DecodeBallFlags(m.U8(33), rallyPhase, phaseTeam);
    ball->firstTouch = value.firstTouch ? 1 : 0;
    std::lock_guard<std::recursive_mutex> hold(MatchLocks::Game());
    ballDead = false;
    if (type == BALLSTATUS) {
        PlaceBall(*ball, m.V3(5), m.V3(17));
        ball->SetBallScale(value.scale);
        ball->netHitStaged = 0;
        actionsLive = true;
        return;
    }
    if (type == BALLHIT) {
        GetRallyHooks().SetGameMessage(0);
        ball->netHitVelocity = m.V3(5);
        ball->netHitPosition = m.V3(17);
        ball->netHitTarget = m.V3(35);
        ball->netHitBallScale = value.scale;
        ball->netHitSlot = m.U8(34);
        ball->netHitStaged = 1;
        ball->netHitWait = kStagedLife;
        hitSequence = m.Sequence();
        return;
    }
    ball->netCollVelocity = m.V3(5);
    ball->netCollPosition = m.V3(17);
    ball->netHitBallScale = value.scale;
    collisionSequence = m.Sequence();
    if (ball->localCollMark) {
        ball->netCollStaged = 1;
        ApplyBallCollision(*ball);
    } else {
        ball->netCollStaged = 1;
        ball->netCollWait = kStagedLife;
    }
}

bool NetMatchMirror::ApplyBallHit(Ball& ball, Player&)
{
    std::lock_guard<std::recursive_mutex> hold(MatchLocks::Game());
    if (!ball.netHitStaged) return false;
    PlaceBall(ball, ball.netHitVelocity, ball.netHitPosition);
    ball.netHitVelocity.Clear();
    ball.netHitPosition.Clear();
    ball.GetHitTarget() = ball.netHitTarget;
    ball.SetBallScale(ball.netHitBallScale);
    ball.netHitStaged = 0;
    ball.firstTouch = ball.netHitSlot == kNoHitter ? 1 : 0;
    if (sendLockConfirm) sendLockConfirm(hitSequence);
    return true;
}

bool NetMatchMirror::ApplyBallCollision(Ball& ball)
{
    if (!ball.netCollStaged) return false;
    PlaceBall(ball, ball.netCollVelocity, ball.netCollPosition);
    ball.SetBallScale(ball.netHitBallScale);
    if (sendCollConfirm) sendCollConfirm(collisionSequence);
    ball.netCollStaged = 0;
    ball.localCollMark = 0;
    return true;
}

void NetMatchMirror::ApplyHud(const NetMessage& m, int type)
{
    const int t = type == PLMARKER ? m.U8(6) : m.U8(5);
    Team* team = FindTeam(t);
    if (!team) return;
    TeamHud& hud = team->Hud();
    switch (type) {
    case STARTBAR:
        hud.StartPowerCharge(m.F32(6));
        actionsLive = true;
        break;
    case STOPBAR: hud.TakePower(m.U8(6)); break;
    case BALLDESTON: hud.SetBallTarget(Vec3().Set(m.F32(6), 0.0f, m.F32(10))); break;
    case BALLDESTOFF: hud.ClearBallTarget(); break;
    case BALLTIMER: hud.StartTimedMarker(0.2f * m.F32(6), m.F32(6)); break;
    case PLMARKER: hud.ApplyRemoteMarker(m.U8(7), team->PlayerByIndex(m.U8(5)), m.U8(8)); break;
    case HIDEMARKER: {
        std::lock_guard<std::recursive_mutex> hold(MatchLocks::Hud());
        if (m.U8(6) == kBothMarkers)
            hud.ClearPlayerMarkers();
        else
            hud.ClearPlayerMarker(m.U8(6));
        break;
    }
    case SHOWHITTER:
        if (Team* other = team->GetOpponent()) hud.ShowHitter(other->PlayerByIndex(m.U8(6)));
        break;
    case HIDEHITTER: {
        std::lock_guard<std::recursive_mutex> hold(MatchLocks::Hud());
        hud.HideHitter();
        break;
    }
    default: break;
    }
}

void NetMatchMirror::ApplyPoints(const NetMessage& m)
{
    int points[2];
    for (int t = 0; t < 2; ++t) {
        Team* team = FindTeam(t);
        int value = m.U8(5 + 2 * t);
        const bool athlete1First = value >= kPointStart;
        if (athlete1First) value -= kPointStart;
        points[t] = value;
        if (!team) continue;
        team->SetPoints(value);
        team->SetSetsWon(m.U8(6 + 2 * t));
        if (m.U8(6 + 2 * t) >= kSetsToWin) matchOver = true;
        if (Player* first = team->PlayerByOrder(0); first && first != team->PlayerByIndex(athlete1First ? 1 : 0))
            team->SwapPlayerOrder();
    }
    RallyHooks& rally = GetRallyHooks();
    rally.SetReplayRecording(false);
    if (Ball* ball = g_Ball) {
        ball->netHitStaged = 0;
        if (!GetMatchHooks().CutSceneRunning()) ball->ReleaseTouchSlots();
    }
    actionsLive = true;
    rally.SetGameMessage(0);
    const int start = g_GameOptions.startpoint;
    const int deciding = static_cast<int>(start * kDecidingStartShare);
    if ((points[0] == start && points[1] == start) || (points[0] == deciding && points[1] == deciding)) {
        rally.ResetRuns();
        for (int t = 0; t < 2; ++t)
            if (Team* team = FindTeam(t)) team->SetTimeoutsLeft(2);
        if (Referee* referee = FindReferee()) referee->ChooseFirstServer();
    }
}
