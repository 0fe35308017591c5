#pragma once
// Runs an executable with arguments and collects its exit code and output.

#include "support/TempDir.h"

#include <string>
#include <vector>

struct ProcessResult {
    int exitCode = -1;
    std::string output; // stdout and stderr together
};

ProcessResult runProcess(const std::string& exe, const std::vector<std::string>& args);

// Scratch folders for the runs.
using test_support::TempDir;
