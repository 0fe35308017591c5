#pragma once
// Checks on what the remote cross-promotion document may put into paths,
// requests and links: an icon's cache name is a short [A-Za-z0-9_-] word
// (no separators, no "..", so it stays inside the cache folder), an icon is
// fetched only from an https address, and a package name has the dotted
// form of an app id ("com.maker.game") before it enters a store link.

#include <filesystem>
#include <optional>
#include <string>

namespace game {

class CrossPromoGuards {
public:
    static constexpr size_t kMaxFileNameLength = 64;
    static constexpr size_t kMaxIconBytes = size_t{1} * 1024 * 1024;

    static bool IsSafeFileName(const std::string& name);
    static bool IsFetchableIconUrl(const std::string& url);
    static bool IsValidPackageName(const std::string& name);
    // folder / (name + ".png") when the name is safe and the result lies
    // inside the folder; none otherwise.
    static std::optional<std::filesystem::path> CachePath(const std::filesystem::path& folder, const std::string& name);
};

} // namespace game
