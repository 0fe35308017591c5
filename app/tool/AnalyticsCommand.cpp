#include "app/tool/AnalyticsCommand.h"

#include "engine/core/FieldCodec.h"

#include <charconv>
#include <deque>
#include <filesystem>
#include <fstream>

namespace app {

namespace {

constexpr const char* kUsage = "usage: deskbound-tool analytics tail --data DIR [--lines N]\n";

struct Backend {
    const char* name;
    const char* file;
};

constexpr Backend kBackends[] = {
    {"analytics", "analytics.jsonl"}, {"attribution", "attribution.jsonl"}, {"audience", "audience.jsonl"}};

std::deque<std::string> lastLines(const std::filesystem::path& file, size_t count) {
    std::deque<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        if (line.empty()) continue;
        lines.push_back(line);
        if (lines.size() > count) lines.pop_front();
    }
    return lines;
}

// "event" and its name, "property" and its name, or "record" and its first key.
std::pair<std::string, std::string> describe(const engine::Json& line) {
    auto text = [&](const char* key) { return line[key].is_string() ? line[key].get<std::string>() : line[key].dump(); };
    if (line.contains("event")) return {"event", text("event")};
    if (line.contains("userProperty")) return {"property", text("userProperty")};
    return {"record", line.empty() ? std::string() : line.begin().key()};
}

} // namespace

int runAnalyticsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::filesystem::path data;
    size_t count = 20;
    bool tail = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool hasNext = i + 1 < args.size();
        if (a == "tail") {
            tail = true;
        } else if (a == "--data" && hasNext) {
            data = args[++i];
        } else if (a == "--lines" && hasNext) {
            const std::string& n = args[++i];
            auto [end, ec] = std::from_chars(n.data(), n.data() + n.size(), count);
            if (ec != std::errc{} || end != n.data() + n.size()) {
                err << "--lines wants a whole number, not \"" << n << "\"\n" << kUsage;
                return 2;
            }
        } else {
            err << kUsage;
            return 2;
        }
    }
    if (!tail || data.empty()) {
        err << kUsage;
        return 2;
    }
    for (const Backend& b : kBackends) {
        for (const std::string& line : lastLines(data / b.file, count)) {
            engine::Json parsed = engine::Json::parse(line, nullptr, false);
            if (!parsed.is_object()) {
                out << b.name << "\tunreadable\t\t" << line << "\n";
                continue;
            }
            const auto [kind, name] = describe(parsed);
            out << b.name << "\t" << kind << "\t" << name << "\t" << line << "\n";
        }
    }
    return 0;
}

} // namespace app
