// Small shared pieces of the own-touch states.
#pragma once
#include "shell/maths/Maths.h"

class Player;
class Team;

// The clip kind of the athlete's current clip; 0 without one.
int CurrentClipKind(const Player* athlete);
int CurrentClipSlot(const Player* athlete);
// The slot that drives an athlete of a human team: the human slot for index 0, the
// partner slot for index 1 (one human: always the human slot).
int SlotFor(const Team& team, const Player* athlete);
// True when the opposing team has sent an athlete to strike this team's pass at once.
bool OpponentIntercepts(const Team& team);
// The mood of one athlete (a loss unless direction says otherwise).
void AthleteMood(Team& team, const Player* athlete, int event, int direction = 1);
float GroundDistance(const Vec3& a, const Vec3& b);
// A human attacker about to strike may run into the opponents' computer block: the
// block is decided and the pending hit sent into it.
void HumanAttackBlockCheck(Team& team);
