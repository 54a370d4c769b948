/*
 * Plays the host's match messages into the client's own teams, athletes, ball and referee. Apply
 * picks a handler by message type, and the handlers read their fields at fixed byte offsets from 5
 * on, so each layout must agree with the host's builder. Besides the simulation objects they keep
 * shared state here: actionsLive decides whether athlete commands are taken, and rallyPhase
 * whether the ball may be corrected. A hit waits in the ball until ApplyBallHit finds an athlete
 * reaching it, and a body collision until a local contact; taking either over sends its sequence
 * number back.
 */
#include "net/NetMatchMirror.h"

#include <cmath>

#include "graphics/animation/AnimationClip.h"
#include "net/protocol/BallFlags.h"
#include "net/protocol/NetMessage.h"
#include "net/protocol/NetMsgType.h"
#include "shell/GameNumbers.h"
#include "shell/settings/GameOptions.h"
#include "sim/athletes/CommandKind.h"
#include "sim/athletes/PlayBank.h"
#include "sim/athletes/Player.h"
#include "sim/ball/Ball.h"
#include "sim/hooks/MatchHooks.h"
#include "sim/hooks/MatchLocks.h"
#include "sim/hooks/RallyHooks.h"
#include "sim/referee/Referee.h"
#include "sim/teams/Team.h"
#include "sim/teams/TeamAiTuning.h"
#include "sim/teams/TeamHud.h"
#include "sim/teams/TeamStateId.h"
#include "sim/tuning/LevelConfig.h"

namespace {

constexpr int kPointStart = 50;      // added to a crowd mood or a points byte
constexpr float kStagedLife = 0.4f;  // seconds a staged hit or collision waits
constexpr int kNoHitter = 2;
constexpr int kBothMarkers = 2;
constexpr float kDecidingStartShare = 0.6f;
constexpr int kSetsToWin = 2;
constexpr int kTimeoutsPerSet = 2;
constexpr float kSamePoint = 0.001f;  // a move to where the athlete stands moves nothing

using Hold = std::lock_guard<std::recursive_mutex>;

Player* Athlete(int team, int index)
{
    if (index != 0 && index != 1) return nullptr;  // 2 and 3 would name serve-order entries
    Team* t = FindTeam(team);
    return t ? t->PlayerByIndex(index) : nullptr;
}

bool SamePoint(const Vec3& a, const Vec3& b)
{
    return std::fabs(a.x - b.x) <= kSamePoint && std::fabs(a.y - b.y) <= kSamePoint &&
           std::fabs(a.z - b.z) <= kSamePoint;
}

bool TakesTheBall(const AnimationClip* clip)
{
    return clip && (clip->eventKind == kClipEventPoint || clip->eventKind == kClipEventTrack);
}

// The clip an athlete plays: the cross-fade target while one runs, else the current.
ClipState& PlayingClip(Player& athlete)
{
    return athlete.CrossFadeRunning() ? athlete.animator.target : athlete.animator.current;
}

// A clip's time moved by the host: the root is sampled there, so the jump in time moves
// the body no further than the host's position already has.
void SetClipTime(ClipState& state, float time)
{
    state.time = time;
    if (!state.clip) return;
    state.clip->Sample(time, state.sampledRoot, state.sampledRotations);
    state.rootReference = state.sampledRoot;
}

void PlaceBall(Ball& ball, const Vec3& velocity, const Vec3& position)
{
    ball.velocity = velocity;
    ball.position = position;
    // The orientation carries the translation as well, so it has to change together with the
    // position.
    ball.orientation.SetTranslation(position);
}

}  // namespace

bool NetMatchMirror::TakePointResult(int& reason, int& team)
{
    // Without a fresh judgement both outputs keep the caller's values.
    if (!pointDataPending) return false;
    pointDataPending = false;
    reason = pointReason;
    team = scoringTeam;
    return true;
}

