/*
 * Packs glyph bitmaps into fixed-size coverage pages and remembers where each key went. place
 * finds room on shelves filled from left to right, page by page; insert copies the pixels there
 * and records the entry. When the page budget is used up, all pages and entries are dropped
 * together, so pointers from earlier find or insert calls last at most until then.
 */
#include "engine/text/GlyphAtlas.h"

#include "engine/log/Log.h"

#include <algorithm>
#include <cstring>

namespace engine {

namespace {
// Blank pixels right of and below a glyph keep neighbours apart: 10 by 12 takes up 11 by 13.
constexpr int kPadding = 1;
}

const GlyphAtlas::Entry* GlyphAtlas::find(uint64_t key) const {
    auto it = entries_.find(key);
    return it == entries_.end() ? nullptr : &it->second;
}

std::optional<GlyphAtlas::Entry> GlyphAtlas::place(int width, int height) {
    const int w = width + kPadding, h = height + kPadding;
    if (w > kPageSize || h > kPageSize) return std::nullopt;
    for (size_t i = 0; i < pages_.size(); ++i) {
        Page& p = pages_[i];
        // A shelf is as tall as its tallest glyph, padding included; closing it gives up the width
        // left over.
        if (p.cursorX + w > kPageSize) { // next shelf
            p.shelfY += p.shelfHeight;
            p.shelfHeight = 0;
            p.cursorX = 0;
        }
        if (p.shelfY + h > kPageSize) continue;
        Entry e;
        e.page = static_cast<int>(i);
        e.x = p.cursorX;
        e.y = p.shelfY;
        p.cursorX += w;
        p.shelfHeight = std::max(p.shelfHeight, h);
        return e;
    }
    if (static_cast<int>(pages_.size()) >= maxPages_) return std::nullopt;
    pages_.push_back(Page{std::vector<uint8_t>(static_cast<size_t>(kPageSize * kPageSize)), 0, 0, 0});
    // The new page is empty and the size was checked above, so this recurses only once.
    return place(width, height);
}

const GlyphAtlas::Entry& GlyphAtlas::insert(uint64_t key, const uint8_t* bitmap, int width, int height, int pitch,
                                            int bearingX, int bearingY) {
    // Oversized bitmaps are cropped to leave room for the padding, so place can then fail only for
    // want of pages.
    width = std::clamp(width, 0, kPageSize - kPadding);
    height = std::clamp(height, 0, kPageSize - kPadding);
    std::optional<Entry> spot = place(width, height);
    if (!spot) {
        if (evictions_++ == 0)
            Log::warning("text", "glyph atlas over its budget of " + std::to_string(maxPages_) +
                                     " pages; glyphs are rasterised again");
        pages_.clear();
        entries_.clear();
        // Finds room in the emptied atlas as long as maxPages_ is at least 1.
        spot = place(width, height);
    }
    Entry e = *spot;
    e.width = width;
    e.height = height;
    e.bearingX = bearingX;
    e.bearingY = bearingY;
    Page& p = pages_[static_cast<size_t>(e.page)];
    for (int row = 0; row < height; ++row)
        std::memcpy(&p.coverage[static_cast<size_t>((e.y + row) * kPageSize + e.x)], bitmap + row * pitch,
                    static_cast<size_t>(width));
    return entries_[key] = e;
}

} // namespace engine
