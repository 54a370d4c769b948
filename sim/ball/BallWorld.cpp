/*
 * Answers the ball's questions from the athlete's own fields, sends its sounds to the match hooks
 * and its sand puffs to the global spurts, and keeps the one installed world behind a pointer that
 * starts at an empty base world.
 */
#include "sim/ball/BallWorld.h"

#include "sim/athletes/Player.h"
#include "sim/hooks/MatchHooks.h"
#include "world/sand/SandSpurts.h"

namespace {

BallWorld g_EmptyWorld;
BallWorld* g_World = &g_EmptyWorld;

}  // namespace

const Animator* BallWorld::AthleteAnimator(const Player& athlete) const { return &athlete.animator; }

Vec3 BallWorld::AthletePosition(const Player& athlete) const { return athlete.animator.position; }

uint32_t BallWorld::CommandKind(const Player& athlete) const { return athlete.current.kind; }

bool BallWorld::CollideAthleteBody(Player& athlete, const Vec3& centre, float radius, Vec3& point, Vec3& normal)
{
    if (!athlete.CollideSphere(centre, radius)) return false;
    point = athlete.contactPoint;
    normal = athlete.contactNormal;
    return true;
}

void BallWorld::PlayEffect(int slot) { GetMatchHooks().PlayEffect(slot); }

void BallWorld::PlayVoice(int row, int column) { GetMatchHooks().PlayVoice(row, column); }

void BallWorld::SpawnSandSpurt(float x, float z, float strength)
{
    if (SandSpurts* spurts = GetSandSpurts()) spurts->Spawn(x, z, strength);
}

BallWorld& GetBallWorld() { return *g_World; }
// The pointer is kept without ownership: a world must stay alive until another, or null, is
// installed.
void SetBallWorld(BallWorld* world) { g_World = world ? world : &g_EmptyWorld; }
