/*
 * Keeps documents as rows of one SQLite table, with the fields of each as one encoded text. A call
 * does its database work at once on the calling thread, and deliver() then posts the answer to the
 * main thread. Paths and field names are checked before ready() opens the database if none is
 * held, so after a failed open the next call tries again. Writes read, plan and store inside one
 * transaction, while queries build their own statement text. Statements in kept_ belong to the one
 * connection and have to be finalized before it closes.
 */
#include "platform/docstore/SqliteDocumentStore.h"

#include "engine/files/SqliteFileRule.h"
#include "engine/log/Log.h"
#include "platform/core/MainThread.h"
#include "platform/docstore/DocumentCodec.h"

#include <sqlite3.h>

#include <chrono>
#include <system_error>

namespace platform {

namespace {

constexpr const char* kTag = "DocumentStore";

// seq records insertion order, which queries use to break ties and the index serves. AUTOINCREMENT
// never hands a number out twice, so a document removed and made again sorts as new, while an
// update keeps its place.
constexpr const char* kSchema = "CREATE TABLE IF NOT EXISTS documents("
                                " seq INTEGER PRIMARY KEY AUTOINCREMENT,"
                                " path TEXT NOT NULL UNIQUE,"
                                " collection TEXT NOT NULL,"
                                " id TEXT NOT NULL,"
                                " owner TEXT NOT NULL,"
                                " fields TEXT NOT NULL);"
                                "CREATE INDEX IF NOT EXISTS documents_by_collection ON documents(collection, seq);";

// Carries the first failure forward: once a prepare or bind fails, ok_ stays false, later binds
// are skipped and step() answers SQLITE_ERROR. Callers can therefore chain binds and check only
// the step. Parameters count from 1, columns from 0.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) { ok_ = sqlite3_prepare_v2(db, sql, -1, &st_, nullptr) == SQLITE_OK; }
    // Borrows a statement kept by the store: reset, not finalized, at the end.
    explicit Statement(sqlite3_stmt* kept) : st_(kept), ok_(kept != nullptr), kept_(true) {}
    ~Statement() {
        if (!kept_) {
            sqlite3_finalize(st_);
        } else if (st_) {
            // The reset ends the read, which would otherwise hold its snapshot open between calls.
            // It leaves bound values in place, so they are cleared separately.
            sqlite3_reset(st_);
            sqlite3_clear_bindings(st_);
        }
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool ok() const { return ok_; }
    Statement& text(int i, const std::string& v) {
        // SQLITE_TRANSIENT makes SQLite copy the text at once, so temporaries such as
        // tagPath(field) may be gone by the time of step().
        ok_ = ok_ && sqlite3_bind_text(st_, i, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT) == SQLITE_OK;
        return *this;
    }
    Statement& integer(int i, std::int64_t v) {
        ok_ = ok_ && sqlite3_bind_int64(st_, i, v) == SQLITE_OK;
        return *this;
    }
    Statement& real(int i, double v) {
        ok_ = ok_ && sqlite3_bind_double(st_, i, v) == SQLITE_OK;
        return *this;
    }
    Statement& null(int i) {
        ok_ = ok_ && sqlite3_bind_null(st_, i) == SQLITE_OK;
        return *this;
    }
    // SQLITE_ROW, SQLITE_DONE or an error code.
    int step() { return ok_ ? sqlite3_step(st_) : SQLITE_ERROR; }
    std::string column(int i) const {
        // The text is asked for before its byte count, as fetching it may convert the value and
        // change the count. The pointer is good only until the next step or reset, hence the copy;
        // SQL NULL becomes an empty string.
        const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st_, i));
        return p ? std::string(p, static_cast<std::size_t>(sqlite3_column_bytes(st_, i))) : std::string();
    }
    std::int64_t columnInt(int i) const { return sqlite3_column_int64(st_, i); }

private:
    sqlite3_stmt* st_ = nullptr;
    bool ok_ = false;
    bool kept_ = false;
};

