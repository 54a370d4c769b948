// The sheets of the data set for a person to look at: the clips' key frames as stick
// figures and the venues' props from above and from the court, as PNG files.
#pragma once
#include <string>

// Into the folder given (made when missing); false with a message on failure.
bool DrawClipSheets(const std::string& folder);
bool DrawVenueSheets(const std::string& folder);
