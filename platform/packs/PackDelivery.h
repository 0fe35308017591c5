#pragma once
// Downloadable asset packs: their states and sizes, downloads with progress,
// cancel, and the free storage. Answers and updates come back on the main
// thread, never inside the call.

#include "engine/content/AssetPack.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {

struct PackStatus {
    std::string name;
    engine::PackState state = engine::PackState::NotInstalled;
    uint64_t totalBytes = 0;
    uint64_t downloadedBytes = 0;
    std::string error; // set when Failed
    // The service's code for the error: 0 none; NetworkError -6,
    // InsufficientStorage -10, others as the service publishes them.
    int errorCode = 0;
};

inline constexpr int kPackNetworkError = -6;
inline constexpr int kPackInsufficientStorage = -10;
inline constexpr int kPackInternalError = -100;

class PackDelivery {
public:
    virtual ~PackDelivery() = default;

    // One answer with a status per asked pack, in the asked order.
    virtual void requestStates(const std::vector<std::string>& packs,
                               std::function<void(const std::vector<PackStatus>&)> done) = 0;
    // The status known now.
    virtual PackStatus status(const std::string& pack) const = 0;
    // `update` runs for each pack as its bytes grow and once more when it
    // ends (Completed, Failed or Canceled).
    virtual void download(const std::vector<std::string>& packs, std::function<void(const PackStatus&)> update) = 0;
    virtual void cancel(const std::vector<std::string>& packs) = 0;
    virtual long long freeStorageMegabytes() const = 0;
};

} // namespace platform
