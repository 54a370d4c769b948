/*
 * Shows a numbered series of photos one at a time and steps round it with the horizontal axis.
 * Init reads the list of aspects, whose length is also the number of photos, and loads the first.
 * Update changes the current index and calls LoadPhoto, which lays out the quads and swaps the
 * texture that Draw then uses. An empty list makes Update leave for the main menu and Draw do
 * nothing.
 */
#include "frontend/gallery/Gallery.h"

#include "frontend/credits/CreditsTextKeys.h"
#include "frontend/gallery/GalleryLayout.h"
#include "frontend/screens/MainMenu.h"
#include "graphics/render/RenderHelpers.h"
#include "graphics/text/Font.h"
#include "graphics/textures/TextureManager.h"
#include "shell/data/PhotoDimensions.h"
#include "graphics/ui/WidgetSound.h"

#include <GL/gl.h>

#include <cstdio>

namespace {

constexpr int kBrowseThreshold = 128;
constexpr uint8_t kCounterGrey = 250;

void SetTextureFolder(const char* folder)
{
    g_TextureManager.folderCount = 1;
    g_TextureManager.SetFolder(0, folder);
}

// Nulls the pointer, so a second call does nothing. Gallery's own Release hides this name, so its
// methods must call it with a leading ::.
void Release(Texture*& texture)
{
    if (texture) g_TextureManager.Release(texture);
    texture = nullptr;
}

void Place(ScreenQuad& quad, const GalleryRect& rect)
{
    MakeScreenQuad(quad, rect.x0, rect.y0, rect.x1, rect.y1, false);
}

}  // namespace

Gallery::Gallery()
{
    live = 0;
    ownMusic = 1;
    backdrop = 1;
}

// Runs again after an owner's Release without giving a texture back twice, since the pointers are
// null by then.
Gallery::~Gallery() { Release(); }

void Gallery::Init(Font*, IniFile* texts)
{
    LoadTitle(texts, kGallerySection, "TITLE");
    LoadHelpLines(texts, kGallerySection);
    aspects = ReadPhotoAspects(kPhotoListPath);
    current = 0;
    SetTextureFolder("textures\\");
    caption = g_TextureManager.Get("gallery", nullptr, false);
    badge = g_TextureManager.Get("lega", nullptr, false);
    SetTextureFolder(kPhotoFolder);
    if (!aspects.empty()) LoadPhoto();
    browseTimer = 0.0f;
}

void Gallery::LoadPhoto()
{
    if (current < 0 || current >= PhotoCount()) return;
    // The quads depend on the aspect, so they are placed anew for each photo.
    const GalleryLayout layout = LayOutGallery(aspects[current]);
    Place(photoQuad, layout.photo);
    Place(captionQuad, layout.caption);
    Place(badgeQuad, layout.badge);
    ::Release(photo);
    char name[16];
    // The index is padded to eight digits: photo 12 is "00000012".
    std::snprintf(name, sizeof name, "%08i", current);
    SetTextureFolder(kPhotoFolder);
    photo = g_TextureManager.Get(name, nullptr, false);
}

MenuUpdateResult Gallery::Update(float dt, const MenuInput& input, SoundSource*)
{
    // Nothing to show: the gallery leaves at once.
    if (aspects.empty()) return new MainMenu;
    // The pause runs down even when the axis is released, so quick taps are held to the same pace
    // as a held axis.
    if (browseTimer > 0.0f) {
        browseTimer -= dt;
    } else if (input.x < -kBrowseThreshold || input.x > kBrowseThreshold) {
        const int count = PhotoCount();
        // Adding count keeps the left step from going negative: with 5 photos, left from 0 gives 4
        // and right from 4 gives 0.
        current = input.x < 0 ? (current + count - 1) % count : (current + 1) % count;
        browseTimer = kGalleryBrowseSeconds;
        PlayWidgetOkSound();
        LoadPhoto();
    }
    if (input.confirm || input.back) return new MainMenu;
    return MenuUpdateResult::Stay();
}

void Gallery::Draw(uint8_t alpha, Font* font)
{
    if (aspects.empty()) return;
    glColor4ub(255, 255, 255, alpha);
    BindTexture(photo);
    DrawScreenQuad(photoQuad);
    BindTexture(caption);
    DrawScreenQuad(captionQuad);
    BindTexture(badge);
    DrawScreenQuad(badgeQuad);
    if (!font) return;
    char counter[32];
    std::snprintf(counter, sizeof counter, "%8i/%i", current + 1, PhotoCount());
    font->DrawText(counter, 640, 460, 20, kCounterGrey, kCounterGrey, kCounterGrey, alpha, kAlignRight);
}

void Gallery::Release()
{
    aspects.clear();
    ::Release(photo);
    ::Release(caption);
    ::Release(badge);
}
