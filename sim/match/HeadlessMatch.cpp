/*
 * Plays a match at a fixed step with no screen and fills a report with its points, touches,
 * attacks and set scores. PlayHeadlessMatch sets the options and teams, installs a RallyRecorder
 * and a RecordingBallWorld, then steps the referee, both teams and the ball until the match ends,
 * a check fails, the step limit is reached or the caller stops it. The ball world turns referee
 * messages and shots into touches of the current Rally; the recorder closes that Rally when a
 * point is counted and checks the score rules on the way. The first broken rule goes into
 * report.failure and ends the run.
 */
#include "sim/match/HeadlessMatch.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <vector>

#include "graphics/animation/AnimationBank.h"
#include "graphics/animation/AnimationClip.h"
#include "platform/Random.h"
#include "shell/data/FolderLists.h"
#include "shell/input/Controllers.h"
#include "shell/settings/GameOptions.h"
#include "shell/settings/MatchSetup.h"
#include "sim/athletes/Player.h"
#include "sim/ball/Ball.h"
#include "sim/ball/VenueObstacles.h"
#include "sim/hooks/MatchHooks.h"
#include "sim/hooks/RallyHooks.h"
#include "sim/match/MatchClips.h"
#include "sim/match/SimulationHookup.h"
#include "sim/statistics/MatchStatistics.h"
#include "sim/teamfiles/TeamInfo.h"
#include "sim/teams/Team.h"
#include "sim/teams/TeamBallWorld.h"
#include "sim/tuning/LevelConfig.h"
#include "world/bodies/BodyLibrary.h"
#include "world/net/Net.h"

namespace {

constexpr float kStep = 0.0166f;
constexpr uint8_t kWomen = 1;

// MATCHSIM_DIAG set: one line per serve fault, per ball that ends a point in a court
// (who touched it, where the defenders stood) and per block jump, on stderr.
bool Diagnose()
{
    static const bool on = std::getenv("MATCHSIM_DIAG") != nullptr;
    return on;
}

// What became of the attacks (MATCHSIM_DIAG): touched by the other side, a touch of
// the attacker's own side next, a kill in the other court, out, or down on the
// attacker's own side (the net).
long long g_AttackOutcomes[5] = {};
// The names follow the indices of g_AttackOutcomes. The counts are not cleared between matches, so
// the lines printed after a match are running totals of the process.
const char* const kAttackOutcomeNames[5] = {"touched by the defence", "touched again by the attackers", "kill",
                                            "out", "down on the attackers' side"};

// What a rally was made of: each touch from the serve on.
struct Rally {
    RallyRecord record;
    // Set when an attack or dink is launched and cleared by the next touch after the attack's own,
    // so a value still set when the point ends means nobody touched the attack.
    int attackTeam = -1;  // the team of the last attack still in the air, or -1
    bool attackTouchDue = false;  // the attack's own touch is reported after its launch
    bool blockedBallLoose = false;  // a block was the last contact
    bool faultWithoutReason = false;
    int64_t firstStep = 0;
};

// Turns the rally hooks into report entries. The report and the statistics are borrowed and must
// outlive the recorder. The clock reseed is switched off so that the seeded random sequence runs
// on across the points.
class RallyRecorder : public RallyHooks {
public:
    RallyRecorder(HeadlessMatchReport& r, MatchStatistics* s) : report(r), statistics(s) { reseedFromClock = false; }