// Binds a filter value as the tag and the value json_extract reads back.
void bindValue(Statement& st, int tagIndex, const FieldValue& value, StoreTime now) {
    // Fills two parameters, i and i + 1. The tag keeps apart values that SQL compares as equal:
    // true, the integer 1 and the time 1 all bind as 1, but under b, i and t.
    struct Visit {
        Statement& st;
        int i;
        StoreTime now;
        void operator()(std::monostate) const { st.text(i, "n").null(i + 1); }
        void operator()(bool b) const { st.text(i, "b").integer(i + 1, b ? 1 : 0); }
        void operator()(std::int64_t v) const { st.text(i, "i").integer(i + 1, v); }
        void operator()(double v) const { st.text(i, "d").real(i + 1, v); }
        void operator()(const std::string& v) const { st.text(i, "s").text(i + 1, v); }
        void operator()(StoreTime t) const { st.text(i, "t").integer(i + 1, t.unixMillis); }
        void operator()(ServerTimestamp) const { st.text(i, "t").integer(i + 1, now.unixMillis); }
    };
    std::visit(Visit{st, tagIndex, now}, value);
}

// The field score gives $."score"[0] for the tag and $."score"[1] for the value. The quotes keep a
// name as one step of the JSON path; select() checks names with isFieldName before they get here.
std::string tagPath(const std::string& field) { return "$.\"" + field + "\"[0]"; }
std::string valuePath(const std::string& field) { return "$.\"" + field + "\"[1]"; }

// Opens a connection to `name` and readies it for the store: the pages pass
// a quick check, the file is in WAL mode, the table is there and reads.
engine::SqliteFileRule::Step openConnection(const std::string& name, std::chrono::milliseconds busyTimeout,
                                            sqlite3*& db) {
    using Rule = engine::SqliteFileRule;
    // Stays null unless every step below passes, so a caller never sees a half-prepared
    // connection.
    db = nullptr;
    sqlite3* handle = nullptr;
    Rule::Step step;
    int rc = sqlite3_open_v2(name.c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) step = Rule::failure(handle, rc);
    if (step.ok()) {
        sqlite3_busy_timeout(handle, static_cast<int>(busyTimeout.count()));
        step = Rule::checkPages(handle, true);
    }
    // The order matters: the journal mode comes first, and the first failure ends the loop. With
    // WAL, synchronous NORMAL may lose the latest commits in a power cut but does not damage the
    // file. A database in memory keeps its own journal mode and reports no error.
    for (const char* sql : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL", kSchema}) {
        if (!step.ok()) break;
        rc = sqlite3_exec(handle, sql, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) step = Rule::failure(handle, rc);
    }
    if (step.ok()) {
        // CREATE TABLE IF NOT EXISTS accepts an older table of any shape, so the columns are named
        // here: a missing one fails the prepare and step() gives SQLITE_ERROR. An empty table
        // answers SQLITE_DONE and passes.
        Statement probe(handle, "SELECT seq, path, collection, id, owner, fields FROM documents LIMIT 1");
        rc = probe.step();
        if (rc != SQLITE_ROW && rc != SQLITE_DONE) step = Rule::failure(handle, rc);
    }
    if (!step.ok()) {
        // SQLite usually returns a handle even when the open fails, so it is closed on every
        // failing path; closing null does nothing.
        sqlite3_close_v2(handle);
        return step;
    }
    db = handle;
    return step;
}

// Moves from the caller's callback, so it can be delivered only once. An empty callback drops the
// result, though the work has already been done.
template <class R> void deliver(std::function<void(R)>& done, R result) {
    if (!done) return;
    postToMainThread([done = std::move(done), result = std::move(result)]() mutable { done(std::move(result)); });
}

} // namespace

SqliteDocumentStore::SqliteDocumentStore(std::filesystem::path file, std::string ownerId, Clock clock,
                                         std::chrono::milliseconds busyTimeout)
    : file_(std::move(file)), owner_(std::move(ownerId)), clock_(std::move(clock)), busyTimeout_(busyTimeout) {
    openFile();
}

// sqlite3_close refuses with SQLITE_BUSY while a statement is left, and the connection would leak.
SqliteDocumentStore::~SqliteDocumentStore() {
    for (auto& [sql, statement] : kept_) sqlite3_finalize(statement);
    sqlite3_close(db_);
}

// The store owns the result, and only one Statement may borrow it at a time, since a second would
// share its bindings and position. A failed prepare is not remembered; null makes the borrowing
// Statement fail at step().
sqlite3_stmt* SqliteDocumentStore::kept(const char* sql) {
    auto it = kept_.find(sql);
    if (it != kept_.end()) return it->second;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK) {
        sqlite3_finalize(statement);
        return nullptr;
    }
    kept_.emplace(sql, statement);
    return statement;
}

bool SqliteDocumentStore::ready() { return db_ || openFile(); }

