#pragma once
// A shared store of documents in collections, addressed by slash-separated
// paths: a collection path has an odd number of segments ("live_ops"), a
// document path an even one ("live_ops/spring"). Segments are 1..128 of
// [A-Za-z0-9_-]; any other path is refused with StoreStatus::BadPath before
// the store is reached.
//
// Every call is asynchronous: `done` runs later on the main thread, never
// inside the call. A failed call says so (StoreStatus other than Ok); a
// document that is not there is Ok with no document, so that "absent" and
// "could not read" never look alike.
//
// Documents are owned: the store is opened for one player and a write that
// would change a document another owner wrote is refused with
// StoreStatus::NotOwner. Documents created by `add` belong to the caller.
// A document's `owner` is its writer's public handle, ownerId() of the
// writer's store: a shared store (PostgreSQL) is opened with a secret of the
// player's and shows a hash of it, so nothing a read returns lets another
// player write as the owner. A query leaves out, with a log line, a stored
// document it cannot read, and returns the others.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace platform {

// A point in time, UTC milliseconds since the Unix epoch.
struct StoreTime {
    std::int64_t unixMillis = 0;
    bool operator==(const StoreTime&) const = default;
};

// Written in place of a value: the store's own clock at the write.
struct ServerTimestamp {
    bool operator==(const ServerTimestamp&) const = default;
};

using FieldValue = std::variant<std::monostate, bool, std::int64_t, double, std::string, StoreTime, ServerTimestamp>;
using Fields = std::map<std::string, FieldValue>;

struct StoredDocument {
    std::string id;    // the last path segment
    std::string owner; // the public handle of the player whose write created it
    Fields fields;     // server timestamps read back as StoreTime
};

enum class StoreStatus {
    Ok,
    BadPath,         // the path or a field name is malformed
    NotOwner,        // the document belongs to another player
    ConditionFailed, // the write's precondition did not hold
    Unavailable,     // the store could not be reached or answered an error
};

const char* storeStatusName(StoreStatus status);

template <typename T> struct StoreResult {
    StoreStatus status = StoreStatus::Unavailable;
    T value{};
    bool ok() const { return status == StoreStatus::Ok; }
};

enum class WriteMode {
    Replace, // the document becomes exactly `fields`
    Merge,   // `fields` are set, the others are kept; a missing document is created
};

// What must hold, atomically with the write, for it to happen.
struct Precondition {
    enum class Kind { None, Exists, Missing, FieldEquals };
    Kind kind = Kind::None;
    std::string field;  // FieldEquals: this field ...
    FieldValue value{}; // ... holds this value

    static Precondition none() { return {}; }
    static Precondition exists() { return {Kind::Exists, {}, {}}; }
    static Precondition missing() { return {Kind::Missing, {}, {}}; }
    static Precondition fieldEquals(std::string f, FieldValue v) { return {Kind::FieldEquals, std::move(f), std::move(v)}; }
};

// A query over one collection: optional equality filter, optional order by
// one field, at most `limit` documents (0: no limit). Without an order the
// documents come in the order they were created.
struct StoreQuery {
    std::optional<std::pair<std::string, FieldValue>> whereEquals;
    std::string orderBy;   // empty: creation order
    bool descending = false;
    int limit = 0;
};

class DocumentStore {
public:
    virtual ~DocumentStore() = default;

    // The public handle of the player this store writes for.
    virtual std::string ownerId() const = 0;

    // The document, or Ok with nullopt when it is not there.
    virtual void get(const std::string& documentPath,
                     std::function<void(StoreResult<std::optional<StoredDocument>>)> done) = 0;
    virtual void set(const std::string& documentPath, const Fields& fields, WriteMode mode,
                     const Precondition& precondition, std::function<void(StoreStatus)> done) = 0;
    // A new document with a store-made id; the result is that id.
    virtual void add(const std::string& collectionPath, const Fields& fields,
                     std::function<void(StoreResult<std::string>)> done) = 0;
    virtual void query(const std::string& collectionPath, const StoreQuery& query,
                       std::function<void(StoreResult<std::vector<StoredDocument>>)> done) = 0;
    // The number of documents in the collection.
    virtual void count(const std::string& collectionPath, std::function<void(StoreResult<std::int64_t>)> done) = 0;
    virtual void remove(const std::string& documentPath, std::function<void(StoreStatus)> done) = 0;
    // The store's clock now.
    virtual void serverTime(std::function<void(StoreResult<StoreTime>)> done) = 0;
};

// Whether the path is a valid collection (odd segments) or document path.
bool isCollectionPath(const std::string& path);
bool isDocumentPath(const std::string& path);

} // namespace platform
