// One row of an option screen: a label key and the option byte it edits, shown
// either as named choices (the stored value is the choice's index) or as numbers
// (the stored value is minimum + index x step).
#pragma once
#include <cstdint>
#include <vector>

enum OptionKind : uint8_t {
    kOptionChoices = 0,
    kOptionNumeric = 1,
};

struct OptionEntry {
    uint8_t kind = kOptionChoices;
    uint8_t scaled = 0;         // stored value = minimum + index x step
    const char* key = nullptr;  // language key of the label, in the screen's section
    uint8_t count = 0;          // number of values
    uint8_t* value = nullptr;   // the option byte the row edits
    uint8_t step = 1;
    uint8_t minimum = 0;
    std::vector<const char*> choiceKeys;  // count language keys of the value names

    // The slider index that shows the stored value, kept within 0..count-1 so that an
    // option from outside the screens' reach (a damaged file, a host's match options)
    // never selects a value the slider lacks.
    uint8_t IndexOfValue() const;
    // The value that index stands for.
    uint8_t ValueOfIndex(uint8_t index) const;
    // Writes the value of index into the option.
    void Store(uint8_t index) const;
};

OptionEntry MakeNumericOption(const char* key, uint8_t count, uint8_t* value, uint8_t step, uint8_t minimum);
OptionEntry MakeChoiceOption(const char* key, uint8_t count, uint8_t* value, std::vector<const char*> choiceKeys);
