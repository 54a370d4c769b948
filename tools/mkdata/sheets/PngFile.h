// Writes a canvas as an 8-bit RGB PNG file (its alpha dropped), for the sheets a person
// looks at: stored deflate blocks, no compression.
#pragma once
#include <string>

#include "tools/mkdata/Canvas.h"

bool WritePng(const std::string& path, const Canvas& canvas);
