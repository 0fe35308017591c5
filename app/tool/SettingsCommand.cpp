#include "app/tool/SettingsCommand.h"

#include "engine/services/SettingsStore.h"

#include <charconv>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>

namespace app {

namespace {

constexpr const char* kUsage =
    "usage: deskbound-tool settings <command> --data DIR\n"
    "commands:\n"
    "  list                       one line per key: key<TAB>int|float|string<TAB>value\n"
    "  get KEY                    print the value (exit 1 when the key is absent)\n"
    "  set KEY VALUE [--type int|float|string]\n"
    "                             set the value (default type string) and save\n"
    "  delete KEY                 delete the key and save (exit 1 when absent)\n"
    "Exit 1 also when the store cannot be read or was moved aside as corrupt, and when\n"
    "a change cannot be saved.\n"
    "--data DIR is the game's data folder (holding settings.sqlite); options may come\n"
    "anywhere, and \"--\" ends them. In list output a tab, newline, carriage return\n"
    "or backslash inside a key or value is written as \\t, \\n, \\r or \\\\.\n";

std::string formatValue(const engine::SettingsValue& value) {
    if (const std::int32_t* i = std::get_if<std::int32_t>(&value)) return std::to_string(*i);
    if (const float* f = std::get_if<float>(&value)) {
        char buf[64];
        auto [end, ec] = std::to_chars(buf, buf + sizeof buf, *f); // shortest round-trip form
        return ec == std::errc{} ? std::string(buf, end) : std::string("?");
    }
    return std::get<std::string>(value);
}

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

int usageError(std::ostream& err, std::string_view message) {
    if (!message.empty()) err << "settings: " << message << '\n';
    err << kUsage;
    return 2;
}

} // namespace

int runSettingsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::optional<std::string> data;
    std::optional<std::string> typeName;
    std::vector<std::string> words;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (optionsEnded || a.size() < 2 || a.compare(0, 2, "--") != 0) {
            if (a == "-h" && !optionsEnded) {
                out << kUsage;
                return 0;
            }
            words.push_back(a);
            continue;
        }
        if (a == "--") {
            optionsEnded = true;
        } else if (a == "--help") {
            out << kUsage;
            return 0;
        } else if (a == "--data" || a == "--type") {
            if (i + 1 >= args.size()) return usageError(err, a + " needs a value");
            (a == "--data" ? data : typeName) = args[++i];
        } else if (a.rfind("--data=", 0) == 0) {
            data = a.substr(7);
        } else if (a.rfind("--type=", 0) == 0) {
            typeName = a.substr(7);
        } else {
            return usageError(err, "unknown option " + a);
        }
    }

    if (words.empty()) return usageError(err, "no command given");
    const std::string command = words[0];
    std::size_t expected = 0;
    if (command == "help") {
        out << kUsage;
        return 0;
    } else if (command == "list") {
        expected = 1;
    } else if (command == "get" || command == "delete") {
        expected = 2;
    } else if (command == "set") {
        expected = 3;
    } else {
        return usageError(err, "unknown command '" + command + "'");
    }
    if (words.size() != expected) return usageError(err, "wrong number of arguments for " + command);
    if (!data || data->empty()) return usageError(err, "--data DIR is required");
    if (typeName && command != "set") return usageError(err, "--type applies to set only");

    engine::SettingsType type = engine::SettingsType::String;
    if (typeName) {
        if (*typeName == "int") type = engine::SettingsType::Int;
        else if (*typeName == "float") type = engine::SettingsType::Float;
        else if (*typeName == "string") type = engine::SettingsType::String;
        else return usageError(err, "unknown type '" + *typeName + "' (int, float or string)");
    }
    std::optional<engine::SettingsValue> newValue;
    if (command == "set") {
        newValue = parseValue(type, words[2]);
        if (!newValue) {
            err << "settings: '" << words[2] << "' is not a valid " << engine::settingsTypeName(type) << '\n';
            return 2;
        }
    }

    const std::filesystem::path dir(*data);
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) {
        err << "settings: data folder " << dir.string() << " does not exist\n";
        return 1;
    }

    engine::SettingsStore store;
    const bool durable = store.open(dir); // problems are logged to stderr
    if (command == "list" || command == "get") {
        using Opened = engine::SettingsStore::Opened;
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
        out << formatValue(*value) << '\n';
        return 0;
    }
    if (!durable) {
        err << "settings: the store in " << dir.string() << " cannot be written now\n";
        return 1;
    }
    if (command == "set") {
        store.set(key, std::move(*newValue));
    } else { // delete
        if (!store.hasKey(key)) {
            err << "settings: no key '" << key << "'\n";
            return 1;
        }
        store.deleteKey(key);
    }
    if (!store.save()) {
        err << "settings: could not save " << store.path().string() << '\n';
        return 1;
    }
    return 0;
}

} // namespace app
