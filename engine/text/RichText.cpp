/*
 * Decodes text to code points and walks them once, emitting styled characters and consuming the
 * tags it recognises. Tags change a running style: bold and italic by nesting depth, colour and
 * size by stacks of saved styles. Each character keeps its byte and code point position in the
 * source, so a result can be mapped back to it. Two scanners list markup that stays visible:
 * unknownTags runs parse on each candidate, so both agree on what a tag is, while escapedTags
 * searches for entities on its own.
 */
#include "engine/text/RichText.h"

#include "engine/text/Utf32.h"
#include "engine/util/Utf.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <string>
#include <utility>

namespace engine {

namespace {

// The value of `digits` hex digits at `at`.
float hexChannel(std::string_view hex, size_t at, size_t digits) {
    unsigned v = 0;
    std::from_chars(hex.data() + at, hex.data() + at + digits, v, 16);
    // A single digit stands for itself doubled: 0xA * 17 = 170 = 0xAA, so "#FA0" equals "#FFAA00".
    return static_cast<float>(digits == 1 ? v * 17 : v) / 255.0f;
}

// A snapshot of the running style. A closing colour tag takes back the colour part alone and a
// closing size tag the size alone.
struct Style {
    Color color;
    bool tagColor;
    float size;
    bool bold, italic;
};

// Strips one pair of matching quotes; a lone or mismatched quote stays and makes the value fail to
// parse.
std::string_view unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) return v.substr(1, v.size() - 2);
    return v;
}

} // namespace

