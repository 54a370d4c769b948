// The sections and keys of the UI text table that the two player-editor screens
// read, so that the data set and the screens agree (the screens' tests check that
// each text is installed and fits where it is shown).
#pragma once
#include <vector>

constexpr const char* kPreEditorSection = "PRE_EDITOR";
constexpr const char* kEditorSection = "EDITOR";

struct EditorTextKey {
    const char* section;
    const char* key;
};

// Every key of both screens, help lines included.
const std::vector<EditorTextKey>& EditorTextKeys();

// The label key of each row by panel (name 1, playing 5, looks 8 rows), and the names
// of the two hands.
extern const char* const kEditorNameLabel;
extern const char* const kEditorPlayingLabels[5];
extern const char* const kEditorLooksLabels[8];
extern const char* const kEditorHandNames[2];
