#pragma once
// `deskbound-tool notifications list --data DIR`: one line per scheduled
// notification of the data folder's schedule (notifications.json):
//   <id><TAB><fire time, local, yyyy-MM-dd HH:mm:ss><TAB><title><TAB><body>
// in fire-time order; then the opening intent, when one waits, as
//   opened-from<TAB><id>
// `deskbound-tool notifications icons --data DIR`: the launcher-icon
// scheduler's record (icon-schedule.json) as
//   running<TAB>true|false, then one <key><TAB><value> line per value.
// A bad schedule file is reported on stderr with exit 1 (nothing is
// changed), and so is a data folder that is missing or not a folder; exit 2
// on a usage error.

#include <ostream>
#include <string>
#include <vector>

namespace app {

// args are the words after "notifications".
int runNotificationsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace app
