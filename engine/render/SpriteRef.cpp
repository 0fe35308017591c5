/*
 * Caches the sprite resolved for an address. A sprite set directly ignores SpriteSource's revision
 * and gives way only once the address differs from its name.
 */
#include "engine/render/SpriteRef.h"

#include "engine/render/SpriteSource.h"

namespace engine {

void SpriteRef::set(std::shared_ptr<const SpriteImage> sprite) {
    address_ = sprite ? sprite->name : std::string();
    resolvedFor_ = address_;
    resolved_ = std::move(sprite);
    direct_ = true;
}

std::shared_ptr<const SpriteImage> SpriteRef::get() const {
    // revision_ starts at 0 and SpriteSource's at 1, so the first get() resolves.
    if (address_ == resolvedFor_ && (direct_ || revision_ == SpriteSource::revision())) return resolved_;
    resolved_ = SpriteSource::resolve(address_);
    resolvedFor_ = address_;
    revision_ = SpriteSource::revision();
    direct_ = false;
    return resolved_;
}

} // namespace engine
