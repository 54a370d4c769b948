// The training state's counters and continue lines, the lessons its tutorial messages
// show, and the statistics panel's point caption.
#include "tools/mkdata/texts/EnglishTexts.h"

namespace {

const EnglishText kTrainingTexts[] = {
    {"TUTORIAL", "NUMTRIED", "TRIES"},
    {"TUTORIAL", "OKTRIED", "GOOD"},
    {"TUTORIAL", "CONTINUE1", "PRESS A TO GO ON WITH THE LESSON"},
    {"TUTORIAL", "CONTINUE2", "BACK SKIPS IT"},
    {"TUTORIAL", "SERVICE", "HOLD A TO LOAD THE SERVE AND LET GO\\WHEN THE BAR IS FULL"},
    {"TUTORIAL", "RECEPTION", "RUN UNDER THE BALL AND PRESS B\\TO BUMP IT TO YOUR PARTNER"},
    {"TUTORIAL", "SET", "PRESS A AS THE BALL FALLS\\TO SET IT HIGH FOR THE SPIKE"},
    {"TUTORIAL", "ATTACK", "JUMP WITH A AND AIM WITH THE ARROWS\\TO SPIKE INTO THE FREE ZONE"},
    {"TUTORIAL", "WALL", "PRESS C AS THE SPIKER JUMPS\\TO BLOCK THE BALL AT THE NET"},
    {"SCOUT1", "POINT", "POINTS"},
};

}  // namespace

DNV_REGISTER_ENGLISH_TEXTS("training", kTrainingTexts);
