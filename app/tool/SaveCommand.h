#pragma once
// `deskbound-tool save show FILE`: prints the progress record of a slot file
// or a cloud saved game's payload as JSON (members in record order).
// `deskbound-tool save check FILE`: prints "FILE: a progress record" and
// exits 0 when it reads, else the reason on stderr and exit 1. Both read
// with the game's strict record reader; a FILE that is missing or a folder
// is exit 1 too; exit 2 on a usage error.

#include <ostream>
#include <string>
#include <vector>

namespace app {

// args are the words after "save".
int runSaveCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace app
