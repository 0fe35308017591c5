/*
 * Runs document calls on one worker thread over one connection. A public call checks its
 * arguments, copies them into a job and returns; the worker takes the jobs in order and posts each
 * answer to the main-thread queue that was current at the call. mutex_ guards jobs_, pending_ and
 * stop_, while conn_ is the worker's alone until the destructor has joined it. Writes hold no lock
 * on the server between reading and writing: they send back the version they read and start over
 * when it is out of date.
 */
#include "platform/docstore/PostgresDocumentStore.h"

#include "engine/core/FrameLoop.h"
#include "engine/log/Log.h"
#include "platform/core/MainThread.h"
#include "platform/docstore/DocumentCodec.h"
#include "engine/util/Sha256.h"
#include "platform/docstore/PqLibrary.h"

#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <vector>

namespace platform {

namespace {

constexpr const char* kTag = "DocumentStore";

// The schema is an administrator's to provision (sql/documents.sql); the
// game's role may only read the rows and call its write functions.
constexpr const char* kProvisioned = "SELECT to_regprocedure('document_put(text,text,jsonb,bigint)') IS NOT NULL"
                                     " AND to_regprocedure('document_remove(text,text)') IS NOT NULL";

// libpq's functions: every use below follows a connection(), which found
// the library there.
const PqLibrary& pq() { return *PqLibrary::get(); }

// A write that keeps finding the row changed since its read gives up.
constexpr int kWriteAttempts = 8;

// extract gives seconds with a fraction, so they are multiplied by 1000 before the cast to whole
// milliseconds.
constexpr const char* kNowMillis = "SELECT (extract(epoch FROM now()) * 1000)::bigint";

// Owns one PGresult and clears it when it goes; a copy would clear it twice. exec can still return
// one by value, as the object is built directly in the caller. A null result, which libpq gives
// when out of memory, reads as a fatal error, so command() and tuples() are false for it.
class Result {
public:
    explicit Result(PGresult* r) : r_(r) {}
    ~Result() { pq().PQclear(r_); }
    Result(const Result&) = delete;
    Result& operator=(const Result&) = delete;

    bool command() const { return pq().PQresultStatus(r_) == PGRES_COMMAND_OK; }
    // True for a SELECT without rows as well, so callers that need a row also test rows().
    bool tuples() const { return pq().PQresultStatus(r_) == PGRES_TUPLES_OK; }
    int rows() const { return pq().PQntuples(r_); }
    std::string text(int row, int col) const {
        return std::string(pq().PQgetvalue(r_, row, col), static_cast<std::size_t>(pq().PQgetlength(r_, row, col)));
    }
    // SQL NULL arrives as an empty string and gives 0 here.
    std::int64_t integer(int row, int col) const { return std::strtoll(pq().PQgetvalue(r_, row, col), nullptr, 10); }
    // Rows an INSERT, UPDATE or DELETE touched.
    long affected() const { return std::strtol(pq().PQcmdTuples(r_), nullptr, 10); }
    std::string error() const {
        std::string message = pq().PQresultErrorMessage(r_);
        while (!message.empty() && (message.back() == '\n' || message.back() == ' ')) message.pop_back();
        return message;
    }

private:
    PGresult* r_;
};

// Every value travels as a parameter in text form; nullopt is SQL NULL.
Result exec(PGconn* c, const char* sql, std::initializer_list<std::optional<std::string>> params = {}) {
    // These pointers lead into `params`, which lives until the call has returned.
    std::vector<const char*> values;
    for (const auto& p : params) values.push_back(p ? p->c_str() : nullptr);
    // With no parameter types given the server infers them, which is why the statements cast where
    // the type is not plain. The last 0 asks for results as text, and text() and integer() rely on
    // that.
    return Result(pq().PQexecParams(c, sql, static_cast<int>(values.size()), nullptr, values.data(), nullptr, nullptr, 0));
}

void logFailure(const char* what, const Result& r) { engine::Log::error(kTag, std::string(what) + " failed: " + r.error()); }

std::optional<StoreTime> serverNow(PGconn* c) {
    Result r = exec(c, kNowMillis);
    if (!r.tuples() || r.rows() != 1) {
        logFailure("reading the server's time", r);
        return std::nullopt;
    }
    return StoreTime{r.integer(0, 0)};
}

// Runs on the worker. The queue is a plain pointer taken when the call was made, so the frame loop
// behind it has to live until the job has answered.
template <class R> void post(engine::MainThreadQueue* queue, std::function<void(R)> done, R result) {
    if (!done) return;
    if (!queue) {
        engine::Log::warning("Platform", "no running frame loop: a service result is dropped");
        return;
    }
    queue->post([done = std::move(done), result = std::move(result)]() mutable { done(std::move(result)); });
}

// A call refused before the server is asked answers on the next drain.
template <class R> void answerNow(std::function<void(R)>& done, R result) {
    if (!done) return;
    postToMainThread([done = std::move(done), result = std::move(result)]() mutable { done(std::move(result)); });
}

} // namespace

std::string PostgresDocumentStore::writerHandle(const std::string& secret) {
    // planWrite compares this handle with the owner stored in a row. Another prefix or length
    // would make a player's existing documents look like someone else's.
    return engine::Sha256::of("deskbound-writer\n" + secret).substr(0, 32);
}

// owner_ is derived from secret_, as writerSecret has been moved from by then. The thread starts
// inside the initializer list and uses the other members at once, so worker_ has to be the last
// one initialized.
PostgresDocumentStore::PostgresDocumentStore(std::string conninfo, std::string writerSecret, Clock clock)
    : conninfo_(std::move(conninfo)), secret_(std::move(writerSecret)), owner_(writerHandle(secret_)),
      clock_(std::move(clock)), worker_([this] { run(); }) {}

PostgresDocumentStore::~PostgresDocumentStore() {
    {
        // Set under the mutex so that the worker cannot test the condition, miss the change and
        // then sleep through the wake-up.
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    // Waits for the running job and for the queued ones, which are answered without a connection.
    // Only after that may conn_ be closed here.
    worker_.join();
    if (conn_) pq().PQfinish(conn_);
}

void PostgresDocumentStore::run() {
    for (;;) {
        std::function<void(pg_conn*)> job;
        bool stopping;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [&] { return stop_ || !jobs_.empty(); });
            // Woken with nothing queued means stop_ is set. Testing the queue and not the flag
            // lets the jobs still waiting get their answer before the thread ends.
            if (jobs_.empty()) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
            stopping = stop_;
        }
        // Called without the lock: the job takes mutex_ itself to lower pending_, and other
        // threads can queue calls during a slow query.
        job(stopping ? nullptr : connection());
    }
}

