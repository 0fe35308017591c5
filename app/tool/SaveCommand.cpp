#include "app/tool/SaveCommand.h"

#include "game/startup/save/ProgressRecordJson.h"
#include "game/startup/save/ProgressRecordReader.h"

namespace app {

namespace {
constexpr const char* kUsage = "usage: deskbound-tool save show|check FILE\n";
} // namespace

int runSaveCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 2 || (args[0] != "show" && args[0] != "check")) {
        err << kUsage;
        return 2;
    }
    const game::ProgressRecordReader::Result result = game::ProgressRecordReader::readFile(args[1]);
    if (!result.record) {
        err << "not a progress record: " << result.error << "\n";
        return 1;
    }
    if (args[0] == "show") out << game::progressRecordToJson(*result.record).dump(2) << "\n";
    else out << args[1] << ": a progress record\n";
    return 0;
}

} // namespace app
