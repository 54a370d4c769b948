#include "tests/support/TempDir.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// Folders are named after the process that made them, so that the folders of a
// process that ended without its destructors (a death test's child, which ends
// the program at once) can be told from those of processes still running.
constexpr char kPrefix[] = "dnvtest-";

// Removes the folders of processes that have ended, other than this one.
void RemoveFoldersOfEndedProcesses()
{
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::temp_directory_path(), ignored)) {
        const std::string name = entry.path().filename().string();
        if (name.compare(0, sizeof kPrefix - 1, kPrefix) != 0) continue;
        char* end = nullptr;
        const long pid = strtol(name.c_str() + sizeof kPrefix - 1, &end, 10);
        if (pid <= 0 || *end != '-' || pid == getpid()) continue;
        if (kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
        std::filesystem::remove_all(entry.path(), ignored);
    }
}

}  // namespace

TempDir::TempDir()
{
    std::string pattern =
        (std::filesystem::temp_directory_path() / (kPrefix + std::to_string(getpid()) + "-XXXXXX")).string();
    char* made = mkdtemp(pattern.data());
    path_ = made ? made : pattern;
}

TempDir::~TempDir()
{
    if (!previousDirectory_.empty() && chdir(previousDirectory_.c_str()) != 0) {
    }
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
    // A death test's child ran this test again and ended before removing its own
    // folders; it has been waited for by now.
    RemoveFoldersOfEndedProcesses();
}

void TempDir::Enter()
{
    char current[PATH_MAX];
    if (getcwd(current, sizeof current)) previousDirectory_ = current;
    if (chdir(path_.c_str()) != 0) std::abort();
}

void TempDir::WriteBytes(const std::string& relative, const std::string& bytes) const
{
    std::filesystem::path full = std::filesystem::path(path_) / relative;
    std::filesystem::create_directories(full.parent_path());
    std::ofstream(full, std::ios::binary) << bytes;
}

std::string TempDir::ReadBytes(const std::string& relative) const
{
    std::ifstream in(std::filesystem::path(path_) / relative, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

std::vector<std::string> TempDir::FileNames() const
{
    std::vector<std::string> names;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(path_, ignored)) {
        std::string name = entry.path().filename().string();
        if (name[0] != '.') names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}
