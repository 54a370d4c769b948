/*
 * Supplies the fixed text keys of two screens, each entry giving the section, the key and the kind
 * of box the text goes in.
 */
#include "frontend/credits/CreditsTextKeys.h"

const std::vector<MenuTextKey>& CreditsTextKeys()
{
    // Static, so the list is built on the first call and the returned reference stays valid
    // afterwards.
    static const std::vector<MenuTextKey> keys = {
        {kMainMenuSection, "CREDITS", TextBox::Title},    {kMainMenuSection, "NEWSUIT1", TextBox::BoxLine},
        {kMainMenuSection, "NEWSUIT2", TextBox::BoxLine}, {kCreditsSection, "HELP11", TextBox::HelpGlyph},
        {kCreditsSection, "HELP12", TextBox::HelpText},   {kGallerySection, "TITLE", TextBox::Title},
        {kGallerySection, "HELP11", TextBox::HelpGlyph},  {kGallerySection, "HELP12", TextBox::HelpText},
        {kGallerySection, "HELP21", TextBox::HelpGlyph},  {kGallerySection, "HELP22", TextBox::HelpText},
    };
    return keys;
}
