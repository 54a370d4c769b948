// Where the gallery puts a photo of a given aspect (width / height) on the 640 x 480
// virtual screen, with its two decorations: a wide photo fills the width, any other
// the height between the title band and the help lines.
#pragma once

constexpr float kGalleryWideAspect = 32.0f / 19.0f;  // above it a photo fills the width

struct GalleryRect {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // virtual pixels, y down
};

struct GalleryLayout {
    GalleryRect photo;
    GalleryRect caption;  // "gallery", along the photo's bottom edge
    GalleryRect badge;    // "lega", in the photo's bottom right corner
};

GalleryLayout LayOutGallery(float aspect);
