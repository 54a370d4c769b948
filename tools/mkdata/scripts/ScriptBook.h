// The cut-scenes of the data set, as .pqs text: the match scenes of "scripts.pqs" and
// the drills' tutorials of "training.pqs". Positions are in metres for the team at the
// +x end (mirrored for the other), team 3 the scorer and athlete 3 its player of the point.
#pragma once

extern const char* const kMatchScripts;
extern const char* const kTrainingScripts;
