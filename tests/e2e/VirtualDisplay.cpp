#include "VirtualDisplay.h"

#include "engine/render/Image.h"
#include "engine/render/PngIO.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <sstream>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

std::string VirtualDisplay::findServer() {
    const char* path = std::getenv("PATH");
    std::stringstream folders(path ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');) {
        if (folder.empty()) continue;
        const std::filesystem::path candidate = std::filesystem::path(folder) / "Xvfb";
        if (access(candidate.c_str(), X_OK) == 0) return candidate.string();
    }
    return {};
}

VirtualDisplay::VirtualDisplay() {
    const std::string server = findServer();
    if (server.empty()) {
        problem_ = "Xvfb is not installed (apt-get install xvfb)";
        return;
    }
    int fds[2];
    if (pipe(fds) != 0) {
        problem_ = "no pipe for the display number";
        return;
    }
    // Everything the child needs is made before the fork.
    std::vector<std::string> args{server, "-displayfd", std::to_string(fds[1]), "-screen", "0",
                                  std::to_string(kWidth) + "x" + std::to_string(kHeight) + "x24", "-nolisten", "tcp"};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const pid_t parent = getpid();
    pid_ = fork();
    if (pid_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != parent) _exit(127);
        close(fds[0]);
        const int quiet = open("/dev/null", O_WRONLY);
        if (quiet >= 0) {
            dup2(quiet, STDOUT_FILENO);
            dup2(quiet, STDERR_FILENO);
        }
        execv(server.c_str(), argv.data());
        _exit(127);
    }
    close(fds[1]);
    if (pid_ < 0) {
        close(fds[0]);
        problem_ = "could not fork for Xvfb";
        return;
    }
    // Xvfb writes the display number once it takes connections.
    std::string number;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (number.find('\n') == std::string::npos) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd p{fds[0], POLLIN, 0};
        if (left.count() <= 0 || poll(&p, 1, static_cast<int>(left.count())) <= 0) break;
        char chunk[32];
        const ssize_t n = read(fds[0], chunk, sizeof chunk);
        if (n <= 0) break;
        number.append(chunk, static_cast<size_t>(n));
    }
    close(fds[0]);
    if (number.find('\n') == std::string::npos || number.find_first_not_of("0123456789\n") != std::string::npos) {
        problem_ = "Xvfb did not report a display";
        return;
    }
    name_ = ":" + number.substr(0, number.find('\n'));
}

VirtualDisplay::~VirtualDisplay() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (waitpid(pid_, nullptr, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

std::string VirtualDisplay::windowGeometry(const std::string& title) const {
    if (!started()) return {};
    Display* x = XOpenDisplay(name_.c_str());
    if (!x) return {};
    const Window root = DefaultRootWindow(x);
    Window parent = 0, *children = nullptr;
    unsigned count = 0;
    std::string geometry;
    if (XQueryTree(x, root, &parent, &parent, &children, &count)) {
        for (unsigned i = 0; i < count && geometry.empty(); ++i) {
            char* name = nullptr;
            XWindowAttributes attributes{};
            if (!XFetchName(x, children[i], &name)) continue;
            const bool named = title == name;
            XFree(name);
            if (!named || !XGetWindowAttributes(x, children[i], &attributes) || attributes.map_state != IsViewable)
                continue;
            int left = 0, top = 0;
            Window child = 0;
            XTranslateCoordinates(x, children[i], root, 0, 0, &left, &top, &child);
            geometry = std::to_string(attributes.width) + "x" + std::to_string(attributes.height) + "+" +
                       std::to_string(left) + "+" + std::to_string(top);
        }
        if (children) XFree(children);
    }
    XCloseDisplay(x);
    return geometry;
}

namespace {

// The value of the colour channel that `mask` selects, scaled to 0..255.
uint8_t channel(unsigned long pixel, unsigned long mask) {
    if (mask == 0) return 0;
    int shift = 0;
    while (((mask >> shift) & 1) == 0) ++shift;
    const unsigned long top = mask >> shift;
    return static_cast<uint8_t>(((pixel & mask) >> shift) * 255 / top);
}

} // namespace

bool VirtualDisplay::capture(const std::filesystem::path& png) const {
    if (!started()) return false;
    Display* x = XOpenDisplay(name_.c_str());
    if (!x) return false;
    XImage* shot = XGetImage(x, DefaultRootWindow(x), 0, 0, kWidth, kHeight, AllPlanes, ZPixmap);
    bool written = false;
    if (shot) {
        engine::Image image(kWidth, kHeight);
        for (int row = 0; row < kHeight; ++row)
            for (int column = 0; column < kWidth; ++column) {
                const unsigned long pixel = XGetPixel(shot, column, row);
                image.setPixel(column, row, {channel(pixel, shot->red_mask), channel(pixel, shot->green_mask),
                                             channel(pixel, shot->blue_mask), 255});
            }
        XDestroyImage(shot);
        written = engine::PngIO::write(png, image);
    }
    XCloseDisplay(x);
    return written;
}
