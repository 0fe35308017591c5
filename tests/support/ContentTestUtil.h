#pragma once
// Helpers shared by the content tests: a scratch copy of the fixture content,
// a data folder, and a frame loop on the fake clock.

#include "support/TempDir.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/Clock.h"
#include "engine/core/FrameLoop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace content_test {

namespace fs = std::filesystem;

inline fs::path fixtureDir() { return fs::path(DESKBOUND_SOURCE_DIR) / "tests/engine/content/fixtures"; }

using test_support::TempDir;

inline void writeFile(const fs::path& p, const std::string& bytes) {
    fs::create_directories(p.parent_path());
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string readFile(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// Every file below dir (relative, sorted).
inline std::vector<std::string> filesBelow(const fs::path& dir) {
    std::vector<std::string> out;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file()) out.push_back(fs::relative(it->path(), dir).generic_string());
    std::sort(out.begin(), out.end());
    return out;
}

// The fixture content copied to a scratch folder (tests may change it), an
// empty data folder and a frame loop with a fixed step.
struct ContentFixture : ::testing::Test {
    engine::FakeClock clock;
    engine::FrameLoop loop{&clock};
    TempDir tmp;
    fs::path content = tmp / "content";
    fs::path data = tmp / "data";

    ContentFixture() {
        loop.setFixedFrameStep(1 / 60.0f);
        fs::copy(fixtureDir(), content, fs::copy_options::recursive);
    }

    // One frame, after the workers have finished what they were given.
    void step() {
        loop.workers().waitIdle();
        loop.frame();
    }
    // Steps until the operation is done; returns how many steps it took.
    template <class T> int stepUntilDone(const engine::AsyncOperation<T>& op, int limit = 1000) {
        int steps = 0;
        while (!op.isDone() && steps < limit) {
            step();
            ++steps;
        }
        return steps;
    }
};

} // namespace content_test
