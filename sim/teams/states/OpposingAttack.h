// Where the opposing attacker means to strike: the target of its stroke command.
#pragma once
#include "shell/maths/Maths.h"

class Team;

// The z of the opposing attacker's stroke target (current command when it is a
// stroke, else the pending one); false without an attacker.
bool OpposingAttackZ(const Team& team, float& z);
