// The player editor: the athlete choice's title and the editor's row labels, the two
// hands and the question asked before the team file is written. The editor has no
// title of its own: it shows the athlete's first name. Help lines as in the menus:
// U up and down, L left and right, S confirm, B back.
#include "tools/mkdata/texts/EnglishTexts.h"

namespace {

const EnglishText kEditorTexts[] = {
    {"PRE_EDITOR", "TITLE", "PLAYER EDITOR"},
    {"PRE_EDITOR", "HELP11", "L"},
    {"PRE_EDITOR", "HELP12", "CHOOSE"},
    {"PRE_EDITOR", "HELP21", "U"},
    {"PRE_EDITOR", "HELP22", "TEAM OR ATHLETE"},
    {"PRE_EDITOR", "HELP31", "S"},
    {"PRE_EDITOR", "HELP32", "EDIT"},
    {"PRE_EDITOR", "HELP41", "B"},
    {"PRE_EDITOR", "HELP42", "BACK"},

    {"EDITOR", "NAME", "NAME"},
    {"EDITOR", "HEIGHT", "HEIGHT"},
    {"EDITOR", "HAND", "HAND"},
    {"EDITOR", "HAND1", "RIGHT"},
    {"EDITOR", "HAND2", "LEFT"},
    {"EDITOR", "PHYSIQUE", "PHYSIQUE"},
    {"EDITOR", "ATTACK", "ATTACK"},
    {"EDITOR", "DEFENSE", "DEFENCE"},
    {"EDITOR", "BUILD", "BUILD"},
    {"EDITOR", "SKIN", "SKIN"},
    {"EDITOR", "FACE", "FACE"},
    {"EDITOR", "SUIT", "SUIT"},
    {"EDITOR", "HAIR1", "HAIR"},
    {"EDITOR", "HAIR2", "COLOUR"},
    {"EDITOR", "BREAST1", "BUST"},
    {"EDITOR", "BREAST2", "SHAPE"},
    {"EDITOR", "CONFERM1", "SAVE THE CHANGES"},
    {"EDITOR", "CONFERM2", "TO THE TEAM?"},
    {"EDITOR", "HELP11", "U"},
    {"EDITOR", "HELP12", "CHOOSE"},
    {"EDITOR", "HELP21", "L"},
    {"EDITOR", "HELP22", "CHANGE"},
    {"EDITOR", "HELP31", "S"},
    {"EDITOR", "HELP32", "NAME"},
    {"EDITOR", "HELP41", "B"},
    {"EDITOR", "HELP42", "DONE"},
};

}  // namespace

DNV_REGISTER_ENGLISH_TEXTS("player editor", kEditorTexts);
