/*
 * Runs one settings command against the store of a data folder. Words, options and the new value
 * are checked before the store is opened, so a usage error leaves the data alone. Reading commands
 * then look at how the opening went, while changing commands need the store to be durable, and
 * they save before reporting success. Small helpers convert between stored values and text in both
 * directions.
 */
#include "app/tool/SettingsCommand.h"

#include "app/common/CommandLine.h"
#include "app/common/VersionLine.h"
#include "engine/services/SettingsStore.h"

#include <charconv>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>

namespace app {

namespace {

// The options write into the caller's variables by reference, so both must outlive the returned
// object and its parse call.
CommandLine settingsCommandLine(std::string& data, std::optional<std::string>& typeName) {
    CommandLine line("deskbound-tool settings",
                     {"list --data DIR", "get KEY --data DIR", "set KEY VALUE [--type int|float|string] --data DIR",
                      "delete KEY --data DIR"},
                     toolVersionLine);
    line.takesWords()
        .about("commands:\n"
               "  list             one line per key: key<TAB>int|float|string<TAB>value\n"
               "  get KEY          print the value (exit 1 when the key is absent)\n"
               "  set KEY VALUE    set the value (default type string) and save\n"
               "  delete KEY       delete the key and save (exit 1 when absent)")
        .text("--data", "DIR", "the game's data folder, holding settings.sqlite", "a folder", data)
        .value("--type", "TYPE", "the type set stores: int, float or string (default string)", "int, float or string",
               [&typeName](const std::string& v) {
                   // Takes whatever word was given; the names are checked after parsing. Being
                   // optional, it tells an absent option from an explicit "string", which matters
                   // because giving the option with another command is an error.
                   typeName = v;
                   return true;
               })
        .notes("Exit 1 also when the data folder is missing or not a folder, when the store cannot be read or\n"
               "was moved aside as corrupt, and when a change cannot be saved. Options may come anywhere, and\n"
               "\"--\" ends them. In list output a tab, newline, carriage return or backslash inside a key or\n"
               "value is written as \\t, \\n, \\r or \\\\.");
    return line;
}

std::string formatValue(const engine::SettingsValue& value) {
    if (const std::int32_t* i = std::get_if<std::int32_t>(&value)) return std::to_string(*i);
    if (const float* f = std::get_if<float>(&value)) {
        char buf[64];
        auto [end, ec] = std::to_chars(buf, buf + sizeof buf, *f); // shortest round-trip form
        return ec == std::errc{} ? std::string(buf, end) : std::string("?");
    }
    return std::get<std::string>(value);
}

// Escaping the backslash as well keeps list output unambiguous: a real tab becomes \t, while a
// backslash followed by t becomes \\t.
std::string escapeField(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '\t': out += "\\t"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\\': out += "\\\\"; break;
        default: out += c;
        }
    }
    return out;
}

// Converts the whole text or nothing. For an int, "12" gives 12, while "12x" stops before the end,
// "3000000000" is out of range, and "+5" or a leading space is refused by from_chars; all of those
// give nullopt. A string is taken as it stands, even when empty.
std::optional<engine::SettingsValue> parseValue(engine::SettingsType type, const std::string& text) {
    const char* first = text.data();
    const char* last = text.data() + text.size();
    switch (type) {
    case engine::SettingsType::Int: {
        std::int32_t v = 0;
        auto [ptr, ec] = std::from_chars(first, last, v);
        if (text.empty() || ec != std::errc{} || ptr != last) return std::nullopt;
        return engine::SettingsValue(v);
    }
    case engine::SettingsType::Float: {
        float v = 0;
        auto [ptr, ec] = std::from_chars(first, last, v);
        if (text.empty() || ec != std::errc{} || ptr != last) return std::nullopt;
        return engine::SettingsValue(v);
    }
    case engine::SettingsType::String:
        return engine::SettingsValue(text);
    }
    return std::nullopt;
}

} // namespace

int runSettingsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::string data;
    std::optional<std::string> typeName;
    CommandLine line = settingsCommandLine(data, typeName);
    if (std::optional<int> done = line.parse(args, out, err)) return *done;
    const std::vector<std::string>& words = line.words();
    if (words.empty()) return line.usageError(err, "no command given");
    const std::string command = words[0];
    // Counts the command word itself, so "get KEY" is 2 and "set KEY VALUE" is 3. Options are not
    // among the words.
    std::size_t expected = 0;
    if (command == "help") {
        out << line.usage();
        return CommandLine::kExitOk;
    } else if (command == "list") {
        expected = 1;
    } else if (command == "get" || command == "delete") {
        expected = 2;
    } else if (command == "set") {
        expected = 3;
    } else {
        return line.usageError(err, "unknown command '" + command + "'");
    }
    // From here on the words a command needs are known to exist, so the indexing below needs no
    // further checks.
    if (words.size() != expected) return line.usageError(err, "wrong number of arguments for " + command);
    if (data.empty()) return line.usageError(err, "--data DIR is required");
    if (typeName && command != "set") return line.usageError(err, "--type applies to set only");

    engine::SettingsType type = engine::SettingsType::String;
    if (typeName) {
        if (*typeName == "int") type = engine::SettingsType::Int;
        else if (*typeName == "float") type = engine::SettingsType::Float;
        else if (*typeName == "string") type = engine::SettingsType::String;
        else return line.usageError(err, "unknown type '" + *typeName + "' (int, float or string)");
    }
    std::optional<engine::SettingsValue> newValue;
    if (command == "set") {
        // Parsed before the store is opened, so a value that does not fit its type ends the run
        // with the usage exit code and no change.
        newValue = parseValue(type, words[2]);
        if (!newValue) {
            err << "settings: '" << words[2] << "' is not a valid " << engine::settingsTypeName(type) << '\n';
            return 2;
        }
    }

    const std::filesystem::path dir(data);
    if (!line.requireFolder("data folder", dir, err)) return CommandLine::kExitFailed;

    engine::SettingsStore store;
    // The result matters to set and delete further down; list and get go by the opened state
    // instead, since reading does not need a store that can be written.
    const bool durable = store.open(dir); // problems are logged to stderr
    if (command == "list" || command == "get") {
        using Opened = engine::SettingsStore::Opened;
        // Reported as failures so that list does not pass off an unreadable or set-aside store as
        // one that simply has no keys.
        if (store.opened() == Opened::Unreadable) {
            err << "settings: the store in " << dir.string() << " could not be read\n";
            return 1;
        }
        if (store.opened() == Opened::SetAside) {
            err << "settings: the store in " << dir.string() << " was corrupt and has been moved aside\n";
            return 1;
        }
    }
    if (command == "list") {
        for (const std::string& key : store.keys()) {
            // The key comes from the store's own list, so the entry is dereferenced without a
            // test.
            const engine::SettingsValue value = *store.entry(key);
            out << escapeField(key) << '\t' << engine::settingsTypeName(engine::settingsTypeOf(value)) << '\t'
                << escapeField(formatValue(value)) << '\n';
        }
        return 0;
    }
    const std::string& key = words[1];
    if (command == "get") {
        std::optional<engine::SettingsValue> value = store.entry(key);
        if (!value) {
            err << "settings: no key '" << key << "'\n";
            return 1;
        }
        // Printed raw, unlike in list: a value holding a newline spans several lines here.
        out << formatValue(*value) << '\n';
        return 0;
    }
    // Tested before the change, so nothing is altered in a store that could not keep it.
    if (!durable) {
        err << "settings: the store in " << dir.string() << " cannot be written now\n";
        return 1;
    }
    if (command == "set") {
        // The value is present here, since a failed parse has already returned; it is moved out
        // and not used again.
        store.set(key, std::move(*newValue));
    } else { // delete
        // An absent key is an error and ends before the save, so deleting the same key twice gives
        // exit 1 the second time.
        if (!store.hasKey(key)) {
            err << "settings: no key '" << key << "'\n";
            return 1;
        }
        store.deleteKey(key);
    }
    // Shared by set and delete: success is returned after the save has worked, not merely after
    // the change in memory.
    if (!store.save()) {
        err << "settings: could not save " << store.path().string() << '\n';
        return 1;
    }
    return 0;
}

} // namespace app
