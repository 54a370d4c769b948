// The lines the drills' tutorials and the new-suit scene show with InterfaceMessage, and
// the replay viewer's camera names.
#include "tools/mkdata/texts/EnglishTexts.h"

namespace {

const EnglishText kScriptTexts[] = {
    {"TUTORIAL", "SERVICE0", "THE SERVE STARTS EVERY RALLY\\AIM IT DEEP INTO THE OTHER COURT"},
    {"TUTORIAL", "RECEPTION0", "THE FIRST TOUCH KEEPS THE BALL ALIVE\\AND SENDS IT TO THE NET"},
    {"TUTORIAL", "SET0", "THE SET LIFTS THE BALL\\FOR YOUR PARTNER TO ATTACK"},
    {"TUTORIAL", "ATTACK0", "THE SPIKE ENDS THE RALLY\\HIT WHERE NOBODY STANDS"},
    {"TUTORIAL", "WALL0", "THE BLOCK STOPS THE SPIKE\\RIGHT AT THE NET"},
    {"TUTORIAL", "NEWSUIT", "TEN OUT OF TEN\\A NEW SUIT IS YOURS"},
    {"TUTORIAL", "NEWSUIT2", "CHOOSE IT IN THE PLAYER EDITOR"},
};

}  // namespace

DNV_REGISTER_ENGLISH_TEXTS("scripts", kScriptTexts);

namespace {

// The replay viewer's camera button.
const EnglishText kReplayTexts[] = {
    {"REPLAY", "SERVICE1", "SERVICE 1"},
    {"REPLAY", "SERVICE2", "SERVICE 2"},
    {"REPLAY", "SIDE", "SIDE"},
    {"REPLAY", "FREE", "FREE"},
};

}  // namespace

DNV_REGISTER_ENGLISH_TEXTS("replay", kReplayTexts);
