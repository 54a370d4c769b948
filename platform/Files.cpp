#include "platform/Files.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <vector>

namespace {

std::vector<std::string> SplitComponents(const std::string& path)
{
    std::vector<std::string> parts;
    std::string current;
    for (char c : path) {
        if (c == '/' || c == '\\') {
            if (!current.empty()) parts.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.empty()) parts.push_back(current);
    return parts;
}

bool Exists(const std::string& path)
{
    struct stat info;
    return lstat(path.c_str(), &info) == 0;
}

// The entry of folder whose name equals component without regard to case.
bool FindCaseless(const std::string& folder, const std::string& component, std::string& found)
{
    DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) return false;
    bool matched = false;
    while (dirent* entry = readdir(dir)) {
        if (strcasecmp(entry->d_name, component.c_str()) == 0) {
            found = entry->d_name;
            matched = true;
            break;
        }
    }
    closedir(dir);
    return matched;
}

}  // namespace

std::string ResolvePath(const char* path)
{
    if (!path) return std::string();
    bool absolute = path[0] == '/' || path[0] == '\\';
    std::string resolved = absolute ? "/" : "";
    for (const std::string& component : SplitComponents(path)) {
        std::string candidate = resolved + component;
        if (component != "." && component != ".." && !Exists(candidate)) {
            std::string found;
            if (FindCaseless(resolved.empty() ? "." : resolved, component, found))
                candidate = resolved + found;
        }
        resolved = candidate + "/";
    }
    if (resolved.size() > 1 && resolved.back() == '/') resolved.pop_back();
    if (resolved.empty()) resolved = ".";
    return resolved;
}

FILE* OpenFile(const char* path, const char* mode)
{
    if (!path || !mode) return nullptr;
    return fopen(ResolvePath(path).c_str(), mode);
}

bool FileExists(const char* path)
{
    struct stat info;
    return path && stat(ResolvePath(path).c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool DirectoryExists(const char* path)
{
    struct stat info;
    return path && stat(ResolvePath(path).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool MakeDirectory(const char* path)
{
    if (!path) return false;
    std::string resolved = ResolvePath(path);
    return mkdir(resolved.c_str(), 0755) == 0 || DirectoryExists(path);
}

bool MakeDirectories(const char* path)
{
    if (!path) return false;
    std::string prefix = (path[0] == '/' || path[0] == '\\') ? "/" : "";
    for (const std::string& component : SplitComponents(path)) {
        prefix += component;
        if (!MakeDirectory(prefix.c_str())) return false;
        prefix += "/";
    }
    return true;
}

bool RemoveFile(const char* path)
{
    return path && unlink(ResolvePath(path).c_str()) == 0;
}

AtomicFileWriter::~AtomicFileWriter() { Abort(); }

bool AtomicFileWriter::Open(const char* path)
{
    Abort();
    if (!path || !*path) return false;
    target_ = ResolvePath(path);
    temporary_ = target_ + ".tmp";
    file_ = fopen(temporary_.c_str(), "wb");
    failed_ = false;
    return file_ != nullptr;
}

bool AtomicFileWriter::Write(const void* data, size_t size)
{
    if (!file_) return false;
    if (size != 0 && fwrite(data, 1, size, file_) != size) failed_ = true;
    return !failed_;
}

bool AtomicFileWriter::Commit()
{
    if (!file_) return false;
    bool ok = !failed_ && fflush(file_) == 0 && ferror(file_) == 0;
    ok = fclose(file_) == 0 && ok;
    file_ = nullptr;
    if (ok) ok = rename(temporary_.c_str(), target_.c_str()) == 0;
    if (!ok) unlink(temporary_.c_str());
    return ok;
}

void AtomicFileWriter::Abort()
{
    if (!file_) return;
    fclose(file_);
    file_ = nullptr;
    unlink(temporary_.c_str());
}
