#pragma once
// The book menu's, level list's, cross promotion's and presentation
// components' process-wide values: each mutable static of those classes is a
// field here, named by the classes through static references. Main thread
// only; resetGameState puts each back to the value written here.

#include "engine/core/Handle.h"
#include "engine/math/Vector.h"
#include "game/GameState.h"

namespace game {

class AnimationsController;
class BookInterfaceController;
class BoxColliderSizeRectangle;
class CrossPromoController;
class ResolutionController;
class SpriteMaskController;
class ToggleObjectsController;
class WorldToUIRaycastMapper;

struct BookStatics {
    engine::Handle<BookInterfaceController> bookInterfaceController;
    engine::Handle<WorldToUIRaycastMapper> worldToUIRaycastMapper;
    engine::Handle<CrossPromoController> crossPromoController;
    bool skipNextAppOpenOnResume = false; // a store page was opened: no app-open advert on the way back
    engine::Handle<SpriteMaskController> spriteMaskController;
    engine::Handle<ToggleObjectsController> toggleObjectsController;
    engine::Handle<AnimationsController> animationsController;
    engine::Handle<ResolutionController> resolutionController;
    engine::Handle<BoxColliderSizeRectangle> boxColliderSizeRectangle;
    engine::Vec2 cameraLastResolution{};

    bool operator==(const BookStatics&) const = default;
};

inline StateOwner<BookStatics> bookStatics{"book"};

} // namespace game
