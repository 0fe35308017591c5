/*
 * Decides whether a link may open and passes accepted ones to the launcher. Store pages and links
 * in the store's own scheme are first turned into a web address by storePageUrl(), then take the
 * same path through openLink() as other links. The checks run in the order address, origin,
 * window, so a bad address is refused even in a session without a window.
 */
#include "platform/device/LocalLinks.h"

#include "engine/log/Log.h"
#include "platform/device/XdgOpenLauncher.h"

#include <algorithm>
#include <cctype>

namespace platform {

namespace {

constexpr const char* kTag = "LocalLinks";

std::string lowered(std::string text) {
    // The unsigned char parameter is needed because std::tolower is undefined for the negative
    // values a plain char can hold.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// "" when the address may open, else why not.
std::string webAddressProblem(const std::string& url) {
    if (url.empty()) return "an empty link";
    // Compared as unsigned, so bytes from 0x80 up, as in UTF-8 text, do not count as control
    // characters.
    for (const char ch : url)
        if (const auto c = static_cast<unsigned char>(ch); c <= 0x20 || c == 0x7f) return "a link with a space or control character";
    std::string lower = lowered(url);
    size_t rest = 0;
    if (lower.starts_with("https://")) rest = 8;
    else if (lower.starts_with("http://")) rest = 7;
    else return "not an http or https link";
    if (rest == url.size() || url[rest] == '/' || url[rest] == '?' || url[rest] == '#') return "a link without a host";
    return "";
}

// The narrow character set keeps an id from adding a path or query part to the store address:
// "a/b" and "a&b" are both rejected.
bool isPackageName(const std::string& name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '.' || c == '_';
    });
}

} // namespace

// The scheme is lowered because openLink() matches it against a lowered url. Trailing slashes are
// dropped because storePageUrl() adds a path that begins with one.
LocalLinks::LocalLinks(const Json& section, bool windowShown, std::unique_ptr<UrlLauncher> launcher)
    : storeAddress_(profileValue<std::string>(section, "storeAddress", "")),
      storeScheme_(lowered(profileValue<std::string>(section, "storeScheme", ""))),
      windowShown_(windowShown),
      launcher_(launcher ? std::move(launcher) : std::make_unique<XdgOpenLauncher>()) {
    while (storeAddress_.ends_with('/')) storeAddress_.pop_back();
}

std::string LocalLinks::storePageUrl(const std::string& packageName) const {
    if (storeAddress_.empty() || !isPackageName(packageName)) return "";
    return storeAddress_ + "/store/apps/details?id=" + packageName;
}

LinkResult LocalLinks::openLink(const std::string& url, CallOrigin origin) {
    std::string address = url;
    std::string storePrefix = storeScheme_.empty() ? "" : storeScheme_ + "://details?id=";
    if (!storePrefix.empty() && lowered(url).starts_with(storePrefix)) {
        address = storePageUrl(url.substr(storePrefix.size()));
        if (address.empty()) {
            engine::Log::warning(kTag, "refused " + url + ": no store address, or not a package id");
            return LinkResult::Refused;
        }
    }
    if (std::string problem = webAddressProblem(address); !problem.empty()) {
        engine::Log::warning(kTag, "refused \"" + url + "\": " + problem);
        return LinkResult::Refused;
    }
    if (origin != CallOrigin::UserAction) {
        engine::Log::warning(kTag, "refused " + address + ": not asked for by a player's action");
        return LinkResult::Refused;
    }
    if (!windowShown_) {
        engine::Log::info(kTag, "open link (no window, not opened): " + address);
        return LinkResult::Logged;
    }
    engine::Log::info(kTag, "open link: " + address);
    return launcher_->launch(address) ? LinkResult::Opened : LinkResult::Failed;
}

LinkResult LocalLinks::openStorePage(const std::string& packageName, CallOrigin origin) {
    std::string url = storePageUrl(packageName);
    if (url.empty()) {
        engine::Log::warning(kTag, "refused the store page of \"" + packageName +
                                       "\": no store address set, or not a package id");
        return LinkResult::Refused;
    }
    // Going through openLink() applies the address, origin and window checks to store pages as
    // well.
    return openLink(url, origin);
}

} // namespace platform
