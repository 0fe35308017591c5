#pragma once
// Pack delivery for tests: the test sets each pack's status; a download
// moves the pack to its scripted end state (Completed, or Failed when the
// download answer fails) after the answer's delay. Calls are recorded.

#include "platform/doubles/Scripted.h"
#include "platform/packs/PackDelivery.h"

#include <map>

namespace platform {

class PackDeliveryDouble : public PackDelivery {
public:
    // Script.
    std::map<std::string, PackStatus> packs; // unknown packs read as NotInstalled
    Scripted stateAnswer;
    Scripted downloadAnswer;
    long long freeStorageMB = 1024;
    // A download that stays Downloading at `heldBytes` until canceled.
    bool holdDownloads = false;
    uint64_t heldBytes = 0;
    // Record.
    int stateRequests = 0;
    std::vector<std::string> lastStateRequest;
    std::vector<std::string> downloadsAsked;
    std::vector<std::string> cancelsAsked;

    void requestStates(const std::vector<std::string>& names,
                       std::function<void(const std::vector<PackStatus>&)> done) override;
    PackStatus status(const std::string& pack) const override;
    void download(const std::vector<std::string>& names, std::function<void(const PackStatus&)> update) override;
    void cancel(const std::vector<std::string>& names) override;
    long long freeStorageMegabytes() const override { return freeStorageMB; }
};

} // namespace platform
