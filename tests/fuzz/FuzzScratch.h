// What the file-reading fuzz targets share: a scratch folder of their own as the
// working directory, and writing the input bytes to a file there.
#pragma once
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/Files.h"

inline std::string& FuzzScratchFolder()
{
    static std::string folder;
    return folder;
}

// Enters <temporary folder>/<name>_<process>, made on the first call and removed
// with everything in it when the run ends.
inline void EnterFuzzScratch(const char* name)
{
    std::string& folder = FuzzScratchFolder();
    if (!folder.empty()) return;
    std::error_code error;
    const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", error)
                                           ? std::filesystem::path("/dev/shm")
                                           : std::filesystem::temp_directory_path();
    folder = (base / (std::string(name) + "_" + std::to_string(getpid()))).string();
    if (!MakeDirectories(folder.c_str()) || chdir(folder.c_str()) != 0) abort();
    atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(FuzzScratchFolder(), ignored);
    });
}

// False when the file cannot be written.
inline bool WriteFuzzFile(const char* path, const uint8_t* data, size_t size)
{
    FILE* file = OpenFile(path, "wb");
    if (!file) return false;
    const bool written = size == 0 || fwrite(data, 1, size, file) == size;
    return fclose(file) == 0 && written;
}

// Puts a folder where the settings loader keeps an unreadable file's copy: the
// rename fails and says nothing, so that runs do not fill the log with that line.
inline void KeepNoBadCopies(const char* file)
{
    const std::string bad = std::string(file) + ".bad";
    if (DirectoryExists(bad.c_str())) return;
    MakeDirectory(bad.c_str());
    FILE* marker = OpenFile((bad + "/keep").c_str(), "wb");
    if (marker) fclose(marker);
}
