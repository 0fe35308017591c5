#pragma once
// Runs one of the tool's sub-commands in-process and keeps what it printed.

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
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

// A command given a folder (`what`, e.g. "data folder") that does not exist,
// or a file in its place, exits 1 saying which, prints nothing on stdout and
// makes nothing. `argsFor` builds the command's arguments for a path.
template <class Command>
void expectRefusesAMissingFolderOrAFile(Command command, const std::string& what,
                                        const std::function<std::vector<std::string>(const std::string&)>& argsFor) {
    test_support::TempDir dir;
    const std::filesystem::path missing = dir / "missing", file = dir / "a-file";
    std::ofstream(file) << "not a folder";
    const std::pair<std::filesystem::path, std::string> cases[] = {{missing, "does not exist"},
                                                                   {file, "is a file, not a folder"}};
    for (const auto& [path, says] : cases) {
        const std::vector<std::string> args = argsFor(path.string());
        SCOPED_TRACE(testing::PrintToString(args));
        const Result r = runTool(command, args);
        EXPECT_EQ(r.code, 1);
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find(what + " " + path.string() + " " + says), std::string::npos) << r.err;
    }
    EXPECT_FALSE(std::filesystem::exists(missing));
    EXPECT_TRUE(std::filesystem::is_regular_file(file));
    std::ifstream in(file);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "not a folder");
}

} // namespace tool_test
