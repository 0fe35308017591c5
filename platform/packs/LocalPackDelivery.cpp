#include "platform/packs/LocalPackDelivery.h"

#include "engine/Engine.h"
#include "engine/content/PackManager.h"
#include "engine/log/Log.h"
#include "platform/core/MainThread.h"

#include <memory>

namespace platform {

namespace {

constexpr const char* kTag = "LocalPackDelivery";

engine::PackManager* runningEngineManager() {
    engine::Engine* e = engine::Engine::current();
    return e ? &e->content().packs() : nullptr;
}

bool ended(engine::PackState s) {
    return s == engine::PackState::Completed || s == engine::PackState::Failed || s == engine::PackState::Canceled;
}

PackStatus statusOf(const engine::PackManager* m, const std::string& pack) {
    PackStatus s;
    s.name = pack;
    if (!m) return s;
    s.state = m->state(pack);
    s.totalBytes = m->totalBytes(pack);
    s.downloadedBytes = m->downloadedBytes(pack);
    s.error = m->error(pack);
    if (s.state == engine::PackState::Failed)
        s.errorCode = s.error.find("http") != std::string::npos ? kPackNetworkError : kPackInternalError;
    return s;
}

// Polled once per frame, the manager looked up again each time: posts
// `update` whenever the pack's bytes change, and when it ends.
void watch(LocalPackDelivery::ManagerSource manager, std::string pack, uint64_t reportedBytes,
           std::function<void(const PackStatus&)> update) {
    postToMainThread([manager = std::move(manager), pack = std::move(pack), reportedBytes,
                      update = std::move(update)]() mutable {
        engine::PackManager* m = manager();
        PackStatus s = statusOf(m, pack);
        if (!m) {
            s.state = engine::PackState::Failed;
            s.error = "content closed during the download";
        }
        if (s.downloadedBytes != reportedBytes || ended(s.state)) update(s);
        if (!ended(s.state)) watch(std::move(manager), std::move(pack), s.downloadedBytes, std::move(update));
    });
}

} // namespace

LocalPackDelivery::LocalPackDelivery(const Json& section, std::filesystem::path dataDir, ManagerSource manager)
    : manager_(manager ? std::move(manager) : ManagerSource(runningEngineManager)), dataDir_(std::move(dataDir)),
      freeStorageMB_(profileValue<long long>(section, "freeStorageMB", -1)) {}

PackStatus LocalPackDelivery::status(const std::string& pack) const { return statusOf(manager_(), pack); }

// The states are read once the sizes still unknown (a pack server's) have
// been asked of the packs' sources, as the store's state query reports them.
void LocalPackDelivery::requestStates(const std::vector<std::string>& packs,
                                      std::function<void(const std::vector<PackStatus>&)> done) {
    auto answer = [manager = manager_, packs, done = std::move(done)] {
        std::vector<PackStatus> states;
        for (const std::string& pack : packs) states.push_back(statusOf(manager(), pack));
        postToMainThread([done, states = std::move(states)] {
            if (done) done(states);
        });
    };
    if (engine::PackManager* m = manager_()) m->querySizes(packs, std::move(answer));
    else answer();
}

void LocalPackDelivery::download(const std::vector<std::string>& packs, std::function<void(const PackStatus&)> update) {
    auto shared = std::make_shared<std::function<void(const PackStatus&)>>(std::move(update));
    engine::PackManager* m = manager_();
    for (const std::string& pack : packs) {
        if (!m || !m->has(pack)) {
            PackStatus failed = status(pack);
            failed.state = engine::PackState::Failed;
            failed.error = m ? "unknown pack " + pack : "no content to download into";
            engine::Log::error(kTag, failed.error);
            postToMainThread([shared, failed] {
                if (*shared) (*shared)(failed);
            });
            continue;
        }
        m->download(pack);
        watch(manager_, pack, UINT64_MAX, [shared](const PackStatus& s) {
            if (*shared) (*shared)(s);
        });
    }
}

void LocalPackDelivery::cancel(const std::vector<std::string>& packs) {
    if (engine::PackManager* m = manager_())
        for (const std::string& pack : packs) m->cancel(pack);
}

long long LocalPackDelivery::freeStorageMegabytes() const {
    if (freeStorageMB_ >= 0) return freeStorageMB_;
    std::error_code ec;
    // The data folder may not exist yet: the disk of its nearest existing parent.
    std::filesystem::path at = std::filesystem::absolute(dataDir_.empty() ? "." : dataDir_, ec);
    while (!at.empty() && at != at.root_path() && !std::filesystem::exists(at, ec)) at = at.parent_path();
    auto space = std::filesystem::space(at, ec);
    return ec ? 0 : static_cast<long long>(space.available / (1024 * 1024));
}

} // namespace platform
