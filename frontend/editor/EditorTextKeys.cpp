/*
 * Defines the row labels and gathers the text keys of both editor screens into one list. BuildKeys
 * takes the label entries from the same arrays the screens can read, so a changed label reaches
 * the list too. EditorTextKeys builds it on the first call and returns that same vector
 * afterwards.
 */
#include "frontend/editor/EditorTextKeys.h"

const char* const kEditorNameLabel = "NAME";
// The labels follow the order of EditorPlayingRow, so a row number picks its own label.
const char* const kEditorPlayingLabels[5] = {"HEIGHT", "HAND", "PHYSIQUE", "ATTACK", "DEFENSE"};
const char* const kEditorLooksLabels[8] = {"BUILD", "SKIN", "FACE", "SUIT", "HAIR1", "HAIR2", "BREAST1", "BREAST2"};
const char* const kEditorHandNames[2] = {"HAND1", "HAND2"};

namespace {

std::vector<EditorTextKey> BuildKeys()
{
    std::vector<EditorTextKey> keys = {{kPreEditorSection, "TITLE"},
                                       {kEditorSection, kEditorNameLabel},
                                       {kEditorSection, "CONFERM1"},
                                       {kEditorSection, "CONFERM2"}};
    for (const char* key : kEditorPlayingLabels) keys.push_back({kEditorSection, key});
    for (const char* key : kEditorLooksLabels) keys.push_back({kEditorSection, key});
    for (const char* key : kEditorHandNames) keys.push_back({kEditorSection, key});
    for (const char* section : {kPreEditorSection, kEditorSection})
        for (const char* key : {"HELP11", "HELP12", "HELP21", "HELP22", "HELP31", "HELP32", "HELP41", "HELP42"})
            keys.push_back({section, key});
    return keys;
}

}  // namespace

const std::vector<EditorTextKey>& EditorTextKeys()
{
    static const std::vector<EditorTextKey> keys = BuildKeys();
    return keys;
}
