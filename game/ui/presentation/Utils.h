#pragma once
// The string test the UI scripts share.

#include <optional>
#include <string>

namespace game {

class Utils {
public:
    static bool IsNullOrEmpty(const std::optional<std::string>& s) { return !s || s->empty(); }
};

} // namespace game
