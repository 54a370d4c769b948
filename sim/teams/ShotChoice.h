// The skill draws and computer shot targets of the athletes' shot rules, as the team
// logic calls them.
#pragma once
#include "shell/maths/Maths.h"

class Player;

// A draw in [-1, 1] whose spread shrinks with the skill (0 to 100).
float SkillGaussian(int skill);
// The target of a computer shot of a kind (0 hit, 1 lob, 2 serve, 3 jump serve) in
// the opponents' court, away from the opposing athletes; y 0.
void ChooseShotTarget(Player* athlete, int kind, float power, Vec3& out);
