#include "tools/mkdata/scripts/ScriptBook.h"

// Team 1 is the drill's team (team 2 the other side of the wall drill); athletes 1 and 2
// by the team's order.
const char* const kTrainingScripts = R"(/ Training lessons

Begin ServiceTutorial
/ the server at the back line, seen from the side, then the lesson
CameraPlayer 1 1 0 1.6 5 40 0 0
LookPlayer 1 1 0 1.2 0 0
Wait 0.3
CameraPlayer 1 1 0 1.8 3.5 36 0 2
InterfaceMessage TUTORIAL SERVICE0
InterfaceMessage TUTORIAL SERVICE
Wait 0.2
end.

Begin ReceiveTutorial
/ the receiving court from behind, then the lesson
Camera 0 6 -14 45 0 0
Look 0 0.5 0 0
Wait 0.3
CameraTeam 1 11 3 0 45 0 2
LookTeam 1 3 0.5 0 0
InterfaceMessage TUTORIAL RECEPTION0
InterfaceMessage TUTORIAL RECEPTION
Wait 0.2
end.

Begin SetTutorial
/ the setter near the net, then the lesson
CameraPlayer 1 1 0 1.5 4 40 0 0
LookPlayer 1 1 0 1.3 0 0
Wait 0.3
CameraTeam 1 2 2 4 40 0 2
LookTeam 1 2 1.5 0 0
InterfaceMessage TUTORIAL SET0
InterfaceMessage TUTORIAL SET
Wait 0.2
end.

Begin AttackTutorial
/ the attack zone and the other court, then the lesson
Camera 0 5 -12 45 0 0
Look 0 1 0 0
Wait 0.3
CameraTeam 1 9 4 0 46 0 2
LookTeam 1 -4 0 0 0
InterfaceMessage TUTORIAL ATTACK0
InterfaceMessage TUTORIAL ATTACK
Wait 0.2
end.

Begin WallTutorial
/ the net from the blocker's side, then the lesson
Camera 0 3 -10 45 0 0
Look 0 2 0 0
Wait 0.3
CameraTeam 1 5 2.5 0 45 0 2
LookTeam 1 0 2 0 0
InterfaceMessage TUTORIAL WALL0
InterfaceMessage TUTORIAL WALL
Wait 0.2
end.

Begin NewSuit
/ ten out of ten: the athletes jump for joy and the new suit is announced
PlayerStartAnim 1 1 ANIM_cut123
PlayerStartAnim 2 1 ANIM_win120
PlaySound 29 1
CameraTeam 1 4 2 5 40 0 0
LookTeam 1 4 1.2 0 0
Wait 0.3
CameraTeam 1 4 2.5 3.5 36 0 3
InterfaceMessage TUTORIAL NEWSUIT
InterfaceMessage TUTORIAL NEWSUIT2
Wait 0.5
end.
)";
