#pragma once
// A text component's laid-out text, kept until its fields, its font, the
// rect or the scale change.

#include "engine/text/TextFields.h"
#include "engine/text/TextLayout.h"

#include <cstdint>
#include <optional>

namespace engine {

class TextBlock {
public:
    // Null when no font is loaded for the fields (draw a placeholder then).
    const TextLayoutResult* layout(const TextFields& fields, Vec2 rectPixels, float scale);
    // Counts the layouts made, so a drawing of one can be kept.
    uint64_t generation() const { return generation_; }

private:
    std::optional<TextLayoutResult> result_;
    TextFields fields_;
    Vec2 rect_{};
    float scale_ = 0;
    uint64_t generation_ = 0;
};

} // namespace engine
