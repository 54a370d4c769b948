// The sections and keys of the UI text table that the credits and the photo gallery
// read (besides the rows of the credits, which the credits read by their count), with
// the room each text has on screen.
#pragma once
#include <vector>

#include "frontend/texts/MenuTextKeys.h"

constexpr const char* kCreditsSection = "CREDITS";
constexpr const char* kGallerySection = "GALLERY";

// Every key of the two screens.
const std::vector<MenuTextKey>& CreditsTextKeys();