std::optional<Color> RichText::parseColor(std::string_view text) {
    text = unquote(text);
    if (!text.empty() && text[0] == '#') {
        std::string_view hex = text.substr(1);
        if (hex.size() != 3 && hex.size() != 6 && hex.size() != 8) return std::nullopt;
        for (char c : hex)
            if (!std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
        // Maps a channel number to its digits: channel 1 is digit 1 of a three-digit value, but
        // digits 2 and 3 of a longer one.
        auto channel = [&](size_t i) { return hex.size() == 3 ? hexChannel(hex, i, 1) : hexChannel(hex, 2 * i, 2); };
        return Color{channel(0), channel(1), channel(2), hex.size() == 8 ? channel(3) : 1.0f};
    }
    static constexpr std::array<std::pair<std::string_view, uint32_t>, 19> kNames{{
        {"red", 0xFF0000}, {"green", 0x008000}, {"blue", 0x0000FF}, {"white", 0xFFFFFF}, {"black", 0x000000},
        {"yellow", 0xFFFF00}, {"cyan", 0x00FFFF}, {"magenta", 0xFF00FF}, {"orange", 0xFFA500},
        {"purple", 0x800080}, {"grey", 0x808080}, {"gray", 0x808080}, {"brown", 0xA52A2A}, {"lime", 0x00FF00},
        {"navy", 0x000080}, {"teal", 0x008080}, {"olive", 0x808000}, {"maroon", 0x800000}, {"silver", 0xC0C0C0},
    }};
    const std::string lower = toLowerInvariant(text);
    for (const auto& [name, rgb] : kNames)
        if (lower == name)
            return Color{static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
                         static_cast<float>(rgb & 0xFF) / 255.0f, 1.0f};
    return std::nullopt;
}

std::vector<StyledChar> RichText::parse(std::string_view text, bool tags, Color color, float size, bool bold,
                                        bool italic) {
    std::u32string cps;
    std::vector<size_t> offsets;
    decodeUtf8(text, cps, offsets);
    std::vector<StyledChar> out;
    out.reserve(cps.size());
    // Separate stacks let tags overlap: in "<color=red><size=40>a</color>b" the b loses the red
    // but keeps size 40.
    std::vector<Style> colours, sizes; // saved styles, restored by closing tags
    int boldDepth = 0, italicDepth = 0;
    Style cur{color, false, size, bold, italic};

    auto emit = [&](char32_t cp, size_t i) {
        StyledChar c;
        c.codePoint = cp;
        c.sourceByte = static_cast<uint32_t>(offsets[i]);
        c.sourceIndex = static_cast<uint32_t>(i);
        c.color = cur.color;
        c.tagColor = cur.tagColor;
        c.size = cur.size;
        // The caller's bold flag is kept apart from the depth, so "</b>" cannot switch off a style
        // the whole text was given.
        c.bold = cur.bold || boldDepth > 0;
        c.italic = cur.italic || italicDepth > 0;
        out.push_back(c);
    };
    // Applies the tag between '<' and '>' (exclusive); false when it is not one.
    auto apply = [&](std::string_view tag) -> bool {
        const std::string t = toLowerInvariant(tag);
        if (t == "b" || t == "i") {
            ++(t == "b" ? boldDepth : italicDepth);
            return true;
        }
        if (t == "/b" || t == "/i") {
            int& depth = t == "/b" ? boldDepth : italicDepth;
            // The floor at zero makes a stray closing tag harmless: without it "</b><b>x" would
            // end at depth 0 and x would not be bold.
            depth = std::max(0, depth - 1);
            return true;
        }
        if (t == "/color") {
            if (!colours.empty()) {
                cur.color = colours.back().color;
                cur.tagColor = colours.back().tagColor;
                colours.pop_back();
            }
            return true;
        }
        if (t == "/size") {
            if (!sizes.empty()) {
                cur.size = sizes.back().size;
                sizes.pop_back();
            }
            return true;
        }
        if (t.starts_with("color=")) {
            std::optional<Color> c = parseColor(tag.substr(6));
            // Rejected before anything is saved, so a malformed tag leaves both the stack and the
            // style alone.
            if (!c) return false;
            colours.push_back(cur);
            cur.color = *c;
            cur.tagColor = true;
            return true;
        }
        if (t.starts_with("size=")) {
            // The view points into t, which outlives it here; t is lower case, so "PX" is accepted
            // as well.
            std::string_view v = unquote(std::string_view(t).substr(5));
            if (v.ends_with("px")) v.remove_suffix(2);
            float n = 0;
            auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
            // The number must use up the whole value ("12em" fails), and !(n > 0) turns away NaN
            // along with zero and negatives.
            if (ec != std::errc() || end != v.data() + v.size() || !(n > 0) || n > 1000) return false;
            sizes.push_back(cur);
            cur.size = n;
            return true;
        }
        return false;
    };

    for (size_t i = 0; i < cps.size(); ++i) {
        const char32_t cp = cps[i];
        // The '\r' is skipped and the '\n' after it makes the break, so the break's source
        // position is that of the '\n'.
        if (cp == '\r' && i + 1 < cps.size() && cps[i + 1] == '\n') continue;
        if (cp == '\r' || cp == 0x2028 || cp == 0x2029) {
            emit('\n', i);
            continue;
        }
        if (tags && cp == '<') {
            // The search stops at another '<', so in "a < <b>x" the first bracket stays text and
            // "<b>" still works as a tag.
            size_t close = i + 1;
            while (close < cps.size() && cps[close] != '>' && cps[close] != '<' && cps[close] != '\n') ++close;
            if (close < cps.size() && cps[close] == '>') {
                // Tags are cut from the UTF-8 source by byte offset; '<' is one byte long, hence
                // the + 1.
                const size_t b0 = offsets[i] + 1, b1 = offsets[close];
                std::string_view tag = text.substr(b0, b1 - b0);
                const std::string lower = toLowerInvariant(tag);
                if (lower == "br" || lower == "br/" || lower == "br /") {
                    emit('\n', i);
                    // The loop's own increment then steps past the '>'.
                    i = close;
                    continue;
                }
                if (apply(tag)) {
                    i = close;
                    continue;
                }
            }
        }
        emit(cp, i);
    }
    return out;
}

std::vector<std::string> RichText::unknownTags(std::string_view text) {
    // A candidate is found the way parse() finds a tag, and starts with a
    // letter or "/" ("a < b > c" is no tag); it is unknown when parsing it
    // alone keeps its bracket as text.
    std::vector<std::string> out;
    for (size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at + 1)) {
        const size_t close = text.find_first_of("<>\n\r", at + 1);
        if (close == std::string_view::npos || text[close] != '>') continue;
        const char first = close > at + 1 ? text[at + 1] : ' ';
        if (first != '/' && !std::isalpha(static_cast<unsigned char>(first))) continue;
        const std::string_view tag = text.substr(at, close - at + 1);
        // A recognised tag parses to nothing, or to '\n' for a break, so a leading '<' means the
        // tag was kept as text.
        const std::vector<StyledChar> chars = parse(tag, true, Color{1, 1, 1, 1}, 32, false, false);
        if (!chars.empty() && chars.front().codePoint == U'<') out.emplace_back(tag);
        at = close;
    }
    return out;
}

std::vector<std::string> RichText::escapedTags(std::string_view text) {
    static constexpr std::string_view kOpen = "&lt;", kClose = "&gt;";
    std::vector<std::string> out;
    for (size_t at = text.find(kOpen); at != std::string_view::npos; at = text.find(kOpen, at + 1)) {
        const size_t start = at + kOpen.size();
        const size_t close = text.find(kClose, start);
        // With no closing entity after this point, later openings cannot have one either.
        if (close == std::string_view::npos) break;
        const std::string_view inner = text.substr(start, close - start);
        // A tag begins with a letter or "/" and a letter, and holds no break
        // or other bracket.
        const size_t name = !inner.empty() && inner[0] == '/' ? 1 : 0;
        // Refusing '&' inside keeps a match from spanning two openings: in "&lt;a &lt;b&gt;" the
        // first is passed over and the next search finds "&lt;b&gt;".
        bool tag = inner.size() > name && std::isalpha(static_cast<unsigned char>(inner[name])) &&
                   inner.find_first_of("<>\n\r&") == std::string_view::npos;
        if (!tag) continue;
        out.emplace_back(text.substr(at, close + kClose.size() - at));
        at = close;
    }
    return out;
}

} // namespace engine
