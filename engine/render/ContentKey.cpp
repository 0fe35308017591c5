/*
 * Records what a drawing depends on as bytes, kept objects and texture stamps, split into parts,
 * and compares two such records to find which pixels must be drawn again. damage() is called on
 * the earlier key with the later one as its argument: it skips equal parts, asks shownDamage()
 * whether a part differs only in its textures' texels, and otherwise takes the boxes of both
 * versions. A false result means that no smaller area could be worked out, while true with an
 * empty area means that nothing visible changed.
 */
#include "engine/render/ContentKey.h"

#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>

namespace engine {

void ContentKey::addText(std::string_view text) {
    // The length goes first so that neighbouring texts cannot run together: "ab" then "c" differs
    // from "a" then "bc".
    add(text.size());
    append(text.data(), text.size());
}

void ContentKey::addTexture(const Texture* texture) { add(texture ? texture->stamp() : uint64_t{0}); }

void ContentKey::addTextureShown(const Texture* texture, const std::array<float, 4>& at, const std::array<float, 4>& uv) {
    // Before the first part there is nothing to tie the place to, so only the stamp is recorded.
    if (!texture || parts_.empty()) {
        addTexture(texture);
        return;
    }
    // The offset is taken before the stamp is added, so it points at the stamp's own bytes, which
    // shownDamage() later steps over and reads back.
    shown_.push_back({parts_.size() - 1, bytes_.size(), texture, at, uv});
    addTexture(texture);
    add(texture->width(), texture->height());
    for (float v : at) add(v);
    for (float v : uv) add(v);
}

void ContentKey::clear() {
    bytes_.clear();
    kept_.clear();
    parts_.clear();
    shown_.clear();
    known_ = true;
}

bool ContentKey::samePart(const ContentKey& other, long part) const {
    auto bounds = [part](const ContentKey& k) {
        const size_t next = static_cast<size_t>(part + 1);
        const Part begin = part < 0 ? Part{} : k.parts_[static_cast<size_t>(part)];
        // The last part ends where the data ends; part -1 is what was added before the first part.
        const Part end = next < k.parts_.size() ? k.parts_[next] : Part{k.bytes_.size(), k.kept_.size(), {}};
        return std::pair{begin, end};
    };
    const auto [a0, a1] = bounds(*this);
    const auto [b0, b1] = bounds(other);
    if (a1.bytes - a0.bytes != b1.bytes - b0.bytes || a1.kept - a0.kept != b1.kept - b0.kept) return false;
    if (!std::equal(bytes_.begin() + static_cast<ptrdiff_t>(a0.bytes), bytes_.begin() + static_cast<ptrdiff_t>(a1.bytes),
                    other.bytes_.begin() + static_cast<ptrdiff_t>(b0.bytes)))
        return false;
    for (size_t i = 0; i < a1.kept - a0.kept; ++i)
        if (!kept_[a0.kept + i]->equals(*other.kept_[b0.kept + i])) return false;
    return true;
}

namespace {

// The target pixels that show the texels `texels` (x0, y0, x1, y1, rows from
// the top) of a texture w x h shown over `at` from `uv`, one more texel and
// pixel each way for filtering; false when the window wraps or is flat.
bool showing(const std::array<int, 4>& texels, int w, int h, const std::array<float, 4>& at,
             const std::array<float, 4>& uv, PixelRect& out) {
    const double u0 = uv[0], v0 = uv[1], u1 = uv[2], v1 = uv[3];
    auto inside = [](double v) { return v >= 0 && v <= 1; };
    // A flat window would divide by zero below, and one that leaves 0 to 1 may show a texel in
    // more than one place.
    if (w <= 0 || h <= 0 || u0 == u1 || v0 == v1 || !inside(u0) || !inside(u1) || !inside(v0) || !inside(v1)) return false;
    // Texels count rows from the top but v runs upwards, hence the subtraction from 1 and the
    // swapped rows. A 64 x 64 texture over (0, 0, 128, 128) with uv 0 to 1 and texels (8, 16, 24,
    // 32) gives x 14 to 50 and y 30 to 66, then (13, 29, 51, 67) with the extra pixel.
    const double tu0 = static_cast<double>(texels[0] - 1) / w, tu1 = static_cast<double>(texels[2] + 1) / w;
    const double tv0 = 1.0 - static_cast<double>(texels[3] + 1) / h, tv1 = 1.0 - static_cast<double>(texels[1] - 1) / h;
    auto xAt = [&](double u) { return at[0] + (u - u0) / (u1 - u0) * (at[2] - at[0]); };
    auto yAt = [&](double v) { return at[3] - (v - v0) / (v1 - v0) * (at[3] - at[1]); };
    const double xa = xAt(tu0), xb = xAt(tu1), ya = yAt(tv0), yb = yAt(tv1);
    if (!std::isfinite(xa) || !std::isfinite(xb) || !std::isfinite(ya) || !std::isfinite(yb)) return false;
    // Clamped first, since converting a double outside the range of int is undefined.
    auto pixel = [](double v) { return static_cast<int>(std::clamp(v, -1e9, 1e9)); };
    out = {pixel(std::floor(std::min(xa, xb))) - 1, pixel(std::floor(std::min(ya, yb))) - 1,
           pixel(std::ceil(std::max(xa, xb))) + 1, pixel(std::ceil(std::max(ya, yb))) + 1};
    return true;
}

} // namespace

bool ContentKey::shownDamage(const ContentKey& other, size_t part, PixelRect& area) const {
    area = {};
    auto spots = [part](const ContentKey& k) {
        std::vector<const Shown*> found;
        for (const Shown& s : k.shown_)
            if (s.part == part) found.push_back(&s);
        return found;
    };
    const std::vector<const Shown*> mine = spots(*this), theirs = spots(other);
    if (mine.empty() || mine.size() != theirs.size()) return false;
    const Part& a = parts_[part];
    const Part& b = other.parts_[part];
    const size_t aEnd = part + 1 < parts_.size() ? parts_[part + 1].bytes : bytes_.size();
    const size_t bEnd = part + 1 < other.parts_.size() ? other.parts_[part + 1].bytes : other.bytes_.size();
    const size_t aKeptEnd = part + 1 < parts_.size() ? parts_[part + 1].kept : kept_.size();
    const size_t bKeptEnd = part + 1 < other.parts_.size() ? other.parts_[part + 1].kept : other.kept_.size();
    if (aEnd - a.bytes != bEnd - b.bytes || aKeptEnd - a.kept != bKeptEnd - b.kept) return false;
    for (size_t i = 0; i < aKeptEnd - a.kept; ++i)
        if (!kept_[a.kept + i]->equals(*other.kept_[b.kept + i])) return false;
    // The bytes outside the stamps are the same.
    size_t from = 0; // offset in the part
    auto sameBytes = [&](size_t to) {
        return std::equal(bytes_.begin() + static_cast<ptrdiff_t>(a.bytes + from), bytes_.begin() + static_cast<ptrdiff_t>(a.bytes + to),
                          other.bytes_.begin() + static_cast<ptrdiff_t>(b.bytes + from));
    };
    for (size_t k = 0; k < mine.size(); ++k) {
        // Compares up to each stamp and then jumps past its eight bytes, so places, sizes and uv
        // must still match and only the stamps may differ.
        const size_t at = mine[k]->at - a.bytes;
        if (at != theirs[k]->at - b.bytes || !sameBytes(at)) return false;
        from = at + sizeof(uint64_t);
    }
    if (!sameBytes(aEnd - a.bytes)) return false;
    for (size_t k = 0; k < mine.size(); ++k) {
        uint64_t was = 0, now = 0;
        std::memcpy(&was, bytes_.data() + mine[k]->at, sizeof was);
        std::memcpy(&now, other.bytes_.data() + theirs[k]->at, sizeof now);
        if (was == now) continue;
        const Texture* texture = theirs[k]->texture;
        std::array<int, 4> texels{};
        PixelRect shows;
        // The texture must still hold the content the later key recorded and be able to tell what
        // changed since the earlier stamp; otherwise the part cannot be narrowed to an area.
        if (texture->stamp() != now || !texture->changedSince(was, texels) ||
            !showing(texels, texture->width(), texture->height(), theirs[k]->place, theirs[k]->uv, shows))
            return false;
        const PixelRect& box = b.box;
        shows = {std::max(shows.x0, box.x0), std::max(shows.y0, box.y0), std::min(shows.x1, box.x1), std::min(shows.y1, box.y1)};
        if (shows.empty()) continue;
        area = area.empty() ? shows
                            : PixelRect{std::min(area.x0, shows.x0), std::min(area.y0, shows.y0), std::max(area.x1, shows.x1),
                                        std::max(area.y1, shows.y1)};
    }
    return true;
}

bool ContentKey::damage(const ContentKey& other, const PixelRect& whole, PixelRect& area) const {
    area = {};
    if (!known_ || !other.known_ || parts_.size() != other.parts_.size() || !samePart(other, -1)) return false;
    auto unite = [](PixelRect& into, const PixelRect& r) {
        if (r.empty()) return;
        into = into.empty() ? r
                            : PixelRect{std::min(into.x0, r.x0), std::min(into.y0, r.y0), std::max(into.x1, r.x1),
                                        std::max(into.y1, r.y1)};
    };
    for (size_t i = 0; i < parts_.size(); ++i) {
        if (samePart(other, static_cast<long>(i))) continue;
        if (PixelRect shows; shownDamage(other, i, shows)) {
            unite(area, shows);
            continue;
        }
        const PixelRect& mine = parts_[i].box;
        const PixelRect& theirs = other.parts_[i].box;
        // A changed part that covers the whole target leaves no smaller area to find.
        if (mine == whole || theirs == whole) return false;
        // Both boxes count: the old one may show what has since moved away, the new one what has
        // arrived.
        unite(area, mine);
        unite(area, theirs);
    }
    return true;
}

} // namespace engine
