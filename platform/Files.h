// Every file the game opens goes through here. Paths may use "\" or "/" and each
// component is matched without regard to letter case against what exists, since
// the game spells its folders in several cases.
#pragma once
#include <cstdio>
#include <string>

// The path as it exists on disk. A component that does not exist keeps the case
// given (so a file being created gets the name the caller wrote).
std::string ResolvePath(const char* path);

// fopen through the resolver; null when the file cannot be opened.
FILE* OpenFile(const char* path, const char* mode);

bool FileExists(const char* path);
bool DirectoryExists(const char* path);
bool MakeDirectory(const char* path);       // one level; true if it exists afterwards
bool MakeDirectories(const char* path);     // every missing level
bool RemoveFile(const char* path);
// Renames a file, replacing what has the new name.
bool RenameFile(const char* from, const char* to);

// Writes a file through a temporary file beside it, renamed over the target only
// when every write succeeded; an abandoned or failed write leaves the old file.
// Each writer's temporary name is its own ("<name>.tmp-<process>-<count>"), the
// data and the rename reach the disk before Commit returns, and temporary files of
// the target left by a process that no longer runs are removed.
class AtomicFileWriter {
public:
    AtomicFileWriter() = default;
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    bool Open(const char* path);
    FILE* File() const { return file_; }
    bool Write(const void* data, size_t size);
    // Flushes, closes and renames; false (and the target untouched) on any failure.
    bool Commit();
    void Abort();

private:
    FILE* file_ = nullptr;
    bool failed_ = false;
    std::string target_;
    std::string temporary_;
};
