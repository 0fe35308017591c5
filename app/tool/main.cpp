// deskbound-tool: small command-line helpers around a data folder and the content.
#include "app/common/CommandLine.h"
#include "app/common/VersionLine.h"
#include "app/tool/AnalyticsCommand.h"
#include "app/tool/ContentCheckCommand.h"
#include "app/tool/NotificationsCommand.h"
#include "app/tool/SaveCommand.h"
#include "app/tool/SettingsCommand.h"

#include <iostream>
#include <string>
#include <vector>

namespace {

using Command = int (*)(const std::vector<std::string>&, std::ostream&, std::ostream&);

// Pairs a command word with its handler. The handlers share one signature, so the dispatch needs
// no case per command.
struct Entry {
    const char* name;
    Command run;
};

// The dispatch reads this table, but the usage text in main is written by hand, so a new command
// needs a line in both.
constexpr Entry kCommands[] = {{"settings", app::runSettingsCommand},
                               {"content", app::runContentCommand},
                               {"analytics", app::runAnalyticsCommand},
                               {"save", app::runSaveCommand},
                               {"notifications", app::runNotificationsCommand}};

} // namespace

// The first argument must match a command name exactly. The handler gets the rest without that
// name: "settings list --data d" passes on "list", "--data", "d". Its result becomes the exit
// code.
int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty())
        for (const Entry& c : kCommands)
            if (args.front() == c.name) return c.run({args.begin() + 1, args.end()}, std::cout, std::cerr);

    // Reached when there are no arguments or the first is not a known command, so this parser
    // serves the tool's own options and the error messages.
    app::CommandLine line("deskbound-tool",
                          {"settings list|get|set|delete ... --data DIR", "content check --content DIR",
                           "analytics tail --data DIR [--lines N]", "save show|check FILE",
                           "notifications list|icons --data DIR"},
                          app::toolVersionLine);
    line.takesWords().notes("\"deskbound-tool COMMAND --help\" tells of a command's words and options.");
    if (std::optional<int> done = line.parse(args, std::cout, std::cerr)) return *done;
    if (line.words().empty()) return line.usageError(std::cerr, "no command given");
    return line.usageError(std::cerr, "unknown command '" + line.words().front() + "'");
}
