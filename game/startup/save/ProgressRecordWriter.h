#pragma once
// Writes a progress record in the binary layout that ProgressRecordReader
// reads (and that the record's first writers produced): the record's class
// with its nineteen members, each list as a generic list object over an
// array of exactly its items.

#include "game/startup/save/ProgressRecord.h"
#include "game/startup/save/ProgressRecordFormat.h"

#include <string>
#include <vector>

namespace game {

class ProgressRecordWriter {
public:
    static std::string write(const ProgressRecord& record);
    // Another class record of the same form, one value per member of the
    // layout (empty bytes when the counts differ).
    static std::string writeValues(const progress_format::RecordLayout& layout, const std::vector<RecordMemberValue>& values);
};

} // namespace game
