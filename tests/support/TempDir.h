// A fresh folder under the system's temporary folder, removed with its contents
// when the object goes; optionally the working directory while it lives.
#pragma once
#include <string>
#include <vector>

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& Path() const { return path_; }
    std::string File(const std::string& relative) const { return path_ + "/" + relative; }
    // Makes the folder the working directory until the object goes.
    void Enter();
    // Writes bytes to a file below the folder, making its folders.
    void WriteBytes(const std::string& relative, const std::string& bytes) const;
    std::string ReadBytes(const std::string& relative) const;
    // The names of the entries directly in the folder, hidden ones left out, sorted.
    std::vector<std::string> FileNames() const;

private:
    std::string path_;
    std::string previousDirectory_;
};