    void CountPoint(int winner) override
    {
        statistics->CountPoint(winner);
        if (mirrored) {
            // The host's judgement, before its score: the host checked its rules.
            ++report.points;
            return;
        }
        Referee* referee = FindReferee();
        Team* w = FindTeam(winner);
        Team* l = FindTeam(1 - winner);
        if (!referee || !w || !l)
            return;
        // Raised by the point that won a set and dropped by the second StoreSetScore call; a
        // further point while it stands means that the set was not closed.
        if (expectSetEnd)
            Fail("a set went on after it was won");
        ++report.points;
        const int reason = referee->GetPointReason();
        ++report.pointsByReason[reason];
        if (reason == kReasonNone && !rally.faultWithoutReason)
            Fail("a point ended without a reason");
        // The serving flags still stand as they were for the rally.
        const int server = w->IsServing() ? winner : 1 - winner;
        RallyRecord& rec = rally.record;
        rec.set = setIndex;
        // The winner's score already includes this point and the loser's does not change: at 12:9
        // after the point the record holds 11:9.
        rec.scoreBefore[winner] = w->GetPoints() - 1;
        rec.scoreBefore[1 - winner] = l->GetPoints();
        rec.server = server;
        rec.reason = reason;
        rec.winner = winner;
        rec.steps = report.steps - rally.firstStep;
        // One serve is counted for the rally, and it goes to either serveFaults or servesIn, so
        // those two add up to serves.
        ++report.serves;
        const int touches = static_cast<int>(rec.touches.size());
        report.rallyTouches += touches;
        if (rec.ServeFault()) {
            ++report.serveFaults;
            if (Diagnose()) {
                const Player* sv = FindTeam(server) ? FindTeam(server)->PlayerByOrder(0) : nullptr;
                std::fprintf(stderr, "servefault reason %d touches %d attack %d morale %d stamina %d\n", reason,
                             touches, sv ? sv->EffectiveSkill(kStatAttack) : -1, sv && sv->info ? sv->info->morale : -1,
                             sv && sv->info ? sv->info->stamina : -1);
            }
        } else {
            ++report.servesIn;
            ++report.servesInByTeam[server];
            report.receptions += rec.Reception() ? 1 : 0;
            report.aces += rec.Ace() ? 1 : 0;
        }
        const int sideOut = rec.SideOutAttack();
        if (sideOut >= 0) {
            ++report.sideOutAttacks;
            report.sideOutKills += rec.KillAt(sideOut) ? 1 : 0;
        }
        report.kills += rec.EndedByKill() ? 1 : 0;
        report.attacksIntoNet += rec.AttackIntoNet() ? 1 : 0;
        report.attackErrors += rec.AttackError() ? 1 : 0;
        report.counterAttackRallies += rec.CounterAttack() ? 1 : 0;
        report.breakPoints += winner == server ? 1 : 0;
        const int attacks = rec.Count(kTouchAttack);
        report.attacks += attacks;
        report.blocks += rec.Count(kTouchBlock);
        report.digs += rec.Count(kTouchDig);
        if (attacks >= 2) ++report.ralliesWithTwoAttacks;
        // The attack was still in the air when the point ended. Out goes to index 3, a landing in
        // a court that the attackers lost goes to 4, and other cases go to 2. With attackTeam 0
        // and kReasonRightCourt, winner 1 gives 4 and winner 0 gives 2.
        if (rally.attackTeam >= 0) {
            const bool landedOwnSide = (reason == kReasonRightCourt || reason == kReasonLeftCourt) &&
                                       winner != rally.attackTeam;
            ++g_AttackOutcomes[reason == kReasonBallOut ? 3 : landedOwnSide ? 4 : 2];
        }
        if (Diagnose() && (reason == kReasonRightCourt || reason == kReasonLeftCourt) && g_Ball) {
            const Vec3 b = g_Ball->position;
            const Player* r = l->GetReceiver();
            std::fprintf(stderr, "landed touches %d attacks %d lastteam %d loser %d ball (%.0f %.0f) recv %d", touches,
                         attacks, touches ? rec.touches.back().team : -1, l->GetIndex(), b.x, b.z, r ? r->index : -1);
            for (int slot = 0; slot < 2; ++slot) {
                const Player* p = l->PlayerByIndex(slot);
                const float dx = p->Position().x - b.x, dz = p->Position().z - b.z;
                std::fprintf(stderr, " | p%d d %.0f cmd %u clip %d", slot, std::sqrt(dx * dx + dz * dz), p->current.kind,
                             p->animator.current.clip ? p->animator.current.clip->slot : -1);
            }
            std::fprintf(stderr, " step %lld seq ", static_cast<long long>(report.steps));
            for (const RallyTouch& t : rec.touches) std::fprintf(stderr, "%c", t.team == l->GetIndex() ? 'L' : 'W');
            std::fprintf(stderr, "\n");
        }
        // The callback runs before the rally is replaced, while the record still holds its
        // touches. The new rally then counts from this step until StartRally sets its real start.
        if (onRally) onRally(rec);
        rally = Rally{};
        rally.firstStep = report.steps;
        // The score including this point decides whether the set is over. CountPoint and
        // StoreSetScore both check against this flag, one for play that runs on and one for a set
        // closed too early.
        expectSetEnd = IsSetWon(w->GetPoints(), l->GetPoints(), referee->GetPointsToWin());
        const int toWin = referee->IsDecidingSet() ? 15 : 21;
        if (referee->GetPointsToWin() != toWin)
            Fail("the points to win do not follow the set");
    }

