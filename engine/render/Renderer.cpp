/*
 * Builds the sort position from the layer's current draw index, looked up by name on each call.
 */
#include "engine/render/Renderer.h"

#include "engine/render/SortingLayers.h"

namespace engine {

SortPosition Renderer::sortPosition() const { return {SortingLayers::drawIndex(sortingLayerName), sortingOrder}; }

} // namespace engine
