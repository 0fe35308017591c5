/*
 * Prints the newest lines of the local analytics files as tab-separated rows. runAnalyticsCommand
 * checks the command line and the data folder first, then goes through the backend table, takes
 * the tail of each file with lastLines and labels each line with describe. A line that does not
 * parse is still printed, so one damaged line does not hide the others.
 */
#include "app/tool/AnalyticsCommand.h"
#include "engine/core/JsonText.h"

#include "app/common/CommandLine.h"
#include "app/common/VersionLine.h"
#include "engine/core/FieldCodec.h"

#include <charconv>
#include <deque>
#include <filesystem>
#include <fstream>

namespace app {

namespace {

struct Backend {
    const char* name;
    const char* file;
};

// The order here is the order of the output; name goes into the first column and file is looked up
// in the data folder.
constexpr Backend kBackends[] = {
    {"analytics", "analytics.jsonl"}, {"attribution", "attribution.jsonl"}, {"audience", "audience.jsonl"}};

// Reads the file from start to end but holds at most count + 1 lines, so a long log costs time and
// not memory. A file that cannot be opened gives an empty result.
std::deque<std::string> lastLines(const std::filesystem::path& file, size_t count) {
    std::deque<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        if (line.empty()) continue;
        lines.push_back(line);
        // With count 2 and lines a, b, c, the third push makes three and a is dropped, leaving b,
        // c. A count of 0 drops each line at once.
        if (lines.size() > count) lines.pop_front();
    }
    return lines;
}

// "event" and its name, "property" and its name, or "record" and its first key.
std::pair<std::string, std::string> describe(const engine::Json& line) {
    // Strings are printed without their quotes, other values as JSON text. The key must exist,
    // since a const JSON object cannot be indexed by a missing one; the contains() tests below see
    // to that.
    auto text = [&](const char* key) { return line[key].is_string() ? line[key].get<std::string>() : line[key].dump(); };
    if (line.contains("event")) return {"event", text("event")};
    if (line.contains("userProperty")) return {"property", text("userProperty")};
    // An empty object has no first key to read, so its name stays empty.
    return {"record", line.empty() ? std::string() : line.begin().key()};
}

} // namespace

int runAnalyticsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::filesystem::path data;
    size_t count = 20;
    CommandLine line("deskbound-tool analytics", {"tail --data DIR [--lines N]"}, toolVersionLine);
    line.takesWords()
        .about("Prints the last lines each local analytics backend wrote to the data folder, as\n"
               "<backend><TAB>event|property|record<TAB>name<TAB>the JSON line.")
        .path("--data", "DIR", "the game's data folder", "a folder", data)
        .value("--lines", "N", "how many lines of each backend (default 20)", "a whole number",
               [&count](const std::string& n) {
                   // The whole word has to be a number: "12x" stops at the x and is refused, and
                   // so are "-3", an empty word and a value too large for size_t.
                   auto [end, ec] = std::from_chars(n.data(), n.data() + n.size(), count);
                   return ec == std::errc{} && end == n.data() + n.size();
               });
    if (std::optional<int> done = line.parse(args, out, err)) return *done;
    if (line.words() != std::vector<std::string>{"tail"}) return line.usageError(err, "the command is \"tail\"");
    if (data.empty()) return line.usageError(err, "--data DIR is required");
    if (!line.requireFolder("data folder", data, err)) return CommandLine::kExitFailed;
    for (const Backend& b : kBackends) {
        for (const std::string& text : lastLines(data / b.file, count)) {
            // A failed parse becomes a null value, which the test below sorts out as unreadable.
            const engine::Json parsed = engine::JsonText::readObject(text, b.name).json.value_or(engine::Json());
            if (!parsed.is_object()) {
                // The two tabs leave the name column empty, so the raw text stays in the fourth
                // column.
                out << b.name << "\tunreadable\t\t" << text << "\n";
                continue;
            }
            const auto [kind, name] = describe(parsed);
            out << b.name << "\t" << kind << "\t" << name << "\t" << text << "\n";
        }
    }
    return CommandLine::kExitOk;
}

} // namespace app
