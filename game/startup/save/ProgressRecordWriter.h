#pragma once
// Writes a progress record in the binary layout that ProgressRecordReader
// reads, byte for byte as the phone build's serializer writes the same
// values: the record's class with its nineteen members, each list as a
// generic list object over an array grown as adds grow it (4, 8, 16, ...;
// empty lists of a kind share one empty array), a repeated string as a
// reference to its first copy.

#include "game/startup/save/ProgressRecord.h"

#include <string>

namespace game {

class ProgressRecordWriter {
public:
    static std::string write(const ProgressRecord& record);
};

} // namespace game
