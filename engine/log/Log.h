#pragma once
// Tagged log lines at info, warning and error. Lines go to stderr (warnings
// and errors unless the level is set), to an optional file (every line, with
// its time and level, kept to a bounded size), and to every active
// LogCapture (tests read those). Safe to call from any thread.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    LogLevel level;
    std::string tag;      // may be empty; the message then carries its own tag
    std::string message;
};

class Log {
public:
    static void info(std::string_view tag, std::string_view message);
    static void warning(std::string_view tag, std::string_view message);
    static void error(std::string_view tag, std::string_view message);
    static void write(LogLevel level, std::string_view tag, std::string_view message);

    static constexpr std::uintmax_t kDefaultFileLimit = 2 * 1024 * 1024;

    // Lines below this level are not printed to stderr (captures and the
    // file still get them). Warning at first.
    static void setStderrLevel(LogLevel level);
    static LogLevel stderrLevel();
    // "info", "warning" or "error"; nullopt for anything else.
    static std::optional<LogLevel> levelNamed(std::string_view name);

    // Appends every line to this file, as "<UTC time> <I|W|E> [tag] message",
    // making its folder. A line that would take the file past `limit` bytes
    // first moves it to "<path>.1" (replacing the one before) and starts it
    // anew, so the two hold at most twice the limit; a longer line is cut to
    // the limit. An empty path closes the file. False, and *error says why,
    // when the file cannot be opened: lines then go on elsewhere.
    static bool setFile(const std::string& path, std::uintmax_t limit = kDefaultFileLimit, std::string* error = nullptr);
};

// Records every line written while it exists. Captures nest.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogEntry> entries() const;
    // True when some line's "tag message" text contains the given text.
    bool contains(std::string_view text) const;
    bool contains(LogLevel level, std::string_view text) const;
    size_t count(std::string_view text) const;
    void clear();

private:
    friend class Log;
    void add(const LogEntry& entry);
    std::vector<LogEntry> entries_;
};

} // namespace engine
