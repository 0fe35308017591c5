#pragma once
// One face of a font file (TTF, OTF, or a TTC/OTC collection member by face
// index), opened with FreeType for glyph bitmaps and with HarfBuzz for
// shaping. Glyph bitmaps are kept in one GlyphAtlas per pixel size, for
// at most kMaxSizes sizes (the least recently drawn size is dropped).
// open() never throws: a missing or unreadable file gives null and a log
// line. Main thread only.

#include "engine/text/GlyphAtlas.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

struct FT_FaceRec_;
struct hb_font_t;

namespace engine {

class FontFace {
public:
    static std::shared_ptr<FontFace> open(const std::filesystem::path& file, int faceIndex = 0);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    const std::filesystem::path& file() const { return file_; }
    int faceIndex() const { return faceIndex_; }
    std::string familyName() const;
    std::string styleName() const;
    bool isBold() const;
    bool isItalic() const;

    // Glyph id of a code point, 0 when the face has none.
    uint32_t glyphIndex(char32_t codePoint) const;
    bool hasGlyph(char32_t codePoint) const { return glyphIndex(codePoint) != 0; }

    // Metrics at a pixel size, in pixels: ascender above the baseline (>0),
    // descender below it (>0) and the distance between baselines.
    float ascender(float pixelSize) const;
    float descender(float pixelSize) const;
    float lineHeight(float pixelSize) const;
    int unitsPerEm() const { return unitsPerEm_; }

    hb_font_t* shapingFont() const { return hbFont_; }

    // The glyph's bitmap at a whole pixel size, rasterised on first use;
    // `embolden` thickens the outline (synthetic bold). Null when the glyph
    // cannot be rendered.
    const GlyphAtlas::Entry* glyph(uint32_t glyphId, int pixelSize, bool embolden, const GlyphAtlas** atlas);

    static constexpr size_t kMaxSizes = 16;
    // Pages in all atlases, and the sizes that have one (for budgets and tests).
    size_t atlasPages() const;
    size_t atlasSizes() const { return atlases_.size(); }

private:
    FontFace() = default;

    std::filesystem::path file_;
    int faceIndex_ = 0;
    int unitsPerEm_ = 1000;
    FT_FaceRec_* ftFace_ = nullptr;
    hb_font_t* hbFont_ = nullptr;
    int currentPixelSize_ = 0;
    struct SizedAtlas {
        GlyphAtlas atlas;
        uint64_t lastUse = 0;
    };
    std::map<int, SizedAtlas> atlases_;
    uint64_t uses_ = 0;
};

} // namespace engine