    void StoreSetScore(int set, int team, int points) override
    {
        RallyHooks::StoreSetScore(set, team, points);
        if (!expectSetEnd)
            Fail("a set ended before it was won");
        if (set >= 0 && set < 3 && (team == 0 || team == 1)) {
            report.setScores[set][team] = points;
            report.setsPlayed = std::max(report.setsPlayed, set + 1);
        }
        // A set is stored with one call for each team, so the flag must survive the first call and
        // falls on the second, when storedScores is even.
        ++storedScores;
        if (storedScores % 2 == 0)
            expectSetEnd = false;
    }

    void ResetRuns() override { statistics->ResetRuns(); }
    void StartRally() override
    {
        statistics->StartRally();
        rally.firstStep = report.steps;
    }
    void StartSet(int index) override
    {
        statistics->SetSetIndex(index);
        setIndex = index;
    }
    void NoteLateStroke() override { ++report.lateStrokes; }

    // A touch: the serve, a block, an attack, or what it was in its team's run.
    void CountTouch(int team, int athlete, bool block, bool attack)
    {
        std::vector<RallyTouch>& touches = rally.record.touches;
        RallyTouch touch{team, athlete, kTouchOther};
        const bool serve = touches.empty();
        int run = 0;
        // Walks back over the team's unbroken run of touches and stops at the other side's. Index
        // 0, the serve, is left out, and blocks are skipped because they do not use up one of the
        // three touches. With a serve by team 0 and a reception by team 1, team 1's next touch
        // finds run 1 and is a set unless it is an attack.
        for (size_t i = touches.size(); i-- > 1 && touches[i].team == team;)
            if (touches[i].kind != kTouchBlock) ++run;
        if (serve) {
            touch.kind = kTouchServe;
        } else if (block) {
            touch.kind = kTouchBlock;
            ++report.blocksByTeam[team];
        } else {
            // Slots 0, 1 and 2 are the first, second and third touch; a longer run stays in slot
            // 2. Blocks do not get here.
            ++report.touchesByTeam[team][run < 2 ? run : 2];
            if (attack) {
                touch.kind = kTouchAttack;
            } else if (run == 1) {
                touch.kind = kTouchSet;
            } else if (run == 0) {
                const bool first = touches.size() == 1 && team != touches[0].team;
                const RallyTouch* across = nullptr;
                // Finds the other team's latest touch, looking past a block by this team: after an
                // attack and an own block, this touch still counts as a dig.
                for (size_t i = touches.size(); i-- > 0 && !across;)
                    if (touches[i].team != team) across = &touches[i];
                touch.kind = first ? kTouchReception : across && across->kind == kTouchAttack ? kTouchDig : kTouchOther;
            }
        }
        touches.push_back(touch);
    }

    void Fail(const char* what)
    {
        if (report.failure.empty())
            report.failure = what;
    }

    HeadlessMatchReport& report;
    MatchStatistics* statistics;
    std::function<void(const RallyRecord&)> onRally;
    bool mirrored = false;
    Rally rally;
    int setIndex = 0;
    bool expectSetEnd = false;
    int storedScores = 0;
};

// The team of an athlete, or null.
Team* TeamOfAthlete(const Player& athlete)
{
    for (int i = 0; i < 2; ++i) {
        Team* t = FindTeam(i);
        if (t && (t->PlayerByIndex(0) == &athlete || t->PlayerByIndex(1) == &athlete))
            return t;
    }
    return nullptr;
}

// Watches what the ball and athletes report while TeamBallWorld still does the work. A launch
// arrives through CountTeamShot and its touch comes later through PostToReferee; attackTeam and
// attackTouchDue join the two.
class RecordingBallWorld : public TeamBallWorld {
public:
    RecordingBallWorld(Referee* referee, MatchStatistics* s, RallyRecorder& r) : TeamBallWorld(referee, s), recorder(r) {}

