#include "tools/mkdata/scripts/ScriptBook.h"

// Sounds: 0 the whistle, 30 the excited crowd, 31 and 32 the cheering, 110 onwards the
// players' shouts. Marks: -4 the block, -5 the serve or attack, -7 the first touch.
const char* const kMatchScripts = R"(/ Match cut-scenes

Begin PreMatch01
/ the venue from high up, down to the net, the hand shake and the whistle
Camera 0 30 -42 50 0 0
Look 0 0 0 0
PlayerSetPos2 1 1 0.9 -0.6 90
PlayerSetPos2 2 1 3 1.5 90
PlayerSetPos2 1 2 0.9 -0.6 90
PlayerSetPos2 2 2 3 1.5 90
PlaySound 30 0
Wait 0.2
Camera 0 6 -16 45 0 4
Look 0 1 0 0
Wait 4
PlayerStartAnim 1 1 ANIM_cut105
PlayerStartAnim 1 2 ANIM_cut106
CameraTeam 1 0.2 2 -4 35 0 1.5
LookTeam 1 0 1.4 -0.5 0
Wait 2.5
RefereeStartAnim ANIM_ref132
PlaySound 0 0
Wait 1
end.

Begin PreMatch02
/ round the court at sand level, the teams wave to the crowd
Camera 12 2 -12 50 0 0
Look 0 1 0 0
PlayerStartAnim 1 1 ANIM_cut121
PlayerStartAnim 2 1 ANIM_cut121
PlayerStartAnim 1 2 ANIM_cut121
PlayerStartAnim 2 2 ANIM_cut121
PlaySound 31 0
Wait 0.1
Camera -12 3 -12 50 0 5
Look 0 1 0 40
Wait 5
RefereeStartAnim ANIM_ref132
PlaySound 0 0
Wait 1
end.

Begin AcePoint01
/ the server's joy, then the ace again from behind her
PlaySound 30 0
PlayerStartAnim 3 3 ANIM_win109
PlayerStartAnim 1 4 ANIM_los116
CameraPlayer 3 3 0 1.6 4 38 0 0
LookPlayer 3 3 0 1.2 0 0
Wait 0.3
CameraPlayer 3 3 0.5 1.5 3 32 0 2
Wait 2.2
Fade
ReplayStart
ReplaySetPos -5
ReplayRewind 0.6
CameraTeam 3 12 2.2 0.5 45 0 0
LookBall 0 0 0 0
Wait 3.5
end.

Begin AcePoint02
/ the ace from high above the side line, then the crowd
PlaySound 110 0
PlayerStartAnim 3 3 ANIM_win115
Fade
ReplayStart
ReplaySetPos -5
ReplayRewind 0.4
Camera 0 10 -17 42 0 0
LookBall 0 0 0 0
Wait 3.5
end.

Begin AcePoint03
/ the receivers could only watch: the ace from behind their court
PlaySound 30 0
PlayerStartAnim 1 4 ANIM_gvp119
PlayerStartAnim 3 3 ANIM_win120
CameraTeam 4 -1 1.8 3 40 0 0
LookTeam 4 -4 1 0 0
Wait 2
Fade
ReplayStart
ReplaySetPos -5
ReplayRewind 0.5
CameraTeam 4 12 2.5 -1 45 0 0
LookBall 0 0 0 0
Wait 3.5
end.

Begin ShootPoint01
/ the spiker's fist, then the spike once more along with the ball
PlaySound 31 0
PlayerStartAnim 3 3 ANIM_win104
PlayerStartAnim 4 3 ANIM_cut110
CameraPlayer 3 3 0 1.7 3.5 36 0 0
LookPlayer 3 3 0 1.3 0 0
Wait 2.2
Fade
ReplayStart
ReplaySetPos -5
ReplayRewind 1.2
CameraBall 0 1.5 7 40 0 0
LookBall 0 0 0 0
Wait 3.2
end.

