#pragma once
// Where a test finds the source tree and the executables it starts. The build
// writes them into "test-paths.txt" beside the test executables (one
// "name=path" per line), so no path is compiled into a test and the compiler
// cache serves a build of the same sources in any folder. The build's
// DESKBOUND_SOURCE_DIR, DESKBOUND_TESTDATA_DIR, DESKBOUND_GAME_EXE,
// DESKBOUND_TOOL_EXE and DESKBOUND_DOCSTORE_PEER name these functions.

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace test_support {

inline const std::map<std::string, std::string>& testPaths() {
    static const std::map<std::string, std::string> paths = [] {
        std::map<std::string, std::string> out;
        std::error_code error;
        const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
        const std::filesystem::path file = self.parent_path() / "test-paths.txt";
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);)
            if (const size_t eq = line.find('='); eq != std::string::npos) out[line.substr(0, eq)] = line.substr(eq + 1);
        if (out.empty()) {
            std::fprintf(stderr, "test paths: cannot read %s\n", file.c_str());
            std::abort();
        }
        return out;
    }();
    return paths;
}

// The path the build wrote under `name`; a missing one stops the test binary.
inline const std::string& testPath(const std::string& name) {
    const auto& paths = testPaths();
    const auto it = paths.find(name);
    if (it == paths.end()) {
        std::fprintf(stderr, "test paths: no \"%s\" in test-paths.txt\n", name.c_str());
        std::abort();
    }
    return it->second;
}

} // namespace test_support
