/*
 * Tracks one download of several packs by keeping the latest status of each in a map that the
 * delivery callback writes and the query methods read. start seeds the map before it asks for the
 * download, because the callback drops names it can't find there. The name lists come out in the
 * order of requested_, while progress and isDone go over the map, where a pack asked for twice
 * counts once.
 */
#include "game/startup/PackDownloadOperation.h"

#include "platform/Services.h"

#include <algorithm>

namespace game {

namespace {

bool ended(engine::PackState s) {
    return s == engine::PackState::Completed || s == engine::PackState::Failed || s == engine::PackState::Canceled;
}

} // namespace

std::shared_ptr<PackDownloadOperation> PackDownloadOperation::start(const std::vector<std::string>& packs) {
    if (packs.empty()) return nullptr;
    auto op = std::make_shared<PackDownloadOperation>();
    op->requested_ = packs;
    platform::PackDelivery& delivery = *platform::services().packs;
    for (const std::string& p : packs) {
        platform::PackStatus s = delivery.status(p);
        // A failed or canceled state left from an earlier try would make isDone true at once, so
        // anything but Completed begins as Pending.
        if (s.state != engine::PackState::Completed) s.state = engine::PackState::Pending;
        op->status_[p] = s;
    }
    std::weak_ptr<PackDownloadOperation> weak = op;
    // The callback holds the operation weakly; once the callers have dropped it, later statuses
    // are ignored.
    delivery.download(packs, [weak](const platform::PackStatus& s) {
        if (auto self = weak.lock())
            if (self->status_.count(s.name)) self->status_[s.name] = s;
    });
    return op;
}

void PackDownloadOperation::cancel() {
    std::vector<std::string> running;
    for (auto& [name, s] : status_)
        if (!ended(s.state)) {
            running.push_back(name);
            // Marked here without waiting for the delivery's answer, so isDone is true as soon as
            // cancel returns.
            s.state = engine::PackState::Canceled;
        }
    if (!running.empty()) platform::services().packs->cancel(running);
}

bool PackDownloadOperation::isDone() const {
    for (const auto& [name, s] : status_)
        if (!ended(s.state)) return false;
    return true;
}

float PackDownloadOperation::progress() const {
    uint64_t total = 0, done = 0;
    for (const auto& [name, s] : status_) {
        total += s.totalBytes;
        // A Completed pack counts in full whatever its downloadedBytes: 100 of 100 plus 100 of 300
        // gives 200 / 400 = 0.5.
        done += s.state == engine::PackState::Completed ? s.totalBytes : s.downloadedBytes;
    }
    if (total == 0) return isDone() ? 1.0f : 0.0f;
    return static_cast<float>(static_cast<double>(done) / static_cast<double>(total));
}

std::vector<std::string> PackDownloadOperation::downloaded() const {
    std::vector<std::string> out;
    for (const std::string& p : requested_)
        if (status_.at(p).state == engine::PackState::Completed) out.push_back(p);
    return out;
}

std::vector<std::string> PackDownloadOperation::failed() const {
    std::vector<std::string> out;
    for (const std::string& p : requested_) {
        engine::PackState s = status_.at(p).state;
        if (s == engine::PackState::Failed || s == engine::PackState::Canceled) out.push_back(p);
    }
    return out;
}

std::string PackDownloadOperation::Joined(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& n : names) out += (out.empty() ? "" : ", ") + n;
    return out;
}

uint64_t PackDownloadOperation::BytesLeft(const std::vector<platform::PackStatus>& states) {
    uint64_t left = 0;
    // The min keeps the unsigned subtraction from wrapping: 120 bytes reported of 100 leaves 0.
    for (const platform::PackStatus& s : states)
        if (s.state != engine::PackState::Completed) left += s.totalBytes - std::min(s.totalBytes, s.downloadedBytes);
    return left;
}

int PackDownloadOperation::errorCode() const {
    for (const std::string& p : requested_)
        if (status_.at(p).errorCode != 0) return status_.at(p).errorCode;
    return 0;
}

} // namespace game
