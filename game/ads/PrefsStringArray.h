#pragma once
// A list of texts under one settings key, in the store's array form:
// Base64 of a header (the byte 3, then one length byte per entry), "|",
// then the entries one after another. Entries are at most 255 bytes.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class PrefsStringArray {
public:
    static std::string Encode(const std::vector<std::string>& entries);
    // nullopt for text that is not of this form.
    static std::optional<std::vector<std::string>> Decode(std::string_view text);
};

} // namespace game