bool SqliteDocumentStore::openFile() {
    sqlite3* db = nullptr;
    // An empty path means a database in memory, whose documents go when the store closes its
    // connection.
    if (file_.empty()) {
        const engine::SqliteFileRule::Step step = openConnection(":memory:", busyTimeout_, db);
        if (!step.ok()) engine::Log::error(kTag, "the document store in memory cannot be opened: " + step.text);
        db_ = db;
        return db_ != nullptr;
    }
    const std::string name = file_.string();
    if (file_.has_parent_path()) {
        std::error_code ec;
        std::filesystem::create_directories(file_.parent_path(), ec);
    }
    const engine::SqliteFileRule rule(file_, busyTimeout_);
    // openConnection() clears db each time it starts, so a failed attempt leaves it null however
    // often the rule calls it.
    const engine::SqliteFileRule::Result r = rule.open([&] { return openConnection(name, busyTimeout_, db); });
    using Outcome = engine::SqliteFileRule::Outcome;
    if (r.outcome == Outcome::SetAside || r.outcome == Outcome::SetAsideButFailed) {
        engine::Log::error(kTag, "the document store " + name + " was unreadable (" + r.corruption + ") and is kept as " +
                                     r.aside.filename().string() + "; a new one is started");
    }
    if (r.opened()) {
        db_ = db;
        failureLogged_.clear();
        return true;
    }
    // Logged once for each cause, as every call tries again.
    if (r.reason != failureLogged_) {
        failureLogged_ = r.reason;
        if (r.outcome == Outcome::CorruptKept) {
            engine::Log::error(kTag, "the document store " + name + " is corrupt (" + r.corruption +
                                         ") and cannot be set aside (" + r.reason +
                                         "); it is kept and tried again at the next call");
        } else {
            engine::Log::error(kTag, "the document store " + name + " cannot be opened now (" + r.reason +
                                         "); the file is kept and opened again at the next call");
        }
    }
    return false;
}

StoreTime SqliteDocumentStore::now() const {
    if (clock_) return clock_();
    using namespace std::chrono;
    return {duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count()};
}

// Has to run before the next SQLite call on the connection, which may replace the error message.
void SqliteDocumentStore::logFailure(const char* what) {
    engine::Log::error(kTag, std::string(what) + " failed: " + (db_ ? sqlite3_errmsg(db_) : "no database"));
}

// An invalid field name answers BadPath, just as an invalid path does. Once the transaction has
// begun, each way out must end it with COMMIT or ROLLBACK, or the next BEGIN fails.
StoreStatus SqliteDocumentStore::write(const std::string& path, const Fields& fields, WriteMode mode,
                                       const Precondition& precondition) {
    if (!isDocumentPath(path) || !DocumentCodec::validFields(fields)) return StoreStatus::BadPath;
    if (precondition.kind == Precondition::Kind::FieldEquals && !DocumentCodec::isFieldName(precondition.field))
        return StoreStatus::BadPath;
    if (!ready()) return StoreStatus::Unavailable;
    // IMMEDIATE takes the write lock before the read, so no other connection can change the row
    // between reading it and storing the plan.
    if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        logFailure("a write's transaction");
        return StoreStatus::Unavailable;
    }
    auto fail = [&](const char* what) {
        logFailure(what);
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        return StoreStatus::Unavailable;
    };
    std::optional<StoredRow> existing;
    {
        Statement st(kept("SELECT owner, fields FROM documents WHERE path = ?1"));
        st.text(1, path);
        const int rc = st.step();
        if (rc == SQLITE_ROW) existing = StoredRow{st.column(0), st.column(1)};
        else if (rc != SQLITE_DONE) return fail("a write's read");
    }
    // The time is read once, with the lock already held. No row leaves existing empty, and the
    // plan then decides whether to create one.
    WritePlan plan = DocumentCodec::planWrite(existing, owner_, fields, mode, precondition, now());
    if (plan.status != StoreStatus::Ok) {
        if (plan.status == StoreStatus::Unavailable)
            engine::Log::error(kTag, "the stored document " + path + " is unreadable");
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        return plan.status;
    }
    if (plan.create) {
        Statement st(kept("INSERT INTO documents(path, collection, id, owner, fields) VALUES (?1, ?2, ?3, ?4, ?5)"));
        st.text(1, path).text(2, DocumentCodec::parentOf(path)).text(3, DocumentCodec::lastSegment(path));
        st.text(4, owner_).text(5, plan.fieldsText);
        if (st.step() != SQLITE_DONE) return fail("a document's insert");
    } else {
        // The owner is tested again in the statement itself, and anything but exactly one changed
        // row rolls the write back.
        Statement st(kept("UPDATE documents SET fields = ?2 WHERE path = ?1 AND owner = ?3"));
        st.text(1, path).text(2, plan.fieldsText).text(3, owner_);
        if (st.step() != SQLITE_DONE || sqlite3_changes(db_) != 1) return fail("a document's update");
    }
    // A failed commit can leave the transaction open, so it too goes through fail().
    if (sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) return fail("a write's commit");
    return StoreStatus::Ok;
}

