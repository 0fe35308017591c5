#include "game/ui/crosspromo/CrossPromoGuards.h"

#include <cctype>

namespace game {

namespace {

bool isWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-'; }

} // namespace

bool CrossPromoGuards::IsSafeFileName(const std::string& name) {
    if (name.empty() || name.size() > kMaxFileNameLength) return false;
    for (char c : name)
        if (!isWordChar(c)) return false;
    return true;
}

bool CrossPromoGuards::IsFetchableIconUrl(const std::string& url) {
    constexpr std::string_view scheme = "https://";
    if (url.size() <= scheme.size() || url.compare(0, scheme.size(), scheme) != 0) return false;
    const char host = url[scheme.size()];
    if (host == '/' || host == '@') return false;
    for (char c : url)
        if (std::isspace(static_cast<unsigned char>(c)) || std::iscntrl(static_cast<unsigned char>(c))) return false;
    return true;
}

bool CrossPromoGuards::IsValidPackageName(const std::string& name) {
    // Two or more segments; each starts with a letter and holds letters,
    // digits and underscores.
    if (name.empty() || name.size() > 255) return false;
    int segments = 0;
    size_t start = 0;
    while (start <= name.size()) {
        const size_t dot = name.find('.', start);
        const size_t end = dot == std::string::npos ? name.size() : dot;
        if (end == start || !std::isalpha(static_cast<unsigned char>(name[start]))) return false;
        for (size_t i = start; i < end; ++i)
            if (!std::isalnum(static_cast<unsigned char>(name[i])) && name[i] != '_') return false;
        ++segments;
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    return segments >= 2;
}

std::optional<std::filesystem::path> CrossPromoGuards::CachePath(const std::filesystem::path& folder, const std::string& name) {
    if (!IsSafeFileName(name)) return std::nullopt;
    // A safe name holds no separator and no dot: the file is a direct child.
    const std::filesystem::path path = folder / (name + ".png");
    // Compared as folders, so that a folder given with its trailing separator matches.
    if ((path.parent_path() / "").lexically_normal() != (folder / "").lexically_normal()) return std::nullopt;
    return path;
}

} // namespace game
