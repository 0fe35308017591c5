#pragma once
// Skeleton descriptions by address from the content catalogue, for
// SkeletonSource::set():
//
//   SkeletonSource::set(catalogueSkeletons(catalogue));
//
// An address resolves to its entry's file (a json entry; in a pack not
// downloaded yet it fails with the catalogue's reason). The catalogue must
// outlive the resolver (replace it with SkeletonSource::set({})).

#include "engine/skeleton/SkeletonSource.h"

namespace engine {

class Catalogue;

SkeletonSource::Resolver catalogueSkeletons(const Catalogue& catalogue);

} // namespace engine
