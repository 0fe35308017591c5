#pragma once
// The document store in one SQLite file, for a game that runs alone. Calls
// run at once on the calling thread (one transaction per write) and their
// results are posted to the main thread. Ordered queries put documents
// without the order field after the others.
//
// The file is opened under the rule of engine/files/SqliteFileRule.h: only a
// corrupt file is set aside (with a log line, and a new one is started);
// anything else keeps it as it is. While it is not open, every call first
// opens it again and answers Unavailable when that fails.

#include "platform/docstore/DocumentStore.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

class SqliteDocumentStore : public DocumentStore {
public:
    using Clock = std::function<StoreTime()>;

    // How long an open or a write waits for another process's lock.
    static constexpr std::chrono::milliseconds kBusyTimeout{5000};

    // `file` empty: a private database in memory. Without a clock the
    // system clock stamps server timestamps.
    SqliteDocumentStore(std::filesystem::path file, std::string ownerId, Clock clock = {},
                        std::chrono::milliseconds busyTimeout = kBusyTimeout);
    ~SqliteDocumentStore() override;
    SqliteDocumentStore(const SqliteDocumentStore&) = delete;
    SqliteDocumentStore& operator=(const SqliteDocumentStore&) = delete;

    // Whether the database is open now; a store that is not is opened again
    // by the next call.
    bool isOpen() const { return db_ != nullptr; }

    std::string ownerId() const override { return owner_; }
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

private:
    // The database is open, or opened now; false: the call answers Unavailable.
    bool ready();
    bool openFile();
    StoreTime now() const;
    StoreStatus write(const std::string& path, const Fields& fields, WriteMode mode, const Precondition& precondition);
    StoreResult<std::optional<StoredDocument>> read(const std::string& path);
    StoreResult<std::vector<StoredDocument>> select(const std::string& collection, const StoreQuery& query);
    StoreResult<std::int64_t> countRows(const std::string& collection);
    StoreStatus erase(const std::string& path);
    void logFailure(const char* what);
    // A prepared statement kept for the store's life, or null when it does not prepare.
    sqlite3_stmt* kept(const char* sql);

    std::filesystem::path file_;
    std::string owner_;
    Clock clock_;
    std::chrono::milliseconds busyTimeout_;
    sqlite3* db_ = nullptr;
    std::map<std::string, sqlite3_stmt*> kept_;
    std::string failureLogged_; // the open failure last logged
};

} // namespace platform
