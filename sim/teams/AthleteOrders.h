// The orders the team logic gives its athletes, as short calls over
// Player::IssueCommand; each does nothing for a null athlete.
#pragma once
#include <cstdint>

#include "shell/GameNumbers.h"
#include "shell/maths/Maths.h"

class Player;

void OrderPlace(Player* athlete, const Vec3& point, int16_t clip = kNoClip, const Facing* facing = nullptr);
void OrderMove(Player* athlete, int gait, const Vec3& point, int16_t clip = kNoClip, const Facing* facing = nullptr);
void OrderStop(Player* athlete);  // a stick move with no direction
void OrderAnimate(Player* athlete, int16_t clip);
void OrderChase(Player* athlete);  // the reception approach
void OrderStroke(Player* athlete, int shotType, Player* target);
void OrderPass(Player* athlete, Player* partner, const uint8_t* chained);
void OrderReceive(Player* athlete, const Vec3& aim, const uint8_t* chained = nullptr, Player* partner = nullptr);
void OrderBlock(Player* athlete, Player* attacker);
void ClearOrders(Player* athlete);  // current and pending commands to none