pg_conn* PostgresDocumentStore::connection() {
    if (!PqLibrary::get()) return nullptr; // said in the log: every request fails as unreachable
    // PQstatus tells the last known state and does not ask the server. A connection that dropped
    // while idle is noticed when a statement fails; that job answers Unavailable and the next one
    // connects again.
    if (conn_ && pq().PQstatus(conn_) == CONNECTION_OK) return conn_;
    if (conn_) {
        engine::Log::warning(kTag, "the document server's connection was lost; connecting again");
        pq().PQfinish(conn_);
        conn_ = nullptr;
    }
    // A connect_timeout of the string itself wins over this one.
    const char* keys[] = {"connect_timeout", "dbname", nullptr};
    const char* values[] = {"5", conninfo_.c_str(), nullptr};
    // The final 1 has libpq expand dbname as a whole connection string. Later settings override
    // earlier ones, so the default timeout has to stand before it.
    PGconn* c = pq().PQconnectdbParams(keys, values, 1);
    if (!c || pq().PQstatus(c) != CONNECTION_OK) {
        std::string message = c ? pq().PQerrorMessage(c) : "out of memory";
        while (!message.empty() && (message.back() == '\n' || message.back() == ' ')) message.pop_back();
        engine::Log::error(kTag, "the document server cannot be reached: " + message);
        // A failed connection must be freed as well, and PQfinish accepts null. Nothing is kept,
        // so the next job tries to connect anew.
        pq().PQfinish(c);
        return nullptr;
    }
    // Without this libpq prints the server's notices to stderr.
    pq().PQsetNoticeProcessor(c, [](void*, const char*) {}, nullptr);
    Result provisioned = exec(c, kProvisioned);
    if (!provisioned.tuples() || provisioned.rows() != 1 || provisioned.text(0, 0) != "t") {
        if (provisioned.tuples())
            engine::Log::error(kTag, "the document server has no documents schema: an administrator provisions it"
                                     " (platform/docstore/sql/documents.sql)");
        else
            logFailure("checking the documents schema", provisioned);
        pq().PQfinish(c);
        return nullptr;
    }
    // Stored only now, so a connection found in conn_ has passed the schema check and later jobs
    // need not repeat it.
    conn_ = c;
    return conn_;
}

