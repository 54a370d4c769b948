// The photo gallery: the numbered photos of "Photos\", one at a time, fitted to the
// screen by their aspect, with the gallery's caption and badge and a counter. Left
// and right browse round the series; confirm or back go to the main menu, and so does
// a gallery without a photo. No menu opens it.
#pragma once
#include <vector>

#include "frontend/framework/MenuBase.h"
#include "graphics/render/ScreenQuad.h"

class Texture;

constexpr float kGalleryBrowseSeconds = 0.2f;

class Gallery : public MenuBase {
public:
    Gallery();  // live 0, ownMusic 1, backdrop 1
    ~Gallery() override;

    // MenuBase
    void Init(Font* font, IniFile* texts) override;
    MenuUpdateResult Update(float dt, const MenuInput& input, SoundSource* click) override;
    void Draw(uint8_t alpha, Font* font) override;
    void Release() override;

    // Places the current photo and its decorations, and loads it in place of the last.
    void LoadPhoto();
    int PhotoCount() const { return static_cast<int>(aspects.size()); }

    // State
    std::vector<float> aspects;  // width / height of each photo
    int current = 0;
    float browseTimer = 0.0f;
    Texture* photo = nullptr;
    ScreenQuad photoQuad;
    Texture* caption = nullptr;  // "gallery"
    ScreenQuad captionQuad;
    Texture* badge = nullptr;  // "lega"
    ScreenQuad badgeQuad;
};
