/*
 * Reads one file with the game's progress record reader and either prints the record as JSON or
 * confirms that it reads. Both commands share every step up to the last, so they fail alike.
 */
#include "app/tool/SaveCommand.h"

#include "app/common/CommandLine.h"
#include "app/common/VersionLine.h"
#include "game/startup/save/ProgressRecordJson.h"
#include "game/startup/save/ProgressRecordReader.h"

namespace app {

int runSaveCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    CommandLine line("deskbound-tool save", {"show FILE", "check FILE"}, toolVersionLine);
    line.takesWords().about(
        "commands:\n"
        "  show FILE    print the progress record of a slot file or a cloud saved game as JSON\n"
        "  check FILE   say whether FILE reads as a progress record (exit 1 when not)");
    if (std::optional<int> done = line.parse(args, out, err)) return *done;
    const std::vector<std::string>& words = line.words();
    // Exactly a command and a file; the size is tested before the words are indexed, and the code
    // below uses both without further checks.
    if (words.size() != 2 || (words[0] != "show" && words[0] != "check"))
        return line.usageError(err, words.empty() ? "no command given" : "expected show FILE or check FILE");
    if (!line.requireFile("save file", words[1], err)) return CommandLine::kExitFailed;
    const game::ProgressRecordReader::Result result = game::ProgressRecordReader::readFile(words[1]);
    if (!result.record) {
        err << "not a progress record: " << result.error << "\n";
        return CommandLine::kExitFailed;
    }
    // The guard above leaves "check" as the sole alternative. Results go to out and failures to
    // err, so the JSON can be piped.
    if (words[0] == "show") out << game::progressRecordToJson(*result.record).dump(2) << "\n";
    else out << words[1] << ": a progress record\n";
    return CommandLine::kExitOk;
}

} // namespace app
