// The six venue folders under "Palazzetti"; each venue's files are added by the
// writers of their formats.
#include "platform/Files.h"
#include "tools/mkdata/DataWriter.h"

#include <string>

namespace {

const char* const kVenues[] = {"Camping", "City", "Countryside", "Light House", "Mansion", "Tropical island"};

bool WriteVenueFolders()
{
    for (const char* venue : kVenues)
        if (!MakeDirectories((std::string("Palazzetti\\") + venue).c_str())) return false;
    return true;
}

}  // namespace

DNV_REGISTER_DATA_WRITER("venue folders", 10, WriteVenueFolders);
