#pragma once
// The one line --version prints: "<program> <version name> (<version code>)",
// the app version the game shows, which the device profile's "device"
// section gives (platform/device/LocalDeviceServices.h holds its defaults).

#include <filesystem>
#include <string>

namespace app {

// The version of the profile file; a missing file gives the defaults.
std::string versionLine(const std::string& program, const std::filesystem::path& deviceProfile);
// The version line of deskbound-tool: the profile of the content folder the
// game finds by default.
std::string toolVersionLine();

} // namespace app
