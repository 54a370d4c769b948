/*
 * Moves competition saves between memory and disk. Kind and gender are first turned into a file
 * name, and where there is no name nothing on disk is touched. ReadCheckedSave joins the pieces:
 * it loads the bytes, lets the caller's parse judge them and passes a refused file to KeepBadSave.
 */
#include "competition/saves/SaveFile.h"

#include <cstdio>
#include <string>

#include "competition/CompetitionKind.h"
#include "platform/Files.h"
#include "shell/io/ByteReader.h"
#include "shell/io/ByteWriter.h"

bool ReadSaveFile(int kind, uint8_t gender, std::vector<uint8_t>& bytes)
{
    // Cleared first, so a failed open leaves the caller with an empty vector and not with the
    // bytes of an earlier read.
    bytes.clear();
    const char* name = SaveFileName(kind, gender);
    if (!name) return false;
    FILE* file = OpenFile(name, "rb");
    if (!file) return false;
    bytes = ByteReader::ReadRest(file);
    fclose(file);
    return true;
}

bool WriteSaveFile(int kind, uint8_t gender, const ByteWriter& bytes)
{
    const char* name = SaveFileName(kind, gender);
    return name && bytes.Save(name);
}

bool SaveFileExists(int kind, uint8_t gender)
{
    const char* name = SaveFileName(kind, gender);
    return name && FileExists(name);
}

void RemoveSaveFile(int kind, uint8_t gender)
{
    if (const char* name = SaveFileName(kind, gender)) RemoveFile(name);
}

void KeepBadSave(int kind, uint8_t gender)
{
    const char* name = SaveFileName(kind, gender);
    if (!name || !FileExists(name)) return;
    const std::string kept = std::string(name) + ".bad";
    if (RenameFile(name, kept.c_str()))
        fprintf(stderr, "dunaveer: the competition save %s could not be resumed; it is kept as %s\n", name,
                kept.c_str());
}

bool ReadCheckedSave(int kind, uint8_t gender, const std::function<bool(ByteReader&)>& parse)
{
    std::vector<uint8_t> bytes;
    if (!ReadSaveFile(kind, gender, bytes)) return false;
    ByteReader in(bytes.data(), bytes.size());
    if (parse(in)) return true;
    // Only a file that opened gets this far; a missing save returns false above without a message.
    KeepBadSave(kind, gender);
    return false;
}
