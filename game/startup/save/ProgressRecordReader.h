#pragma once
// Reads one progress record from the bytes of a slot file or a cloud save.
// Strict: only the record's own class with its nineteen members in order and
// types, the string and int lists it uses and their arrays are accepted, each
// length and reference checked against the data; anything else (another
// class, a member more or less, a record kind the layout never needs, a
// dangling or mistyped reference, trailing bytes, a file over kMaxBytes) is
// refused with a message and nothing is built from it.
//
// Its memory stays within a small multiple of the data: every count and
// length is checked against the bytes that remain before anything is
// allocated for it, texts are views of the data until the values are built,
// a run of nulls takes no room, and texts repeated in the values (by
// references to one string, or equal copies) may come to at most
// kRepeatGrowth times the distinct texts, and kMaxText more.

#include "game/startup/save/ProgressRecord.h"
#include "game/startup/save/ProgressRecordFormat.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class ProgressRecordReader {
public:
    static constexpr std::size_t kMaxBytes = 1 << 20;
    static constexpr std::size_t kMaxText = 64 * 1024;
    static constexpr std::size_t kMaxItems = 4096;
    static constexpr std::size_t kRepeatGrowth = 3;

    struct Result {
        std::optional<ProgressRecord> record;
        std::string error; // why not, when there is no record
    };

    static Result read(std::string_view bytes);

    // The same strict reading for another class record of this form: the
    // values of the layout's members in order.
    struct ValuesResult {
        std::optional<std::vector<RecordMemberValue>> values;
        std::string error;
    };
    static ValuesResult readValues(std::string_view bytes, const progress_format::RecordLayout& layout);
    // nullopt record with an error for a missing or unreadable file too.
    static Result readFile(const std::filesystem::path& file);
};

} // namespace game
