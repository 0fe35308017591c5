/*
 * Finds an object by its test id and reports the pixel size of the texture shown by a raw image on
 * it or below it.
 */
#include "game/testing/operations/PictureOperations.h"

#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/ui/RawImage.h"
#include "game/testing/ids/CorvaneIdRegistry.h"

namespace game::testing {

MethodResult PictureOperations::GetPictureSize(const std::string& objectId) {
    engine::GameObject* object = CorvaneIdRegistry::findById(objectId);
    if (!object) return MethodResult::failure("NOT_FOUND", "Object not found: " + objectId);
    const engine::RawImage* image = object->getComponentInChildren<engine::RawImage>(true);
    if (!image) return MethodResult::failure("NOT_FOUND", "No raw image on " + objectId);
    const std::shared_ptr<const engine::Texture> texture = image->mainTexture();
    // An image without a texture is no failure: the call succeeds with empty data, unlike a
    // missing object or image.
    if (!texture) return MethodResult::value("");
    // A texture 640 wide and 480 high gives "640x480".
    return MethodResult::value(std::to_string(texture->width()) + "x" + std::to_string(texture->height()));
}

} // namespace game::testing
