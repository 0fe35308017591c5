/*
 * Packs a list of strings into one settings text and unpacks it again. Encode shortens what does
 * not fit the form, while Decode rejects a text as a whole rather than return part of a list.
 */
#include "game/ads/PrefsStringArray.h"

#include "engine/util/Base64.h"

#include <cstdint>

namespace game {

namespace {
constexpr std::uint8_t kStringArrayType = 3;
}

// The entries "ab" and "c" give the header bytes 3, 2, 1 and the text "AwIB|abc".
std::string PrefsStringArray::Encode(const std::vector<std::string>& entries) {
    std::vector<std::uint8_t> header{kStringArrayType};
    std::string body;
    for (const std::string& entry : entries) {
        // The cut is in bytes, so that the size fits the single length byte below.
        const std::string kept = entry.substr(0, 255);
        header.push_back(static_cast<std::uint8_t>(kept.size()));
        body += kept;
    }
    return engine::base64Encode(header) + "|" + body;
}

std::optional<std::vector<std::string>> PrefsStringArray::Decode(std::string_view text) {
    // The first bar is the separator, as Base64 has none; later bars belong to the entries.
    const std::size_t bar = text.find('|');
    if (bar == std::string_view::npos) return std::nullopt;
    const std::optional<std::vector<std::uint8_t>> header = engine::base64Decode(text.substr(0, bar));
    if (!header || header->empty() || header->front() != kStringArrayType) return std::nullopt;
    std::string_view body = text.substr(bar + 1);
    std::vector<std::string> entries;
    for (std::size_t i = 1; i < header->size(); ++i) {
        const std::size_t length = (*header)[i];
        if (length > body.size()) return std::nullopt;
        entries.emplace_back(body.substr(0, length));
        body.remove_prefix(length);
    }
    // The lengths must use up the body exactly, so leftover text also means a damaged value.
    if (!body.empty()) return std::nullopt;
    return entries;
}

} // namespace game
