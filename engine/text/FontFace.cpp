/*
 * Opens a font file in FreeType for bitmaps and metrics and in HarfBuzz for shaping, and serves
 * rendered glyphs from a cache. The object owns both handles until its destructor. glyph looks in
 * the atlas of the asked pixel size first, and only on a miss does it load, thicken if asked,
 * render and store. The FreeType face has one current size and one glyph slot, shared by the
 * atlases of all sizes.
 */
#include "engine/text/FontFace.h"

#include "engine/log/Log.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <hb.h>

#include <algorithm>
#include <system_error>

namespace engine {

namespace {

constexpr std::string_view kTag = "text";

// One FreeType library for the process, made on first use.
FT_Library freetype() {
    // The initialiser runs once, so a failed start is logged once and later calls get null again.
    static FT_Library library = [] {
        FT_Library lib = nullptr;
        if (FT_Init_FreeType(&lib) != 0) {
            Log::error(kTag, "FreeType did not start");
            return static_cast<FT_Library>(nullptr);
        }
        return lib;
    }();
    return library;
}

} // namespace

std::shared_ptr<FontFace> FontFace::open(const std::filesystem::path& file, int faceIndex) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        Log::error(kTag, "font file missing: " + file.string());
        return nullptr;
    }
    FT_Library lib = freetype();
    if (!lib) return nullptr;
    std::shared_ptr<FontFace> face(new FontFace());
    face->file_ = file;
    face->faceIndex_ = faceIndex;
    if (FT_New_Face(lib, file.c_str(), faceIndex, &face->ftFace_) != 0 || !face->ftFace_) {
        // Cleared so that the destructor has nothing to release; the returns further down rely on
        // that destructor to close the face.
        face->ftFace_ = nullptr;
        Log::error(kTag, "not a font, or no face " + std::to_string(faceIndex) + ": " + file.string());
        return nullptr;
    }
    if (!FT_IS_SCALABLE(face->ftFace_)) {
        Log::error(kTag, "not a scalable font: " + file.string());
        return nullptr;
    }
    face->unitsPerEm_ = face->ftFace_->units_per_EM > 0 ? face->ftFace_->units_per_EM : 1000;
    hb_blob_t* blob = hb_blob_create_from_file(file.c_str());
    hb_face_t* hbFace = hb_face_create(blob, static_cast<unsigned>(faceIndex));
    // HarfBuzz counts references: the face keeps the blob and the font keeps the face, so the
    // local references are dropped at once.
    hb_blob_destroy(blob);
    face->hbFont_ = hb_font_create(hbFace);
    hb_face_destroy(hbFace);
    // Shaping results come in font units, whatever the pixel size.
    hb_font_set_scale(face->hbFont_, face->unitsPerEm_, face->unitsPerEm_);
    return face;
}

FontFace::~FontFace() {
    if (hbFont_) hb_font_destroy(hbFont_);
    if (ftFace_) FT_Done_Face(ftFace_);
}

std::string FontFace::familyName() const { return ftFace_->family_name ? ftFace_->family_name : ""; }
std::string FontFace::styleName() const { return ftFace_->style_name ? ftFace_->style_name : ""; }
bool FontFace::isBold() const { return (ftFace_->style_flags & FT_STYLE_FLAG_BOLD) != 0; }
bool FontFace::isItalic() const { return (ftFace_->style_flags & FT_STYLE_FLAG_ITALIC) != 0; }

uint32_t FontFace::glyphIndex(char32_t codePoint) const {
    return FT_Get_Char_Index(ftFace_, static_cast<FT_ULong>(codePoint));
}

float FontFace::ascender(float pixelSize) const {
    return static_cast<float>(ftFace_->ascender) * pixelSize / static_cast<float>(unitsPerEm_);
}
float FontFace::descender(float pixelSize) const {
    // FreeType gives depths below the baseline as negative, so the sign is turned: -200 of 1000
    // units at 20 pixels gives 4.
    return -static_cast<float>(ftFace_->descender) * pixelSize / static_cast<float>(unitsPerEm_);
}
float FontFace::lineHeight(float pixelSize) const {
    return static_cast<float>(ftFace_->height) * pixelSize / static_cast<float>(unitsPerEm_);
}

// The entry and *atlas point into atlases_, so they hold only until a later call drops that size
// or empties its atlas. Failures are not cached; the next call tries again.
const GlyphAtlas::Entry* FontFace::glyph(uint32_t glyphId, int pixelSize, bool embolden, const GlyphAtlas** atlas) {
    if (pixelSize < 1) return nullptr;
    // Only a size not yet held pushes another out; drawing at a held size just renews its lastUse.
    if (atlases_.size() >= kMaxSizes && !atlases_.contains(pixelSize)) {
        auto oldest = std::min_element(atlases_.begin(), atlases_.end(), [](const auto& x, const auto& y) {
            return x.second.lastUse < y.second.lastUse;
        });
        atlases_.erase(oldest);
    }
    SizedAtlas& sized = atlases_[pixelSize];
    sized.lastUse = ++uses_;
    GlyphAtlas& a = sized.atlas;
    *atlas = &a;
    // The low bit separates the two weights: glyph 36 has key 72 plain and 73 emboldened.
    const uint64_t key = (static_cast<uint64_t>(glyphId) << 1) | (embolden ? 1u : 0u);
    if (const GlyphAtlas::Entry* e = a.find(key)) return e;
    if (currentPixelSize_ != pixelSize) {
        if (FT_Set_Pixel_Sizes(ftFace_, 0, static_cast<FT_UInt>(pixelSize)) != 0) return nullptr;
        currentPixelSize_ = pixelSize;
    }
    if (FT_Load_Glyph(ftFace_, glyphId, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0) return nullptr;
    FT_GlyphSlot slot = ftFace_->glyph;
    if (embolden && slot->format == FT_GLYPH_FORMAT_OUTLINE) {
        // A 24th of the em in 26.6 fixed point: at 48 pixels, 3072 / 24 = 128, which is 2 pixels.
        const FT_Pos strength = FT_MulFix(ftFace_->units_per_EM, ftFace_->size->metrics.y_scale) / 24;
        FT_Outline_Embolden(&slot->outline, strength);
    }
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return nullptr;
    const FT_Bitmap& bm = slot->bitmap;
    // insert copies the pixels, which matters because the next load overwrites the slot. A blank
    // glyph is stored too, with size 0, so it is not rendered again.
    return &a.insert(key, bm.buffer, static_cast<int>(bm.width), static_cast<int>(bm.rows), bm.pitch,
                     slot->bitmap_left, slot->bitmap_top);
}

size_t FontFace::atlasPages() const {
    size_t n = 0;
    for (const auto& [size, sized] : atlases_) n += sized.atlas.pages().size();
    return n;
}

} // namespace engine
