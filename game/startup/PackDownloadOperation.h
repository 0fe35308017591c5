#pragma once
// One download of several packs through the platform's pack delivery, as
// the callers see it: progress over all of its bytes, done once every pack
// has ended, and which packs came down and which did not. A pack that ends
// other than Completed (failed or canceled) counts as failed; requested()
// minus downloaded() minus failed() is what never answered. Main thread.

#include "platform/packs/PackDelivery.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace game {

class PackDownloadOperation {
public:
    // Null when there is nothing to download (no packs asked).
    static std::shared_ptr<PackDownloadOperation> start(const std::vector<std::string>& packs);

    bool isDone() const;
    // Cancels the packs still running; they count as failed from now on.
    void cancel();
    float progress() const; // 0 to 1
    const std::vector<std::string>& requested() const { return requested_; }
    std::vector<std::string> downloaded() const;
    std::vector<std::string> failed() const;
    // Every requested pack came down.
    bool complete() const { return downloaded().size() == requested_.size(); }
    // The error code of the first pack that failed with one; 0 for none.
    int errorCode() const;

    // Bytes still to download for packs in these states (none for a Completed one).
    static uint64_t BytesLeft(const std::vector<platform::PackStatus>& states);
    // Pack names as the logs list them: "a, b".
    static std::string Joined(const std::vector<std::string>& names);
    static float MegabytesLeft(const std::vector<platform::PackStatus>& states) {
        return static_cast<float>(static_cast<double>(BytesLeft(states)) / 1048576.0);
    }

private:
    std::vector<std::string> requested_;
    std::map<std::string, platform::PackStatus> status_;
};

} // namespace game
