/*
 * Holds a table of options and runs a list of arguments against it. The builder methods append
 * entries and return the object for chaining; read() then walks the arguments once, finds each
 * option and passes its value to the entry's callback, which writes into the caller's variable. It
 * stops at the first error and leaves the message in error_. parse() adds the printing and exit
 * statuses on top, and the help text comes from the same table. Variables bound to the table must
 * outlive its last read.
 */
#include "app/common/CommandLine.h"

#include <algorithm>
#include <system_error>

namespace app {

namespace {

constexpr const char* kHelp = "--help";
constexpr const char* kVersion = "--version";

// A reverse search from position 0 can match only at the start, so the rest of the text is not
// scanned.
bool startsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// usage() joins its parts without separators, so a non-empty text must end its own line; an empty
// one stays empty and adds no blank line.
std::string withNewline(std::string text) {
    if (!text.empty() && text.back() != '\n') text += '\n';
    return text;
}

} // namespace

CommandLine::CommandLine(std::string program, std::vector<std::string> synopsis, std::function<std::string()> version)
    : program_(std::move(program)), synopsis_(std::move(synopsis)), version_(std::move(version)) {}

CommandLine& CommandLine::about(std::string text) {
    about_ = withNewline(std::move(text));
    return *this;
}

CommandLine& CommandLine::notes(std::string text) {
    notes_ = withNewline(std::move(text));
    return *this;
}

// Besides keeping plain words, this makes "-x" a word instead of an option and stops an optional
// value from taking the next argument.
CommandLine& CommandLine::takesWords() {
    takesWords_ = true;
    return *this;
}

// Names are not compared here; they must be unique, as find() returns the first match.
CommandLine& CommandLine::add(Option option) {
    options_.push_back(std::move(option));
    return *this;
}

// The empty value name is what marks a flag for read() and optionColumn(). Giving a flag can only
// set the target to true, never clear it.
CommandLine& CommandLine::flag(std::string name, std::string help, bool& target) {
    bool* set = &target;
    return add({std::move(name), {}, std::move(help), {}, [set](const std::string&) { return *set = true; }, false, {}});
}

// valueName must not be empty, or read() would treat the option as a flag and pass no value on.
CommandLine& CommandLine::value(std::string name, std::string valueName, std::string help, std::string needs, Take take) {
    return add({std::move(name), std::move(valueName), std::move(help), std::move(needs), std::move(take), false, {}});
}

CommandLine& CommandLine::text(std::string name, std::string valueName, std::string help, std::string needs,
                               std::string& target) {
    // The value is stored before the emptiness test, so after an error the target may hold the
    // refused empty text.
    std::string* out = &target;
    return value(std::move(name), std::move(valueName), std::move(help), std::move(needs), [out](const std::string& v) {
        *out = v;
        return !v.empty();
    });
}

// Only an empty path is refused; whether it exists is left to requireFolder() and requireFile().
CommandLine& CommandLine::path(std::string name, std::string valueName, std::string help, std::string needs,
                               std::filesystem::path& target) {
    std::filesystem::path* out = &target;
    return value(std::move(name), std::move(valueName), std::move(help), std::move(needs), [out](const std::string& v) {
        *out = v;
        return !v.empty();
    });
}

// bareValue goes through take like a typed value, so it must be one that take accepts.
CommandLine& CommandLine::optionalValue(std::string name, std::string valueName, std::string help, std::string needs,
                                        std::string bareValue, Take take) {
    return add({std::move(name), std::move(valueName), std::move(help), std::move(needs), std::move(take), true,
                std::move(bareValue)});
}

// The pointer leads into options_ and holds only until the next add().
const CommandLine::Option* CommandLine::find(const std::string& name) const {
    auto it = std::find_if(options_.begin(), options_.end(), [&](const Option& o) { return o.name == name; });
    return it == options_.end() ? nullptr : &*it;
}

CommandLine::Outcome CommandLine::fail(const std::string& message) {
    error_ = message;
    return Outcome::Error;
}

// The result is read off error_, so it must be empty on entry; read() clears it first and stops at
// the first failure. A missing value gives "--frames needs a whole number >= 0", a refused one
// adds ", got 'x'".
bool CommandLine::give(const Option& option, const std::optional<std::string>& value) {
    if (!value) error_ = option.name + " needs " + option.needs;
    else if (!option.take(*value)) error_ = option.name + " needs " + option.needs + ", got '" + *value + "'";
    return error_.empty();
}

CommandLine::Outcome CommandLine::read(const std::vector<std::string>& args) {
    // The table can be read again, but the caller's bound variables keep what an earlier read
    // stored.
    help_ = showVersion_ = false;
    error_.clear();
    words_.clear();
    bool optionsEnded = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // "--" itself passes this test and is handled below. After it everything counts as a word,
        // which is still an error unless the table takes words.
        const bool option = !optionsEnded && (startsWith(a, "--") || a == "-h" || (!takesWords_ && startsWith(a, "-")));
        if (!option) {
            if (!takesWords_) return fail("unknown option " + a);
            words_.push_back(a);
            continue;
        }
        if (a == "--") {
            optionsEnded = true;
            continue;
        }
        // Only the first "=" splits, so "--data=a=b" gives the value "a=b". Without one, substr
        // takes the whole argument as the name.
        const size_t eq = a.find('=');
        const std::string name = a == "-h" ? kHelp : a.substr(0, eq);
        std::optional<std::string> inlineValue;
        if (eq != std::string::npos) inlineValue = a.substr(eq + 1);
        // Tested before the table, so an entry with either name would never be reached. The loop
        // goes on, as a later bad option must still fail.
        if (name == kHelp || name == kVersion) {
            if (inlineValue) return fail(name + " takes no value");
            (name == kHelp ? help_ : showVersion_) = true;
            continue;
        }
        const Option* o = find(name);
        if (!o) return fail("unknown option " + name);
        if (o->valueName.empty()) {
            if (inlineValue) return fail(name + " takes no value");
            o->take({});
            continue;
        }
        std::optional<std::string> value = inlineValue;
        // "--name=" holds an empty value, not a missing one, so it goes to take and does not fall
        // back to bareValue. "--test-server 8000" uses 8000, while "--test-server --headless" uses
        // the bare value and leaves --headless for the next round.
        if (!value && o->optional) {
            const bool nextIsValue = !takesWords_ && i + 1 < args.size() && !startsWith(args[i + 1], "-");
            value = nextIsValue ? args[++i] : o->bareValue;
        } else if (!value && i + 1 < args.size()) {
            // A required value takes the next argument even if it starts with a dash: "--frames
            // -5" reaches the callback as "-5" and is refused there. At the end of the line value
            // stays empty and give() reports it.
            value = args[++i];
        }
        if (!give(*o, value)) return Outcome::Error;
    }
    if (help_) return Outcome::Help;
    if (showVersion_) return Outcome::Version;
    return Outcome::Run;
}

