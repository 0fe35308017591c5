/*
 * Sends each message to up to three places: stderr when its level is high enough, a size-limited
 * file when one is open, and the registered LogCapture objects. The shared state sits in one
 * LogState behind one mutex, which also guards the captures' entries. write() holds that lock for
 * the whole delivery, so the places agree on the order of messages. The mutex is not recursive, so
 * code that runs under it must not call Log or a LogCapture method that locks.
 */
#include "engine/log/Log.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <mutex>

namespace engine {

namespace {

// The smallest file limit taken: room for a time, a level and a few words.
constexpr std::uintmax_t kMinFileLimit = 64;

struct LogFile {
    std::string path;
    std::ofstream out;
    std::uintmax_t size = 0;
    std::uintmax_t limit = Log::kDefaultFileLimit;
};

struct LogState {
    std::mutex mutex;
    LogLevel stderrLevel = LogLevel::Warning;
    LogFile file;
    std::vector<LogCapture*> captures;
};

// Built on first use, so logging works even from the constructors of other static objects.
LogState& state() {
    static LogState s;
    return s;
}

const char* levelName(LogLevel level) {
    switch (level) {
    case LogLevel::Info: return "I";
    case LogLevel::Warning: return "W";
    case LogLevel::Error: return "E";
    }
    return "?";
}

std::string lineText(const LogEntry& e) {
    if (e.tag.empty()) return e.message;
    return "[" + e.tag + "] " + e.message;
}

std::string utcTimestamp() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900, utc.tm_mon + 1,
                  utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(millis));
    return text;
}

std::uintmax_t sizeOf(const std::string& path) {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    return ec ? 0 : size;
}

// Moves the full file to "<path>.1" and opens it anew; when the move fails
// the file is emptied instead, so it stays within its limit.
void rotate(LogFile& f) {
    f.out.close();
    std::error_code ec;
    std::filesystem::rename(f.path, f.path + ".1", ec);
    // After a good rename the path is free and append mode creates a new file; after a failed one
    // the old content is still there and trunc drops it.
    f.out.open(f.path, ec ? std::ios::trunc : std::ios::app);
    f.size = sizeOf(f.path);
    // Goes straight to stderr, since Log::warning() would lock the mutex that write() already
    // holds.
    if (!f.out.is_open())
        std::fprintf(stderr, "W [Log] the log file %s cannot be written any more\n", f.path.c_str());
}

void appendToFile(LogFile& f, std::string line) {
    if (line.size() + 1 > f.limit) {
        // Leaves room for the newline, then steps back over UTF-8 continuation bytes. With a limit
        // of 64, a longer line keeps at most 63 bytes plus the newline.
        size_t cut = static_cast<size_t>(f.limit - 1);
        while (cut > 0 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) --cut; // not inside a character
        line.resize(cut);
    }
    line += '\n';
    // An empty file is not rotated. With 60 bytes used of 64, a 10-byte line rotates first.
    if (f.size > 0 && f.size + line.size() > f.limit) rotate(f);
    if (!f.out.is_open()) return;
    f.out << line;
    // Flushed per line so that the last messages survive a crash of the program.
    f.out.flush();
    f.size += line.size();
}

} // namespace

void Log::info(std::string_view tag, std::string_view message) { write(LogLevel::Info, tag, message); }
void Log::warning(std::string_view tag, std::string_view message) { write(LogLevel::Warning, tag, message); }
void Log::error(std::string_view tag, std::string_view message) { write(LogLevel::Error, tag, message); }

void Log::write(LogLevel level, std::string_view tag, std::string_view message) {
    LogEntry entry{level, std::string(tag), std::string(message)};
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    std::string text = lineText(entry);
    if (level >= s.stderrLevel) {
        std::fprintf(stderr, "%s %s\n", levelName(level), text.c_str());
    }
    if (s.file.out.is_open()) appendToFile(s.file, utcTimestamp() + ' ' + levelName(level) + ' ' + text);
    for (LogCapture* c : s.captures) c->add(entry);
}

void Log::setStderrLevel(LogLevel level) {
    std::lock_guard lock(state().mutex);
    state().stderrLevel = level;
}

LogLevel Log::stderrLevel() {
    std::lock_guard lock(state().mutex);
    return state().stderrLevel;
}

std::optional<LogLevel> Log::levelNamed(std::string_view name) {
    if (name == "info") return LogLevel::Info;
    if (name == "warning") return LogLevel::Warning;
    if (name == "error") return LogLevel::Error;
    return std::nullopt;
}

bool Log::setFile(const std::string& path, std::uintmax_t limit, std::string* error) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    LogFile& f = s.file;
    // The old file is closed before anything can fail, so after a false return there is no file
    // output until a later call succeeds.
    if (f.out.is_open()) f.out.close();
    f.path = path;
    f.limit = std::max(limit, kMinFileLimit);
    f.size = 0;
    if (path.empty()) return true;
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    std::error_code ec;
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);
    if (ec) {
        if (error) *error = "cannot make the folder " + folder.string() + ": " + ec.message();
        return false;
    }
    // Opening a stream need not set errno; clearing it keeps an older error out of the message.
    errno = 0;
    f.out.open(path, std::ios::app);
    if (!f.out.is_open()) {
        if (error) *error = "cannot open " + path + (errno ? std::string(": ") + std::strerror(errno) : std::string());
        return false;
    }
    // Append mode keeps what was already in the file, and that counts towards the limit.
    f.size = sizeOf(path);
    return true;
}

LogCapture::LogCapture() {
    std::lock_guard lock(state().mutex);
    state().captures.push_back(this);
}

// Unregisters under the lock, so no write() can be adding to entries_ while it is destroyed.
LogCapture::~LogCapture() {
    std::lock_guard lock(state().mutex);
    auto& v = state().captures;
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

// Takes no lock, because write() calls it with the mutex held.
void LogCapture::add(const LogEntry& entry) { entries_.push_back(entry); }

std::vector<LogEntry> LogCapture::entries() const {
    std::lock_guard lock(state().mutex);
    return entries_;
}

// Leaves the locking to count(); locking here as well would deadlock.
bool LogCapture::contains(std::string_view text) const { return count(text) > 0; }

bool LogCapture::contains(LogLevel level, std::string_view text) const {
    std::lock_guard lock(state().mutex);
    return std::any_of(entries_.begin(), entries_.end(), [&](const LogEntry& e) {
        return e.level == level && lineText(e).find(text) != std::string::npos;
    });
}

size_t LogCapture::count(std::string_view text) const {
    std::lock_guard lock(state().mutex);
    // Counts matching entries, not occurrences within one. The tag is part of the searched text,
    // so "[Input]" finds entries by tag.
    return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(), [&](const LogEntry& e) {
        return lineText(e).find(text) != std::string::npos;
    }));
}

void LogCapture::clear() {
    std::lock_guard lock(state().mutex);
    entries_.clear();
}

} // namespace engine
