#pragma once
// The stored form of documents, shared by the database backends: fields as
// one JSON object of [tag, value] pairs ("b" bool, "i" integer, "d" double,
// "s" text, "t" time in UTC milliseconds, "n" null), so that a field's value
// sits at index 1 for filters and ordering, and its tag keeps 1 and 1.0 and
// true apart. Server timestamps are resolved to the write's time here.

#include "platform/docstore/DocumentStore.h"

#include <optional>
#include <string>

namespace platform {

// A document as a backend holds it.
struct StoredRow {
    std::string owner;
    std::string fieldsText;
};

// What a write does to the row it found (locked by the backend).
struct WritePlan {
    StoreStatus status = StoreStatus::Ok; // other than Ok: nothing is written
    bool create = false;                  // a new row, else the row is updated
    std::string fieldsText;               // the row's new fields
};

class DocumentCodec {
public:
    // Checks the precondition against `existing`, then the owner, and gives
    // the row's new fields (merged into the stored ones in Merge mode).
    static WritePlan planWrite(const std::optional<StoredRow>& existing, const std::string& owner,
                               const Fields& fields, WriteMode mode, const Precondition& precondition,
                               StoreTime now);

    // Field names are 1..128 of [A-Za-z0-9_-], at most 256 fields a
    // document, and doubles are finite.
    static bool isFieldName(const std::string& name);
    static bool validFields(const Fields& fields);
    static bool hasServerTimestamp(const Fields& fields);

    // The JSON text of the fields, server timestamps written as `now`.
    static std::string encode(const Fields& fields, StoreTime now);
    // One value's [tag, value] text (a server timestamp as `now`).
    static std::string encodeValue(const FieldValue& value, StoreTime now = {});
    // The fields of a stored text, or nullopt when it is not a stored form.
    static std::optional<Fields> decode(const std::string& text);

    // A new document id: 20 random letters and digits.
    static std::string newId();
    // "a/b/c/d" -> "a/b/c" and "d".
    static std::string parentOf(const std::string& documentPath);
    static std::string lastSegment(const std::string& path);
};

} // namespace platform
