/*
 * Answers device queries from members that the constructor fills once from the profile section, so
 * later changes to that section have no effect. The system is asked for the host name and memory
 * size only when the section lacks those keys. The action calls change nothing on the machine:
 * they log, and a toast also goes to the view if one is set.
 */
#include "platform/device/LocalDeviceServices.h"

#include "engine/log/Log.h"
#include "platform/device/ProfileEnum.h"

#include <unistd.h>

#include <climits>

namespace platform {

namespace {

constexpr const char* kTag = "LocalDevice";

std::string hostName() {
    // The zeroed buffer and the size less one keep the name terminated even when it is cut short.
    char name[256] = {};
    if (gethostname(name, sizeof name - 1) != 0 || name[0] == '\0') return "Desktop";
    return name;
}

int machineMemoryMB() {
    long pages = sysconf(_SC_PHYS_PAGES);
    long pageSize = sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || pageSize <= 0) return 0;
    // Widened before multiplying so the byte count fits where long has 32 bits: 4194304 pages of
    // 4096 bytes give 16384 MB.
    long long mb = static_cast<long long>(pages) * pageSize / (1024 * 1024);
    return mb > INT_MAX ? INT_MAX : static_cast<int>(mb);
}

} // namespace

// Members initialize in declaration order, so locale_ must stay declared before systemLanguage_,
// whose default is derived from it.
LocalDeviceServices::LocalDeviceServices(const Json& section)
    : reachability_(profileEnum(section, "reachability",
                                profileValue(section, "networkReachable", true) ? Reachability::LocalNetwork
                                                                                : Reachability::None)),
      locale_(profileValue<std::string>(section, "language", "en")),
      systemLanguage_(profileEnum(section, "systemLanguage", systemLanguageOfCode(locale_))),
      model_(profileValue<std::string>(section, "deviceModel", "Desktop")),
      name_(section.contains("deviceName") ? profileValue<std::string>(section, "deviceName", "Desktop") : hostName()),
      memoryMB_(section.contains("systemMemoryMB") ? profileValue(section, "systemMemoryMB", 0) : machineMemoryMB()),
      osVersion_(profileValue(section, "osVersion", 33)),
      platform_(profileEnum(section, "platform", PlatformKind::Desktop)),
      version_{profileValue(section, "appVersionCode", 1), profileValue<std::string>(section, "appVersionName", "1.0")} {}

void LocalDeviceServices::showToast(const std::string& text) {
    engine::Log::info(kTag, "toast: " + text);
    if (toastView_) toastView_(text);
}

void LocalDeviceServices::openSettings(SettingsScreen screen) {
    const char* names[] = {"app details", "Wi-Fi", "storage"};
    // The enum's value is the index, so the names must follow the order of SettingsScreen and
    // cover each of its values.
    engine::Log::info(kTag, std::string("open settings: ") + names[static_cast<int>(screen)]);
}

void LocalDeviceServices::moveToBack() { engine::Log::info(kTag, "app moved to the back"); }

} // namespace platform
