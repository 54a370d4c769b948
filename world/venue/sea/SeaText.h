// A venue's "sea.txt": the reader and the writer of its three lines (plain text, not
// scrambled): the water height, the shoreline x, and a third number that is read
// and not used. Each line gives the decimal number it starts with; a line without one,
// or with "nan", "inf", hexadecimal or a value beyond the float range, gives 0.
#pragma once

struct SeaText {
    // A missing file, or one of fewer lines, gives 0 for what is missing.
    bool Read(const char* path);
    void Parse(const char* text);
    bool Write(const char* path) const;

    float waterHeight = 0.0f;
    float shorelineX = 0.0f;
    float unused = 0.0f;
};
