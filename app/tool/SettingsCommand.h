#pragma once
// `deskbound-tool settings ...`: lists, reads and edits the settings store of a
// data folder (see engine/services/SettingsStore.h).

#include <ostream>
#include <string>
#include <vector>

namespace app {

// args are the words after "settings". Returns the exit code: 0 on success,
// 1 when the data folder is missing or not a folder (it is never made), the
// key is absent, the store could not be read or was just moved
// aside as corrupt (list, get), or a change could not be made durable (set,
// delete), 2 on a usage error (usage or a message on err).
//   list --data DIR                            key<TAB>int|float|string<TAB>value per line
//   get KEY --data DIR                         the value
//   set KEY VALUE [--type int|float|string] --data DIR    default type string; saves
//   delete KEY --data DIR                      saves
// --data and --type may come anywhere ("--data=DIR" works too); "--" ends the
// options, so a value may start with "--".
int runSettingsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace app
