// The clips a match cannot start without (the serves and the holds before them, the
// strokes, the referee's clips) and the refusal of a data set whose clip index
// leaves any of them out: without them no serve is struck and the match never ends.
#pragma once
#include <string>

class AnimationBank;

// "" when the bank holds every clip a match needs; otherwise which are missing, by
// index file and group, e.g. "Models/Woman/Animation/LOADING.KBO has no serve clips
// 26-28 and no stroke clips 0-16". The folders are those the bank was loaded from.
std::string MissingMatchClips(const AnimationBank& bank, const char* athleteFolder, const char* refereeFolder);

// Ends the process as for a refused data set, with one line saying which clips are
// missing, when MissingMatchClips finds any.
void RefuseMatchWithoutClips(const AnimationBank& bank, const char* athleteFolder, const char* refereeFolder);
