// The small actions the drill states share: placing an athlete, the toss and the
// attacker's stroke, the signed random offsets and one-in-two draws, the pending hit,
// the ball scale of a new attempt and the landing marker.
#pragma once
#include <cstdint>

#include "shell/GameNumbers.h"
#include "shell/maths/Maths.h"
#include "sim/teams/TeamAiTuning.h"  // kQuickSetReach

class Player;
class RallyBall;
class Team;

constexpr float kDrillTossHeight = 20.0f;

// Stands the athlete at the point at once with the clip; facing null faces the net.
void PlaceAthlete(Player* athlete, const Vec3& point, int16_t clip, const Facing* facing = nullptr);
// The facing from one point toward another in the ground plane.
Facing FacingToward(const Vec3& from, const Vec3& to);
// The tosser plays the toss clip and throws the ball up to the point.
void TossBall(RallyBall& ball, Player* tosser, const Vec3& point);
// The attacker is told to strike with that stroke kind, the ball coming from the partner.
void GiveStroke(Player* attacker, int strokeKind, Player* partner);
// One in two: an odd draw.
bool OneInTwo();
// +-(r mod n) / 100, the sign drawn first.
float SignedOffset(int n);

// A shot kind as the pending hit's parameter.
inline float Shot(int32_t kind) { return static_cast<float>(kind); }
// A hit waits for the touching athlete's contact.
bool HitPending(const RallyBall& ball);

// The ball scale in effect back to the one read from the level file.
void ResetBallScale(Team& team);
// Predicts the landing, shows it with the timed landing marker and gives it.
Vec3 MarkLanding(Team& team, RallyBall& ball);
// The athlete's clip is of the serve kind and has played to its end.
bool ServeClipEnded(const Player& athlete);
float Distance(const Vec3& a, const Vec3& b);
