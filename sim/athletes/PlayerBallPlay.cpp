// The athlete's stroke planners: which clip takes the ball, where to stand for it and
// where the hand meets the ball, and the start of the run toward that point.
#include <cmath>

#include "graphics/animation/AnimationBank.h"
#include "graphics/animation/AnimationClip.h"
#include "graphics/animation/GaitSpeeds.h"
#include "graphics/animation/MoveAnimChoice.h"
#include "shell/settings/GameOptions.h"
#include "sim/athletes/AthleteWorld.h"
#include "sim/athletes/PlayBank.h"
#include "sim/athletes/Player.h"
#include "sim/athletes/PlayerGeometry.h"
#include "sim/hooks/MatchHooks.h"
#include "sim/teamfiles/PlayerInfo.h"
#include "sim/tuning/LevelConfig.h"

namespace {

constexpr float kTooLate = 0.16f;
constexpr float kSpareTime = 0.1f;
constexpr float kLongRun = 25.0f;
constexpr float kNetStand = 10.0f;
constexpr float kDegrees = 3.14159265f / 180.0f;
constexpr int kLastResortPass = kSlotForwardBump;

// Directed-stroke tables, [row][column].
const int kPassA[3][3] = {{kSlotSetLeft, kSlotSetLeft, kSlotSetLeft},
                          {kSlotSetBehind, kNoClip, kSlotSetAhead},
                          {kSlotSetRight, kSlotSetRight, kSlotSetRight}};
const int kPassB[3][3] = {{kSlotPassLeft, kSlotPassLeft, kSlotPassLeft},
                          {kSlotPassBehind, kNoClip, kSlotPassAhead},
                          {kSlotPassRight, kSlotPassRight, kSlotPassRight}};
const int kMode1[3][3] = {{kSlotDirectedLeft, kSlotDirectedLeft, kSlotStillSpikeLeft},
                          {kSlotShoulderShot, kNoClip, kSlotStillSpikeLeft},
                          {kSlotDirectedRight, kSlotDirectedRight, kSlotStillSpikeRight}};
const int kMode2[3][3] = {{kSlotStandingSpikeLeft, kSlotStandingSpikeLeft, kSlotStandingSpikeLeft},
                          {kSlotShoulderShot, kNoClip, kSlotStillSpikeRight},
                          {kSlotStandingSpikeRight, kSlotStandingSpikeRight, kSlotStandingSpikeRight}};
// Emergency receptions by [row][column].
const int kFallback[2][6] = {
    {kSlotDiveBehindLeft, kSlotDiveBackLeft, kSlotDiveSideLeft, kSlotDiveLeft, kSlotDiveFrontLeft, kSlotDiveAhead},
    {kSlotDiveBehindRight, kSlotDiveBackRight, kSlotDiveSideRight, kSlotDiveRight, kSlotDiveFrontRight,
     kSlotDiveAhead}};

// Whether the clip fits; a fitting clip fills the command.
bool Fits(Player& athlete, int slot, const Facing& facing, PlayerCommand& command, bool limited)
{
    // TryStrokeAnimation writes the slot only when the clip fits, so clearing it first makes the
    // comparison below a reliable answer. The returned time would not do, as it can be 0 or less
    // for a fitting clip too.
    command.animation = kNoClip;
    athlete.TryStrokeAnimation(slot, facing, &command, limited);
    return command.animation == slot;
}

}  // namespace

void Player::PlayAnimation(int slot, const Facing& clipFacing)
{
    animator.StartClip(PlayBankClip(slot), clipFacing);
}

// Moves the target clear of the net first, and that change stays in the command even when the
// result is false.
bool Player::StartAction(PlayerCommand& command)
{
    AthleteWorld& world = GetAthleteWorld();
    const bool active = world.ActivePlayer(*this) == this;
    if (!GetMatchHooks().CutSceneRunning()) {
        float limit = 10.0f;
        if (active || (!CrossFadeRunning() && animator.current.clip && animator.current.clip->slot == kSlotBlock))
            limit = 7.0f;
        else if (world.Setter(*this) == this)
            limit = 6.5f;
        if (std::fabs(command.target.x) < limit) command.target.x = world.SideSign(*this) * limit;
    }
    // A block shuffle runs along the net, so it keeps the athlete's own x and the distance below
    // counts z alone.
    if (command.gait == kGaitBlockShuffle) command.target.x = animator.position.x;
    const float length = GroundDistance(command.target, animator.position);
    // The active player must get within 2.5 of its target; others count as arrived within their
    // slide distance.
    if (length < (active ? 2.5f : MaxSlide())) return false;
    // A computer athlete does not start a run that begins and ends within 10 of the touch player,
    // which would crowd the one about to play the ball.
    if (world.TeamSettled(*this) && !IsHumanDriven()) {
        Player* t = TouchPlayer();
        if (t && t != this && GroundDistance(t->Position(), animator.position) < 10.0f &&
            GroundDistance(command.target, t->Position()) < 10.0f)
            return false;
    }
    AnimationBank* bank = GetPlayBank();
    if (!bank || command.gait < 0 || command.gait >= kGaitCount) return false;
    MoveAnimChoice choice;
    bank->FindMoveAnimation(command.gait, animator, command.target, choice);
    if (choice.animation < 0 || !bank->GetClip(choice.animation)) return false;
    // The choice gives its angles in degrees, while a Facing holds sine and cosine. The direction
    // of travel is kept in the command apart from the clip's heading, as the two angles may
    // differ.
    command.travelFacing.Set(std::sin(choice.turn * kDegrees), std::cos(choice.turn * kDegrees));
    Facing heading;
    heading.Set(std::sin(choice.heading * kDegrees), std::cos(choice.heading * kDegrees));
    PlayAnimation(choice.animation, heading);
    return true;
}