// Queues `work` for the worker and sends its result to `done`. `work` is given null when the
// server cannot be reached or the store is closing, and has to answer for that case itself.
// Capturing `this` holds because the destructor runs the queue empty before the members go.
template <class R> void PostgresDocumentStore::submit(std::function<R(pg_conn*)> work, std::function<void(R)> done) {
    engine::FrameLoop* loop = engine::FrameLoop::current();
    engine::MainThreadQueue* queue = loop ? &loop->mainThread() : nullptr;
    {
        std::lock_guard lock(mutex_);
        ++pending_;
        jobs_.push_back([this, work = std::move(work), done = std::move(done), queue](pg_conn* c) mutable {
            post(queue, std::move(done), work(c));
            {
                std::lock_guard answeredLock(mutex_);
                // Lowered after the answer is posted, so 0 pending means that all answers are on
                // their way, not that their callbacks have run.
                --pending_;
            }
            answered_.notify_all();
        });
    }
    wake_.notify_one();
}

std::size_t PostgresDocumentStore::pending() const {
    std::lock_guard lock(mutex_);
    return pending_;
}

bool PostgresDocumentStore::waitUntilAnswered(std::chrono::milliseconds timeout) const {
    std::unique_lock lock(mutex_);
    // Gives false on a timeout. Called on the main thread, it returns before the callbacks run, as
    // they wait for that thread's next drain.
    return answered_.wait_for(lock, timeout, [this] { return pending_ == 0; });
}

std::optional<StoreTime> PostgresDocumentStore::callTime() const {
    // A given clock is read on the calling thread, so the time is that of the call and not of the
    // moment the worker gets to it. Without one the server's clock is asked later.
    if (!clock_) return std::nullopt;
    return clock_();
}

StoreStatus PostgresDocumentStore::write(pg_conn* c, const std::string& path, const Fields& fields, WriteMode mode,
                                         const Precondition& precondition, std::optional<StoreTime> time) {
    if (!c) return StoreStatus::Unavailable;
    // The row is read, the write planned on it, and the server writes only
    // if the row is still at the version read (or still missing); a row
    // changed in between is read again.
    for (int attempt = 0; attempt < kWriteAttempts; ++attempt) {
        StoreTime now = time.value_or(StoreTime{});
        // Saves a round trip when no field needs the time; `now` then stays 0 and is not written
        // anywhere. It is asked again on each attempt, so a repeated write carries a fresh time.
        if (!time && DocumentCodec::hasServerTimestamp(fields)) {
            std::optional<StoreTime> t = serverNow(c);
            if (!t) return StoreStatus::Unavailable;
            now = *t;
        }
        Result row = exec(c, "SELECT owner, version, fields::text FROM documents WHERE path = $1", {path});
        if (!row.tuples()) {
            logFailure("a write's read", row);
            return StoreStatus::Unavailable;
        }
        std::optional<StoredRow> existing;
        std::optional<std::string> version;
        // No row leaves both values empty: planWrite then sees a missing document, and the plan
        // creates one.
        if (row.rows() == 1) {
            existing = StoredRow{row.text(0, 0), row.text(0, 2)};
            // Kept as text, since it only travels back to the server as a parameter.
            version = row.text(0, 1);
        }
        WritePlan plan = DocumentCodec::planWrite(existing, owner_, fields, mode, precondition, now);
        // Refusals that the row just read already shows end here, before anything is sent for
        // writing.
        if (plan.status != StoreStatus::Ok) {
            if (plan.status == StoreStatus::Unavailable)
                engine::Log::error(kTag, "the stored document " + path + " is unreadable");
            return plan.status;
        }
        // The owner condition is the server's: the function hashes the
        // secret and changes no row of another writer.
        Result put = exec(c, "SELECT document_put($1, $2, $3::jsonb, $4::bigint)",
                          {secret_, path, plan.fieldsText, plan.create ? std::nullopt : version});
        if (!put.tuples() || put.rows() != 1) {
            logFailure("a document's write", put);
            return StoreStatus::Unavailable;
        }
        const std::string answer = put.text(0, 0);
        if (answer == "ok") return StoreStatus::Ok;
        if (answer == "not_owner") return StoreStatus::NotOwner;
        // "stale" goes round the loop again, which plans on the new row. A Merge so keeps what the
        // other writer set, and the precondition is tested afresh: a FieldEquals that held on the
        // first read may now give ConditionFailed.
        if (answer != "stale") {
            engine::Log::error(kTag, "the document server refused the write to " + path + ": " + answer);
            return StoreStatus::Unavailable;
        }
    }
    engine::Log::error(kTag, "a write to " + path + " kept meeting other writers");
    return StoreStatus::Unavailable;
}

