// The text of one credits row in the UI text table (section "CREDITS", keys "ROW%02d"):
// its first letter gives the kind, the rest the content. The reader of the credits and
// the data-set builder that writes the rows share these functions.
//
//   N, R, A  a text row of size 11, 14 or 17; the rest is the text
//   I        a picture: texture name, "_D_", width, "X" (or "x"), height
//   S        a gap: its height
#pragma once
#include <cstdint>
#include <string>

enum CreditRowKind : uint8_t {
    kCreditRowText = 0,
    kCreditRowPicture = 1,
    kCreditRowSpace = 2,
};

constexpr int kCreditTextureNameSize = 80;                    // 79 characters and the terminator
constexpr float kCreditTextSizes[3] = {11.0f, 14.0f, 17.0f};  // N, R, A
constexpr char kCreditTextLetters[3] = {'N', 'R', 'A'};
constexpr char kCreditPictureLetter = 'I';
constexpr char kCreditSpaceLetter = 'S';
constexpr const char* kCreditPictureSeparator = "_D_";
constexpr int kCreditMaxPictureSide = 1024;  // a stated width or height above this is not read

struct CreditRowText {
    uint8_t kind = kCreditRowText;
    std::string content;  // the text of a text row, the texture name of a picture
    float width = 0.0f;   // pictures
    float size = 0.0f;    // text size, picture height or gap height
};

// Reading: false for a row that cannot be read (empty, another first letter, a
// picture without "_D_", without "X"/"x", with a name that does not fit or sizes that
// are not numbers from 1 to kCreditMaxPictureSide, a gap that is not a number of 0 or
// more); out is then unchanged.
bool ParseCreditRowText(const char* text, CreditRowText& out);

// Writing
std::string FormatCreditText(int sizeIndex, const char* text);  // 0 N, 1 R, 2 A
std::string FormatCreditPicture(const char* textureName, int width, int height);
std::string FormatCreditSpace(int height);
