// The host's box when a player's link fails: "THE CONNECTION TO" above, the player's
// name and "WAS LOST" below.
#include "tools/mkdata/texts/EnglishTexts.h"

namespace {

const EnglishText kNetLinkTexts[] = {
    {"SELECTNET", "LINKLOST1", "THE CONNECTION TO"},
    {"SELECTNET", "LINKLOST2", "WAS LOST"},
};

}  // namespace

DNV_REGISTER_ENGLISH_TEXTS("network link", kNetLinkTexts);
