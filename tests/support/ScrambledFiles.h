// Writing scrambled text files for tests of the readers that take them.
#pragma once
#include <string>

// Writes text scrambled with a key drawn as the game draws it; fails the test when
// the file cannot be written.
void WriteScrambledFile(const std::string& path, const std::string& text);
