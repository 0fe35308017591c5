#pragma once
// Sprites by address from the content catalogue, for SpriteSource::set():
//
//   SpriteSource::set(catalogueSprites(catalogue));
//
// Resolves at once (drawing cannot wait for the catalogue's asynchronous
// loads): the entry's file is found through the catalogue and its PNG read
// (textures shared by file). An entry without an image, or in a pack not
// downloaded yet, gives a placeholder of its stated size; call
// SpriteSource::clearCache() when a pack arrives. An unknown address or an
// entry of another type is logged once and draws as a placeholder. The
// catalogue must outlive the resolver (replace it with SpriteSource::set({})).

#include "engine/render/SpriteSource.h"

namespace engine {

class Catalogue;

SpriteSource::Resolver catalogueSprites(const Catalogue& catalogue);

} // namespace engine