std::string NetMatchMirror::TakePendingScript()
{
    std::string name;
    // The swap leaves the stored name empty, so a second call returns "".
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
    case PLSTATUS: ApplyPlayerStatus(m); break;
    case PLAYFX:
        // The range is checked unsigned, before the cast, so a number beyond the effect sounds is
        // dropped.
        if (m.U32(5) < static_cast<uint32_t>(kEffectSoundCount))
            match.PlayHostEffect(static_cast<int>(m.U32(5)), m.U8(9) != 0);
        break;
    case SWAPSIDE:
        if (referee) referee->ChangeSides();
        break;
    case SCRIPT: {
        // Replaces a name that has not been taken yet.
        pendingScript = m.Text(5, 20);
        // A byte of 20 reads as team 1 featured, its athlete 1 serving first, and athlete 0 first
        // for the other team.
        const uint8_t who = m.U8(25);
        const int featured = (who >> 4) & 1;
        Team* a = FindTeam(featured);
        Team* b = FindTeam(1 - featured);
        if (referee && a && b) {
            // Referee slots and serve orders are set together, and only when the referee and both
            // teams exist; the scene name is kept either way.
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
        // 50 becomes mood 0 and starts a point: the ball is live and the referee's timer restarts
        // from the level's serve time. A lower mood such as 2 only changes the crowd.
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
        // Any byte but 0 counts as team 1, so the value is fit to use as a team index.
        scoringTeam = m.U8(6) == 0 ? 0 : 1;
        pointEnded = true;
        pointDataPending = true;
        rally.CountPoint(scoringTeam);
        Team* scorer = FindTeam(scoringTeam);
        // The serve changes hands only when the scorer did not have it already.
        if (scorer && !scorer->IsServing()) {
            scorer->SetServing(1);
            if (Team* other = scorer->GetOpponent()) other->SetServing(0);
        }
        // "No rally" is 255 in this class but -1 for the match hooks.
        rallyPhase = kNoRallyPhase;
        match.SetNetTouchPhase(-1);
        match.SetNetPointEnded(true);
        break;
    }
    case UPDATEWAITANIM: ApplyWaitAnimation(m); break;
    // From here athlete commands are ignored until a ball status, a power bar start or a score
    // message makes them live again.
    case ENDPOINT: actionsLive = false; break;
    case TIMEOUTCALLER:
        // The high four bits are the team and the low four the timeouts left: 17 is team 1 with
        // one left.
        if (Team* t = FindTeam(m.U8(5) >> 4)) {
            if (referee) referee->SetTimeoutTeam(t);
            t->SetTimeoutsLeft(m.U8(5) & 15);
        }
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
    // Comes before the actionsLive test, so even a command that is then ignored stops a running
    // cut-scene.
    if (GetMatchHooks().CutSceneRunning()) scriptStop = true;
    if (!actionsLive) return;
    PlayerCommand command;
    if (!command.Read(m.At(7))) return;
    const Vec3 at = m.V3(79);
    // An attacker told to do anything but a stroke gives up the third touch.
    if (command.kind != CmdStroke && team->GetAttacker() == p) team->formation.thirdTouchSlot = kNoSlot;
    // Only a placing, or a move to where the athlete already stands, leaves the ball dead.
    if (!(command.kind == CmdPlace || (command.kind == CmdMove && SamePoint(command.target, at)))) ballDead = false;

    // Held to the end of the method, so ResyncBall takes the game lock while the athlete's lock is
    // held. Code that needs both must take them in this order, or two threads can block each
    // other.
    Hold hold(MatchLocks::Athlete(t, index));
    // An empty command never becomes pending. It only ends a running move, by making the place
    // where the athlete stands the move's target.
    if (command.kind == CmdNone) {
        if (p->current.kind == CmdMove) p->current.target = p->Position();
        return;
    }
    // A striking athlete keeps her local position, so the body does not jump in the middle of a
    // stroke.
    if (p->current.kind != CmdStriking) p->Position() = at;
    // After this reset the current kind is no longer a stroke, so the new stroke goes to pending
    // below.
    if (p->current.kind == CmdReceive && command.kind == CmdStroke) p->current.Reset(CmdNone);
    // A stroke sent during a stroke replaces it at once. Other commands wait in pending, except
    // that a waiting place command gives way only to another place command.
    if (command.kind == CmdStroke && p->current.kind == CmdStroke)
        p->current = command;
    else if (!(p->pending.kind == CmdPlace && command.kind != CmdPlace))
        p->pending = command;
    // Works from what pending holds now, which is not the new command when that replaced the
    // current stroke or was turned away by a waiting place.
    ApplyActionEffects(*team, *p, index, p->pending);
    ResyncBall(m);
}

// What the athlete's new pending command says of its team: the serve order, the
// active athlete, the attacker and how its set flies.
void NetMatchMirror::ApplyActionEffects(Team& team, Player& athlete, int index, const PlayerCommand& pending)
{
    switch (pending.kind) {
    case CmdPlace: {
        const AnimationClip* clip = pending.GetAnimation();
        if (!clip || clip->eventKind != kClipEventTrack) break;  // not the serve
        // The two arrays are inverses and must change together: playOrder gives the athlete at a
        // position, orderPosition the position of an athlete. With athlete 1 serving both hold 1,
        // 0.
        team.playOrder[0] = static_cast<int8_t>(index);
        team.playOrder[1] = static_cast<int8_t>(1 - index);
        team.orderPosition[index] = 0;
        team.orderPosition[1 - index] = 1;
        pointEnded = false;
        if (GetMatchHooks().CutSceneRunning()) scriptStop = true;
        GetRallyHooks().ResetNet();
        break;
    }
    case CmdMove: {
        // The net stands at x = 0, so the absolute value is the distance on either side. A move to
        // the blocking distance makes the athlete active; the active athlete loses that by moving
        // farther off than kNearNet, unless she shuffles along the block.
        const float fromNet = std::fabs(pending.target.x);
        if (std::fabs(fromNet - kBlockNetDistance) <= kSamePoint)
            team.activePosition = static_cast<int8_t>(team.OrderPosition(index));
        else if (&athlete == team.GetActivePlayer() && fromNet > kNearNet && pending.gait != kGaitBlockShuffle)
            team.activePosition = kNoSlot;
        break;
    }
    case CmdStroke:
        team.formation.thirdTouchSlot = static_cast<uint8_t>(index);
        // LaunchToAttacker reads this later to choose between a timed flight and an ordinary shot.
        team.quickSet = pending.chained;
        break;
    case CmdAnimate:
        GetRallyHooks().ReplayReset();
        team.SetServeOrder(0, &athlete);
        break;
    case CmdBlock: team.activePosition = static_cast<int8_t>(team.OrderPosition(index)); break;
    default: break;
    }
}

// The host's ball with a command, taken while nobody plays it here: not at the serve or
// the attack, not while a set flies to an attacker, not while a stroke runs.
void NetMatchMirror::ResyncBall(const NetMessage& m)
{
    Ball* ball = g_Ball;
    // kNoRallyPhase passes this test, so the ball can also be corrected between points.
    if (!ball || rallyPhase == 0 || rallyPhase == 3) return;
    for (int t = 0; t < 2; ++t) {
        Team* team = FindTeam(t);
        if (!team || (rallyPhase == 2 && team->GetAttacker())) return;
        // One missing athlete, or one who cannot act, is enough to keep the local ball.
        for (int i = 0; i < 2; ++i)
            if (Player* p = Athlete(t, i); !p || !p->CanAct()) return;
    }
    Hold hold(MatchLocks::Game());
    PlaceBall(*ball, m.V3(91), m.V3(103));
}

void NetMatchMirror::ApplyPlayerStatus(const NetMessage& m)
{
    const int t = m.U8(5), index = m.U8(6);
    Player* p = Athlete(t, index);
    PlayerCommand command;
    if (!p || !command.Read(m.At(7))) return;
    const int slot = m.I16(115);
    Hold hold(MatchLocks::Athlete(t, index));
    ClipState& playing = PlayingClip(*p);
    AnimationClip* clip = playing.clip;
    // A missing clip counts as kNoClip, so an athlete without a clip matches a host that reports
    // none.
    if ((clip ? clip->slot : kNoClip) != slot) {
        clip = PlayBankClip(slot);
        // Leaves before anything is written, so position, command and clip stay consistent with
        // each other.
        if (!clip) return;  // a slot this bank does not hold
    }
    p->Position() = m.V3(79);
    p->current = command;
    // Touch slots are claimed only when the clip changes; repeated statuses for the same clip just
    // move its time.
    if (clip != playing.clip) {
        playing.clip = clip;
        if (Ball* ball = g_Ball) {
            if (clip->eventKind == kClipEventTrack)
                ball->TakeTouchSlot(p, true);
            else if (clip->eventKind == kClipEventPoint)
                ball->TakeTouchSlot(p, false);
        }
    }
    SetClipTime(playing, m.F32(117));
}

void NetMatchMirror::ApplyWaitAnimation(const NetMessage& m)
{
    Player* p = Athlete(m.U8(5) >> 4, m.U8(5) & 15);
    // Only a striking athlete has a stroke to retime; for others the whole message is dropped, the
    // ball included.
    if (!p || p->current.kind != CmdStriking) return;
    // Writes the cross-fade target directly, because the host sent the time of its own target
    // clip.
    SetClipTime(p->animator.target, m.F32(30));
    if (Ball* ball = g_Ball) {
        Hold hold(MatchLocks::Game());
        // Velocity is at 18 and position at 6, since this message carries the position first.
        PlaceBall(*ball, m.V3(18), m.V3(6));
    }
}

bool NetMatchMirror::DecodeBallFlags(const NetMessage& m, Ball& ball, float& scale)
{
    BallValue value;
    // Fails before anything is changed, so the caller can drop the message whole.
    if (!DecodeBallValue(m.F32(29), value)) return false;
    ball.attackerHold = value.firstTouch ? 1 : 0;
    // The hitter's team gets a touch slot for its active athlete, unless she holds one already; a
    // second claim is avoided.
    if (Team* team = value.hitterTeam == kNoHitterTeam ? nullptr : FindTeam(value.hitterTeam))
        if (Player* active = team->GetActivePlayer(); active && !ball.HoldsTouchSlot(active))
            ball.TakeTouchSlot(active, false);
    ::DecodeBallFlags(m.U8(33), rallyPhase, phaseTeam);
    GetMatchHooks().SetNetTouchPhase(rallyPhase);  // what the client's athletes, ball and camera read
    // At the first touch nobody is chosen for the third yet, so both teams' choices are cleared.
    if (rallyPhase == 1)
        for (int t = 0; t < 2; ++t)
            if (Team* team = FindTeam(t)) team->formation.thirdTouchSlot = kNoSlot;
    scale = value.scale;
    return true;
}

void NetMatchMirror::ApplyBall(const NetMessage& m, int type)
{
    Ball* ball = g_Ball;
    if (!ball) return;
    // Clears the HUD message before the ball value is checked, so this happens even for a hit that
    // is then dropped.
    if (type == BALLHIT) GetRallyHooks().SetGameMessage(0);
    Hold hold(MatchLocks::Game());
    float scale = 1.0f;
    if (!DecodeBallFlags(m, *ball, scale)) return;
    ballDead = false;
    if (type == BALLSTATUS) {
        PlaceBall(*ball, m.V3(5), m.V3(17));
        ball->SetBallScale(scale);
        // The status is newer than any hit still staged, which would otherwise throw the ball back
        // when an athlete reached it.
        ball->netHitStaged = 0;
        waitingToucher = kNoHitter;
        actionsLive = true;
        // A slot stays only with an athlete whose stroke takes the ball.
        for (TouchSlot& slot : ball->touchSlots) {
            Player* p = slot.player;
            // During a cross-fade the clip being faded in counts too, so a stroke that is just
            // starting keeps its slot.
            if (p && !TakesTheBall(p->animator.current.clip) &&
                !(p->CrossFadeRunning() && TakesTheBall(p->animator.target.clip)))
                ball->ReleaseTouchSlot(p);
        }
        return;
    }
    if (type == BALLHIT) {
        ball->netHitVelocity = m.V3(5);
        ball->netHitPosition = m.V3(17);
        ball->netHitTarget = m.V3(35);
        ball->netHitBallScale = scale;
        ball->netHitSlot = m.U8(34);
        // Marks the hit as ready. The ball itself does not move until ApplyBallHit finds an
        // athlete at it.
        ball->netHitStaged = 1;
        ball->netHitWait = kStagedLife;
        // Forgets a body contact made before this hit, so that it cannot take over a later
        // collision message at once.
        ball->localCollMark = 0;
        hitSequence = m.Sequence();
        return;
    }
    ball->netCollVelocity = m.V3(5);
    ball->netCollPosition = m.V3(17);
    ball->netHitBallScale = scale;
    // Must be stored before the take-over below, which sends this number as its confirmation.
    collisionSequence = m.Sequence();
    ball->netCollStaged = 1;
    // If the local body met the ball first, the collision is applied now; otherwise it waits up to
    // kStagedLife for the contact.
    if (ball->localCollMark)
        ApplyBallCollision(*ball);
    else
        ball->netCollWait = kStagedLife;
}

bool NetMatchMirror::ApplyBallHit(Ball& ball, Player& toucher)
{
    {
        Hold hold(MatchLocks::Game());
        // Remembers the first athlete to reach the ball even when the host's hit has not arrived.
        // The call then returns false and a later one can complete the touch.
        if (waitingToucher == kNoHitter) waitingToucher = toucher.index;
        if (!ball.netHitStaged) return false;
        PlaceBall(ball, ball.netHitVelocity, ball.netHitPosition);
        ball.netHitVelocity.Clear();
        ball.netHitPosition.Clear();
        ball.GetHitTarget() = ball.netHitTarget;
        ball.SetBallScale(ball.netHitBallScale);
        ball.netHitStaged = 0;
        // Slot 2 is a hit that is no set to an attacker, which keeps the host's velocity. For 0 or
        // 1 the flight is worked out again for the local attacker.
        if (ball.netHitSlot == kNoHitter) {
            ball.attackerHold = 1;
        } else {
            ball.attackerHold = 0;
            LaunchToAttacker(ball);
        }
        waitingToucher = kNoHitter;
    }
    // Called after the block above has released its hold on the game lock, so the send does not
    // lengthen it.
    if (sendLockConfirm) sendLockConfirm(hitSequence);
    return true;
}

// A set to an attacker flies to where this client's attacker meets it, so that her
// stroke, which runs here as on the host, finds the ball at her hand.
void NetMatchMirror::LaunchToAttacker(Ball& ball)
{
    Referee* referee = FindReferee();
    // The side of the net the ball is on tells the team: x above 0 is the right team, anything
    // else the left.
    Team* team = !referee ? nullptr : ball.position.x > 0.0f ? referee->GetRightTeam() : referee->GetLeftTeam();
    Player* hitter = team ? team->PlayerByIndex(ball.netHitSlot) : nullptr;
    // On this and the next return the ball keeps the velocity and target the host sent.
    if (!hitter || !team->GetAttacker()) return;
    PlayerCommand* attack = team->SetAttackerContactPoint();
    if (!attack) return;
    const Vec3 target = attack->target;
    ball.GetHitTarget() = target;
    // A quick set is timed: the ball arrives after the flight time in the setting athlete's
    // current command.
    if (team->quickSet) {
        ball.LaunchToPoint(target, hitter->current.flightTime);
        return;
    }
    // The command's own animation is preferred, and the clip now playing stands in when it names
    // none. Its kind decides between the set and the bump flight.
    const AnimationClip* stroke =
        hitter->current.animation != kNoClip ? hitter->current.GetAnimation() : PlayingClip(*hitter).clip;
    ball.LaunchShot(target, ClipKindOf(stroke) == kClipKindSet ? kShotSet : kShotBump, 0.0f);
}

bool NetMatchMirror::ApplyBallCollision(Ball& ball)
{
    if (!ball.netCollStaged) return false;
    PlaceBall(ball, ball.netCollVelocity, ball.netCollPosition);
    ball.SetBallScale(ball.netHitBallScale);
    if (sendCollConfirm) sendCollConfirm(collisionSequence);
    ball.netCollStaged = 0;
    // The local mark is used up with the collision, so the next message waits for a new contact.
    ball.localCollMark = 0;
    return true;
}

void NetMatchMirror::ApplyHud(const NetMessage& m, int type)
{
    // PLMARKER carries the athlete at 5 and the team at 6; the other HUD messages begin with the
    // team.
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
    // Only x and z are sent; the height is set to 0.
    case BALLDESTON: hud.SetBallTarget(Vec3().Set(m.F32(6), 0.0f, m.F32(10))); break;
    case BALLDESTOFF: hud.ClearBallTarget(); break;
    // The first time is a fifth of the whole: a duration of 2 gives 0.4 and 2.
    case BALLTIMER: hud.StartTimedMarker(0.2f * m.F32(6), m.F32(6)); break;
    case PLMARKER: hud.ApplyRemoteMarker(m.U8(7), team->PlayerByIndex(m.U8(5)), m.U8(8)); break;
    case HIDEMARKER: {
        Hold hold(MatchLocks::Hud());
        // Slot 2 clears both markers, and other values name a single one.
        if (m.U8(6) == kBothMarkers)
            hud.ClearPlayerMarkers();
        else
            hud.ClearPlayerMarker(m.U8(6));
        break;
    }
    case SHOWHITTER:
        // The hitter shown on a team's HUD is an athlete of the opposing team.
        if (Team* other = team->GetOpponent()) hud.ShowHitter(other->PlayerByIndex(m.U8(6)));
        break;
    case HIDEHITTER: {
        Hold hold(MatchLocks::Hud());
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
        // Team 0 has its points at 5 and sets at 6, team 1 at 7 and 8.
        int value = m.U8(5 + 2 * t);
        // 50 or more also says that athlete 1 comes first in the order: 53 is 3 points with
        // athlete 1 first, 3 the same score with athlete 0 first.
        const bool athlete1First = value >= kPointStart;
        if (athlete1First) value -= kPointStart;
        points[t] = value;
        if (!team) continue;
        team->SetPoints(value);
        team->SetSetsWon(m.U8(6 + 2 * t));
        if (m.U8(6 + 2 * t) >= kSetsToWin) matchOver = true;
        // Swaps only when the order differs, so receiving the same score twice does not turn it
        // back.
        if (Player* first = team->PlayerByOrder(0); first && first != team->PlayerByIndex(athlete1First ? 1 : 0))
            team->SwapPlayerOrder();
    }
    RallyHooks& rally = GetRallyHooks();
    rally.SetReplayRecording(false);
    waitingToucher = kNoHitter;
    for (int t = 0; t < 2; ++t)
        if (Team* team = FindTeam(t)) {
            team->activePosition = kNoSlot;
            team->formation.thirdTouchSlot = kNoSlot;
        }
    if (Ball* ball = g_Ball) {
        Hold hold(MatchLocks::Game());
        // A hit left over from the finished rally must not be taken by the next athlete who
        // touches the ball.
        ball->netHitStaged = 0;
        // While a cut-scene runs the athletes keep their touch slots.
        if (!GetMatchHooks().CutSceneRunning()) ball->ReleaseTouchSlots();
        ball->contact.kind = kContactBody;  // the last contact's kind byte back to 0
    }
    actionsLive = true;
    rally.SetGameMessage(0);
    const int start = g_GameOptions.startpoint;
    // The product is cut to a whole number: a start of 12 gives 7.2, so 7.
    const int deciding = static_cast<int>(start * kDecidingStartShare);
    // Both teams at either starting score is taken as a new set: runs and timeouts are reset and
    // the referee chooses the first server again.
    if ((points[0] == start && points[1] == start) || (points[0] == deciding && points[1] == deciding)) {
        rally.ResetRuns();
        for (int t = 0; t < 2; ++t)
            if (Team* team = FindTeam(t)) team->SetTimeoutsLeft(kTimeoutsPerSet);
        if (Referee* referee = FindReferee()) referee->ChooseFirstServer();
    }
}
