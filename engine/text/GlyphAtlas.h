#pragma once
// Grey-scale glyph bitmaps of one font face at one pixel size, packed on
// shelves into square pages. A full page opens the next one; past the page
// budget every page is dropped and glyphs are rasterised again on demand
// (logged once per atlas). Entries stay valid until the next insert.

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

namespace engine {

class GlyphAtlas {
public:
    struct Entry {
        int page = 0, x = 0, y = 0, width = 0, height = 0;
        int bearingX = 0, bearingY = 0; // from the pen to the bitmap's top-left, y up
    };
    struct Page {
        std::vector<uint8_t> coverage; // kPageSize * kPageSize
        int shelfY = 0, shelfHeight = 0, cursorX = 0;
    };
    static constexpr int kPageSize = 256;

    explicit GlyphAtlas(int maxPages = 8) : maxPages_(maxPages < 1 ? 1 : maxPages) {}

    const Entry* find(uint64_t key) const;
    // Copies a width x height coverage bitmap (rows top down, `pitch` bytes apart) in.
    const Entry& insert(uint64_t key, const uint8_t* bitmap, int width, int height, int pitch, int bearingX,
                        int bearingY);

    const std::vector<Page>& pages() const { return pages_; }
    const uint8_t& coverage(const Entry& e, int x, int y) const {
        return pages_[static_cast<size_t>(e.page)].coverage[static_cast<size_t>((e.y + y) * kPageSize + e.x + x)];
    }
    size_t glyphCount() const { return entries_.size(); }
    int evictions() const { return evictions_; }

private:
    std::optional<Entry> place(int width, int height);

    int maxPages_;
    int evictions_ = 0;
    std::vector<Page> pages_;
    std::unordered_map<uint64_t, Entry> entries_;
};

} // namespace engine