void PostgresDocumentStore::get(const std::string& documentPath,
                                std::function<void(StoreResult<std::optional<StoredDocument>>)> done) {
    using R = StoreResult<std::optional<StoredDocument>>;
    if (!isDocumentPath(documentPath)) return answerNow(done, R{StoreStatus::BadPath, {}});
    submit<R>(
        [path = documentPath](pg_conn* c) -> R {
            if (!c) return {StoreStatus::Unavailable, {}};
            Result r = exec(c, "SELECT owner, fields::text FROM documents WHERE path = $1", {path});
            if (!r.tuples()) {
                logFailure("a read", r);
                return {StoreStatus::Unavailable, {}};
            }
            // An absent document is a successful read with no value, unlike the failures around
            // it.
            if (r.rows() == 0) return {StoreStatus::Ok, std::nullopt};
            std::optional<Fields> fields = DocumentCodec::decode(r.text(0, 1));
            if (!fields) {
                engine::Log::error(kTag, "the stored document " + path + " is unreadable");
                return {StoreStatus::Unavailable, {}};
            }
            return {StoreStatus::Ok, StoredDocument{DocumentCodec::lastSegment(path), r.text(0, 0), std::move(*fields)}};
        },
        std::move(done));
}

void PostgresDocumentStore::set(const std::string& documentPath, const Fields& fields, WriteMode mode,
                                const Precondition& precondition, std::function<void(StoreStatus)> done) {
    // Malformed field names, too many fields and doubles that are not finite are answered as
    // BadPath too. The precondition's field is looked at just for FieldEquals, as the other kinds
    // leave it empty.
    if (!isDocumentPath(documentPath) || !DocumentCodec::validFields(fields) ||
        (precondition.kind == Precondition::Kind::FieldEquals && !DocumentCodec::isFieldName(precondition.field)))
        return answerNow(done, StoreStatus::BadPath);
    submit<StoreStatus>([this, path = documentPath, fields, mode, precondition, time = callTime()](
                            pg_conn* c) { return write(c, path, fields, mode, precondition, time); },
                        std::move(done));
}

void PostgresDocumentStore::add(const std::string& collectionPath, const Fields& fields,
                                std::function<void(StoreResult<std::string>)> done) {
    using R = StoreResult<std::string>;
    if (!isCollectionPath(collectionPath) || !DocumentCodec::validFields(fields))
        return answerNow(done, R{StoreStatus::BadPath, {}});
    submit<R>(
        [this, collection = collectionPath, fields, time = callTime()](pg_conn* c) -> R {
            // Starting from ConditionFailed lets the loop run the first time. Afterwards that
            // status means the new id is already taken, and up to three ids are tried; any other
            // status ends the loop.
            R result{StoreStatus::ConditionFailed, {}};
            for (int attempt = 0; attempt < 3 && result.status == StoreStatus::ConditionFailed; ++attempt) {
                result.value = DocumentCodec::newId();
                result.status =
                    write(c, collection + "/" + result.value, fields, WriteMode::Replace, Precondition::missing(), time);
            }
            // A failed add must not hand out an id under which nothing was stored.
            if (!result.ok()) result.value.clear();
            return result;
        },
        std::move(done));
}