    void PostToReferee(int message, const void* data, int length) override
    {
        if (message == kRefTouchLeftHalf || message == kRefTouchRightHalf) {
            const Player* toucher = g_Ball ? g_Ball->lastToucher : nullptr;
            const Team* team = toucher ? TeamOfAthlete(*toucher) : nullptr;
            // Touches count in the play and start-of-point states alone, so contacts with the ball
            // between rallies do not enter the record.
            if (team && FindReferee() &&
                (FindReferee()->GetStateId() == kRfPlay || FindReferee()->GetStateId() == kRfStartPoint)) {
                const AnimationClip* clip = toucher->animator.current.clip;
                const bool block = ClipKindOf(clip) == kClipKindBlock;
                // A due launch by this team marks the touch as an attack even if the athlete's
                // current clip is no attack clip; a block clip overrules both.
                const bool launched = recorder.rally.attackTouchDue && team->GetIndex() == recorder.rally.attackTeam;
                const bool attack = !block && (launched || ClipKindOf(clip) == kClipKindAttack);
                recorder.CountTouch(team->GetIndex(), toucher->index, block, attack);
                recorder.rally.blockedBallLoose = block;
                // The attack's own touch just clears the due flag. The next touch settles the
                // attack, index 1 for the same team and 0 for the other, and attackTeam goes back
                // to -1 so that the attack is not counted again when the point ends.
                if (recorder.rally.attackTouchDue && team->GetIndex() == recorder.rally.attackTeam) {
                    recorder.rally.attackTouchDue = false;
                } else if (recorder.rally.attackTeam >= 0) {
                    ++g_AttackOutcomes[team->GetIndex() == recorder.rally.attackTeam ? 1 : 0];
                    recorder.rally.attackTeam = -1;
                }
            }
        }
        // A block counts once when the ball reaches the tape from it; a later touch that is no
        // block, or the count itself, drops the flag.
        if ((message == kRefTapeToLeft || message == kRefTapeToRight) && recorder.rally.blockedBallLoose) {
            ++recorder.report.blocksOntoTape;
            recorder.rally.blockedBallLoose = false;
        }
        if (message == kRefFault && !data)
            recorder.rally.faultWithoutReason = true;
        // Forwarded last, because the referee may answer by ending the point, and CountPoint needs
        // the touch and the fault flag in place.
        TeamBallWorld::PostToReferee(message, data, length);
    }

    void CountTeamShot(Player& athlete, int shot) override
    {
        TeamBallWorld::CountTeamShot(athlete, shot);
        if (shot == kShotAttack || shot == kShotDink) {
            if (const Team* team = TeamOfAthlete(athlete)) {
                ++recorder.report.attacksByTeam[team->GetIndex()];
                recorder.rally.attackTeam = team->GetIndex();
                recorder.rally.attackTouchDue = true;
            }
        }
        if (Diagnose() && g_Ball) {
            const AnimationClip* clip = athlete.animator.current.clip;
            std::fprintf(stderr, "shot %d clip %d from (%.1f %.1f %.1f) v(%.1f %.1f %.1f)\n", shot, clip ? clip->slot : -1,
                         g_Ball->position.x, g_Ball->position.y, g_Ball->position.z, g_Ball->velocity.x,
                         g_Ball->velocity.y, g_Ball->velocity.z);
        }
    }

    RallyRecorder& recorder;
};

// MATCHSIM_DIAG: one line when an athlete takes off for a block.
void ReportBlockJumps(Team* const teams[2], bool blockSeen[2][2])
{
    for (int i = 0; i < 2; ++i)
        for (int slot = 0; slot < 2; ++slot) {
            const Player* p = teams[i]->PlayerByIndex(slot);
            const AnimationClip* c = p->animator.current.clip;
            // Needs both the block clip and the striking command. blockSeen holds the last step's
            // answer, so a jump gives one line at its start and none while it lasts.
            const bool jumping = ClipKindOf(c) == kClipKindBlock && p->current.kind == CmdStriking;
            if (jumping && !blockSeen[i][slot])
                std::fprintf(stderr, "block clip %d at (%.1f %.1f) contact (%.1f %.1f %.1f)\n", c->slot, p->Position().x,
                             p->Position().z, p->current.contactPoint.x, p->current.contactPoint.y,
                             p->current.contactPoint.z);
            blockSeen[i][slot] = jumping;
        }
}

// MATCHSIM_TRACE=N: the referee, teams, ball and athletes every N steps.
void TraceStep(int64_t step, const Referee& referee, Team* const teams[2], const Ball& ball)
{
    std::fprintf(stderr, "step %lld ref %d teams %d/%d pts %d:%d ball (%.1f %.1f %.1f) v(%.1f %.1f %.1f) hit %u\n",
                 static_cast<long long>(step), referee.GetStateId(), teams[0]->GetStateId(), teams[1]->GetStateId(),
                 teams[0]->GetPoints(), teams[1]->GetPoints(), ball.position.x, ball.position.y, ball.position.z,
                 ball.velocity.x, ball.velocity.y, ball.velocity.z, ball.hitKind);
    for (int i = 0; i < 2; ++i)
        for (int slot = 0; slot < 2; ++slot) {
            const Player* p = teams[i]->PlayerByIndex(slot);
            std::fprintf(stderr, "   t%d p%d (%.1f %.1f) cmd %u pend %u clip %d\n", i, slot, p->Position().x,
                         p->Position().z, p->current.kind, p->pending.kind,
                         p->animator.current.clip ? p->animator.current.clip->slot : -1);
        }
}

bool EnsureTeamLists()
{
    static bool built = false;
    if (!built) {
        BuildArenaAndTeamLists(ReadTeamTitle);
        built = true;
    }
    return g_TeamCounts[kWomen] >= 2;
}

}  // namespace

