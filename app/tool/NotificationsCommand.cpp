/*
 * Prints two JSON records of a data folder as tab-separated lines, without writing to the folder.
 * The entry point checks the words and the folder first, then hands over to one of two printers.
 * Both get their data through one reader that treats an absent file as an empty object, so a
 * folder without records is no error. Text fields are flattened before printing, because a tab or
 * newline inside one would break the line format.
 */
#include "app/tool/NotificationsCommand.h"
#include "engine/core/JsonText.h"

#include "app/common/CommandLine.h"
#include "app/common/VersionLine.h"
#include "engine/core/FieldCodec.h"
#include "engine/files/FileIO.h"
#include "engine/util/DateTime.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace app {

namespace {

// Takes Unix seconds in UTC and formats them in the machine's time zone, so the same schedule
// prints differently elsewhere. A four-digit year gives 19 characters, well within the buffer.
std::string localTime(long long utcSeconds) {
    const engine::DateTime t = engine::DateTime::fromUnixSeconds(utcSeconds).toLocalTime();
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", t.year(), t.month(), t.day(), t.hour(),
                  t.minute(), t.second());
    return text;
}

// Keeps one entry on one line with a fixed number of fields: "a\tb\nc" becomes "a b c". The change
// cannot be undone from the output.
std::string oneLine(std::string text) {
    std::replace(text.begin(), text.end(), '\t', ' ');
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

// The JSON object of a file; nullopt (and a message) when it exists but is not one.
std::optional<engine::Json> readObject(const std::filesystem::path& file, std::ostream& err, bool& missing) {
    std::error_code ec;
    missing = !std::filesystem::exists(file, ec);
    // The caller can tell an absent file from an empty object through the flag alone.
    if (missing) return engine::Json::object();
    std::optional<std::string> text = engine::readFile(file);
    engine::JsonText::Result<engine::Json> read = engine::JsonText::readObject(text.value_or(""), file.string());
    if (!read.json) {
        // An unreadable file was parsed as empty text above, so the parser's error would mislead;
        // the message names the read failure instead.
        err << (text ? read.error : file.string() + ": cannot be read") << "\n";
        return std::nullopt;
    }
    return std::move(read.json);
}

int list(const std::filesystem::path& data, std::ostream& out, std::ostream& err) {
    bool missing = false;
    std::optional<engine::Json> schedule = readObject(data / "notifications.json", err, missing);
    if (!schedule) return 1;
    const engine::Json entries = schedule->value("scheduled", engine::Json::array());
    if (!entries.is_array()) {
        err << (data / "notifications.json").string() << ": \"scheduled\" is not a list\n";
        return 1;
    }
    std::vector<engine::Json> sorted;
    // Entries that are not objects or lack an id are passed over silently; the printing loop below
    // relies on the id being there.
    for (const engine::Json& e : entries)
        if (e.is_object() && e.contains("id")) sorted.push_back(e);
    // Stable, so entries with equal times keep their file order. A missing time counts as 0: times
    // 50, none, 20 print as none, 20, 50.
    std::stable_sort(sorted.begin(), sorted.end(), [](const engine::Json& a, const engine::Json& b) {
        return a.value("fireTimeUtc", 0LL) < b.value("fireTimeUtc", 0LL);
    });
    for (const engine::Json& e : sorted)
        out << e["id"].dump() << '\t' << localTime(e.value("fireTimeUtc", 0LL)) << '\t'
            << oneLine(e.value("title", std::string())) << '\t' << oneLine(e.value("text", std::string())) << '\n';
    std::optional<engine::Json> intent = readObject(data / "notification-opened.json", err, missing);
    if (intent && !missing && intent->contains("id")) out << "opened-from\t" << (*intent)["id"].dump() << '\n';
    return 0;
}

int icons(const std::filesystem::path& data, std::ostream& out, std::ostream& err) {
    bool missing = false;
    std::optional<engine::Json> record = readObject(data / "icon-schedule.json", err, missing);
    if (!record) return 1;
    out << "running\t" << (record->value("running", false) ? "true" : "false") << '\n';
    // The running line is already out, with false as its default, so the key is skipped here to
    // avoid printing it twice. Values are dumped as JSON, so strings keep their quotes.
    for (auto it = record->begin(); it != record->end(); ++it)
        if (it.key() != "running") out << it.key() << '\t' << it.value().dump() << '\n';
    return 0;
}

} // namespace

int runNotificationsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::filesystem::path data;
    CommandLine line("deskbound-tool notifications", {"list --data DIR", "icons --data DIR"}, toolVersionLine);
    line.takesWords()
        .about("commands:\n"
               "  list    the scheduled notifications in fire-time order:\n"
               "          <id><TAB><local fire time><TAB><title><TAB><body>, then opened-from<TAB><id>\n"
               "  icons   the launcher-icon scheduler's record: running<TAB>true|false, then <key><TAB><value>")
        .path("--data", "DIR", "the game's data folder", "a folder", data);
    if (std::optional<int> done = line.parse(args, out, err)) return *done;
    const std::vector<std::string>& words = line.words();
    // The size test comes first, so the word is not touched when there is none. The last line
    // relies on this check too: whatever is not "list" there must be "icons".
    if (words.size() != 1 || (words[0] != "list" && words[0] != "icons"))
        return line.usageError(err, "the command is \"list\" or \"icons\"");
    if (data.empty()) return line.usageError(err, "--data DIR is required");
    if (!line.requireFolder("data folder", data, err)) return CommandLine::kExitFailed;
    return words[0] == "list" ? list(data, out, err) : icons(data, out, err);
}

} // namespace app
