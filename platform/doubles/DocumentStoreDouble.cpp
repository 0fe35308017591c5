/*
 * A document store in memory whose contents several doubles can share, each writing under its own
 * owner id. A public call checks its path and then hands schedule one action for success and one
 * for failure. Schedule logs the call and picks its scripted failure and hook at once, but the
 * action runs later on the main thread. Documents are therefore read and changed at delivery, not
 * when the call is made. Once a double is destroyed, its scheduled calls end without an answer.
 */
#include "platform/doubles/DocumentStoreDouble.h"

#include "engine/core/Time.h"
#include "platform/core/MainThread.h"

#include <algorithm>
#include <type_traits>
#include <utility>

namespace platform {

namespace {

// "a/b/c" gives "a/b"; a path without a slash has the empty parent.
std::string parentOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

std::string lastSegment(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool validFieldNames(const Fields& fields) {
    // The slash is ruled out separately because a collection path may itself contain slashes,
    // which a field name may not.
    for (const auto& [name, value] : fields)
        if (name.find('/') != std::string::npos || !isCollectionPath(name)) return false;
    return true;
}

// Values of one kind by value; kinds in declaration order.
bool lessThan(const FieldValue& a, const FieldValue& b) {
    // Settling different kinds here also protects the std::get below, which would throw if b held
    // another type than a.
    if (a.index() != b.index()) return a.index() < b.index();
    return std::visit(
        [&b](const auto& x) -> bool {
            using T = std::decay_t<decltype(x)>;
            const T& y = std::get<T>(b);
            if constexpr (std::is_same_v<T, StoreTime>) return x.unixMillis < y.unixMillis;
            else if constexpr (std::is_same_v<T, ServerTimestamp> || std::is_same_v<T, std::monostate>) return false;
            else return x < y;
        },
        a);
}

} // namespace

std::int64_t DocumentStoreDouble::Contents::nowMillis() const {
    // Microseconds are cut to whole milliseconds before the offset is added: 5000999 with an
    // offset of 10 gives 5010.
    return engine::Time::utcUnixMicros() / 1000 + clockOffsetMillis;
}

DocumentStoreDouble::DocumentStoreDouble(std::string owner, std::shared_ptr<Contents> shared)
    : contents(std::move(shared)), owner_(std::move(owner)) {}

void DocumentStoreDouble::failNext(Call call, int times, StoreStatus status) {
    // Each entry fails one call of that kind, in the order queued; repeated scripts add up, and a
    // count of zero adds nothing.
    for (int i = 0; i < times; ++i) failures_[call].push_back(status);
}

void DocumentStoreDouble::failAll(Call call, bool fail) { failAll_[call] = fail; }

// One hook waits per kind of call; setting another before it is taken replaces it.
void DocumentStoreDouble::beforeNext(Call call, std::function<void()> hook) { hooks_[call] = std::move(hook); }

const StoredDocument* DocumentStoreDouble::find(const std::string& documentPath) const {
    auto it = contents->documents.find(documentPath);
    return it == contents->documents.end() ? nullptr : &it->second;
}

std::vector<StoredDocument> DocumentStoreDouble::list(const std::string& collectionPath) const {
    std::vector<std::pair<std::int64_t, const StoredDocument*>> found;
    for (const auto& [path, document] : contents->documents)
        if (parentOf(path) == collectionPath) found.emplace_back(contents->created.at(path), &document);
    // Sorting by creation number gives callers creation order whatever order the documents are
    // stored in.
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<StoredDocument> out;
    for (const auto& entry : found) out.push_back(*entry.second);
    return out;
}

// Exactly one of act and failed runs, unless the double is gone by then, in which case neither
// does.
void DocumentStoreDouble::schedule(Call call, const std::string& line, std::function<void()> act,
                                   std::function<void(StoreStatus)> failed) {
    calls.push_back(line);
    StoreStatus failure = StoreStatus::Ok;
    // While failAll is on it wins, and the queued failures stay unspent for later calls.
    if (failAll_[call]) {
        failure = StoreStatus::Unavailable;
    } else if (auto it = failures_.find(call); it != failures_.end() && !it->second.empty()) {
        failure = it->second.front();
        it->second.pop_front();
    }
    std::function<void()> hook;
    if (auto it = hooks_.find(call); it != hooks_.end()) {
        // The hook is taken out at call time, so it belongs to this call even if others are made
        // before delivery.
        hook = std::move(it->second);
        hooks_.erase(it);
    }
    postToMainThread(
        [alive = std::weak_ptr<int>(alive_), failure, hook = std::move(hook), act = std::move(act), failed = std::move(failed)] {
            if (alive.expired()) return; // a view that is gone hears nothing more
            // Running just before the action, the hook can change the shared contents between
            // request and effect, as another owner's write would. It also runs ahead of a scripted
            // failure.
            if (hook) hook();
            if (failure != StoreStatus::Ok) failed(failure);
            else act();
        },
        delayFrames);
}

// All checks come before the first change, so a refused write leaves the contents untouched. The
// precondition is tested before the owner: a foreign document that also fails its precondition
// answers ConditionFailed, not NotOwner.
StoreStatus DocumentStoreDouble::write(const std::string& path, const Fields& fields, WriteMode mode,
                                       const Precondition& precondition) {
    auto it = contents->documents.find(path);
    const bool exists = it != contents->documents.end();
    switch (precondition.kind) {
    case Precondition::Kind::None: break;
    case Precondition::Kind::Exists:
        if (!exists) return StoreStatus::ConditionFailed;
        break;
    case Precondition::Kind::Missing:
        if (exists) return StoreStatus::ConditionFailed;
        break;
    case Precondition::Kind::FieldEquals: {
        if (!exists) return StoreStatus::ConditionFailed;
        auto field = it->second.fields.find(precondition.field);
        // A missing field fails the condition just as a different value does.
        if (field == it->second.fields.end() || !(field->second == precondition.value)) return StoreStatus::ConditionFailed;
        break;
    }
    }
    if (exists && it->second.owner != owner_) return StoreStatus::NotOwner;
    // Markers are replaced in a copy while the write runs, so the stored time is that of delivery,
    // not of the request.
    Fields stamped = fields;
    for (auto& [name, value] : stamped)
        if (std::holds_alternative<ServerTimestamp>(value)) value = StoreTime{contents->nowMillis()};
    // The mode plays no part here: a merge into a missing document creates it.
    if (!exists) {
        StoredDocument document{lastSegment(path), owner_, std::move(stamped)};
        contents->documents.emplace(path, std::move(document));
        // Later writes keep this number, so an updated document holds its place in list; one
        // removed and created again moves to the end.
        contents->created[path] = contents->nextSequence++;
        return StoreStatus::Ok;
    }
    if (mode == WriteMode::Replace) {
        it->second.fields = std::move(stamped);
    } else {
        // With {a:1, b:2} stored, merging {b:3} leaves {a:1, b:3}, where Replace would leave only
        // {b:3}.
        for (auto& [name, value] : stamped) it->second.fields[name] = std::move(value);
    }
    return StoreStatus::Ok;
}

void DocumentStoreDouble::get(const std::string& documentPath,
                              std::function<void(StoreResult<std::optional<StoredDocument>>)> done) {
    using Result = StoreResult<std::optional<StoredDocument>>;
    if (!isDocumentPath(documentPath)) {
        // A bad path bypasses schedule: it is not logged in calls, uses up no scripted failure or
        // hook, and ignores delayFrames. The other calls treat bad paths the same way.
        postToMainThread([done] { done(Result{StoreStatus::BadPath, std::nullopt}); });
        return;
    }
    schedule(
        Call::Get, "get " + documentPath,
        [this, documentPath, done] {
            const StoredDocument* document = find(documentPath);
            // The caller gets a copy, and a missing document is an Ok answer holding nullopt, not
            // an error.
            done(Result{StoreStatus::Ok, document ? std::optional<StoredDocument>(*document) : std::nullopt});
        },
        [done](StoreStatus status) { done(Result{status, std::nullopt}); });
}

void DocumentStoreDouble::set(const std::string& documentPath, const Fields& fields, WriteMode mode,
                              const Precondition& precondition, std::function<void(StoreStatus)> done) {
    if (!isDocumentPath(documentPath) || !validFieldNames(fields)) {
        postToMainThread([done] { done(StoreStatus::BadPath); });
        return;
    }
    schedule(
        Call::Set, "set " + documentPath,
        [this, documentPath, fields, mode, precondition, done] { done(write(documentPath, fields, mode, precondition)); },
        done);
}

void DocumentStoreDouble::add(const std::string& collectionPath, const Fields& fields,
                              std::function<void(StoreResult<std::string>)> done) {
    using Result = StoreResult<std::string>;
    if (!isCollectionPath(collectionPath) || !validFieldNames(fields)) {
        postToMainThread([done] { done(Result{StoreStatus::BadPath, {}}); });
        return;
    }
    schedule(
        Call::Add, "add " + collectionPath,
        [this, collectionPath, fields, done] {
            // The counter lives in the shared contents, so doubles that share them do not draw the
            // same id. The id is spent even if the write is refused.
            const std::string id = "doc" + std::to_string(contents->nextId++);
            // The missing precondition keeps a document already stored under that id from being
            // overwritten; the add then answers ConditionFailed with an empty id.
            const StoreStatus status = write(collectionPath + "/" + id, fields, WriteMode::Replace, Precondition::missing());
            done(Result{status, status == StoreStatus::Ok ? id : std::string()});
        },
        [done](StoreStatus status) { done(Result{status, {}}); });
}

void DocumentStoreDouble::query(const std::string& collectionPath, const StoreQuery& query,
                                std::function<void(StoreResult<std::vector<StoredDocument>>)> done) {
    using Result = StoreResult<std::vector<StoredDocument>>;
    if (!isCollectionPath(collectionPath)) {
        postToMainThread([done] { done(Result{StoreStatus::BadPath, {}}); });
        return;
    }
    schedule(
        Call::Query, "query " + collectionPath,
        [this, collectionPath, query, done] {
            std::vector<StoredDocument> found;
            for (StoredDocument& document : list(collectionPath)) {
                if (query.whereEquals) {
                    auto field = document.fields.find(query.whereEquals->first);
                    if (field == document.fields.end() || !(field->second == query.whereEquals->second)) continue;
                }
                // list returned copies, so moving out of them does not touch the stored documents.
                found.push_back(std::move(document));
            }
            if (!query.orderBy.empty()) {
                const auto value = [&](const StoredDocument& d) {
                    auto field = d.fields.find(query.orderBy);
                    return field == d.fields.end() ? FieldValue{} : field->second;
                };
                std::stable_sort(found.begin(), found.end(), [&](const StoredDocument& a, const StoredDocument& b) {
                    // Descending swaps the arguments rather than reversing the result, so
                    // documents with equal values stay in creation order both ways.
                    return query.descending ? lessThan(value(b), value(a)) : lessThan(value(a), value(b));
                });
            }
            // The limit applies after filter and sort: five matches with a limit of 2 leave the
            // first two. Zero or less means no limit.
            if (query.limit > 0 && found.size() > static_cast<std::size_t>(query.limit)) found.resize(query.limit);
            done(Result{StoreStatus::Ok, std::move(found)});
        },
        [done](StoreStatus status) { done(Result{status, {}}); });
}

void DocumentStoreDouble::count(const std::string& collectionPath, std::function<void(StoreResult<std::int64_t>)> done) {
    using Result = StoreResult<std::int64_t>;
    if (!isCollectionPath(collectionPath)) {
        postToMainThread([done] { done(Result{StoreStatus::BadPath, 0}); });
        return;
    }
    schedule(
        Call::Count, "count " + collectionPath,
        [this, collectionPath, done] { done(Result{StoreStatus::Ok, static_cast<std::int64_t>(list(collectionPath).size())}); },
        [done](StoreStatus status) { done(Result{status, 0}); });
}

void DocumentStoreDouble::remove(const std::string& documentPath, std::function<void(StoreStatus)> done) {
    if (!isDocumentPath(documentPath)) {
        postToMainThread([done] { done(StoreStatus::BadPath); });
        return;
    }
    schedule(
        Call::Remove, "remove " + documentPath,
        [this, documentPath, done] {
            auto it = contents->documents.find(documentPath);
            // Removing a document that does not exist answers Ok, so a repeated remove succeeds.
            if (it != contents->documents.end()) {
                if (it->second.owner != owner_) {
                    done(StoreStatus::NotOwner);
                    return;
                }
                contents->documents.erase(it);
                // The creation number goes with the document, which keeps the two maps in step for
                // list.
                contents->created.erase(documentPath);
            }
            done(StoreStatus::Ok);
        },
        done);
}

void DocumentStoreDouble::serverTime(std::function<void(StoreResult<StoreTime>)> done) {
    using Result = StoreResult<StoreTime>;
    schedule(
        Call::ServerTime, "serverTime", [this, done] { done(Result{StoreStatus::Ok, StoreTime{contents->nowMillis()}}); },
        [done](StoreStatus status) { done(Result{status, {}}); });
}

} // namespace platform