// A missing document is Ok with no value, whereas a row that cannot be decoded is Unavailable.
StoreResult<std::optional<StoredDocument>> SqliteDocumentStore::read(const std::string& path) {
    if (!isDocumentPath(path)) return {StoreStatus::BadPath, {}};
    if (!ready()) return {StoreStatus::Unavailable, {}};
    Statement st(kept("SELECT owner, fields FROM documents WHERE path = ?1"));
    st.text(1, path);
    const int rc = st.step();
    if (rc == SQLITE_DONE) return {StoreStatus::Ok, std::nullopt};
    if (rc != SQLITE_ROW) {
        logFailure("a read");
        return {StoreStatus::Unavailable, {}};
    }
    std::optional<Fields> fields = DocumentCodec::decode(st.column(1));
    if (!fields) {
        engine::Log::error(kTag, "the stored document " + path + " is unreadable");
        return {StoreStatus::Unavailable, {}};
    }
    return {StoreStatus::Ok, StoredDocument{DocumentCodec::lastSegment(path), st.column(0), std::move(*fields)}};
}

StoreResult<std::vector<StoredDocument>> SqliteDocumentStore::select(const std::string& collection,
                                                                     const StoreQuery& query) {
    if (!isCollectionPath(collection)) return {StoreStatus::BadPath, {}};
    if (query.whereEquals && !DocumentCodec::isFieldName(query.whereEquals->first)) return {StoreStatus::BadPath, {}};
    if (!query.orderBy.empty() && !DocumentCodec::isFieldName(query.orderBy)) return {StoreStatus::BadPath, {}};
    if (!ready()) return {StoreStatus::Unavailable, {}};
    // Only the shape of the statement varies; every value is a parameter.
    std::string sql = "SELECT id, owner, fields, json_extract(fields, ?6) AS sortValue FROM documents"
                      " WHERE collection = ?1";
    // IS lets null match null, which = would not. A filter of score on the integer 5 binds the two
    // paths, then i and 5; a stored double 5.0 has the tag d and does not match. A missing field
    // has no tag, so a null filter skips it.
    if (query.whereEquals) sql += " AND json_extract(fields, ?2) IS ?4 AND json_extract(fields, ?3) IS ?5";
    sql += " ORDER BY ";
    // sortValue IS NULL is 0 for a value and 1 for none, so documents without the field come last
    // in both directions.
    if (!query.orderBy.empty()) sql += query.descending ? "sortValue IS NULL, sortValue DESC, " : "sortValue IS NULL, sortValue ASC, ";
    sql += "seq LIMIT ?7";
    Statement st(db_, sql.c_str());
    st.text(1, collection);
    if (query.whereEquals) {
        const auto& [field, value] = *query.whereEquals;
        st.text(2, tagPath(field)).text(3, valuePath(field));
        bindValue(st, 4, value, now());
    }
    // Parameter 6 is in the statement even without an order; a null path makes json_extract give
    // NULL, which nothing then sorts by.
    if (!query.orderBy.empty()) st.text(6, valuePath(query.orderBy));
    else st.null(6);
    // SQLite reads a negative LIMIT as none, so 0 or less returns all rows. The limit applies
    // before decoding: with 10 and one unreadable row among them, 9 come back.
    st.integer(7, query.limit > 0 ? query.limit : -1);
    StoreResult<std::vector<StoredDocument>> result{StoreStatus::Ok, {}};
    int rc;
    while ((rc = st.step()) == SQLITE_ROW) {
        std::optional<Fields> fields = DocumentCodec::decode(st.column(2));
        if (!fields) {
            engine::Log::warning(kTag, "the stored document " + collection + "/" + st.column(0) + " is unreadable and left out");
            continue;
        }
        result.value.push_back({st.column(0), st.column(1), std::move(*fields)});
    }
    // An error partway discards the rows already collected, so a caller never takes a partial list
    // for a full one.
    if (rc != SQLITE_DONE) {
        logFailure("a query");
        return {StoreStatus::Unavailable, {}};
    }
    return result;
}

