#pragma once
// Clips and controllers by address from the content catalogue, for
// AnimationSource::set(): the entry (type "json") is read from its file at
// once. A missing entry, an entry of another type, an unreadable file or bad
// JSON is logged and resolves to nothing. The catalogue must outlive the
// resolver (replace it with AnimationSource::set({})).

#include "engine/animation/AnimationSource.h"

namespace engine {

class Catalogue;

AnimationSource::Resolver catalogueAnimations(const Catalogue& catalogue);

} // namespace engine