// Works backwards from the hand: the clip's contact offset gives the height, Predict gives where
// and when the ball is at that height, and the standing point is that place minus the offset. The
// command is written only on a fit, so a failed try leaves it as it was.
float Player::TryStrokeAnimation(int slot, const Facing& strokeFacing, PlayerCommand* command, bool limited)
{
    AthleteWorld& world = GetAthleteWorld();
    AnimationClip* clip = PlayBankClip(slot);
    if (!clip || clip->eventKind != kClipEventPoint) return 0.0f;
    Vec3 o = clip->ContactOffset(animator.scale, strokeFacing);
    Vec3 p;
    float t = 0.0f;
    world.Predict(1, o.y, &p, &t);
    Vec3 stand{p.x - o.x, 0.0f, p.z - o.z};
    const float run = GroundDistance(stand, animator.position);
    // Rejects a standing point within 10 of the net and a ball that comes too soon. The
    // comparisons are negated so that NaN fails too, and t starts at 0, so a prediction that sets
    // no time is also turned down.
    if (!(std::fabs(stand.x) > kNetStand) || !(t > kTooLate)) return 0.0f;
    // Time left after the run and the 0.16 held back. If the gait speed were 24, a run of 12 with
    // t = 1.0 would leave 0.84 - 0.5 = 0.34, enough against kSpareTime.
    const float spare = (t - kTooLate) - run / g_GaitSpeeds[1];
    bool fits;
    bool chase = false;
    // Limited mode caps the run at kLongRun unless the team is all computer, and leaves the
    // command's kind alone. The other mode takes a run of any length that time allows, and turns
    // the order into a chase when it exceeds the slide distance.
    if (limited) {
        fits = run <= MaxSlide() || (spare >= kSpareTime && (world.AllCpu(*this) || run < kLongRun));
    } else {
        fits = run <= MaxSlide() || spare >= kSpareTime;
        chase = run > MaxSlide();
    }
    if (!fits) return 0.0f;
    if (command) {
        if (chase) command->kind = CmdChase;
        command->animation = static_cast<int16_t>(slot);
        command->facing = strokeFacing;
        command->target = stand;
        command->contactPoint = p;
        command->gait = 1;
    }
    // How long the clip's start can wait for its contact to meet the ball; below 0, the contact
    // would come after the ball.
    return t - clip->EventTime();
}

int Player::ChooseDirectedStroke(int mode, bool limited, const Vec3& aim, const Facing& strokeFacing,
                                 PlayerCommand& command)
{
    AthleteWorld& world = GetAthleteWorld();
    Vec3 q;
    float t = 0.0f;
    world.Predict(1, 20.0f, &q, &t);
    Vec3 d{aim.x - q.x, 0.0f, aim.z - q.z};
    d.NormalizeXZ();
    // f is how far the aim lies ahead and l how far to the left, both measured from the ball's
    // predicted point at height 20. The 0.7071 limits cut the circle at 45 degrees. With facing
    // (1, 0) and direction (0.6, -0.8), f = 0.6 gives column 1 and l = 0.8 gives row 0, a pass to
    // the left.
    const float f = d.x * strokeFacing.x + d.z * strokeFacing.z;
    const float l = d.x * strokeFacing.z - d.z * strokeFacing.x;
    const int c = f > 0.7071f ? 2 : f > -0.7071f ? 1 : 0;
    const int r = l > 0.7071f ? 0 : l > -0.7071f ? 1 : 2;
    int candidates[3];
    int count = 0;
    // Candidates stand in order of preference, as the first that fits wins: the kPassA clip if the
    // defence skill exceeds its requirement, then the kPassB clip, then the bump that ignores
    // direction.
    if (mode == 0) {
        AnimationClip* a = PlayBankClip(kPassA[r][c]);
        if (a && a->requirement < EffectiveSkill(kStatDefence)) candidates[count++] = kPassA[r][c];
        candidates[count++] = kPassB[r][c];
        candidates[count++] = kLastResortPass;
    } else {
        candidates[count++] = mode == 1 ? kMode1[r][c] : kMode2[r][c];
    }
    for (int i = 0; i < count; ++i) {
        if (candidates[i] < 0) continue;
        if (Fits(*this, candidates[i], strokeFacing, command, limited)) return candidates[i];
    }
    // Fits has cleared the animation by now, so the command is reset under the kind it has rather
    // than handed back half filled.
    uint32_t kind = command.kind;
    command.Reset(kind);
    return -1;
}

