/*
 * Turns pack deliveries and states into words, and delivery words back into values; parsing takes
 * just the exact, case-sensitive spellings that packDeliveryName gives, so the two must change
 * together.
 */
#include "engine/content/AssetPack.h"

namespace engine {

std::string_view packDeliveryName(PackDelivery delivery) {
    return delivery == PackDelivery::InstallTime ? "install-time" : "on-demand";
}

std::optional<PackDelivery> parsePackDelivery(std::string_view name) {
    if (name == "install-time") return PackDelivery::InstallTime;
    if (name == "on-demand") return PackDelivery::OnDemand;
    return std::nullopt;
}

std::string_view packStateName(PackState state) {
    switch (state) {
    case PackState::NotInstalled: return "NotInstalled";
    case PackState::Pending: return "Pending";
    case PackState::Downloading: return "Downloading";
    case PackState::Completed: return "Completed";
    case PackState::Failed: return "Failed";
    case PackState::Canceled: return "Canceled";
    }
    // Reached by a value outside the enum; with no default label, a compiler can warn about a
    // state without a case.
    return "Unknown";
}

} // namespace engine
