#pragma once
// Runs one of the tool's sub-commands in-process and keeps what it printed.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace tool_test {

struct Result {
    int code;
    std::string out;
    std::string err;
};

template <class Command>
Result runTool(Command command, const std::vector<std::string>& args) {
    std::ostringstream out, err;
    int code = command(args, out, err);
    return {code, out.str(), err.str()};
}

} // namespace tool_test
