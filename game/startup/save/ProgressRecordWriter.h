#pragma once
// Writes a progress record in the binary layout that ProgressRecordReader
// reads, byte for byte as the phone build's serializer writes the same
// values: the record's class with its nineteen members, each list as a
// generic list object over an array grown as adds grow it (4, 8, 16, ...;
// empty lists of a kind share one empty array), a repeated string as a
// reference to its first copy.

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
