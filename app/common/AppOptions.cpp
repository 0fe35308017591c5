#include "app/common/AppOptions.h"

#include <charconv>
#include <cstdlib>
#include <sstream>
#include <string_view>
#include <system_error>

namespace app {

namespace {

template <class T>
bool parseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

constexpr double kMinFps = 0.01;
constexpr double kMaxFps = 10000;

// NaN and infinity parse as numbers; a rate must also keep 1/fps a sane period.
bool validRate(double fps) { return fps == 0 || (fps >= kMinFps && fps <= kMaxFps); }

std::string formatRate(double fps) {
    std::ostringstream out;
    out << fps;
    return out.str();
}

} // namespace

std::string AppOptions::usage() {
    return "usage: deskbound [--headless] [--frames N] [--fps N] [--data DIR] [--content DIR] "
           "[--screenshot FILE.png] [--device-profile FILE] [--test-server[=PORT]] "
           "[--test-server-address ADDR] [--cheats] [--pack-source DIR|URL] [--all-packs] "
           "[--opened-from-notification ID]\n";
}

std::optional<AppOptions> AppOptions::parse(const std::vector<std::string>& args, std::string* error) {
    AppOptions o;
    auto fail = [&](const std::string& message) -> std::optional<AppOptions> {
        if (error) *error = message;
        return std::nullopt;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--frames") {
            if (!value(v) || !parseNumber(v, o.frames) || o.frames < 0)
                return fail("--frames needs a whole number >= 0, got '" + v + "'");
        } else if (a == "--fps") {
            if (!value(v) || !parseNumber(v, o.fps) || !validRate(o.fps))
                return fail("--fps needs a rate from " + formatRate(kMinFps) + " to " + formatRate(kMaxFps) +
                            " (0: as fast as possible), got '" + v + "'");
        } else if (a == "--data") {
            if (!value(v) || v.empty()) return fail("--data needs a folder");
            o.dataDir = v;
        } else if (a == "--content") {
            if (!value(v) || v.empty()) return fail("--content needs a folder");
            o.contentDir = v;
        } else if (a == "--screenshot") {
            if (!value(v) || v.empty()) return fail("--screenshot needs a file");
            o.screenshot = v;
        } else if (a == "--cheats") {
            o.cheats = true;
        } else if (a == "--all-packs") {
            o.allPacks = true;
        } else if (a == "--pack-source") {
            if (!value(v) || v.empty()) return fail("--pack-source needs a folder or an http(s) address");
            o.packSource = v;
        } else if (a == "--test-server") {
            o.testServerPort = 7654;
        } else if (a.starts_with("--test-server=")) {
            v = a.substr(std::string_view("--test-server=").size());
            int port = -1;
            if (!parseNumber(v, port) || port < 0 || port > 65535)
                return fail("--test-server=PORT needs a port from 0 to 65535 (0: any free one), got '" + v + "'");
            o.testServerPort = port;
        } else if (a == "--test-server-address") {
            if (!value(v) || v.empty()) return fail("--test-server-address needs an IPv4 address");
            o.testServerAddress = v;
        } else if (a == "--opened-from-notification") {
            int id = 0;
            if (!value(v) || !parseNumber(v, id)) return fail("--opened-from-notification needs a notification id, got '" + v + "'");
            o.openedFromNotification = id;
        } else if (a == "--device-profile") {
            if (!value(v) || v.empty()) return fail("--device-profile needs a file");
            o.deviceProfile = v;
        } else {
            return fail("unknown option " + a);
        }
    }
    return o;
}

std::filesystem::path defaultContentDir(const std::filesystem::path& executable) {
    if (const char* env = std::getenv("DESKBOUND_CONTENT"); env && *env) return env;
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::weakly_canonical(executable, ec);
    // build/bin/deskbound -> <source>/content
    for (std::filesystem::path p = exe.parent_path(); !p.empty() && p != p.root_path(); p = p.parent_path()) {
        if (std::filesystem::exists(p / "content" / "catalogue.json", ec)) return p / "content";
    }
    return "content";
}

std::filesystem::path defaultDataDir() {
    if (const char* env = std::getenv("DESKBOUND_DATA"); env && *env) return env;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "deskbound";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "deskbound";
    return "deskbound-data";
}

} // namespace app
