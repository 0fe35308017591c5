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
    known_ = true;
}

bool ContentKey::sameAs(const ContentKey& other) const {
    if (!known_ || !other.known_ || bytes_ != other.bytes_ || kept_.size() != other.kept_.size()) return false;
    return std::equal(kept_.begin(), kept_.end(), other.kept_.begin(),
                      [](const auto& a, const auto& b) { return a->equals(*b); });
}

} // namespace engine
