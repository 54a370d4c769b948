// The contents of one of the launcher's drop-down lists: texts with a number each
// (the item data) and the chosen entry.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct LauncherComboItem {
    std::string text;
    int32_t data = 0;
};

class LauncherCombo {
public:
    explicit LauncherCombo(bool sorted = false) : sorted(sorted) {}

    void Clear();
    // Adds an entry (in text order when the list is sorted); returns its position.
    int Add(const std::string& text, int32_t data);
    // The item data of the chosen entry, -1 when none is chosen.
    int32_t SelectedData() const;
    const char* SelectedText() const;

    std::vector<LauncherComboItem> items;
    int selected = -1;
    bool sorted;
};

// Filling the lists
void FillDeviceList(LauncherCombo& combo, int device);
void FillModeLists(LauncherCombo& resolutionCombo, LauncherCombo& rateCombo, int resolution, int rate);
void FillLanguageList(LauncherCombo& combo, int language);
