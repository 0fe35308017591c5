#include "engine/log/Log.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <mutex>

namespace engine {

namespace {

struct LogState {
    std::mutex mutex;
    LogLevel stderrLevel = LogLevel::Info;
    std::ofstream file;
    std::vector<LogCapture*> captures;
};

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
    if (s.file.is_open()) {
        s.file << levelName(level) << ' ' << text << '\n';
        s.file.flush();
    }
    for (LogCapture* c : s.captures) c->add(entry);
}

void Log::setStderrLevel(LogLevel level) {
    std::lock_guard lock(state().mutex);
    state().stderrLevel = level;
}

bool Log::setFile(const std::string& path) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    if (s.file.is_open()) s.file.close();
    if (path.empty()) return true;
    s.file.open(path, std::ios::app);
    return s.file.is_open();
}

LogCapture::LogCapture() {
    std::lock_guard lock(state().mutex);
    state().captures.push_back(this);
}

LogCapture::~LogCapture() {
    std::lock_guard lock(state().mutex);
    auto& v = state().captures;
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

void LogCapture::add(const LogEntry& entry) { entries_.push_back(entry); }

std::vector<LogEntry> LogCapture::entries() const {
    std::lock_guard lock(state().mutex);
    return entries_;
}

bool LogCapture::contains(std::string_view text) const { return count(text) > 0; }

bool LogCapture::contains(LogLevel level, std::string_view text) const {
    std::lock_guard lock(state().mutex);
    return std::any_of(entries_.begin(), entries_.end(), [&](const LogEntry& e) {
        return e.level == level && lineText(e).find(text) != std::string::npos;
    });
}

size_t LogCapture::count(std::string_view text) const {
    std::lock_guard lock(state().mutex);
    return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(), [&](const LogEntry& e) {
        return lineText(e).find(text) != std::string::npos;
    }));
}

void LogCapture::clear() {
    std::lock_guard lock(state().mutex);
    entries_.clear();
}

} // namespace engine
