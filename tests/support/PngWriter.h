// Writes an 8-bit RGB image as an uncompressed PNG file, for screenshots a person
// can look at.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// rows: height rows of width * 3 bytes, top row first.
bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgbTopDown);
