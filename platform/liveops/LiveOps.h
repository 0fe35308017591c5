#pragma once
// The live-ops service: the in-app messages it delivers to the game (built
// from templates), its feature-settings documents and the button actions the
// game reports back. Documents are JSON texts as the service sent them; the
// game reads and checks them. Main thread only.

#include <string>

namespace platform {

// One press of a template button, as the service is told it.
struct LiveOpsButtonReport {
    std::string messageId;
    std::string templateKey;
    std::string buttonKey;
    std::string action; // the button's click kind: "Close", "Biling", "SoftBilling", ...
    bool operator==(const LiveOpsButtonReport&) const = default;
};

class LiveOps {
public:
    virtual ~LiveOps() = default;

    // The delivered messages: a JSON array of message records; "" when none.
    virtual std::string messages() = 0;
    // The feature settings under `key`: a JSON array of records; "" when none.
    virtual std::string featureSettings(const std::string& key) = 0;
    virtual void reportButtonAction(const LiveOpsButtonReport& report) = 0;
};

} // namespace platform
