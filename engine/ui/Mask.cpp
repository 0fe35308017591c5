/*
 * Looks the image up on each call, so it is null without one.
 */
#include "engine/ui/Mask.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiImage.h"

namespace engine {

UiImage* Mask::image() const { return gameObject()->getComponent<UiImage>(); }

} // namespace engine
