#pragma once
// The document store on a shared PostgreSQL server, through libpq. One
// worker thread with its own connection runs the calls in order; results
// are posted to the main thread of the frame loop current at the call.
// Times come from the server unless the store is given a clock.
//
// The schema is provisioned by an administrator (sql/documents.sql; see
// docs/live-event.md): the game's role may read the documents and call the
// schema's write functions, nothing else. The store is opened with the
// player's writer secret; each write carries it, the functions hash it and
// change only rows of that hash, so no value a read returns (the owner is
// that hash, ownerId()) and no plain SQL of another player changes a row.
// A write reads the row, plans it (DocumentCodec) and is applied only if
// the row is still at the version read; otherwise it is read again.
//
// A call that cannot reach the server, or that the server answers with an
// error (a full disk included), is Unavailable; the next call connects
// again. A query leaves out, with a log line, a row it cannot read. The
// connection string and the secret are never logged.

#include "platform/docstore/DocumentStore.h"

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

struct pg_conn;

namespace engine {
class MainThreadQueue;
}

namespace platform {

class PostgresDocumentStore : public DocumentStore {
public:
    using Clock = std::function<StoreTime()>;

    // `conninfo`: a libpq connection string or URI (a password is better
    // left to PGPASSWORD or a .pgpass file). Connects on the first call.
    // `writerSecret`: what authorises this player's writes; kept by the
    // player, never stored on the server.
    // With a clock, server timestamps and serverTime are its time, read on
    // the calling thread when the call is made; without one they are the
    // server's.
    PostgresDocumentStore(std::string conninfo, std::string writerSecret, Clock clock = {});
    // Calls still queued answer Unavailable.
    ~PostgresDocumentStore() override;
    PostgresDocumentStore(const PostgresDocumentStore&) = delete;
    PostgresDocumentStore& operator=(const PostgresDocumentStore&) = delete;

    // The writer's public handle: what documents it writes show as owner.
    std::string ownerId() const override { return owner_; }
    // The handle of a writer secret (32 hex digits of a SHA-256 of it), as
    // the schema's document_writer() makes it.
    static std::string writerHandle(const std::string& secret);
    void get(const std::string& documentPath,
             std::function<void(StoreResult<std::optional<StoredDocument>>)> done) override;
    void set(const std::string& documentPath, const Fields& fields, WriteMode mode, const Precondition& precondition,
             std::function<void(StoreStatus)> done) override;
    void add(const std::string& collectionPath, const Fields& fields,
             std::function<void(StoreResult<std::string>)> done) override;
    void query(const std::string& collectionPath, const StoreQuery& query,
               std::function<void(StoreResult<std::vector<StoredDocument>>)> done) override;
    void count(const std::string& collectionPath, std::function<void(StoreResult<std::int64_t>)> done) override;
    void remove(const std::string& documentPath, std::function<void(StoreStatus)> done) override;
    void serverTime(std::function<void(StoreResult<StoreTime>)> done) override;

    // Calls made whose answers the main thread has not received.
    std::size_t pending() const;
    // Waits until pending() is 0 or `timeout` passes; whether it is 0.
    bool waitUntilAnswered(std::chrono::milliseconds timeout) const;

private:
    // Runs `work` on the worker (with no connection when none can be made)
    // and posts `done` with its result.
    template <class R> void submit(std::function<R(pg_conn*)> work, std::function<void(R)> done);
    void run();
    pg_conn* connection();

    // The clock's time at the call, or nullopt when times are the server's.
    std::optional<StoreTime> callTime() const;
    StoreStatus write(pg_conn* c, const std::string& path, const Fields& fields, WriteMode mode,
                      const Precondition& precondition, std::optional<StoreTime> time);

    std::string conninfo_;
    std::string secret_;
    std::string owner_;
    Clock clock_;
    pg_conn* conn_ = nullptr; // the worker's

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    mutable std::condition_variable answered_;
    std::size_t pending_ = 0;
    std::deque<std::function<void(pg_conn*)>> jobs_; // run with no connection when stopping
    bool stop_ = false;
    std::thread worker_;
};

} // namespace platform
