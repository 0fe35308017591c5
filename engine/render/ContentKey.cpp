#include "engine/render/ContentKey.h"

#include "engine/render/Texture.h"

#include <algorithm>

namespace engine {

void ContentKey::addText(std::string_view text) {
    add(text.size());
    append(text.data(), text.size());
}

void ContentKey::addTexture(const Texture* texture) { add(texture ? texture->stamp() : uint64_t{0}); }

void ContentKey::clear() {
    bytes_.clear();
    kept_.clear();
    parts_.clear();
    known_ = true;
}

bool ContentKey::samePart(const ContentKey& other, long part) const {
    auto bounds = [part](const ContentKey& k) {
        const size_t next = static_cast<size_t>(part + 1);
        const Part begin = part < 0 ? Part{} : k.parts_[static_cast<size_t>(part)];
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
        const PixelRect& mine = parts_[i].box;
        const PixelRect& theirs = other.parts_[i].box;
        if (mine == whole || theirs == whole) return false;
        unite(area, mine);
        unite(area, theirs);
    }
    return true;
}

} // namespace engine
