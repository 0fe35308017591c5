#pragma once
// Shared by the platform tests: a temp data folder, a frame loop on a fixed
// step whose frames deliver the services' results, and a log capture.

#include "support/TempDir.h"
#include "engine/core/FrameLoop.h"
#include "engine/log/Log.h"
#include "engine/files/FileIO.h"
#include "platform/core/DeviceProfile.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace platform_test {

namespace fs = std::filesystem;
using platform::Json;

inline std::vector<std::string> lines(const fs::path& file) {
    std::vector<std::string> out;
    std::string text = engine::readFile(file).value_or("");
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        out.push_back(text.substr(start, end - start));
    if (start < text.size()) out.push_back(text.substr(start));
    return out;
}

class PlatformFixture : public ::testing::Test {
protected:
    PlatformFixture() { loop.setFixedFrameStep(1 / 60.0f); }

    fs::path dataDir() const { return tmp.path() / "data"; }
    void frames(int n = 1) {
        for (int i = 0; i < n; ++i) loop.frame();
    }
    // Runs frames until `done` holds (worker jobs may need real time); false after ~5 s.
    bool framesUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 5000 && !done(); ++i) {
            loop.frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }

    test_support::TempDir tmp{"deskbound-platform"};
    engine::FrameLoop loop{nullptr, 1};
    engine::LogCapture log;
};

} // namespace platform_test
