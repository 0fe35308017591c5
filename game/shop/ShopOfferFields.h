#pragma once
// What the coupon and the discount share: reading their common timing
// fields from a document (only the keys present replace a field) and the
// check of their stored running flag (1 runs; 0 ended, which raises the
// offer's expired event; any other value changes nothing).

#include "engine/core/Event.h"
#include "engine/core/FieldCodec.h"

#include <optional>
#include <string>

namespace game::shop_offer {

struct CommonFields {
    std::string& remoteConfigId;
    bool& enabled;
    int& activateOnLevel;
    bool& active;
    int& maxActivationCount;
    float& duration;
    double& offerNorAvailableForXHours;
};

template <class Offer>
CommonFields commonOf(Offer& o) {
    return {o.remoteConfigId, o.enabled, o.activateOnLevel, o.active, o.maxActivationCount, o.duration, o.offerNorAvailableForXHours};
}

// Logs the document, then reads the common fields; nullopt for an empty or
// bad document (logged, nothing changed).
std::optional<engine::Json> readCommon(const std::string& json, const CommonFields& fields);
// The first six common fields in declaration order; the caller appends the rest.
engine::Json writeHead(const std::string& remoteConfigId, bool enabled, int activateOnLevel, bool active, int maxActivationCount,
                       float duration);
// The text of a document, also written to the log.
std::string dumpLogged(const engine::Json& doc);

void checkRunningFlag(const char* key, bool& active, engine::Event<>* expired);

} // namespace game::shop_offer
