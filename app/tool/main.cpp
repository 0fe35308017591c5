// deskbound-tool: small command-line helpers around a data folder and the content.
#include "app/tool/AnalyticsCommand.h"
#include "app/tool/ContentCheckCommand.h"
#include "app/tool/NotificationsCommand.h"
#include "app/tool/SaveCommand.h"
#include "app/tool/SettingsCommand.h"

#include <iostream>
#include <string>
#include <vector>

namespace {

int usage() {
    std::cerr << "usage: deskbound-tool settings list|get|set|delete ... --data DIR\n"
                 "       deskbound-tool content check --content DIR\n"
                 "       deskbound-tool analytics tail --data DIR [--lines N]\n"
                 "       deskbound-tool save show|check FILE\n"
                 "       deskbound-tool notifications list|icons --data DIR\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) return usage();
    std::string command = args.front();
    std::vector<std::string> rest(args.begin() + 1, args.end());
    if (command == "settings") return app::runSettingsCommand(rest, std::cout, std::cerr);
    if (command == "analytics") return app::runAnalyticsCommand(rest, std::cout, std::cerr);
    if (command == "save") return app::runSaveCommand(rest, std::cout, std::cerr);
    if (command == "notifications") return app::runNotificationsCommand(rest, std::cout, std::cerr);
    if (command == "content") {
        if (rest.size() == 3 && rest[0] == "check" && rest[1] == "--content")
            return app::runContentCheck(rest[2], std::cout, std::cerr);
        return usage();
    }
    return usage();
}
