/*
 * Enters the room camera's components in the engine's shared type registry, each with its base
 * class and the members that can be reached by name. The strings are the keys, so a C++ member can
 * be renamed freely only while its string stays the same.
 */
#include "game/room/camera/CameraTypes.h"

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "game/room/camera/Background.h"
#include "game/room/camera/CameraMoveController.h"
#include "game/room/camera/ParallaxCameraObject.h"
#include "game/room/camera/ParallaxLayer.h"
#include "game/room/camera/ParallaxMove.h"
#include "game/room/camera/WorldPointTracker.h"

namespace game {

void registerCameraTypes() {
    using engine::Behaviour;
    engine::TypeRegistry& reg = engine::TypeRegistry::instance();
    // The keys repeat the members' own spelling, such as "ZoomOutLearp" and
    // "ResetCameraPostionAndZoomWithEvent"; data has to use exactly these. SetZoomEnabled is the
    // one listed method that takes an argument.
    reg.addComponent<CameraMoveController, Behaviour>("CameraMoveController")
        .field("mainCam", &CameraMoveController::mainCam)
        .field("minOrtographicSize", &CameraMoveController::minOrtographicSize)
        .field("leftFillScreen", &CameraMoveController::leftFillScreen)
        .field("rightFillScreen", &CameraMoveController::rightFillScreen)
        .method("Setup", &CameraMoveController::Setup)
        .method("StopMove", &CameraMoveController::StopMove)
        .method("StopZoom", &CameraMoveController::StopZoom)
        .method("SetZoomEnabled", &CameraMoveController::SetZoomEnabled)
        .method("ResetCameraPositionAndZoomToMiddle", &CameraMoveController::ResetCameraPositionAndZoomToMiddle)
        .method("ZoomOutLearp", &CameraMoveController::ZoomOutLearp)
        .method("ResetCameraPostionAndZoomWithEvent", &CameraMoveController::ResetCameraPostionAndZoomWithEvent)
        .method("ReturnToDefault", &CameraMoveController::ReturnToDefault);
    // Has no named members; the input hub looks for this component to tell a press on the
    // background from others.
    reg.addComponent<Background, InteractableObject>("Background");
    // An empty camera is filled with the main camera in the layer's start.
    reg.addComponent<ParallaxLayer, Behaviour>("ParallaxLayer")
        .field("xParallax", &ParallaxLayer::xParallax)
        .field("yParallax", &ParallaxLayer::yParallax)
        .field("sizeParallax", &ParallaxLayer::sizeParallax)
        .field("camera", &ParallaxLayer::camera);
    reg.addComponent<ParallaxMove, Behaviour>("ParallaxMove")
        .field("cameraTransform", &ParallaxMove::cameraTransform)
        .field("speedCoefficient", &ParallaxMove::speedCoefficient);
    // The limits may be given in either order, since the drag sorts them.
    reg.addComponent<ParallaxCameraObject, InteractableObject>("ParallaxCameraObject")
        .field("cameraTransform", &ParallaxCameraObject::cameraTransform)
        .field("limitLeft", &ParallaxCameraObject::limitLeft)
        .field("limitRight", &ParallaxCameraObject::limitRight);
    // start overwrites startPosition and worldPosition, so values given for them do not last.
    // maxMovement and minMovement are not reset there, so values given for them remain as the
    // first extremes.
    reg.addComponent<WorldPointTracker, Behaviour>("WorldPointTracker")
        .field("sprite", &WorldPointTracker::sprite)
        .field("corner", &WorldPointTracker::corner)
        .field("startPosition", &WorldPointTracker::startPosition)
        .field("worldPosition", &WorldPointTracker::worldPosition)
        .field("maxMovement", &WorldPointTracker::maxMovement)
        .field("minMovement", &WorldPointTracker::minMovement);
}

} // namespace game
