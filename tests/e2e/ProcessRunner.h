#pragma once
// Runs an executable with arguments and collects its exit code and output.

#include "support/ChildProcess.h"
#include "support/TempDir.h"

#include <functional>
#include <string>
#include <vector>

struct ProcessResult {
    int exitCode = -1;
    std::string output; // stdout and stderr together, in the order they came
    std::string out;    // stdout alone
    std::string err;    // stderr alone
};

// Runs in the child right before the exec, to inject a fault there; a
// non-empty result says why it could not, and the child then exits with
// test_support::kChildCannotSetUp, printing that.
using ChildSetup = std::function<std::string()>;

ProcessResult runProcess(const std::string& exe, const std::vector<std::string>& args, const ChildSetup& setup = {});

// Scratch folders for the runs.
using test_support::TempDir;
