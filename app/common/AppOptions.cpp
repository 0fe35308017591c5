/*
 * Binds the game's command-line options to the fields of an AppOptions and finds the default
 * folders from the environment. commandLine() builds a table whose callbacks check each value and
 * write it straight into the target; parse() runs that table over the arguments, and usage() only
 * prints it. Because the callbacks refer to the target, it must stay alive and in place as long as
 * the table is read. The default folders are separate functions: parse() leaves contentDir and
 * dataDir empty when their options are not given.
 */
#include "app/common/AppOptions.h"

#include <charconv>
#include <cstdlib>
#include <sstream>
#include <system_error>

namespace app {

namespace {

// Succeeds only when the whole text is one number: "12x" stops at the x, and an empty text, a
// leading space or a "+" fails at once. "12x" still stores 12 in out before it is refused, so out
// counts only when the result is true. A number too large for T is refused too.
template <class T>
bool parseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// At these bounds the frame period 1/fps runs from 100 s down to 0.1 ms.
constexpr double kMinFps = 0.01;
constexpr double kMaxFps = 10000;

// NaN and infinity parse as numbers; a rate must also keep 1/fps a sane period.
bool validRate(double fps) { return fps == 0 || (fps >= kMinFps && fps <= kMaxFps); }

// Stream formatting drops trailing zeros, so the help shows 0.01 and 10000 where std::to_string
// would give 0.010000 and 10000.000000.
std::string formatRate(double fps) {
    std::ostringstream out;
    out << fps;
    return out.str();
}

} // namespace

// An explicit --log-level wins over --verbose, whatever their order on the command line.
engine::LogLevel AppOptions::consoleLevel() const {
    if (logLevel) return *logLevel;
    return verbose ? engine::LogLevel::Info : engine::LogLevel::Warning;
}

std::filesystem::path AppOptions::deviceProfileFile() const {
    return deviceProfile.empty() ? contentDir / "config" / "device-profile.json" : deviceProfile;
}

// Every callback holds a reference to o, so the returned table must not be read after o is gone,
// and moving o elsewhere does not move the binding. An option given twice stores twice, and the
// last value stays. A refused number may already be in its field, so the target is of use only if
// the read succeeds.
CommandLine AppOptions::commandLine(AppOptions& o, std::function<std::string()> version) {
    CommandLine line("deskbound", {}, std::move(version));
    line.flag("--headless", "run without a window, drawing on the software renderer", o.headless)
        .value("--frames", "N", "stop after N frames (default: run until quit)", "a whole number >= 0",
               [&o](const std::string& v) { return parseNumber(v, o.frames) && o.frames >= 0; })
        .value("--fps", "N",
               "headless frames per second, " + formatRate(kMinFps) + "-" + formatRate(kMaxFps) +
                   " (default 0: as fast as the machine allows)",
               "a rate from " + formatRate(kMinFps) + " to " + formatRate(kMaxFps) + " (0: as fast as possible)",
               [&o](const std::string& v) { return parseNumber(v, o.fps) && validRate(o.fps); })
        .flag("--fixed-step",
              "let the game's clock move 1/60 s a frame (held presses and delays too), so that frames run "
              "unpaced play as at 60 fps",
              o.fixedStep)
        .path("--data", "DIR",
              "the data folder: settings, saves, logs (default $DESKBOUND_DATA, $XDG_DATA_HOME/deskbound "
              "or ~/.local/share/deskbound)",
              "a folder", o.dataDir)
        .path("--content", "DIR", "the content folder (default $DESKBOUND_CONTENT, else the source tree's content/)",
              "a folder", o.contentDir)
        .path("--screenshot", "FILE.png", "write the last frame to this PNG file", "a file", o.screenshot)
        .path("--device-profile", "FILE", "the device to play on (default <content>/config/device-profile.json)",
              "a file", o.deviceProfile)
        .optionalValue("--test-server", "PORT",
                       "start the test server on 127.0.0.1:PORT (default 7654; 0: a free port, printed on stdout)",
                       "a port from 0 to 65535 (0: any free one)", "7654",
                       [&o](const std::string& v) {
                           // Parsed into a plain int first, so that 70000 is caught by the range
                           // check and testServerPort stays unset unless the port is good.
                           int port = -1;
                           if (!parseNumber(v, port) || port < 0 || port > 65535) return false;
                           o.testServerPort = port;
                           return true;
                       })
        .text("--test-server-address", "ADDR",
              "let the test server listen on this IPv4 address (needs $DESKBOUND_TEST_SERVER_TOKEN)",
              "an IPv4 address", o.testServerAddress)
        .flag("--cheats", "let the testers' cheat dialog and button act", o.cheats)
        .text("--pack-source", "DIR|URL",
              "where level packs download from, a folder or an http(s) pack server (default: the device profile's)",
              "a folder or an http(s) address", o.packSource)
        .flag("--all-packs", "count every level pack as on the device (also $DESKBOUND_ALL_PACKS=1)", o.allPacks)
        .value("--opened-from-notification", "ID", "start as if the player tapped notification ID",
               "a notification id",
               [&o](const std::string& v) {
                   int id = 0;
                   if (!parseNumber(v, id)) return false;
                   o.openedFromNotification = id;
                   return true;
               })
        .value("--screen", "WxH",
               "the screen's size in pixels (default 1920x1080 headless, a 1280x720 window)",
               "a size such as 1350x1080, each side from 1 to 16384",
               [&o](const std::string& v) {
                   // Splits at the first x: "1350x1080" gives "1350" and "1080". "1350x1080x2"
                   // leaves "1080x2", which parseNumber refuses for its trailing text. Both sides
                   // are checked before either is stored, so a refused size changes neither field.
                   const std::size_t x = v.find('x');
                   int w = 0, h = 0;
                   if (x == std::string::npos || !parseNumber(v.substr(0, x), w) || !parseNumber(v.substr(x + 1), h))
                       return false;
                   if (w < 1 || h < 1 || w > 16384 || h > 16384) return false;
                   o.screenWidth = w;
                   o.screenHeight = h;
                   return true;
               })
        .flag("--verbose", "show information lines on the console too", o.verbose)
        .value("--log-level", "LEVEL", "the least level the console shows: info, warning (default) or error",
               "info, warning or error", [&o](const std::string& v) {
                   // An unknown name leaves logLevel empty, and that emptiness is what makes the
                   // table report the error.
                   o.logLevel = engine::Log::levelNamed(v);
                   return o.logLevel.has_value();
               })
        .notes("Every line, information lines too, goes to <data>/logs/deskbound.log; past 2 MiB it moves to\n"
               "deskbound.log.1. Exit status: 0 done, 1 could not start (or write the screenshot), 2 a bad\n"
               "command line, 3 settings were not saved (progress is not durable).");
    return line;
}

// The table needs a target to bind to even though nothing is read here; ignored lives until the
// text has been built.
std::string AppOptions::usage() {
    AppOptions ignored;
    return commandLine(ignored).usage();
}

std::optional<AppOptions> AppOptions::parse(const std::vector<std::string>& args, std::string* error) {
    AppOptions o;
    CommandLine line = commandLine(o);
    const CommandLine::Outcome outcome = line.read(args);
    if (outcome == CommandLine::Outcome::Error) {
        if (error) *error = line.error();
        return std::nullopt;
    }
    // Help and version are only recorded here, for the caller to answer. They are never both set,
    // since read() reports help first when both are given.
    o.help = outcome == CommandLine::Outcome::Help;
    o.version = outcome == CommandLine::Outcome::Version;
    return o;
}

std::filesystem::path defaultContentDir(const std::filesystem::path& executable) {
    // A variable set to an empty text counts as unset, here and in defaultDataDir().
    if (const char* env = std::getenv("DESKBOUND_CONTENT"); env && *env) return env;
    std::error_code ec;
    // With the error code this does not throw on a filesystem error; it gives an empty path, the
    // loop below is skipped and the relative "content" is returned.
    std::filesystem::path exe = std::filesystem::weakly_canonical(executable, ec);
    // build/bin/deskbound -> <source>/content
    for (std::filesystem::path p = exe.parent_path(); !p.empty() && p != p.root_path(); p = p.parent_path()) {
        // Looking for catalogue.json keeps an unrelated folder named content from being taken. For
        // /src/build/bin/deskbound the loop tries /src/build/bin, /src/build and then /src. It
        // stops before the root, whose parent is itself and would keep the loop going forever.
        if (std::filesystem::exists(p / "content" / "catalogue.json", ec)) return p / "content";
    }
    return "content";
}

std::filesystem::path defaultDataDir() {
    if (const char* env = std::getenv("DESKBOUND_DATA"); env && *env) return env;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "deskbound";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "deskbound";
    // Without any of the three variables the data folder is relative to the working directory.
    return "deskbound-data";
}

} // namespace app
