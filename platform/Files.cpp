/*
 * Finds the real spelling of a path one component at a time, then hands the result to the POSIX or
 * stdio call. The helpers in the unnamed namespace work on resolved paths, where "/" is the
 * separator. The atomic writer runs Open, Write, then Commit or Abort; file_ is non-null only
 * while a temporary file is open, and Write, Commit and Abort test it first.
 */
#include "platform/Files.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// Empty parts are dropped, so "a//b\c/" gives a, b, c. A leading slash is lost too, so callers put
// the root back themselves.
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
    // lstat does not follow links, so a link whose target is missing still counts as an existing
    // name.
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
        // When several names differ only in case, the first one readdir returns wins.
        if (strcasecmp(entry->d_name, component.c_str()) == 0) {
            found = entry->d_name;
            matched = true;
            break;
        }
    }
    closedir(dir);
    return matched;
}

// "x/a" gives "x", "/a" gives "/", and "a" gives ".".
std::string FolderOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool ProcessIsGone(const char* digits)
{
    char* end = nullptr;
    const long pid = strtol(digits, &end, 10);
    // Takes the text after ".tmp-": "123-4" yields process 123. Anything without a positive number
    // followed by "-" is not treated as ours, so its file stays.
    if (end == digits || *end != '-' || pid <= 0) return false;
    // Signal 0 only tests for existence. A live process of another user fails with EPERM, so ESRCH
    // alone means it has ended.
    return kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

// Removes "<name>.tmp" and "<name>.tmp-<pid>-<n>" of processes that have ended:
// what a writer interrupted before its rename left behind.
void RemoveStaleTemporaries(const std::string& target)
{
    const std::string folder = FolderOf(target);
    const std::string prefix = NameOf(target) + ".tmp";
    DIR* dir = opendir(folder.c_str());
    if (!dir) return;
    // Names are collected first and unlinked after closedir, so the folder does not change while
    // readdir walks it.
    std::vector<std::string> stale;
    while (dirent* entry = readdir(dir)) {
        const char* name = entry->d_name;
        if (strncmp(name, prefix.c_str(), prefix.size()) != 0) continue;
        const char* rest = name + prefix.size();
        if (*rest == 0 || (*rest == '-' && ProcessIsGone(rest + 1))) stale.push_back(folder + "/" + name);
    }
    closedir(dir);
    for (const std::string& path : stale) unlink(path.c_str());
}

// fsync on the folder's descriptor makes a changed directory entry durable. Errors are ignored
// because the caller has already renamed its file.
void SyncFolderOf(const std::string& path)
{
    const int fd = open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

}  // namespace

std::string ResolvePath(const char* path)
{
    if (!path) return std::string();
    bool absolute = path[0] == '/' || path[0] == '\\';
    std::string resolved = absolute ? "/" : "";
    for (const std::string& component : SplitComponents(path)) {
        std::string candidate = resolved + component;
        // The exact spelling is tried first, so a folder is scanned only on a miss. With
        // "Data/Team" on disk, "data\TEAM\new.txt" becomes "Data/Team/new.txt".
        if (component != "." && component != ".." && !Exists(candidate)) {
            std::string found;
            if (FindCaseless(resolved.empty() ? "." : resolved, component, found))
                candidate = resolved + found;
        }
        resolved = candidate + "/";
    }
    // The slash added after the last component goes, but the root keeps its own.
    if (resolved.size() > 1 && resolved.back() == '/') resolved.pop_back();
    // An empty path becomes the current folder, while a null one returned an empty string above.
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
    // mkdir also fails when the name is taken; the second test accepts that only if a folder holds
    // it, not a plain file.
    return mkdir(resolved.c_str(), 0755) == 0 || DirectoryExists(path);
}

bool MakeDirectories(const char* path)
{
    if (!path) return false;
    std::string prefix = (path[0] == '/' || path[0] == '\\') ? "/" : "";
    for (const std::string& component : SplitComponents(path)) {
        // "a/b/c" makes "a", "a/b", then "a/b/c". Each prefix is resolved afresh, so new levels go
        // inside existing folders whatever their case.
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

bool RenameFile(const char* from, const char* to)
{
    return from && to && rename(ResolvePath(from).c_str(), ResolvePath(to).c_str()) == 0;
}

AtomicFileWriter::~AtomicFileWriter() { Abort(); }

bool AtomicFileWriter::Open(const char* path)
{
    // Shared by all writers in the process, so two writers on one target get different temporary
    // names.
    static std::atomic<unsigned> s_Count{0};
    Abort();
    if (!path || !*path) return false;
    target_ = ResolvePath(path);
    RemoveStaleTemporaries(target_);
    failed_ = false;
    for (int attempt = 0; attempt < 100 && !file_; ++attempt) {
        temporary_ = target_ + ".tmp-" + std::to_string(getpid()) + "-" + std::to_string(s_Count++);
        const int fd = open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0) {
            // O_EXCL refuses a name already in use, and the next count is tried, up to 100 times.
            // Any other error ends the attempt.
            if (errno == EEXIST) continue;
            return false;
        }
        file_ = fdopen(fd, "wb");
        if (!file_) {
            // The stream was not made, so the descriptor still has to be closed here.
            close(fd);
            unlink(temporary_.c_str());
            return false;
        }
    }
    return file_ != nullptr;
}

bool AtomicFileWriter::Write(const void* data, size_t size)
{
    if (!file_) return false;
    // A short write sets failed_ until the next Open, so later writes and Commit fail as well. A
    // size of zero never touches data.
    if (size != 0 && fwrite(data, 1, size, file_) != size) failed_ = true;
    return !failed_;
}

bool AtomicFileWriter::Commit()
{
    if (!file_) return false;
    // The order matters: fflush moves the stdio buffer to the kernel, ferror also catches failed
    // writes made through File(), and fsync puts the data on disk before the rename exposes it.
    bool ok = !failed_ && fflush(file_) == 0 && ferror(file_) == 0 && fsync(fileno(file_)) == 0;
    // fclose stands first so that the stream is closed even when ok is already false.
    ok = fclose(file_) == 0 && ok;
    file_ = nullptr;
    if (ok) ok = rename(temporary_.c_str(), target_.c_str()) == 0;
    if (!ok) {
        unlink(temporary_.c_str());
        return false;
    }
    // The rename itself must reach the disk too, or a crash may bring back the old
    // file; the new one is in place either way.
    SyncFolderOf(target_);
    return true;
}

void AtomicFileWriter::Abort()
{
    // Commit clears file_, so the destructor's call finds nothing to undo.
    if (!file_) return;
    fclose(file_);
    file_ = nullptr;
    unlink(temporary_.c_str());
}
