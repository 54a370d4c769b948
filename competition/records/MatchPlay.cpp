// The automatic result: a computer match played rally by rally with the game's
// random generator, under the options' number of sets and start points.
#include "competition/records/Match.h"

#include <cmath>
#include <cstring>
#include <utility>

#include "competition/records/MatchTeam.h"
#include "platform/Random.h"
#include "shell/GameNumbers.h"
#include "shell/settings/GameOptions.h"
#include "sim/teams/StickBits.h"

namespace {

constexpr uint8_t kDecidingSet = 2;
constexpr int kSetPoints = 21;
constexpr int kDecidingSetPoints = 15;
constexpr float kDecidingStartShare = 0.6f;
// A 21-0 set is booked with the loser on 14 to 20.
constexpr int kWhitewashFloor = 14;
constexpr int kWhitewashSpread = 7;

constexpr uint8_t kZoneServe = 0;
constexpr uint8_t kZoneLob = 1;
constexpr uint8_t kZoneAttack = 2;
constexpr uint8_t kZoneReception = 5;

constexpr int kGain = 0;
constexpr int kLoss = 1;

void Event(PlayerInfo* athlete, PlayerEvent event, int direction)
{
    if (athlete) athlete->ApplyEvent(event, direction);
}

void TeamEvent(MatchTeam* team, PlayerEvent event, int direction)
{
    for (uint8_t i = 0; i < 2; ++i) Event(team->GetPlayer(i), event, direction);
}

}  // namespace

void Match::Pass() { std::swap(withBall, other); }

// The reference follows currentSet, so it must be taken anew after a set ends.
uint8_t& Match::Score(MatchTeam* team) { return scores[2 * currentSet + (team == first ? 0 : 1)]; }

uint8_t& Match::SetsWon(MatchTeam* team) { return team == first ? setsWonA : setsWonB; }

// Both teams start level. The decider scales the start down and drops the fraction: a start point
// of 7 becomes 4.2, so 4.
void Match::StartSetScores()
{
    const uint8_t start = currentSet == kDecidingSet
                              ? static_cast<uint8_t>(std::trunc(g_GameOptions.startpoint * kDecidingStartShare))
                              : g_GameOptions.startpoint;
    scores[2 * currentSet] = start;
    scores[2 * currentSet + 1] = start;
}

// Runs the rally as a state machine: serve, reception, set and attack each leave the next state
// behind, and an attack or lob leads back to reception until a point falls. withBall is the team
// about to act, and when the state is kPoint it is the team that scores. A computer match needs
// both teams present. With a human team the flag is set before the real scores exist; they come
// later through SetResult.
PlayMatchRetCode Match::PlayMatch()
{
    memset(scores, 0, sizeof scores);
    if (InvolvesHuman()) {
        played = 1;
        return kPlayMatchHuman;
    }
    // One set is played as the deciding third; any other count plays the best of three,
    // so a reused record never keeps the sets of its previous game.
    if (g_GameOptions.numset == 1) {
        // One set each is booked beforehand, so whoever wins the single set played reaches two and
        // the usual end test applies.
        setsWonA = 1;
        setsWonB = 1;
        scores[0] = 21;
        scores[1] = 19;
        scores[2] = 19;
        scores[3] = 21;
        currentSet = kDecidingSet;
    } else {
        setsWonA = 0;
        setsWonB = 0;
        currentSet = 0;
    }
    withBall = first;
    other = second;
    if (NextRandom() & 2) Pass();
    firstServer = withBall;
    state = kServe;
    StartSetScores();
    PlayMatchRetCode result = kPlayMatchFirstWon;
    for (;;) {
        switch (state) {
        case kServe: Serve(); break;
        case kReception: Reception(); break;
        case kSet: SetTouch(); break;
        case kAttack: Attack(); break;
        default:
            if (Point(&result)) return result;
            break;
        }
    }
}

