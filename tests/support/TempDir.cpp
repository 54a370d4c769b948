#include "tests/support/TempDir.h"

#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

TempDir::TempDir()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "dnvtestXXXXXX").string();
    char* made = mkdtemp(pattern.data());
    path_ = made ? made : pattern;
}

TempDir::~TempDir()
{
    if (!previousDirectory_.empty() && chdir(previousDirectory_.c_str()) != 0) {
    }
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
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
