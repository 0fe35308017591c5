#pragma once
// `deskbound-tool analytics tail --data DIR [--lines N]`: prints the last N
// lines (default 20) that each local analytics backend wrote to the data
// folder: app analytics (analytics.jsonl), attribution (attribution.jsonl)
// and the ad audience (audience.jsonl), each line as
//   <backend><TAB>event|property|record<TAB>name<TAB>the JSON line
// A missing file prints nothing for its backend; a line that is not JSON is
// printed as "unreadable". Exit 0; 1 when the data folder is missing or not
// a folder; 2 on a usage error.

#include <ostream>
#include <string>
#include <vector>

namespace app {

// args are the words after "analytics".
int runAnalyticsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace app