void Player::PlanReception(PlayerCommand& command, const Vec3* aim)
{
    AthleteWorld& world = GetAthleteWorld();
    const bool allCpu = world.AllCpu(*this);
    const Facing own = animator.facing;
    int clip = kNoClip;
    if (aim) clip = ChooseDirectedStroke(0, allCpu, *aim, own, command);
    // The last-resort bump counts as no directed clip: the receive clips below get their turn
    // first, and the bump comes back only in the list for an all-computer team.
    if (clip < 0 || clip == kLastResortPass) {
        command.animation = kNoClip;
        auto tryList = [&](std::initializer_list<int> slots, bool limited) {
            for (int slot : slots) {
                if (Fits(*this, slot, own, command, limited)) return true;
            }
            return false;
        };
        Vec3 v = world.BallVelocity();
        bool found = tryList({kSlotReceive, kSlotReceiveChest, kSlotReceiveLow, kSlotReceiveHigh}, false);
        // The two dig clips are tried only against a ball of speed 100 or more, after the four
        // ordinary receptions have failed.
        if (!found && v.Length() >= 100.0f) found = tryList({kSlotLungeDig, kSlotQuickDig}, false);
        if (!found && allCpu) found = tryList({kSlotReceiveCpu, kSlotForwardBump}, true);
        if (!found) PlanFallbackStroke(command);
    }
}

void Player::PlanFallbackStroke(PlayerCommand& command)
{
    AthleteWorld& world = GetAthleteWorld();
    const bool allCpu = world.AllCpu(*this);
    const Vec3 landing = world.LandingPoint();
    Vec3 d{landing.x - animator.position.x, 0.0f, landing.z - animator.position.z};
    d.NormalizeXZ();
    const Facing& own = animator.facing;
    const float f = d.x * own.x + d.z * own.z;
    const float l = d.x * own.z - d.z * own.x;
    // Splits the angle between facing and landing point at about 10, 45, 75, 115 and 160 degrees,
    // from column 5 straight ahead to column 0 behind. At 60 degrees f = 0.5 gives column 3, and
    // with l above 0 the clip is kSlotDiveLeft.
    const int k = f > 0.9848f ? 5 : f > 0.7071f ? 4 : f > 0.2588f ? 3 : f > -0.4226f ? 2 : f > -0.9397f ? 1 : 0;
    const int clip = kFallback[l > 0.0f ? 0 : 1][k];
    if (Fits(*this, clip, own, command, false)) return;
    if (allCpu && Fits(*this, clip, own, command, true)) return;
    // No dive reaches the ball, so the athlete stays where it is with canReach 0. Within 25 of the
    // landing point it still plays the dive; farther off, an all-computer team gets no clip and
    // any other team gets kSlotGiveUp.
    command.canReach = 0;
    command.facing = own;
    command.target = animator.position;
    command.gait = 1;
    if (GroundDistance(landing, animator.position) < 25.0f)
        command.animation = static_cast<int16_t>(clip);
    else
        command.animation = allCpu ? kNoClip : kSlotGiveUp;
}

