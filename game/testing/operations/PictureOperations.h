#pragma once
// What a raw image shows, for a driver that checks downloaded pictures:
// GetPictureSize(objectId) answers "<width>x<height>" of the texture the
// object's raw image (on it or the first below it, shown or not) draws,
// "" when it draws none; NOT_FOUND without such an object.

#include "game/testing/methods/MethodResult.h"

#include <string>

namespace game::testing {

class PictureOperations {
public:
    static MethodResult GetPictureSize(const std::string& objectId);
};

} // namespace game::testing
