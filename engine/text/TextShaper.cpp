/*
 * Shapes one run with a temporary HarfBuzz buffer and copies the result out as glyphs measured in
 * pixels. An empty run or a face without a shaping font gives no glyphs.
 */
#include "engine/text/TextShaper.h"

#include <hb.h>

namespace engine {

std::vector<ShapedGlyph> TextShaper::shape(const FontFace& face, std::u32string_view paragraph, size_t start,
                                           size_t length, bool rightToLeft, float pixelSize,
                                           std::string_view language) {
    std::vector<ShapedGlyph> out;
    if (length == 0 || !face.shapingFont()) return out;
    hb_buffer_t* buffer = hb_buffer_create();
    // The whole paragraph goes in, with start and length marking the run to shape, so clusters
    // count from the paragraph's start.
    hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(paragraph.data()),
                        static_cast<int>(paragraph.size()), static_cast<unsigned>(start), static_cast<int>(length));
    hb_buffer_set_direction(buffer, rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    if (!language.empty())
        hb_buffer_set_language(buffer, hb_language_from_string(language.data(), static_cast<int>(language.size())));
    // Fills only the properties still unset, so direction and language must be set before it; the
    // script comes from the text.
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(face.shapingFont(), buffer, nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer, &count);
    // Font units to pixels: an advance of 1024 at 2048 units per em and 32 pixels becomes 16.
    const float scale = pixelSize / static_cast<float>(face.unitsPerEm());
    out.reserve(count);
    for (unsigned i = 0; i < count; ++i)
        out.push_back({info[i].codepoint, info[i].cluster, static_cast<float>(pos[i].x_advance) * scale,
                       static_cast<float>(pos[i].x_offset) * scale, static_cast<float>(pos[i].y_offset) * scale});
    // The buffer owns info and pos, so it goes last.
    hb_buffer_destroy(buffer);
    return out;
}

} // namespace engine