void PostgresDocumentStore::query(const std::string& collectionPath, const StoreQuery& query,
                                  std::function<void(StoreResult<std::vector<StoredDocument>>)> done) {
    using R = StoreResult<std::vector<StoredDocument>>;
    if (!isCollectionPath(collectionPath) ||
        (query.whereEquals && !DocumentCodec::isFieldName(query.whereEquals->first)) ||
        (!query.orderBy.empty() && !DocumentCodec::isFieldName(query.orderBy)))
        return answerNow(done, R{StoreStatus::BadPath, {}});
    submit<R>(
        [collection = collectionPath, query](pg_conn* c) -> R {
            if (!c) return {StoreStatus::Unavailable, {}};
            // Only the shape of the statement varies; every value is a parameter.
            std::string sql = "SELECT id, owner, fields::text FROM documents WHERE collection = $1";
            // The statement names all five parameters in every shape, and those not in use stay
            // nullopt, sent as NULL. Leaving one out of the text would fail, as the server could
            // not tell its type.
            std::optional<std::string> whereField, whereValue, orderField, limit;
            if (query.whereEquals) {
                // Compares the whole [tag, value] pair, so ["i", 1] does not match ["d", 1.0]. A
                // document without the field gives NULL and is left out.
                sql += " AND fields -> $2::text = $3::jsonb";
                whereField = query.whereEquals->first;
                whereValue = DocumentCodec::encodeValue(query.whereEquals->second);
            } else {
                // True for every row, because both parameters are NULL here; it is there to name
                // and type them.
                sql += " AND $2::text IS NULL AND $3::text IS NULL";
            }
            sql += " ORDER BY ";
            if (!query.orderBy.empty()) {
                // Index 1 is the value without its tag, so integers and doubles sort together by
                // size. PostgreSQL puts NULL first in descending order; NULLS LAST keeps documents
                // without the field at the end both ways.
                sql += query.descending ? "fields -> $4::text -> 1 DESC NULLS LAST, "
                                        : "fields -> $4::text -> 1 ASC NULLS LAST, ";
                orderField = query.orderBy;
            } else {
                // The same NULL for every row, which leaves the order to seq.
                sql += "$4::text, ";
            }
            // seq settles ties, and always upwards, even when the field sorts downwards. LIMIT
            // NULL means no limit, so a query.limit of 0 or less returns everything.
            sql += "seq LIMIT $5::bigint";
            if (query.limit > 0) limit = std::to_string(query.limit);
            Result r = exec(c, sql.c_str(), {collection, whereField, whereValue, orderField, limit});
            if (!r.tuples()) {
                logFailure("a query", r);
                return {StoreStatus::Unavailable, {}};
            }
            R result{StoreStatus::Ok, {}};
            for (int i = 0; i < r.rows(); ++i) {
                std::optional<Fields> fields = DocumentCodec::decode(r.text(i, 2));
                if (!fields) {
                    // One writer's bad row does not hide the others' rows.
                    engine::Log::warning(kTag, "the stored document " + collection + "/" + r.text(i, 0) +
                                                   " is unreadable and left out");
                    continue;
                }
                result.value.push_back({r.text(i, 0), r.text(i, 1), std::move(*fields)});
            }
            return result;
        },
        std::move(done));
}

void PostgresDocumentStore::count(const std::string& collectionPath,
                                  std::function<void(StoreResult<std::int64_t>)> done) {
    using R = StoreResult<std::int64_t>;
    if (!isCollectionPath(collectionPath)) return answerNow(done, R{StoreStatus::BadPath, 0});
    submit<R>(
        [collection = collectionPath](pg_conn* c) -> R {
            if (!c) return {StoreStatus::Unavailable, 0};
            // Counts rows without decoding them, so the number can exceed what query returns when
            // a stored document is unreadable.
            Result r = exec(c, "SELECT count(*) FROM documents WHERE collection = $1", {collection});
            if (!r.tuples() || r.rows() != 1) {
                logFailure("a count", r);
                return {StoreStatus::Unavailable, 0};
            }
            return {StoreStatus::Ok, r.integer(0, 0)};
        },
        std::move(done));
}

void PostgresDocumentStore::remove(const std::string& documentPath, std::function<void(StoreStatus)> done) {
    if (!isDocumentPath(documentPath)) return answerNow(done, StoreStatus::BadPath);
    // A remove has no precondition and depends on nothing read before, so one statement does it,
    // with no version and no retry as in write().
    submit<StoreStatus>(
        [this, path = documentPath](pg_conn* c) {
            if (!c) return StoreStatus::Unavailable;
            // The owner condition is the server's; a row left behind is another writer's.
            Result r = exec(c, "SELECT document_remove($1, $2)", {secret_, path});
            if (!r.tuples() || r.rows() != 1) {
                logFailure("a remove", r);
                return StoreStatus::Unavailable;
            }
            // Any answer besides the two known ones is logged and reported as Unavailable.
            const std::string answer = r.text(0, 0);
            if (answer == "ok") return StoreStatus::Ok;
            if (answer == "not_owner") return StoreStatus::NotOwner;
            engine::Log::error(kTag, "the document server refused the remove of " + path + ": " + answer);
            return StoreStatus::Unavailable;
        },
        std::move(done));
}

void PostgresDocumentStore::serverTime(std::function<void(StoreResult<StoreTime>)> done) {
    using R = StoreResult<StoreTime>;
    submit<R>(
        [time = callTime()](pg_conn* c) -> R {
            // Tested before the given clock, so an unreachable server is reported even when the
            // time could be told without it. The call also waits its turn behind the jobs queued
            // earlier.
            if (!c) return {StoreStatus::Unavailable, {}};
            if (time) return {StoreStatus::Ok, *time};
            std::optional<StoreTime> now = serverNow(c);
            return now ? R{StoreStatus::Ok, *now} : R{StoreStatus::Unavailable, {}};
        },
        std::move(done));
}

} // namespace platform
