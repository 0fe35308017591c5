#pragma once
// A document store in memory for tests. Several players' views share one
// `Contents` (each view is opened for its own owner), so tests can seat two
// players at one table. A call acts when its answer is delivered, on the
// main thread `delayFrames` frames later, so calls of two views can
// interleave as on a real server. Any kind of call can be scripted to fail,
// and a hook can run just before a call acts (another player's write landing
// first). The store's clock is the engine's wall clock plus an offset. Calls
// still in flight when a view is destroyed are dropped.

#include "platform/docstore/DocumentStore.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class DocumentStoreDouble : public DocumentStore {
public:
    struct Contents {
        std::map<std::string, StoredDocument> documents; // by path
        std::map<std::string, std::int64_t> created;     // creation sequence by path
        std::int64_t nextSequence = 0;
        std::int64_t nextId = 0;
        std::int64_t clockOffsetMillis = 0; // the store's clock minus the engine's
        std::int64_t nowMillis() const;
    };
    enum class Call { Get, Set, Add, Query, Count, Remove, ServerTime };

    explicit DocumentStoreDouble(std::string owner, std::shared_ptr<Contents> contents = std::make_shared<Contents>());

    // Script.
    int delayFrames = 0;
    // The next `times` calls of a kind answer `status` and do nothing.
    void failNext(Call call, int times = 1, StoreStatus status = StoreStatus::Unavailable);
    // Every call of a kind fails until cleared.
    void failAll(Call call, bool fail = true);
    // Runs once, just before the next call of a kind acts.
    void beforeNext(Call call, std::function<void()> hook);
    // Record: one line per call, "set live_ops/spring", in call order.
    std::vector<std::string> calls;
    std::shared_ptr<Contents> contents;

    // The document at a path, or null.
    const StoredDocument* find(const std::string& documentPath) const;
    // The documents of a collection in creation order.
    std::vector<StoredDocument> list(const std::string& collectionPath) const;

    std::string ownerId() const override { return owner_; }
    void get(const std::string& documentPath, std::function<void(StoreResult<std::optional<StoredDocument>>)> done) override;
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
    // Delivers `act` later; a scripted failure answers `failed` instead.
    void schedule(Call call, const std::string& line, std::function<void()> act, std::function<void(StoreStatus)> failed);
    StoreStatus write(const std::string& path, const Fields& fields, WriteMode mode, const Precondition& precondition);

    std::string owner_;
    std::map<Call, std::deque<StoreStatus>> failures_;
    std::map<Call, bool> failAll_;
    std::map<Call, std::function<void()>> hooks_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

} // namespace platform
