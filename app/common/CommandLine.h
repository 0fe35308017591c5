#pragma once
// The option table of one executable or tool sub-command, and the one set of
// rules every command line follows:
//   --name VALUE and --name=VALUE both give a value; "--" ends the options;
//   --help (-h) prints the usage, one line per option, to stdout (exit 0);
//   --version prints one version line to stdout (exit 0);
//   an unknown option, a missing or empty value or a value the option
//   rejects is one error line and the usage on stderr (exit 2).
// Help and version are answered once the whole line has been read, so a bad
// option anywhere is still an error and the version may depend on options.

#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace app {

class CommandLine {
public:
    static constexpr int kExitOk = 0;
    static constexpr int kExitFailed = 1;
    static constexpr int kExitUsage = 2;

    // Stores a value; false rejects it (the error then says what `needs` says).
    using Take = std::function<bool(const std::string& value)>;

    enum class Outcome { Run, Help, Version, Error };

    // `program` begins every message ("deskbound-tool settings"); each
    // synopsis line follows "usage: <program> "; `version` makes the version
    // line, asked only when --version is given.
    CommandLine(std::string program, std::vector<std::string> synopsis, std::function<std::string()> version);

    // Text between the synopsis and the options, and after the options.
    CommandLine& about(std::string text);
    CommandLine& notes(std::string text);
    // Words that are not options are kept (words()); without this they are
    // errors ("unknown option").
    CommandLine& takesWords();

    CommandLine& flag(std::string name, std::string help, bool& target);
    // `needs` completes "<name> needs ...", e.g. "a whole number >= 0".
    CommandLine& value(std::string name, std::string valueName, std::string help, std::string needs, Take take);
    CommandLine& text(std::string name, std::string valueName, std::string help, std::string needs, std::string& target);
    CommandLine& path(std::string name, std::string valueName, std::string help, std::string needs,
                      std::filesystem::path& target);
    // --name alone takes `bareValue`; a value comes as --name=VALUE, or as the
    // next word when that is no option and the line takes no words.
    CommandLine& optionalValue(std::string name, std::string valueName, std::string help, std::string needs,
                               std::string bareValue, Take take);

    // Reads the arguments (without the program name) and prints nothing.
    Outcome read(const std::vector<std::string>& args);
    // Reads the arguments and answers help, version and errors on out and
    // err: returns the exit status then, nullopt when the command should run.
    std::optional<int> parse(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

    const std::string& error() const { return error_; }
    const std::vector<std::string>& words() const { return words_; }
    const std::string& program() const { return program_; }
    std::string usage() const;
    std::string version() const;

    // "<program>: <message>" and the usage on err; returns kExitUsage.
    int usageError(std::ostream& err, const std::string& message) const;
    // True when `path` is a folder (a file); else says on err that the
    // `what` ("data folder", "save file") does not exist, or is of the other
    // kind, and returns false. Nothing is created.
    bool requireFolder(const std::string& what, const std::filesystem::path& path, std::ostream& err) const;
    bool requireFile(const std::string& what, const std::filesystem::path& path, std::ostream& err) const;

private:
    struct Option {
        std::string name;
        std::string valueName; // empty for a flag
        std::string help;
        std::string needs;
        Take take;
        bool optional = false;
        std::string bareValue;
    };

    CommandLine& add(Option option);
    const Option* find(const std::string& name) const;
    Outcome fail(const std::string& message);
    bool give(const Option& option, const std::optional<std::string>& value);
    std::string optionColumn(const Option& option) const;

    std::string program_;
    std::vector<std::string> synopsis_;
    std::function<std::string()> version_;
    std::string about_;
    std::string notes_;
    bool takesWords_ = false;
    std::vector<Option> options_;
    bool help_ = false;
    bool showVersion_ = false;
    std::string error_;
    std::vector<std::string> words_;
};

} // namespace app