Begin ShootPoint02
/ the kill from behind the spiker's court
PlaySound 111 0
PlayerStartAnim 3 3 ANIM_cut123
Fade
ReplayStart
ReplaySetPos -5
ReplayRewind 1.5
CameraTeam 3 11 2 -2 44 0 0
LookBall 0 0 0 0
Wait 3.5
end.

Begin ShootPoint03
/ the celebration, then the spike from above the net
PlaySound 30 0
PlayerStartAnim 3 3 ANIM_win115
PlayerStartAnim 1 4 ANIM_los108
CameraTeam 3 2 2.5 5 40 0 0
LookPlayer 3 3 0 1 0 0
Wait 2
Fade
ReplayStart
ReplaySetPos -5
ReplayRewind 1
Camera 0 8 -6 52 0 0
LookBall 0 0 0 0
Wait 3
end.

Begin Various01
/ a long rally ends: the rally again from the side, the crowd on its feet
PlaySound 32 0
PlayerStartAnim 3 3 ANIM_win109
PlayerStartAnim 4 3 ANIM_cut112
Fade
ReplayStart
ReplaySetPos -7
ReplayRewind 0.5
Camera 0 4 -14 48 0 0
LookBall 0 0 0 0
Wait 4
end.

Begin Various02
/ the winners together, then the point from behind the losers
PlaySound 30 0
PlayerStartAnim 3 3 ANIM_cut110
PlayerStartAnim 4 3 ANIM_cut110
CameraTeam 3 4 1.6 3 38 0 0
LookTeam 3 4 1.1 0 0
Wait 2
Fade
ReplayStart
ReplaySetPos -7
ReplayRewind 0.3
CameraTeam 4 11 2.2 2 46 0 0
LookBall 0 0 0 0
Wait 4
end.

Begin Various03
/ the point with the ball, from close by
PlaySound 112 0
PlayerStartAnim 3 3 ANIM_win120
Fade
ReplayStart
ReplaySetPos -5
ReplayRewind 1.8
CameraBall 2 2 5 42 0 0
LookBall 0 0 0 0
Wait 3.6
end.

Begin TeamLeftLose01
/ the left team lost the point: their faces, then the point from the right end
PlaySound 30 0
PlayerStartAnim 1 1 ANIM_los108
PlayerStartAnim 2 1 ANIM_cut122
PlayerStartAnim 1 2 ANIM_win104
CameraTeam 1 -1 1.6 4 38 0 0
LookTeam 1 4 1 0 0
Wait 2
Fade
ReplayStart
ReplaySetPos -5
ReplayRewind 1.2
CameraTeam 2 12 2.5 0 45 0 0
LookBall 0 0 0 0
Wait 3.5
end.

Begin TeamLeftLose02
/ the point from above the left court
PlaySound 31 0
PlayerStartAnim 1 2 ANIM_win115
PlayerStartAnim 1 1 ANIM_los116
Fade
ReplayStart
ReplaySetPos -5
ReplayRewind 1
CameraTeam 1 6 9 -7 44 0 0
LookBall 0 0 0 0
Wait 3.5
end.

Begin TeamLeftLose03
/ the point with the ball
PlaySound 30 0
PlayerStartAnim 1 2 ANIM_cut123
Fade
ReplayStart
ReplaySetPos -5
ReplayRewind 1.4
CameraBall -2 2 -6 40 0 0
LookBall 0 0 0 0
Wait 3.4
end.

Begin TeamRightLose01
/ the right team lost the point: their faces, then the point from the left end
PlaySound 30 0
PlayerStartAnim 1 2 ANIM_los108
PlayerStartAnim 2 2 ANIM_cut122
PlayerStartAnim 1 1 ANIM_win104
CameraTeam 2 -1 1.6 4 38 0 0
LookTeam 2 4 1 0 0
Wait 2
Fade
ReplayStart
ReplaySetPos -5
ReplayRewind 1.2
CameraTeam 1 12 2.5 0 45 0 0
LookBall 0 0 0 0
Wait 3.5
end.

