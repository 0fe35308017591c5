/*
 * Turns marked-up text into positioned glyphs and lines. The settings are first made finite, then
 * the text is parsed to styled characters and an Arranger handles it paragraph by paragraph: faces
 * and scripts are chosen, items shaped, lines broken in logical order and their glyphs placed in
 * visual order. Best fit repeats that whole pass at different sizes, and the ellipsis repeats it
 * with shorter text. Lines are stacked from top 0, and vertical alignment shifts them last,
 * because the overflow steps measure from 0.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/BidiParagraph.h"
#include "engine/text/TextShaper.h"

#include <hb.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr char32_t kEllipsis = 0x2026;
constexpr float kMaxSize = 1000;

// Spaces that allow a break after them, including the zero-width space 0x200B. The figure space
// 0x2007 is left out because it is non-breaking.
bool isSpace(char32_t c) {
    return c == ' ' || c == '\t' || c == 0x3000 || c == 0x200B || (c >= 0x2000 && c <= 0x200A && c != 0x2007);
}

bool isCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

// Characters that must not start a line (closing CJK punctuation).
bool noLineStart(char32_t c) {
    static constexpr char32_t kClosing[] = {0x3001, 0x3002, 0xFF0C, 0xFF0E, 0xFF1A, 0xFF1B, 0xFF01, 0xFF1F,
                                            0xFF09, 0x300D, 0x300F, 0x3011, 0x3009, 0x300B, 0x30FC};
    return std::find(std::begin(kClosing), std::end(kClosing), c) != std::end(kClosing);
}

// Scripts whose letters join: a word of them is never split.
bool isJoining(char32_t c) {
    return (c >= 0x0600 && c <= 0x08FF) || (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF) ||
           (c >= 0x1800 && c <= 0x18AF);
}

// A break falls after a run of spaces, not inside it: "ab  cd" can break before c alone. CJK text
// may break between characters, except before closing punctuation.
bool isBreakBefore(const std::u32string& cps, size_t i) {
    if (i == 0 || i >= cps.size() || isSpace(cps[i]) || noLineStart(cps[i])) return false;
    const char32_t prev = cps[i - 1];
    return isSpace(prev) || isCjk(prev) || isCjk(cps[i]);
}

// Layout data of one paragraph character. The advance is the sum over the glyphs of its cluster,
// so characters merged into an earlier one's cluster have 0.
struct CharInfo {
    uint32_t face = 0;
    StyledFace styled;
    hb_script_t script = HB_SCRIPT_COMMON;
    float advance = 0;
    int item = 0;
};

// A stretch of characters shaped in one call; its glyphs' clusters are paragraph indices, as the
// per-character data is.
struct Item {
    size_t start = 0, end = 0; // paragraph indices
    std::vector<ShapedGlyph> glyphs;
};

// Fills a result whose characters, font and size are already set. It keeps references to the
// result and the settings, so both must outlive it, and it needs a font with a regular face.
class Arranger {
public:
    Arranger(TextLayoutResult& r, const TextSettings& s, Vec2 rect) : r_(r), s_(s), rect_(rect) {}

    void run() {
        const size_t n = r_.chars.size();
        size_t p0 = 0;
        float top = 0;
        // The <= lets empty text through once, giving it one line with a height. "a\n" gives two
        // lines, the second empty.
        while (p0 <= n) {
            size_t p1 = p0;
            while (p1 < n && r_.chars[p1].codePoint != '\n') ++p1;
            top = paragraph(p0, p1, top);
            if (p1 >= n) break;
            p0 = p1 + 1;
            if (p0 == n) { // a final break opens an empty line
                top = paragraph(p0, p0, top);
                break;
            }
        }
        r_.height = top;
        for (const TextLine& l : r_.lines) r_.width = std::max(r_.width, l.width);
    }

private:
    uint32_t faceIndex(FontFace* f) {
        for (size_t i = 0; i < r_.faces.size(); ++i)
            if (r_.faces[i] == f) return static_cast<uint32_t>(i);
        r_.faces.push_back(f);
        return static_cast<uint32_t>(r_.faces.size() - 1);
    }

    // Lays out chars [p0, p1) (p1 is the break or the end); returns the next line's top.
    float paragraph(size_t p0, size_t p1, float top) {
        std::u32string cps;
        cps.reserve(p1 - p0);
        for (size_t i = p0; i < p1; ++i) cps.push_back(r_.chars[i].codePoint);
        const size_t n = cps.size();
        BidiParagraph bidi(cps, s_.direction);
        std::vector<CharInfo> info(n);
        hb_unicode_funcs_t* ufuncs = hb_unicode_funcs_get_default();
        for (size_t i = 0; i < n; ++i) {
            const StyledChar& c = r_.chars[p0 + i];
            info[i].script = hb_unicode_script(ufuncs, c.codePoint);
            // Spaces, digits and punctuation stay in the face before them when it has them.
            const bool common = info[i].script == HB_SCRIPT_COMMON || info[i].script == HB_SCRIPT_INHERITED;
            StyledFace f = s_.font->faceFor(c.codePoint, c.bold, c.italic);
            // Keeping the neighbour's face avoids splitting a run at a space or digit. Bold and
            // italic must match, or the character would take on the neighbour's style.
            if (i > 0 && common && info[i - 1].styled.face && info[i - 1].styled.face->hasGlyph(c.codePoint) &&
                r_.chars[p0 + i - 1].bold == c.bold && r_.chars[p0 + i - 1].italic == c.italic)
                f = info[i - 1].styled;
            info[i].styled = f;
            info[i].face = faceIndex(f.face);
        }
        // Has to come before the items are built, since a change of script starts a new item and
        // unresolved punctuation would cut words apart.
        resolveScripts(info);

        // Items: one level, face, script, size and style each.
        std::vector<Item> items;
        const auto& levels = bidi.levels();
        for (size_t i = 0; i < n; ++i) {
            const StyledChar& c = r_.chars[p0 + i];
            bool same = !items.empty();
            if (same) {
                const CharInfo& prev = info[i - 1];
                const StyledChar& pc = r_.chars[p0 + i - 1];
                same = levels[i] == levels[i - 1] && info[i].face == prev.face && info[i].script == prev.script &&
                       c.size == pc.size && info[i].styled.syntheticBold == prev.styled.syntheticBold &&
                       info[i].styled.syntheticItalic == prev.styled.syntheticItalic;
            }
            if (!same) items.push_back({i, i, {}});
            items.back().end = i + 1;
            info[i].item = static_cast<int>(items.size() - 1);
        }
        for (Item& it : items) {
            const FontFace* face = r_.faces[info[it.start].face];
            it.glyphs = TextShaper::shape(*face, cps, it.start, it.end - it.start, (levels[it.start] & 1) != 0,
                                          r_.chars[p0 + it.start].size, s_.language);
            for (const ShapedGlyph& g : it.glyphs)
                if (g.cluster < n) info[g.cluster].advance += g.advance;
        }
        if (s_.characterSpacing != 0) {
            // Spacing is added once per cluster, not per glyph, to match how placeLine() moves the
            // pen.
            std::vector<bool> seen(n);
            for (Item& it : items)
                for (const ShapedGlyph& g : it.glyphs)
                    if (g.cluster < n && !seen[g.cluster]) {
                        seen[g.cluster] = true;
                        info[g.cluster].advance += s_.characterSpacing;
                    }
        }

        // Greedy line breaking.
        const bool wrap = s_.wrap && rect_.x > 0;
        std::vector<std::pair<size_t, size_t>> lines;
        size_t s = 0;
        // Runs at least once, so an empty paragraph still yields the line {0, 0}.
        do {
            size_t e = n, lastBreak = 0;
            float w = 0;
            if (wrap) {
                for (size_t i = s; i < n; ++i) {
                    if (i > s && isBreakBefore(cps, i)) lastBreak = i;
                    w += info[i].advance;
                    // Spaces may hang over the edge, and a line's first character is accepted at
                    // any width; without that a narrow rect would give empty lines and the loop
                    // would not advance.
                    if (isSpace(cps[i]) || w <= rect_.x + 0.01f || i == s) continue;
                    // With letters 10 wide, a space 5 and a rect of 40, "aa bb" reaches 45 at the
                    // last b; the break noted before the first b ends the line at index 3.
                    if (lastBreak > s) {
                        e = lastBreak;
                        break;
                    }
                    // With no break to go back to, the word is cut here, unless its letters join;
                    // then it runs past the edge until a later character allows a break or a cut.
                    if (!isJoining(cps[i]) && !isJoining(cps[i - 1])) {
                        e = i;
                        break;
                    }
                }
            }
            lines.push_back({s, e});
            s = e;
        } while (s < n);

        for (size_t li = 0; li < lines.size(); ++li) {
            const auto [ls, le] = lines[li];
            const bool lastOfParagraph = li + 1 == lines.size();
            top = placeLine(p0, p1, ls, le, lastOfParagraph, cps, bidi, info, items, top);
        }
        return top;
    }

    // The forward pass gives neutral characters the script before them; the backward pass serves
    // those at the start. In "1) abc" the "1) " has nothing before it and takes Latin from the a.
    static void resolveScripts(std::vector<CharInfo>& info) {
        auto weak = [](hb_script_t s) {
            return s == HB_SCRIPT_COMMON || s == HB_SCRIPT_INHERITED || s == HB_SCRIPT_UNKNOWN;
        };
        hb_script_t last = HB_SCRIPT_COMMON;
        for (CharInfo& c : info) {
            if (weak(c.script)) c.script = last;
            else last = c.script;
        }
        last = HB_SCRIPT_COMMON;
        for (auto it = info.rbegin(); it != info.rend(); ++it) {
            if (weak(it->script)) it->script = last;
            else last = it->script;
        }
    }

    float placeLine(size_t p0, size_t p1, size_t ls, size_t le, bool lastOfParagraph, const std::u32string& cps,
                    const BidiParagraph& bidi, const std::vector<CharInfo>& info, const std::vector<Item>& items,
                    float top) {
        size_t inkEnd = le; // trailing spaces take no room
        while (inkEnd > ls && isSpace(cps[inkEnd - 1])) --inkEnd;

        TextLine line;
        line.firstChar = static_cast<uint32_t>(p0 + ls);
        // The paragraph's last line also owns its '\n', so consecutive lines cover the characters
        // without a gap.
        line.endChar = static_cast<uint32_t>(lastOfParagraph && p1 < r_.chars.size() ? p1 + 1 : p0 + le);
        if (p0 + ls < r_.chars.size()) {
            line.sourceByte = r_.chars[p0 + ls].sourceByte;
            line.sourceIndex = r_.chars[p0 + ls].sourceIndex;
        } else if (!r_.chars.empty()) { // the empty line after a final break
            line.sourceByte = r_.chars.back().sourceByte + 1;
            line.sourceIndex = r_.chars.back().sourceIndex + 1;
        }
        line.rightToLeft = bidi.rightToLeft();

        float ascent = 0, descent = 0, height = 0;
        auto measure = [&](const FontFace* f, float size) {
            ascent = std::max(ascent, f->ascender(size));
            descent = std::max(descent, f->descender(size));
            height = std::max(height, f->lineHeight(size));
        };
        for (size_t i = ls; i < le; ++i) measure(r_.faces[info[i].face], r_.chars[p0 + i].size);
        // Nothing was measured, as on an empty line: the size comes from the line's own break
        // character, else from the character before it, else from the layout's size, so blank
        // lines keep their height.
        if (height == 0) {
            const float size = ls < cps.size() ? r_.chars[p0 + ls].size
                               : p0 < r_.chars.size() ? r_.chars[p0].size
                               : p0 > 0 ? r_.chars[p0 - 1].size : r_.size;
            measure(s_.font->regular.get(), size);
        }
        // Line spacing changes the height but not the ascent, so added room falls below the text.
        height = std::max(height, ascent + descent) * s_.lineSpacing;
        line.top = top;
        line.height = height;
        line.baseline = top + ascent;

        // Runs of the line in visual order, as maximal stretches of one item.
        const size_t firstGlyph = r_.glyphs.size();
        float pen = 0;
        int spaces = 0;
        if (inkEnd > ls) {
            std::vector<int> order = bidi.visualOrder(ls, inkEnd);
            for (size_t v = 0; v < order.size();) {
                const int item = info[static_cast<size_t>(order[v])].item;
                size_t lo = static_cast<size_t>(order[v]), hi = lo, w = v + 1;
                // A stretch goes on while the item stays the same and the logical indices stay
                // adjacent; it may be just part of an item, since lines can cut items.
                while (w < order.size() && info[static_cast<size_t>(order[w])].item == item &&
                       std::abs(order[w] - order[w - 1]) == 1) {
                    lo = std::min(lo, static_cast<size_t>(order[w]));
                    hi = std::max(hi, static_cast<size_t>(order[w]));
                    ++w;
                }
                // An item's clusters run up (left to right) or down (right to left).
                const std::vector<ShapedGlyph>& glyphs = items[static_cast<size_t>(item)].glyphs;
                const bool down = glyphs.size() > 1 && glyphs.front().cluster > glyphs.back().cluster;
                // Binary search for the stretch's first glyph, which relies on clusters being in
                // order. For a right-to-left item with clusters 7 6 5 4 and a stretch of 4 to 5,
                // it skips 7 and 6 and the loop then takes 5 and 4.
                auto from = std::partition_point(glyphs.begin(), glyphs.end(), [&](const ShapedGlyph& g) {
                    return down ? g.cluster > hi : g.cluster < lo;
                });
                for (auto git = from; git != glyphs.end(); ++git) {
                    const ShapedGlyph& g = *git;
                    if (g.cluster < lo || g.cluster > hi) break;
                    const CharInfo& ci = info[g.cluster];
                    const StyledChar& c = r_.chars[p0 + g.cluster];
                    PlacedGlyph pg;
                    pg.face = ci.face;
                    pg.glyphId = g.glyphId;
                    pg.charIndex = static_cast<uint32_t>(p0 + g.cluster);
                    pg.x = pen + g.xOffset;
                    // Glyph offsets count upwards while layout y grows downwards, hence the minus.
                    pg.y = line.baseline - g.yOffset;
                    pg.size = c.size;
                    pg.color = c.color;
                    pg.tagColor = c.tagColor;
                    pg.syntheticBold = ci.styled.syntheticBold;
                    pg.syntheticItalic = ci.styled.syntheticItalic;
                    r_.glyphs.push_back(pg);
                    pen += g.advance;
                    // True for the first glyph of a cluster, found by comparing with the glyph
                    // placed before it on this line.
                    if (s_.characterSpacing != 0 && (r_.glyphs.size() == firstGlyph + 1 ||
                                                     r_.glyphs[r_.glyphs.size() - 2].charIndex != pg.charIndex))
                        pen += s_.characterSpacing;
                }
                v = w;
            }
            for (size_t i = ls; i < inkEnd; ++i) spaces += cps[i] == ' ' ? 1 : 0;
        }
        line.width = pen;

        // Horizontal alignment.
        const float room = rect_.x - pen;
        float shift = 0, perSpace = 0;
        switch (s_.horizontal) {
        case HorizontalAlignment::Left: break;
        case HorizontalAlignment::Center: shift = room * 0.5f; break;
        case HorizontalAlignment::Right: shift = room; break;
        case HorizontalAlignment::Justified:
            // Spare width is shared among the spaces: 30 pixels over 3 spaces adds 10 to each. A
            // paragraph's last line is not stretched, but a right-to-left one still moves to the
            // right edge.
            if (!lastOfParagraph && spaces > 0 && room > 0 && s_.wrap) perSpace = room / static_cast<float>(spaces);
            else if (line.rightToLeft) shift = room;
            break;
        }
        // Without a rect width there is no edge or centre to align to.
        if (rect_.x <= 0 && s_.horizontal != HorizontalAlignment::Left) shift = 0;
        // Glyphs are stored left to right, so the extra adds up: a space keeps its place and the
        // glyphs after it move.
        float extra = 0;
        for (size_t g = firstGlyph; g < r_.glyphs.size(); ++g) {
            PlacedGlyph& pg = r_.glyphs[g];
            pg.x += shift + extra;
            if (perSpace > 0 && r_.chars[pg.charIndex].codePoint == ' ') extra += perSpace;
        }
        line.x = shift;
        if (perSpace > 0) line.width = rect_.x;
        r_.lines.push_back(line);
        return top + height;
    }

    TextLayoutResult& r_;
    const TextSettings& s_;
    Vec2 rect_;
};

TextLayoutResult arrange(std::vector<StyledChar> chars, const TextSettings& s, Vec2 rect, float size) {
    TextLayoutResult r;
    r.font = s.font;
    r.size = size;
    r.chars = std::move(chars);
    // Without a regular face the result has characters but no lines or glyphs, so callers must
    // cope with empty lines.
    if (!s.font || !s.font->regular) return r;
    Arranger(r, s, rect).run();
    return r;
}

std::vector<StyledChar> parse(std::string_view text, const TextSettings& s, float size) {
    return RichText::parse(text, s.richText, s.color, size, s.bold, s.italic);
}

// Width is checked even for wrapped text, because joined words, single wide characters and
// unwrapped lines can pass the edge. Half a pixel of excess is tolerated.
bool fits(const TextLayoutResult& r, Vec2 rect) {
    if (r.height > rect.y + 0.5f) return false;
    for (const TextLine& l : r.lines)
        if (l.width > rect.x + 0.5f) return false;
    return true;
}

size_t keptLines(const TextLayoutResult& r, float height) {
    size_t k = 0;
    while (k < r.lines.size() && r.lines[k].top + r.lines[k].height <= height + 0.5f) ++k;
    return k;
}

void dropLines(TextLayoutResult& r, size_t keep) {
    if (keep >= r.lines.size()) return;
    r.truncated = true;
    const uint32_t end = keep == 0 ? 0 : r.lines[keep - 1].endChar;
    r.lines.resize(keep);
    // Glyphs lie in visual order within a line, so they are dropped by character index rather than
    // by cutting the list's tail. With keep at 0 the bound is 0 and they all go.
    std::erase_if(r.glyphs, [&](const PlacedGlyph& g) { return g.charIndex >= end; });
    r.height = keep == 0 ? 0 : r.lines.back().top + r.lines.back().height;
    r.width = 0;
    for (const TextLine& l : r.lines) r.width = std::max(r.width, l.width);
}

// The last kept line ends in an ellipsis: characters are dropped from its
// end until it fits on that line.
TextLayoutResult withEllipsis(const TextLayoutResult& full, size_t keep, const TextSettings& s, Vec2 rect) {
    // Needs keep to be at least 1.
    const TextLine& last = full.lines[keep - 1];
    size_t cut = last.endChar;
    while (cut > last.firstChar) {
        // Each try lays out the text again from its beginning, since the ellipsis can change
        // shaping and line breaks. Its cost grows with the text's length times the characters
        // dropped.
        std::vector<StyledChar> chars(full.chars.begin(), full.chars.begin() + static_cast<std::ptrdiff_t>(cut));
        while (!chars.empty() && (isSpace(chars.back().codePoint) || chars.back().codePoint == '\n')) chars.pop_back();
        // The ellipsis copies the style of the character it follows, so it takes on that colour
        // and size.
        StyledChar dots = chars.empty() ? full.chars[last.firstChar] : chars.back();
        dots.codePoint = kEllipsis;
        chars.push_back(dots);
        TextLayoutResult r = arrange(std::move(chars), s, rect, full.size);
        if (r.lines.size() <= keep && keptLines(r, rect.y) == r.lines.size() &&
            (r.lines.empty() || r.lines.back().width <= rect.x + 0.5f || !s.wrap)) {
            r.truncated = true;
            return r;
        }
        --cut;
    }
    // Not even the ellipsis alone fitted on the line, so the surplus lines go without one.
    TextLayoutResult r = full;
    dropLines(r, keep);
    return r;
}

// Settings from data may hold anything: sizes are kept to [1, kMaxSize]
// pixels, spacings and the rect to finite values.
TextSettings sane(const TextSettings& in, Vec2& rect) {
    // Comparisons with NaN are false, so a clamp alone would let it through.
    auto finite = [](float v, float fallback) { return std::isfinite(v) ? v : fallback; };
    TextSettings s = in;
    s.size = std::clamp(finite(s.size, 0), 0.0f, kMaxSize);
    s.minSize = std::clamp(finite(s.minSize, 1), 1.0f, kMaxSize);
    // The lower bound is minSize, so a range given backwards, 20 to 10, collapses to 20, and the
    // clamp's bounds stay ordered.
    s.maxSize = std::clamp(finite(s.maxSize, s.minSize), s.minSize, kMaxSize);
    s.lineSpacing = std::clamp(finite(s.lineSpacing, 1), 0.0f, 100.0f);
    s.characterSpacing = std::clamp(finite(s.characterSpacing, 0), -kMaxSize, kMaxSize);
    // Writes to the caller's rect, which the later steps then use.
    rect = {std::clamp(finite(rect.x, 0), 0.0f, 1e6f), std::clamp(finite(rect.y, 0), 0.0f, 1e6f)};
    return s;
}

} // namespace

std::vector<uint32_t> TextLayoutResult::lineStartBytes() const {
    std::vector<uint32_t> out;
    out.reserve(lines.size());
    for (const TextLine& l : lines) out.push_back(l.sourceByte);
    return out;
}

TextLayoutResult TextLayout::layout(std::string_view text, const TextSettings& in, Vec2 rect) {
    const TextSettings s = sane(in, rect);
    if (!(s.size >= 1) && !s.bestFit) return arrange({}, TextSettings{}, rect, s.size);
    float size = s.size;
    if (s.bestFit && s.font) {
        // Binary search over whole pixel sizes for the largest that fits, taking it that larger
        // text needs more room. For 6 to 20 with 15 the largest fit it tries 13, 17, 15 and 16,
        // and ends with 15. When nothing fits, the smallest size stays.
        int lo = static_cast<int>(std::ceil(std::max(1.0f, s.minSize)));
        int hi = static_cast<int>(std::floor(std::max(s.minSize, s.maxSize)));
        int best = lo;
        TextSettings probe = s;
        while (lo <= hi) {
            const int mid = (lo + hi) / 2;
            const float fsize = static_cast<float>(mid);
            if (fits(arrange(parse(text, probe, fsize), probe, rect, fsize), rect)) {
                best = mid;
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
        size = static_cast<float>(best);
    }
    TextLayoutResult r = arrange(parse(text, s, size), s, rect, size);

    if (s.overflow == TextOverflow::Truncate || s.overflow == TextOverflow::Ellipsis) {
        // The other overflow modes keep the lines that pass the rect.
        const size_t keep = keptLines(r, rect.y);
        if (keep < r.lines.size()) {
            if (s.overflow == TextOverflow::Ellipsis && keep > 0) r = withEllipsis(r, keep, s, rect);
            else dropLines(r, keep);
        }
    }

    float dy = 0;
    // Negative when the text is taller than the rect: 140 in 100 gives -20, so it sticks out
    // equally above and below.
    if (s.vertical == VerticalAlignment::Middle) dy = (rect.y - r.height) * 0.5f;
    else if (s.vertical == VerticalAlignment::Bottom) dy = rect.y - r.height;
    if (dy != 0) {
        for (TextLine& l : r.lines) {
            l.top += dy;
            l.baseline += dy;
        }
        for (PlacedGlyph& g : r.glyphs) g.y += dy;
    }
    return r;
}

Vec2 TextLayout::preferredSize(std::string_view text, const TextSettings& in, float width) {
    // Cleaning also turns a negative or NaN width into 0, which means no wrapping below.
    Vec2 rect{width, 0};
    const TextSettings s = sane(in, rect);
    width = rect.x;
    if (!(s.size >= 1)) return {0, 0};
    TextSettings unwrapped = s;
    unwrapped.wrap = false;
    unwrapped.overflow = TextOverflow::Overflow;
    unwrapped.bestFit = false;
    unwrapped.horizontal = HorizontalAlignment::Left;
    const TextLayoutResult wide = arrange(parse(text, unwrapped, s.size), unwrapped, {0, 0}, s.size);
    if (width <= 0 || !s.wrap) return {wide.width, wide.height};
    unwrapped.wrap = true;
    const TextLayoutResult wrapped = arrange(parse(text, unwrapped, s.size), unwrapped, {width, 0}, s.size);
    // The width is that of the unwrapped text, even when it exceeds the given width; the height
    // alone reflects the wrapping.
    return {wide.width, wrapped.height};
}

} // namespace engine
