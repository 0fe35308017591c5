/*
 * Caches one layout and redoes it when the fields, rect, scale or resolved font differ; the
 * returned pointer is to the block's own result, which a later call may replace or clear.
 */
#include "engine/text/TextBlock.h"

namespace engine {

const TextLayoutResult* TextBlock::layout(const TextFields& fields, Vec2 rectPixels, float scale) {
    TextSettings settings = fields.settings(scale);
    if (!settings.font) {
        result_.reset();
        return nullptr;
    }
    if (result_ && result_->font == settings.font && fields_ == fields && rect_ == rectPixels && scale_ == scale)
        return &*result_;
    result_ = TextLayout::layout(fields.text, settings, rectPixels);
    fields_ = fields;
    rect_ = rectPixels;
    scale_ = scale;
    ++generation_;
    return &*result_;
}

} // namespace engine
