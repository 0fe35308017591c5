#pragma once
// JSON text to Json with a nesting limit. Copies and walks of a Json tree
// recurse once per level, so a value nested kMaxDepth levels or deeper is
// left out while parsing (the parse goes on) and `cut` is set for the
// caller to report.

#include "engine/core/FieldCodec.h"

#include <string_view>

namespace engine {

class JsonText {
public:
    static constexpr int kMaxDepth = 1000;

    // Throws Json::parse_error for text that is not JSON, as Json::parse does.
    static Json parse(std::string_view text, bool& cut);
    // "nested deeper than 1000 levels; the deeper values are left out"
    static std::string cutMessage();
};

} // namespace engine
