/*
 * Computes three rectangles from one aspect ratio, with no state. A wide photo spans the full
 * width around a fixed centre line; otherwise top and bottom are fixed and the width follows the
 * aspect. The caption and badge are then set against the photo's bottom edge.
 */
#include "frontend/gallery/GalleryLayout.h"

namespace {

constexpr float kCentreX = 320.0f;
constexpr float kCentreY = 265.0f;  // of a wide photo
constexpr float kTop = 75.0f;       // of any other photo
constexpr float kBottom = 455.0f;
constexpr float kHalfWidthPerAspect = 177.5f;  // half a photo's width per unit of aspect
constexpr float kWideCaptionHeight = 11.75f;
constexpr float kWideCaptionWidth = 480.0f;
constexpr float kWideBadgeSize = 128.0f;
constexpr float kCaptionArt = 926.0f;  // the caption picture's width, 34 x 1.5 high
// The caption is 1.5 w wide, hence the 1.5: its height per w keeps the picture's 926 to 34
// proportions.
constexpr float kCaptionHeightPerWidth = 34.0f * 1.5f / kCaptionArt;

}  // namespace

GalleryLayout LayOutGallery(float aspect)
{
    GalleryLayout layout;
    if (aspect > kGalleryWideAspect) {
        // Half the height: aspect 2 gives 160, so the photo runs from y 105 to 425.
        const float h = kCentreX / aspect;
        const float bottom = kCentreY + h;
        layout.photo = {0.0f, kCentreY - h, 2.0f * kCentreX, bottom};
        layout.caption = {0.0f, bottom - kWideCaptionHeight, kWideCaptionWidth, bottom};
        layout.badge = {2.0f * kCentreX - kWideBadgeSize, bottom - kWideBadgeSize, 2.0f * kCentreX, bottom};
        return layout;
    }
    // Half the width: a square photo gives 177.5, so it runs from x 142.5 to 497.5.
    const float w = kHalfWidthPerAspect * aspect;
    layout.photo = {kCentreX - w, kTop, kCentreX + w, kBottom};
    layout.caption = {kCentreX - w, kBottom - kCaptionHeightPerWidth * w, kCentreX + 0.5f * w, kBottom};
    layout.badge = {kCentreX + 0.8f * w, kBottom - 0.2f * w, kCentreX + w, kBottom};
    return layout;
}
