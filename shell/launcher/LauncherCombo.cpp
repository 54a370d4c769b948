/*
 * Keeps the entries of a drop-down list, sorted or as added, and fills the launcher's lists from
 * the display globals. An entry's data is its number for the caller and does not depend on its
 * place, which sorting may change. Each fill function clears its list and then marks the entry
 * whose number matches the one passed in.
 */
#include "shell/launcher/LauncherCombo.h"

#include "shell/display/DisplayMode.h"

#include <cstdio>
#include <strings.h>

void LauncherCombo::Clear()
{
    items.clear();
    selected = -1;
}

int LauncherCombo::Add(const std::string& text, int32_t data)
{
    size_t at = items.size();
    if (sorted) {
        // Goes past entries that compare equal, so texts differing only in case stay in the order
        // they were added.
        at = 0;
        while (at < items.size() && strcasecmp(items[at].text.c_str(), text.c_str()) <= 0) ++at;
    }
    items.insert(items.begin() + static_cast<long>(at), {text, data});
    // Keeps the same entry chosen: with selected at 2, an insertion at 1 makes it 3.
    if (selected >= static_cast<int>(at)) ++selected;
    return static_cast<int>(at);
}

int32_t LauncherCombo::SelectedData() const
{
    return selected >= 0 && selected < static_cast<int>(items.size()) ? items[selected].data : -1;
}

const char* LauncherCombo::SelectedText() const
{
    return selected >= 0 && selected < static_cast<int>(items.size()) ? items[selected].text.c_str() : "";
}

void FillDeviceList(LauncherCombo& combo, int device)
{
    combo.Clear();
    for (size_t i = 0; i < g_DisplayDeviceNames.size(); ++i) {
        int at = combo.Add(g_DisplayDeviceNames[i], static_cast<int32_t>(i));
        // Later Adds shift selected along with its entry, so marking it before the list is full is
        // enough.
        if (static_cast<int>(i) == device) combo.selected = at;
    }
    // A device this machine no longer has: the first one, so OK does not store -1
    // and lose the chosen full-screen mode.
    if (combo.selected < 0 && !combo.items.empty()) combo.selected = 0;
}

void FillModeLists(LauncherCombo& resolutionCombo, LauncherCombo& rateCombo, int resolution, int rate)
{
    const int modeCount = static_cast<int>(g_DisplayModes.size());
    // 0 is the window and i + 1 is mode i, so modeCount itself is still a valid choice.
    if (resolution < 0 || resolution > modeCount) resolution = 0;  // a mode this machine no longer has
    resolutionCombo.Clear();
    int at = resolutionCombo.Add("Window", 0);
    if (resolution == 0) resolutionCombo.selected = at;
    for (int i = 0; i < modeCount; ++i) {
        std::string text = std::to_string(g_DisplayModes[i].width) + " x " + std::to_string(g_DisplayModes[i].height);
        at = resolutionCombo.Add(text, i + 1);
        if (resolution == i + 1) resolutionCombo.selected = at;
    }

    rateCombo.Clear();
    if (resolution == 0) {
        at = rateCombo.Add(" Default", 0);
        if (rate == 0) rateCombo.selected = at;
        return;
    }
    const std::vector<int32_t>& rates = g_DisplayModes[resolution - 1].rates;
    for (size_t j = 0; j < rates.size(); ++j) {
        char text[32];
        snprintf(text, sizeof text, "%02d Hz", rates[j]);
        // Rates count from 1 as well: for 60 and 75 Hz the data are 1 and 2.
        at = rateCombo.Add(text, static_cast<int32_t>(j + 1));
        if (rate == static_cast<int>(j + 1)) rateCombo.selected = at;
    }
}

void FillLanguageList(LauncherCombo& combo, int language)
{
    if (language > 1) language = 1;
    combo.Clear();
    int at = combo.Add("Italiano", 0);
    if (language == 0) combo.selected = at;
    at = combo.Add("English", 1);
    if (language == 1) combo.selected = at;
}
