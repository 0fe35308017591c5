#pragma once
// An X server of the test's own for a game in a real window: Xvfb with one
// 1920x1080 screen, no TCP, on a display number it picks itself (-displayfd),
// so tests side by side never share one. Stopped and waited for when the
// object goes; it dies with the test process. Its log goes to the test's
// stderr.

#include "GameProcess.h"

#include <filesystem>
#include <memory>
#include <string>

class VirtualDisplay {
public:
    static constexpr int kWidth = 1920;
    static constexpr int kHeight = 1080;

    // Starts the server and waits until it takes connections.
    VirtualDisplay();
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    bool started() const { return !name_.empty(); }
    // The DISPLAY value (":N"); empty when it did not start.
    const std::string& name() const { return name_; }
    // Why it did not start.
    const std::string& problem() const { return problem_; }

    // Where the viewable top-level window titled `title` is, as X writes it:
    // "WIDTHxHEIGHT+X+Y" on the screen; empty when there is none.
    std::string windowGeometry(const std::string& title) const;

    // What the screen shows, written as a PNG; false when it cannot be read or written.
    bool capture(const std::filesystem::path& png) const;

    // The Xvfb executable on PATH; empty when there is none.
    static std::string findServer();

private:
    std::unique_ptr<GameProcess> server_;
    std::string name_;
    std::string problem_;
};
