#pragma once
// Tagged log lines at info, warning and error. Lines go to stderr, to an
// optional file, and to every active LogCapture (tests read those).
// Safe to call from any thread.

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

    // Lines below this level are not printed to stderr (captures still get them).
    static void setStderrLevel(LogLevel level);
    // Appends every line to this file; an empty path closes it.
    static bool setFile(const std::string& path);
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