Begin TeamRightLose02
/ the point from above the right court
PlaySound 31 0
PlayerStartAnim 1 1 ANIM_win115
PlayerStartAnim 1 2 ANIM_los116
Fade
ReplayStart
ReplaySetPos -5
ReplayRewind 1
CameraTeam 2 6 9 -7 44 0 0
LookBall 0 0 0 0
Wait 3.5
end.

Begin TeamRightLose03
/ the point with the ball
PlaySound 30 0
PlayerStartAnim 1 1 ANIM_cut123
Fade
ReplayStart
ReplaySetPos -5
ReplayRewind 1.4
CameraBall 2 2 6 40 0 0
LookBall 0 0 0 0
Wait 3.4
end.

Begin WallPoint01
/ the block: the blocker's joy, then the block along the net
PlaySound 31 0
PlayerStartAnim 3 3 ANIM_win120
PlayerStartAnim 1 4 ANIM_los116
CameraPlayer 3 3 0 2 3.5 36 0 0
LookPlayer 3 3 0 1.5 0 0
Wait 2
Fade
ReplayStart
ReplaySetPos -4
ReplayRewind 1.2
Camera 0 3 -9 40 0 0
LookBall 0 0 0 0
Wait 2.8
end.

Begin WallPoint02
/ the block from behind the blocker
PlaySound 113 0
PlayerStartAnim 3 3 ANIM_cut123
Fade
ReplayStart
ReplaySetPos -4
ReplayRewind 1.4
CameraTeam 3 5 2.6 1 46 0 0
LookBall 0 0 0 0
Wait 3
end.

Begin WallPoint03
/ the spiker's view of the wall
PlaySound 30 0
PlayerStartAnim 3 3 ANIM_win104
PlayerStartAnim 4 3 ANIM_cut110
Fade
ReplayStart
ReplaySetPos -4
ReplayRewind 1.1
CameraTeam 4 5.5 2.6 -1 46 0 0
LookBall 0 0 0 0
Wait 3
end.

Begin Error01
/ a first touch gone astray: the other team's relief, then the touch
PlaySound 30 0
PlayerStartAnim 3 3 ANIM_cut110
PlayerStartAnim 1 4 ANIM_los116
CameraTeam 4 4 1.6 4 38 0 0
LookTeam 4 4 1 0 0
Wait 2
Fade
ReplayStart
ReplaySetPos -7
ReplayRewind 0.8
CameraTeam 4 11 2.4 1 45 0 0
LookBall 0 0 0 0
Wait 3
end.

Begin Error02
/ the touch from the side line
PlaySound 31 0
PlayerStartAnim 1 4 ANIM_gvp119
Fade
ReplayStart
ReplaySetPos -7
ReplayRewind 1
CameraTeam 4 5 2 -9 42 0 0
LookBall 0 0 0 0
Wait 3
end.

Begin Error03
/ the touch with the ball
PlaySound 30 0
PlayerStartAnim 3 3 ANIM_win109
Fade
ReplayStart
ReplaySetPos -7
ReplayRewind 0.6
CameraBall 1.5 2 5 40 0 0
LookBall 0 0 0 0
Wait 3
end.

Begin Timeout01
/ the team that asked for the time-out at the side line
RefereeStartAnim ANIM_ref129
PlaySound 0 0
PlayerSetPos2 1 3 4 -5 0
PlayerSetPos2 2 3 5 -5 0
PlayerStartAnim 1 3 ANIM_cut111
PlayerStartAnim 2 3 ANIM_cut112
CameraTeam 3 4.5 1.6 -1.5 40 0 0
LookTeam 3 4.5 1 -5 0
Wait 0.5
CameraTeam 3 3 1.8 -2.5 36 0 3
Wait 4
end.

