// The lines the drills' tutorials and the new-suit scene show with InterfaceMessage.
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