// Chooses the clip from where the athletes stand now and does not ask for the ball's path. The
// target stays at the athlete's own spot, and the contact point follows from the chosen clip.
int Player::PlanStroke(int shotType, PlayerCommand& command)
{
    AthleteWorld& world = GetAthleteWorld();
    const float side = world.SideSign(*this);
    Facing toNet;
    toNet.Set(-side, 0.0f);
    command.target.Set(animator.position.x, 0.0f, animator.position.z);
    Player* partner = Partner();
    const Vec3& me = animator.position;
    const bool handed = info && info->hand != 0;
    auto pick = [&](int nonZero, int zero) { return handed ? nonZero : zero; };
    bool partnerInFront = false;
    if (partner && shotType != kStrokeStill) {
        const Vec3& pp = partner->Position();
        // In front means nearer the net and less than 10 away across the court; such a partner
        // stands in the path of a straight approach.
        partnerInFront = std::fabs(me.x) > std::fabs(pp.x) && pp.z > me.z - 10.0f && pp.z < me.z + 10.0f;
    }
    auto endPoint = [&](int slot, Vec3& e) {
        AnimationClip* clip = PlayBankClip(slot);
        // Finds where the clip's own movement leaves the athlete, turned to face the net and
        // scaled to its size. With no clip the end is the starting spot and the result is false.
        Vec3 root = clip ? clip->RootAtEnd() : Vec3{};
        Vec3 turned;
        toNet.RotateScaled(turned, root, animator.scale);
        e.Set(command.target.x + turned.x, 0.0f, command.target.z + turned.z);
        return clip != nullptr;
    };
    Vec3 e;
    int clip;
    if (shotType == kStrokeAttack || shotType == kStrokeChained) {
        command.chained = shotType == kStrokeChained ? 1 : 0;
        clip = partnerInFront ? pick(kSlotDriftSpikeLeft, kSlotDriftSpikeRight) : pick(kSlotSpikeLeft, kSlotSpikeRight);
        // With the partner more than 35 away the drift spike is taken whatever the hand, and its
        // side follows from which of the two has the greater z.
        if (partner && GroundDistance(partner->Position(), me) > 35.0f)
            clip = me.z >= partner->Position().z ? kSlotDriftSpikeLeft : kSlotDriftSpikeRight;
        bool ok = endPoint(clip, e);
        // Opposite signs of x mean that the clip would end across the net: from x = 8 to -2 the
        // product is -16, so it is rejected.
        bool rejected = !ok || e.x * command.target.x < 0.0f || (partnerInFront && g_GameOptions.difficult < 2);
        if (!rejected && (clip == kSlotDriftSpikeLeft || clip == kSlotDriftSpikeRight)) {
            // A drift spike must also end within 40 of the court's middle line and clear of the
            // team's athletes, where one on the move counts at its target. With side 1, an end at
            // x = 12 against an athlete at x = 9 and 4 apart in z is rejected, since 3 is under 5.
            if (std::fabs(e.z) > 40.0f) rejected = true;
            for (int i = 0; i < 2 && !rejected; ++i) {
                Player* x = world.PlayerByIndex(world.TeamIndex(*this), i);
                if (!x) continue;
                Vec3 xp = x->current.kind == CmdMove ? x->current.target : x->Position();
                if (std::fabs(e.z - xp.z) < 5.0f && side * (e.x - xp.x) < 5.0f) rejected = true;
            }
        }
        // The standing spike is the way out of every rejection, and e is worked out again because
        // the contact correction at the end reads it.
        if (rejected) {
            clip = pick(kSlotStandingSpikeLeft, kSlotStandingSpikeRight);
            endPoint(clip, e);
        }
    } else if (shotType == kStrokeStill) {
        endPoint(kSlotRollShotLeft, e);
        clip = e.x * command.target.x >= 0.0f ? pick(kSlotRollShotLeft, kSlotRollShotRight)
                                              : pick(kSlotStillSpikeLeft, kSlotStillSpikeRight);
    } else {
        command.chained = 1;
        endPoint(kSlotQuickSpikeLeft, e);
        clip = (e.x * command.target.x < 0.0f || partnerInFront) ? pick(kSlotStandingSpikeLeft, kSlotStandingSpikeRight)
                                                                 : pick(kSlotQuickSpikeLeft, kSlotQuickSpikeRight);
    }
    command.animation = static_cast<int16_t>(clip);
    AnimationClip* chosen = PlayBankClip(clip);
    if (!chosen) {
        command.animation = kNoClip;
        return -1;
    }
    Vec3 o = chosen->ContactOffset(animator.scale, toNet);
    command.contactPoint.Set(o.x + me.x, o.y, o.z + me.z);
    // A contact point within 10 of the net is shifted by what would bring the clip's end to 10 on
    // the athlete's side. With target x 14, end 6 and contact 8, the shift is 10 - 6 = 4 and the
    // contact becomes 12.
    if (std::fabs(command.contactPoint.x) < 10.0f)
        command.contactPoint.x += (command.target.x > 0.0f ? 10.0f : -10.0f) - e.x;
    return clip;
}

// Sets the flight time from the distance between the partner's planned contact point and this
// command's target, scaled by the ball factor. The partner's pending order is read under its lock;
// without tuning the flight time stays as it was.
void Player::ChainPassTime(const Player& partner, PlayerCommand& command)
{
    AthleteWorld& world = GetAthleteWorld();
    const LevelConfig* tuning = Tuning();
    if (!tuning) return;
    world.LockPlayer(partner);
    float d = GroundDistance(partner.pending.contactPoint, command.target);
    world.UnlockPlayer(partner);
    command.flightTime = tuning->ActionTime(kActionFastSet, d) * tuning->GetBallScale();
}