Begin Timeout02
/ the time-out seen from the referee's chair
RefereeStartAnim ANIM_ref129
PlaySound 0 0
PlayerSetPos2 1 3 4 -5 0
PlayerSetPos2 2 3 5 -4.8 0
PlayerStartAnim 1 3 ANIM_cut111
Camera 0 4.5 -6 45 0 0
LookTeam 3 4.5 0.8 -5 0
Wait 4.5
end.

Begin ChangePitch01
/ the referee's sign, the teams change ends under the crowd
RefereeStartAnim ANIM_ref130
PlaySound 0 0
PlaySound 30 0
Camera 0 12 -20 50 0 0
Look 0 0 0 0
PlayerStartAnim 1 1 ANIM_cut112
PlayerStartAnim 1 2 ANIM_cut112
Wait 0.2
Camera 0 9 20 50 0 4
Wait 4
end.

Begin ChangePitch02
/ the change of ends from the referee's side
RefereeStartAnim ANIM_ref130
PlaySound 0 0
Camera -10 3 -10 48 0 0
Look 0 1 0 0
Wait 0.2
Camera 10 3 -10 48 0 3.5
Wait 3.5
end.

Begin EndSet01
/ the set is won: the winners, the losers, the referee's sign, the last point again
RefereeStartAnim ANIM_ref131
PlaySound 0 0
PlaySound 32 0
PlayerStartAnim 3 3 ANIM_cut123
PlayerStartAnim 4 3 ANIM_win120
PlayerStartAnim 1 4 ANIM_cut122
CameraTeam 3 4 1.8 4 40 0 0
LookTeam 3 4 1.2 0 0
Wait 1
CameraTeam 3 3 1.6 3 34 0 2
Wait 2
Fade
ReplayStart
ReplaySetPos -5
ReplayRewind 1
Camera 0 6 -13 45 0 0
LookBall 0 0 0 0
Wait 3
end.

Begin EndSet02
/ the set is won: the winners together, seen from across the net
RefereeStartAnim ANIM_ref131
PlaySound 0 0
PlaySound 31 0
PlayerStartAnim 3 3 ANIM_cut110
PlayerStartAnim 4 3 ANIM_cut110
PlayerStartAnim 1 4 ANIM_los116
CameraTeam 3 -2 1.7 1 42 0 0
LookTeam 3 4 1.1 0 0
Wait 3.5
end.

Begin EndMatch01
/ the match is over: the winners jump for joy, the crowd cheers, the last point again
RefereeStartAnim ANIM_ref131
PlaySound 0 0
PlaySound 32 0
PlaySound 31 1
PlayerStartAnim 3 3 ANIM_cut123
PlayerStartAnim 4 3 ANIM_cut123
PlayerStartAnim 1 4 ANIM_cut122
PlayerStartAnim 2 4 ANIM_los108
CameraTeam 3 4 2 5 42 0 0
LookTeam 3 4 1.2 0 0
Wait 0.5
CameraTeam 3 4 2.5 3 36 0 3
LookTeam 3 4 1.2 0 30
Wait 3
Fade
ReplayStart
ReplaySetPos -5
ReplayRewind 1.2
Camera 0 5 -14 45 0 0
LookBall 0 0 0 0
Wait 3.5
end.

Begin EndMatch02
/ the match is over: a slow circle round the winners
RefereeStartAnim ANIM_ref131
PlaySound 0 0
PlaySound 31 1
PlayerStartAnim 3 3 ANIM_win120
PlayerStartAnim 4 3 ANIM_cut110
PlayerStartAnim 1 4 ANIM_cut122
CameraTeam 3 4 2 5 40 0 0
LookTeam 3 4 1.2 0 0
Wait 0.2
CameraTeam 3 4 2.5 4 40 0 6
LookTeam 3 4 1.2 0 120
Wait 6
end.
)";
