// The looks a body is built from, as a person record holds them, clamped to what the
// body library offers before anything indexes with them.
#pragma once
#include <cstdint>

constexpr int kBodyNameSize = 20;

struct BodyLooks {
    char secondName[kBodyNameSize] = {};  // always terminated
    uint8_t height = 190;                 // centimetres
    uint8_t build = 2;                    // 1 to 3
    uint8_t breast1 = 2;                  // 1 to 3: breast scale
    uint8_t breast2 = 2;                  // 1 to 3: jiggle shape
    uint8_t hair1 = 0;                    // hair style, 0 none
    uint8_t skin = 1;
    uint8_t suit = 1;
    uint8_t face = 1;
    uint8_t hair2 = 1;                    // hair colour

    // From any person record with these fields (the player records).
    template <class Record>
    static BodyLooks From(const Record& record);
    // The special athletes with bodies of their own: 1 "TAVRO", 2 "VOSKARA", else 0.
    int BodyIndex() const;
    bool IsSpecial() const { return BodyIndex() != 0; }
    // Height factor: height / 190, with the height kept within 140 to 220 cm.
    float HeightFactor() const;
};

template <class Record>
BodyLooks BodyLooks::From(const Record& record)
{
    BodyLooks looks;
    for (int i = 0; i < kBodyNameSize - 1; ++i) looks.secondName[i] = record.secondName[i];
    looks.secondName[kBodyNameSize - 1] = 0;
    looks.height = record.height;
    looks.build = record.build;
    looks.breast1 = record.breast1;
    looks.breast2 = record.breast2;
    looks.hair1 = record.hair1;
    looks.skin = record.skin;
    looks.suit = record.suit;
    looks.face = record.face;
    looks.hair2 = record.hair2;
    return looks;
}
