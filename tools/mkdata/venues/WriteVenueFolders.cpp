// The venue folders under "Palazzetti"; each venue's files are added by the
// writers of their formats.
#include "platform/Files.h"
#include "shell/GameNumbers.h"
#include "tools/mkdata/DataWriter.h"

#include <string>

namespace {

bool WriteVenueFolders()
{
    for (const char* venue : kVenueNames)
        if (!MakeDirectories((std::string(kVenueFolder) + "\\" + venue).c_str())) return false;
    return true;
}

}  // namespace

DNV_REGISTER_DATA_WRITER("venue folders", 10, WriteVenueFolders);
