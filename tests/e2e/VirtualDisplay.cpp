/*
 * Runs an Xvfb found on PATH as a child process and looks at its screen through Xlib. The
 * constructor leaves either a display name or a problem text, and started() follows from the name,
 * so both readers give up early when there is no server. Each reader opens its own connection and
 * closes it before returning, which keeps them const and leaves no X state between calls.
 */
#include "VirtualDisplay.h"

#include "engine/render/Image.h"
#include "engine/render/PngIO.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <unistd.h>
#include <vector>

std::string VirtualDisplay::findServer() {
    const char* path = std::getenv("PATH");
    std::stringstream folders(path ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');) {
        // An empty PATH entry stands for the current directory; it is skipped, so an Xvfb lying
        // there is not picked up through it.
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
    // Xvfb writes the display number to its stdout once it takes connections.
    server_ = std::make_unique<GameProcess>(
        server, std::vector<std::string>{"-displayfd", "1", "-screen", "0",
                                         std::to_string(kWidth) + "x" + std::to_string(kHeight) + "x24", "-nolisten", "tcp"});
    const std::string number = server_->started() ? server_->waitForLine("", 30) : std::string();
    // Only digits pass, so an error message never becomes a display name; "99" gives ":99".
    // Emptiness needs its own test because find_first_not_of returns npos for an empty string too.
    if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos) {
        problem_ = "Xvfb did not report a display";
        return;
    }
    name_ = ":" + number;
}

VirtualDisplay::~VirtualDisplay() {
    // server_ is null when no Xvfb was found.
    if (server_) server_->stop(10); // what is still running then is killed
}

std::string VirtualDisplay::windowGeometry(const std::string& title) const {
    if (!started()) return {};
    Display* x = XOpenDisplay(name_.c_str());
    if (!x) return {};
    const Window root = DefaultRootWindow(x);
    Window parent = 0, *children = nullptr;
    unsigned count = 0;
    std::string geometry;
    // The root and parent results are not needed, so both go into one variable. Only direct
    // children of the root are searched, bottom of the stack first.
    if (XQueryTree(x, root, &parent, &parent, &children, &count)) {
        for (unsigned i = 0; i < count && geometry.empty(); ++i) {
            char* name = nullptr;
            XWindowAttributes attributes{};
            // A window without a title returns 0 here and leaves nothing to free.
            if (!XFetchName(x, children[i], &name)) continue;
            const bool named = title == name;
            XFree(name);
            // A window with the right title that is not viewable is passed over, and the search
            // goes on.
            if (!named || !XGetWindowAttributes(x, children[i], &attributes) || attributes.map_state != IsViewable)
                continue;
            int left = 0, top = 0;
            Window child = 0;
            // The attributes give a position relative to the parent and outside the border;
            // translating the window's own origin gives where its content starts on the screen, as
            // in "1280x720+100+50".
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
    // Without a set bit the loop below would never end.
    if (mask == 0) return 0;
    int shift = 0;
    while (((mask >> shift) & 1) == 0) ++shift;
    // The channel's highest value: a mask of 0xf800 shifts by 11 and gives 31, so a stored 16
    // becomes 16 * 255 / 31 = 131.
    const unsigned long top = mask >> shift;
    return static_cast<uint8_t>(((pixel & mask) >> shift) * 255 / top);
}

} // namespace

bool VirtualDisplay::capture(const std::filesystem::path& png) const {
    if (!started()) return false;
    Display* x = XOpenDisplay(name_.c_str());
    if (!x) return false;
    // The area must lie within the screen, or the request fails; it matches because the server was
    // started with the same two constants.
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
        // This frees the pixel data as well, so it comes after the copy into the image.
        XDestroyImage(shot);
        written = engine::PngIO::write(png, image);
    }
    XCloseDisplay(x);
    return written;
}
