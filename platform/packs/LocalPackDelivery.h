#pragma once
// Asset packs of a desktop run: the engine's PackManager, which copies
// packs from the local pack source. The manager is looked up at each call
// (by default the running engine's catalogue), so the service outlives any
// one engine; without one every pack reads as NotInstalled and downloads
// end Failed. Profile "packs": {"freeStorageMB": n} replaces the free
// space of the data folder's disk.

#include "platform/core/DeviceProfile.h"
#include "platform/packs/PackDelivery.h"

#include <filesystem>

namespace engine {
class PackManager;
}

namespace platform {

class LocalPackDelivery : public PackDelivery {
public:
    using ManagerSource = std::function<engine::PackManager*()>;

    LocalPackDelivery(const Json& section, std::filesystem::path dataDir, ManagerSource manager = {});

    void requestStates(const std::vector<std::string>& packs,
                       std::function<void(const std::vector<PackStatus>&)> done) override;
    PackStatus status(const std::string& pack) const override;
    void download(const std::vector<std::string>& packs, std::function<void(const PackStatus&)> update) override;
    void cancel(const std::vector<std::string>& packs) override;
    long long freeStorageMegabytes() const override;

private:
    ManagerSource manager_;
    std::filesystem::path dataDir_;
    long long freeStorageMB_ = -1;
};

} // namespace platform
