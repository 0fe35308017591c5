#pragma once
// An asset pack as the catalogue declares it, and the states it goes through.
//
// NotInstalled -> Pending (download asked) -> Downloading -> Completed
//                                                         -> Failed | Canceled
// Install-time packs ship with the build and are Completed from the start.

#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class PackDelivery { InstallTime, OnDemand };
enum class PackState { NotInstalled, Pending, Downloading, Completed, Failed, Canceled };

// "install-time", "on-demand".
std::string_view packDeliveryName(PackDelivery delivery);
std::optional<PackDelivery> parsePackDelivery(std::string_view name);
// "NotInstalled", "Pending", ...
std::string_view packStateName(PackState state);

struct AssetPackInfo {
    std::string name;    // also the folder name under <dataDir>/packs
    PackDelivery delivery = PackDelivery::InstallTime;
    std::string files;   // the pack's folder, relative to the content folder
};

} // namespace engine
