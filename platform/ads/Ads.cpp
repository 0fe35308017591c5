/*
 * Gives every ads network the preload pools, built only on its virtual load and show. A pool
 * counts ready ads for one format and id: startPreload creates and fills it, showPreloaded takes
 * one out, and the closing ad triggers the next fill.
 */
#include "platform/ads/Ads.h"

#include "engine/log/Log.h"

#include <algorithm>

namespace platform {

namespace {
constexpr const char* kTag = "Ads";
}

void Ads::setConsent(bool personalised, bool underAge) {
    engine::Log::info(kTag, std::string("consent: personalised ") + (personalised ? "yes" : "no") +
                                (underAge ? ", under age" : ""));
}

void Ads::logAudienceAdEvent(const AudienceAdEvent& event) {
    engine::Log::info(kTag, "audience ad event " + event.name + " unit " + event.unitId + " usd " +
                                std::to_string(event.usd) + (event.rewarded ? " rewarded" : ""));
}

bool Ads::startPreload(AdFormat format, const std::string& id, const std::string& unit, int buffer,
                       PreloadCallbacks callbacks) {
    const Key key{format, id};
    // A running pool keeps its buffer and callbacks when started again. A buffer below 1 is raised
    // to 1 in the new pool.
    if (id.empty() || unit.empty() || pools_->count(key)) return false;
    (*pools_)[key] = Pool{format, std::max(buffer, 1), 0, std::move(callbacks)};
    fill(key);
    return true;
}

void Ads::fill(const Key& key) {
    const auto it = pools_->find(key);
    if (it == pools_->end()) return;
    // The load may answer after this object or the pool is gone, so the callback holds a weak
    // pointer and looks the key up again.
    std::weak_ptr<Pools> pools = pools_;
    load(it->second.format, [pools, key](bool ok) {
        std::shared_ptr<Pools> live = pools.lock();
        if (!live || !live->count(key)) return;
        Pool& pool = live->at(key);
        // One successful load counts for the whole buffer: with buffer 3, ready goes from 0 to 3.
        if (ok) pool.ready = pool.buffer;
        const std::function<void()>& tell = ok ? pool.callbacks.loaded : pool.callbacks.failed;
        if (tell) tell();
    });
}

bool Ads::isPreloaded(AdFormat format, const std::string& id) const {
    const auto it = pools_->find(Key{format, id});
    return it != pools_->end() && it->second.ready > 0;
}

bool Ads::showPreloaded(AdFormat format, const std::string& id, std::function<void(const AdResult&)> closed) {
    const Key key{format, id};
    const auto it = pools_->find(key);
    if (it == pools_->end() || it->second.ready <= 0) return false;
    Pool& pool = it->second;
    --pool.ready;
    if (pool.ready == 0 && pool.callbacks.exhausted) pool.callbacks.exhausted();
    load(format, {}); // the pooled ad is the one shown
    std::weak_ptr<Pools> pools = pools_;
    show(format, [this, pools, key, closed = std::move(closed)](const AdResult& result) {
        // A live pool map shows that this object still exists; otherwise fill must not be called,
        // though closed still runs.
        if (pools.lock()) fill(key);
        if (closed) closed(result);
    });
    return true;
}

void Ads::destroyPreloads(AdFormat format) {
    std::erase_if(*pools_, [format](const auto& entry) { return entry.second.format == format; });
}

} // namespace platform
