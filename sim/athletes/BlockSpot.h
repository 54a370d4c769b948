// Where an athlete stands at the net to block: as close as her block jumps let her
// hands reach over the tape while the ball they meet stays on her side.
#pragma once

// Units from the net's plane for an athlete of the given body scale: the ball meets
// the farthest-reaching block clip of the play bank kBlockBallGap from the net; with no
// bank, kBlockNetDistance.
float BlockNetDistance(float scale);
