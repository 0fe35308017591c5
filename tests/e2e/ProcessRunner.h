#pragma once
// Runs an executable with arguments and collects its exit code and output.

#include <string>
#include <vector>

struct ProcessResult {
    int exitCode = -1;
    std::string output; // stdout and stderr together
};

ProcessResult runProcess(const std::string& exe, const std::vector<std::string>& args);

// A fresh, empty folder removed when the object goes.
class TempDir {
public:
    TempDir();
    ~TempDir();
    const std::string& path() const { return path_; }

private:
    std::string path_;
};
