// "Photos\dim.ini", the list of the gallery's photos: a plain text file (not
// scrambled) whose first line holds the photo count and each further line one photo's
// size in pixels, "<width>x<height>", in photo order. Photo n is the texture named n
// in eight digits. The gallery reads it and the data-set builder writes it here.
#pragma once
#include <string>
#include <vector>

constexpr const char* kPhotoListPath = "Photos\\dim.ini";
constexpr const char* kPhotoFolder = "Photos\\";
constexpr int kPhotoCountLineSize = 30;  // the count's line: at most 29 characters
constexpr int kMaxPhotos = 10000;

struct PhotoSize {
    int width = 0;
    int height = 0;
};

// Reading: the aspect (width / height) of each photo the file really describes. The
// count is truncated to an integer and capped at kMaxPhotos; a missing, short or
// unreadable line (no "x", a size that is not a number above 0) ends the list there,
// so that each aspect stays with its photo's index. Empty for a missing file.
std::vector<float> ParsePhotoAspects(const std::string& text);
std::vector<float> ReadPhotoAspects(const char* path);

// Writing
std::string FormatPhotoList(const std::vector<PhotoSize>& sizes);
// Through a temporary file renamed into place; false when it could not be written.
bool WritePhotoList(const char* path, const std::vector<PhotoSize>& sizes);
