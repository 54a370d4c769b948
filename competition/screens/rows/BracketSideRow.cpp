/*
 * Builds and draws one team's strip on a bracket: background, score button and name. Build turns
 * pixel positions into the forms the drawing needs and can be called again for new contents; Draw
 * then only sets the name's alpha.
 */
#include "competition/screens/rows/BracketSideRow.h"

#include <cstring>

#include "competition/screens/CompetitionLayout.h"
#include "graphics/render/RenderHelpers.h"
#include "graphics/render/ScreenQuad.h"
#include "graphics/text/Font.h"
#include "graphics/ui/Button.h"

namespace {

constexpr int kSmallSkin = 2;
constexpr float kNameLeft = 5.0f;
constexpr float kNameBaseline = 16.0f;
constexpr float kNameSize = 13.0f;
constexpr float kNameWidth = 81.0f;

}  // namespace

void BracketSideRow::Build(const BracketSideLayout& sizes, float x, float y, uint8_t team, Font* font,
                           const Match* match, int side)
{
    // Widths are divided by 320 because the 640 pixel screen is two device units wide.
    FillThreeSliceStrip(background, VirtualToDeviceX(x), layout::kBracketRowWidth / 320.0f, sizes.cap / 320.0f,
                        VirtualToDeviceY(y), VirtualToDeviceY(y + layout::kBracketRowHeight));
    delete scoreButton;
    scoreButton = new Button;
    scoreButton->LoadSkin(kSmallSkin);
    scoreButton->Layout(x + sizes.scoreLeft, y, x + sizes.scoreRight, y + layout::kBracketRowHeight);
    scoreButton->Unfocus();
    scoreButton->SetFont(font);
    // A side without a team gets an empty score even when its match exists.
    FormatSetText(team != kNoTeam ? match : nullptr, side, scoreText);
    scoreButton->SetText(scoreText);
    std::strncpy(name, CompetitionTeamName(team), sizeof name - 1);
    // strncpy writes no terminator when the name fills the room it is given.
    name[sizeof name - 1] = 0;
    nameObject.text = name;
    nameObject.x = x + kNameLeft;
    nameObject.y = 480.0f - y - kNameBaseline;
    nameObject.size = kNameSize;
    nameObject.colour = Rgba{250, 250, 250, 255};
    nameObject.align = kAlignLeft;
    nameObject.outline = 0;
    // Comes last because the width is measured from the text and size set above.
    SqueezeToWidth(nameObject, font, kNameWidth);
}

void BracketSideRow::Draw(uint8_t alpha, Font* font, Texture* rowTexture)
{
    BindTexture(rowTexture);
    DrawThreeSliceStrip(background);
    if (scoreButton) scoreButton->Draw(alpha, false);
    nameObject.colour.a = alpha;
    if (font) font->Queue(&nameObject);
}

void BracketSideRow::Release()
{
    // The struct has no destructor, so its owner must call Release or the button leaks.
    delete scoreButton;
    scoreButton = nullptr;
}