// The ball changes sides on both outcomes: a good serve hands it to the receivers, a failed one
// gives them the point.
void Match::Serve()
{
    PlayerInfo* server = withBall->GetPlayer(0);
    if (NextRandom() & 1) {
        PickRandomZone(&target, kZoneServe, 0);
        state = kReception;
    } else {
        state = kPoint;
    }
    Event(server, kPlayerEventServe, kLoss);
    Pass();
}

void Match::Reception()
{
    // The index is kept for SetTouch; it stays valid because the serving order changes only when a
    // point is scored.
    receiver = static_cast<uint8_t>(NextRandom() % 2);
    PlayerInfo* athlete = withBall->GetPlayer(receiver);
    if (NextRandom() & 1) {
        Event(athlete, kPlayerEventBump, kLoss);
        state = kSet;
        return;
    }
    // withBall is left alone here, so the receiving team scores.
    if ((NextRandom() & 7) == 0) {
        PickRandomZone(&target, kZoneReception, 0);
        state = kPoint;
        return;
    }
    // Nobody reached the ball: in the court it is the sender's point, out the receiver's.
    state = kPoint;
    // target is still where the last serve, lob or attack sent the ball.
    if (std::fabs(target.x) <= kCourtEndX && std::fabs(target.z) <= kCourtSideZ) {
        // Remembered before Pass, which makes withBall the senders so that Point credits them.
        MatchTeam* receivers = withBall;
        Pass();
        TeamEvent(receivers, kPlayerEventUntouchedBall, kLoss);
        TeamEvent(withBall, kPlayerEventUntouchedBall, kGain);
    } else {
        TeamEvent(withBall, kPlayerEventBallOut, kGain);
        TeamEvent(other, kPlayerEventBallOut, kLoss);
    }
}

void Match::SetTouch()
{
    // The athlete who did not receive, looked up before Pass can change the team.
    PlayerInfo* setter = withBall->GetPlayer(static_cast<uint8_t>(1 - receiver));
    if ((NextRandom() & 10) == 0) {
        PickRandomZone(&target, kZoneLob, 0);
        state = kReception;
        Pass();
        Event(setter, kPlayerEventLob, kLoss);
    } else {
        Event(setter, kPlayerEventAssist, kLoss);
        state = kAttack;
    }
}

void Match::Attack()
{
    PickRandomZone(&target, kZoneAttack, 0);
    state = kReception;
    Pass();
}

// Credits withBall, closes the set when it is won, and leaves withBall as the next server,
// normally the team that scored.
bool Match::Point(PlayMatchRetCode* result)
{
    withBall->SwitchServer();
    ++Score(withBall);
    for (uint8_t i = 0; i < 2; ++i) {
        Event(withBall->GetRecordPlayer(i), kPlayerEventPoint, kGain);
        Event(other->GetRecordPlayer(i), kPlayerEventPoint, kLoss);
    }
    const int a = scores[2 * currentSet], b = scores[2 * currentSet + 1];
    const int high = a > b ? a : b;
    const int lead = a > b ? a - b : b - a;
    const int needed = currentSet == kDecidingSet ? kDecidingSetPoints : kSetPoints;
    // 21-20 plays on and 22-20 ends the set; the decider can end at 15-13.
    if (lead >= 2 && high >= needed) {
        MatchTeam* winner = a > b ? first : second;
        MatchTeam* loser = winner == first ? second : first;
        if (Score(winner) == kSetPoints && Score(loser) == 0)
            Score(loser) = static_cast<uint8_t>(kWhitewashFloor + NextRandom() % kWhitewashSpread);
        if (++SetsWon(winner) == kSetsToWin) {
            played = 1;
            *result = winner == first ? kPlayMatchFirstWon : kPlayMatchSecondWon;
            return true;
        }
        // Reached with at most one set each, so currentSet never passes the third set.
        ++currentSet;
        StartSetScores();
        if (withBall == firstServer) {
            Pass();
            firstServer = withBall;
        }
    }
    state = kServe;
    return false;
}