// The version callback runs only after a full read, when the options it may depend on are stored.
std::optional<int> CommandLine::parse(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    switch (read(args)) {
    case Outcome::Run: return std::nullopt;
    case Outcome::Help: out << usage(); return kExitOk;
    case Outcome::Version: out << version() << '\n'; return kExitOk;
    case Outcome::Error: break;
    }
    return usageError(err, error_);
}

// Gives "--headless", "--test-server[=PORT]" or "--frames N".
std::string CommandLine::optionColumn(const Option& option) const {
    if (option.valueName.empty()) return option.name;
    if (option.optional) return option.name + "[=" + option.valueName + "]";
    return option.name + " " + option.valueName;
}

std::string CommandLine::usage() const {
    std::string text;
    if (synopsis_.empty()) text = "usage: " + program_ + " [options]\n";
    for (size_t i = 0; i < synopsis_.size(); ++i)
        text += (i == 0 ? "usage: " : "       ") + program_ + (synopsis_[i].empty() ? "" : " " + synopsis_[i]) + "\n";
    text += about_;
    std::vector<std::pair<std::string, std::string>> rows;
    for (const Option& o : options_) rows.emplace_back(optionColumn(o), o.help);
    rows.emplace_back("--help, -h", "print this help and exit");
    rows.emplace_back(kVersion, "print the version and exit");
    // The built-in rows are already in the list, so width is the longest left column of all. The
    // padding below is then at least 2 and the unsigned subtraction cannot wrap: with width 20, a
    // 12-character name gets 10 spaces.
    size_t width = 0;
    for (const auto& [left, help] : rows) width = std::max(width, left.size());
    text += "options (a value follows as --name VALUE or --name=VALUE):\n";
    for (const auto& [left, help] : rows) text += "  " + left + std::string(width + 2 - left.size(), ' ') + help + "\n";
    return text + notes_;
}

// Calling an empty std::function would throw, so without a callback the program name stands in.
std::string CommandLine::version() const { return version_ ? version_() : program_; }

// Returning the status lets a command report its own argument errors and exit in one statement.
int CommandLine::usageError(std::ostream& err, const std::string& message) const {
    err << program_ << ": " << message << '\n' << usage();
    return kExitUsage;
}

namespace {

// Empty when `path` is of the kind wanted, else what is wrong with it.
std::string pathProblem(const std::filesystem::path& path, bool folder) {
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(path, ec);
    if (folder ? std::filesystem::is_directory(status) : std::filesystem::is_regular_file(status)) return {};
    // Comes before the ec test because a missing path can set ec as well, and would then be called
    // unreachable.
    if (status.type() == std::filesystem::file_type::not_found) return "does not exist";
    if (ec) return "cannot be reached (" + ec.message() + ")";
    if (folder && std::filesystem::is_regular_file(status)) return "is a file, not a folder";
    if (!folder && std::filesystem::is_directory(status)) return "is a folder, not a file";
    // What is left here is neither file nor folder, such as a socket or device.
    return folder ? "is not a folder" : "is not a regular file";
}

} // namespace

// Prints one line without the usage and returns no exit status, so the caller picks it.
bool CommandLine::requireFolder(const std::string& what, const std::filesystem::path& path, std::ostream& err) const {
    const std::string problem = pathProblem(path, true);
    if (!problem.empty()) err << program_ << ": " << what << ' ' << path.string() << ' ' << problem << '\n';
    return problem.empty();
}

bool CommandLine::requireFile(const std::string& what, const std::filesystem::path& path, std::ostream& err) const {
    const std::string problem = pathProblem(path, false);
    if (!problem.empty()) err << program_ << ": " << what << ' ' << path.string() << ' ' << problem << '\n';
    return problem.empty();
}

} // namespace app