// Counts rows without decoding them, so an unreadable document that select() leaves out is still
// counted. A collection with no rows is Ok with 0.
StoreResult<std::int64_t> SqliteDocumentStore::countRows(const std::string& collection) {
    if (!isCollectionPath(collection)) return {StoreStatus::BadPath, 0};
    if (!ready()) return {StoreStatus::Unavailable, 0};
    Statement st(db_, "SELECT COUNT(*) FROM documents WHERE collection = ?1");
    st.text(1, collection);
    if (st.step() != SQLITE_ROW) {
        logFailure("a count");
        return {StoreStatus::Unavailable, 0};
    }
    return {StoreStatus::Ok, st.columnInt(0)};
}

StoreStatus SqliteDocumentStore::erase(const std::string& path) {
    if (!isDocumentPath(path)) return StoreStatus::BadPath;
    if (!ready()) return StoreStatus::Unavailable;
    // One statement: only the owner's row goes; then a row left behind is another owner's.
    Statement st(db_, "DELETE FROM documents WHERE path = ?1 AND owner = ?2");
    st.text(1, path).text(2, owner_);
    if (st.step() != SQLITE_DONE) {
        logFailure("a remove");
        return StoreStatus::Unavailable;
    }
    if (sqlite3_changes(db_) == 1) return StoreStatus::Ok;
    // No row deleted means the document was absent, which is Ok, or has another owner. If that row
    // cannot be decoded, the answer is Unavailable rather than NotOwner.
    StoreResult<std::optional<StoredDocument>> left = read(path);
    if (!left.ok()) return left.status;
    return left.value ? StoreStatus::NotOwner : StoreStatus::Ok;
}

void SqliteDocumentStore::get(const std::string& documentPath,
                              std::function<void(StoreResult<std::optional<StoredDocument>>)> done) {
    deliver(done, read(documentPath));
}

void SqliteDocumentStore::set(const std::string& documentPath, const Fields& fields, WriteMode mode,
                              const Precondition& precondition, std::function<void(StoreStatus)> done) {
    deliver(done, write(documentPath, fields, mode, precondition));
}

void SqliteDocumentStore::add(const std::string& collectionPath, const Fields& fields,
                              std::function<void(StoreResult<std::string>)> done) {
    if (!isCollectionPath(collectionPath)) return deliver(done, StoreResult<std::string>{StoreStatus::BadPath, {}});
    // A made id that is taken (all but impossible) is drawn again.
    StoreResult<std::string> result{StoreStatus::ConditionFailed, {}};
    // The result starts as ConditionFailed so that the loop is entered. Any other status ends it
    // at once; after three taken ids the caller gets ConditionFailed.
    for (int attempt = 0; attempt < 3 && result.status == StoreStatus::ConditionFailed; ++attempt) {
        result.value = DocumentCodec::newId();
        result.status = write(collectionPath + "/" + result.value, fields, WriteMode::Replace, Precondition::missing());
    }
    // An id that was not stored must not reach the caller.
    if (!result.ok()) result.value.clear();
    deliver(done, std::move(result));
}

void SqliteDocumentStore::query(const std::string& collectionPath, const StoreQuery& query,
                                std::function<void(StoreResult<std::vector<StoredDocument>>)> done) {
    deliver(done, select(collectionPath, query));
}

void SqliteDocumentStore::count(const std::string& collectionPath,
                                std::function<void(StoreResult<std::int64_t>)> done) {
    deliver(done, countRows(collectionPath));
}

void SqliteDocumentStore::remove(const std::string& documentPath, std::function<void(StoreStatus)> done) {
    deliver(done, erase(documentPath));
}

void SqliteDocumentStore::serverTime(std::function<void(StoreResult<StoreTime>)> done) {
    // The time needs no database, but a store that cannot open answers Unavailable here as in its
    // other calls.
    if (!ready()) return deliver(done, StoreResult<StoreTime>{StoreStatus::Unavailable, {}});
    deliver(done, StoreResult<StoreTime>{StoreStatus::Ok, now()});
}

} // namespace platform
