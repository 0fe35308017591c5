#pragma once
// Writes a progress record in the binary layout that ProgressRecordReader
// reads (and that the record's first writers produced): the record's class
// with its nineteen members, each list as a generic list object over an
// array of exactly its items.

#include "game/startup/save/ProgressRecord.h"

#include <string>

namespace game {

class ProgressRecordWriter {
public:
    static std::string write(const ProgressRecord& record);
};

} // namespace game
