/*
 * Builds the --version line from a device profile: versionLine reads the app version through the
 * local device services, and toolVersionLine calls it with the profile of the default content
 * folder.
 */
#include "app/common/VersionLine.h"

#include "app/common/AppOptions.h"
#include "platform/core/DeviceProfile.h"
#include "platform/device/LocalDeviceServices.h"

#include <system_error>

namespace app {

std::string versionLine(const std::string& program, const std::filesystem::path& deviceProfile) {
    std::error_code ec;
    // The error_code form reports a failed lookup as false instead of throwing, so such a path
    // also gives the defaults.
    const platform::DeviceProfile profile = std::filesystem::exists(deviceProfile, ec)
                                                ? platform::DeviceProfile::load(deviceProfile)
                                                : platform::DeviceProfile();
    const platform::AppVersion version = platform::LocalDeviceServices(profile.section("device")).appVersion();
    return program + " " + version.name + " (" + std::to_string(version.code) + ")";
}

std::string toolVersionLine() {
    return versionLine("deskbound-tool", defaultContentDir("/proc/self/exe") / "config" / "device-profile.json");
}

} // namespace app
