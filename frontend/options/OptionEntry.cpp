/*
 * Converts between an option byte and the slider index that shows it, and builds the two kinds of
 * row. The scaled flag, not kind, selects the arithmetic.
 */
#include "frontend/options/OptionEntry.h"

#include <utility>

uint8_t OptionEntry::IndexOfValue() const
{
    if (!value || count == 0) return 0;
    // Widened to int so that a value below the minimum can go negative and be clamped. With step
    // 5, minimum 0 and count 21, 52 gives 10, while 200 gives 40 and is cut to 20.
    int index = *value;
    // Integer division truncates toward zero, so a value just below the minimum shows the first index.
    if (scaled) index = (index - minimum) / (step ? step : 1);
    if (index < 0) index = 0;
    if (index >= count) index = count - 1;
    return static_cast<uint8_t>(index);
}

uint8_t OptionEntry::ValueOfIndex(uint8_t index) const
{
    if (!scaled) return index;
    // The sum is cut to a byte, so minimum + (count - 1) x step must not exceed 255.
    return static_cast<uint8_t>(minimum + index * step);
}

void OptionEntry::Store(uint8_t index) const
{
    // An index of count or more leaves the option untouched.
    if (value && index < count) *value = ValueOfIndex(index);
}

OptionEntry MakeNumericOption(const char* key, uint8_t count, uint8_t* value, uint8_t step, uint8_t minimum)
{
    OptionEntry entry;
    entry.kind = kOptionNumeric;
    entry.scaled = 1;
    entry.key = key;
    entry.count = count;
    entry.value = value;
    entry.step = step;
    entry.minimum = minimum;
    return entry;
}

OptionEntry MakeChoiceOption(const char* key, uint8_t count, uint8_t* value, std::vector<const char*> choiceKeys)
{
    OptionEntry entry;
    entry.kind = kOptionChoices;
    entry.key = key;
    entry.count = count;
    entry.value = value;
    // Pads or trims the list so that each index below count has a key.
    choiceKeys.resize(count, "ERROR");
    entry.choiceKeys = std::move(choiceKeys);
    return entry;
}