// Returns false without playing when there are fewer than two teams to pick from. True says just
// that the match was run: a broken rule is in report.failure, and finished stays false when the
// step limit or the stop callback ended it.
bool PlayHeadlessMatch(const HeadlessMatchConfig& config, HeadlessMatchReport& report)
{
    report = HeadlessMatchReport{};
    if (!EnsureTeamLists())
        return false;
    // Seeded before the teams are drawn below, so a random pairing repeats with the seed.
    SeedRandom(config.seed);
    // Settings out of range are brought to usable ones: level 7 becomes 4, a set count other than
    // 1 becomes 3, and a start point outside 5, 10 and 15 becomes 0.
    g_GameOptions.difficult = static_cast<uint8_t>(std::clamp(config.level, 0, 4));
    g_GameOptions.numset = config.sets == 1 ? 1 : 3;
    const int start = config.startPoint;
    g_GameOptions.startpoint = static_cast<uint8_t>((start == 5 || start == 10 || start == 15) ? start : 0);
    g_MatchSetup.category = kWomen;
    const int count = g_TeamCounts[kWomen];
    const int a = config.teamA >= 0 && config.teamA < count ? config.teamA : NextRandom() % count;
    // A teamB equal to teamA is treated as if none were given and is drawn. A draw that hits the
    // same team again moves to the next one, wrapping: with 8 teams and both at 7, b becomes 0.
    int b = config.teamB >= 0 && config.teamB < count && config.teamB != a ? config.teamB : NextRandom() % count;
    if (b == a)
        b = (a + 1) % count;
    g_MatchSetup.teams[0] = static_cast<uint8_t>(a);
    g_MatchSetup.teams[1] = static_cast<uint8_t>(b);
    for (uint8_t& c : g_MatchSetup.controllers)
        c = kComputerController;
    const bool human = config.humanPad >= 0 && config.humanPad < kControllerRecordCount;
    if (human)
        g_MatchSetup.controllers[0] = static_cast<uint8_t>(config.humanPad);

    auto bank = std::make_unique<AnimationBank>();
    bank->Load(kAthleteClipFolder, kRefereeClipFolder);
    RefuseMatchWithoutClips(*bank, kAthleteClipFolder, kRefereeClipFolder);
    LevelConfig level;
    level.Load("levelOpt.ini", g_GameOptions.difficult);
    auto statistics = std::make_unique<MatchStatistics>();
    RallyRecorder recorder(report, statistics.get());
    recorder.onRally = config.onRally;
    recorder.mirrored = config.mirrored;
    Referee* referee = GetReferee();
    RecordingBallWorld ballWorld(referee, statistics.get(), recorder);
    SimulationHookup hookup;
    hookup.Install(bank.get(), &recorder, &ballWorld);
    if (config.matchHooks) SetMatchHooks(config.matchHooks);

    // Bodies without textures: they pose, swing and collide as on screen, with no OpenGL.
    BodyLibrary refereeBodies, athleteBodies;
    refereeBodies.Init(true, true, false);
    athleteBodies.Init(false, false, false);
    referee->Init(&refereeBodies, &level, bank.get());
    Team* teams[2] = {GetTeam(0), GetTeam(1)};
    const int startKind = config.mirrored ? kTmNetPlay : kTmKeepFirstState;
    teams[0]->Init(static_cast<uint8_t>(a), -1, human ? config.humanPad : -1, -1, &athleteBodies, &level, bank.get(),
                   startKind);
    teams[1]->Init(static_cast<uint8_t>(b), 1, -1, -1, &athleteBodies, &level, bank.get(), startKind);
    if (config.mirrored) {
        // As the play state sets a client's referee up: the host's first set.
        referee->TeamInSlot(0);
        referee->TeamInSlot(1);
        referee->SetupSet();
    }
    // Hair and breasts are only drawn: nobody sees them move here. The collision parts
    // move only when the ball asks for them.
    std::vector<BodyModel*> bodies{teams[0]->PlayerByIndex(0), teams[0]->PlayerByIndex(1),
                                   teams[1]->PlayerByIndex(0), teams[1]->PlayerByIndex(1)};
    if (BodyModel* refereeBody = referee->GetBodyModel())
        bodies.push_back(refereeBody);
    for (BodyModel* body : bodies) {
        body->looksAnimated = false;
        body->partsOnDemand = true;
    }
    auto ball = std::make_unique<Ball>();
    hookup.InstallBall(ball.get());
    ball->Init(true, referee, &level);
    Net net;
    net.InitSimulation();
    VenueObstacles obstacles(&net, nullptr);

    const char* traceEnv = std::getenv("MATCHSIM_TRACE");
    // Text that is no number gives 0, which leaves the trace off and keeps the modulo in the loop
    // from dividing by zero.
    const int64_t trace = traceEnv ? std::atoll(traceEnv) : 0;
    const std::clock_t began = std::clock();
    bool blockSeen[2][2] = {};
    // Leaving by break skips the increment, so report.steps then holds the index of the step that
    // failed or was not played; otherwise it is the number of steps played.
    for (report.steps = 0; report.steps < config.maxSteps && !recorder.matchEnded; ++report.steps) {
        if (config.stop && config.stop()) break;
        if (config.beforeStep)
            config.beforeStep();
        referee->Update(kStep);
        const bool leftHalf = ball->position.x < 0.0f;
        // The team on the ball's side moves first. With the ball at x below 0 that is the left
        // team; at 0 or above, or with no left team, it is the right one; with neither, teams[0]
        // goes first.
        Team* first = referee->GetLeftTeam() && leftHalf ? referee->GetLeftTeam() : referee->GetRightTeam();
        if (!first)
            first = teams[0];
        first->Update(kStep);
        first->GetOpponent()->Update(kStep);
        const float scale = level.GetBallScale();
        // A scale of 2 gives the ball half the athletes' time in a step; zero or less falls back
        // to 1.
        ball->Update(kStep / (scale > 0.0f ? scale : 1.0f), obstacles);
        if (!Finite(ball->position) || !Finite(ball->velocity)) {
            recorder.Fail("the ball's position or velocity is not a number");
            break;
        }
        for (Team* t : teams)
            for (int slot = 0; slot < 2; ++slot)
                if (!Finite(t->PlayerByIndex(slot)->Position()))
                    recorder.Fail("an athlete's position is not a number");
        if (!report.failure.empty())
            break;
        if (Diagnose())
            ReportBlockJumps(teams, blockSeen);
        if (trace && report.steps % trace == 0)
            TraceStep(report.steps, *referee, teams, *ball);
        if (config.afterStep) config.afterStep();
    }
    report.cpuSeconds = static_cast<double>(std::clock() - began) / CLOCKS_PER_SEC;
    if (Diagnose())
        for (int i = 0; i < 5; ++i)
            std::fprintf(stderr, "attacks so far %s: %lld\n", kAttackOutcomeNames[i], g_AttackOutcomes[i]);
    report.finished = recorder.matchEnded;
    for (int i = 0; i < 2; ++i)
        report.setsWon[i] = teams[i]->GetSetsWon();
    if (report.finished) {
        report.winner = teams[0]->GetSetsWon() >= 2 ? 0 : 1;
        if (teams[report.winner]->GetSetsWon() != 2 || teams[1 - report.winner]->GetSetsWon() >= 2)
            recorder.Fail("the match did not end at two sets");
    }

    // The hookup lets go of the ball before it is destroyed, and the teams and the referee are
    // deleted while the level, the clips and the bodies they were given still exist.
    if (config.matchHooks) SetMatchHooks(nullptr);
    hookup.InstallBall(nullptr);
    ball.reset();
    DeleteTeams();
    DeleteReferee();
    hookup.Uninstall();
    return true;
}
