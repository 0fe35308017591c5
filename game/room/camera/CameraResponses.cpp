/*
 * Carries out the camera and zoom-zone reactions by passing each entry's settings to the live
 * ZoomZoneController or CameraMoveController. Controllers are looked up on each call and nothing
 * is kept between calls. A missing controller ends the reaction as skipped, with the reason left
 * in the response.
 */
#include "game/room/camera/CameraResponses.h"

#include "engine/log/Log.h"
#include "game/room/camera/CameraMoveController.h"
#include "game/room/input/InputManager.h"
#include "game/room/zoom/ZoomZoneController.h"

namespace game {

namespace {

// Stores the reason and yields the outcome together, so a handler can leave in one statement.
ReactionOutcome skipped(ReactionResponse& r, const char* missing) {
    r.detail = missing;
    return ReactionOutcome::Skipped;
}

} // namespace

bool CameraResponses::PrepareCloseZoomZone(ReactionObject&, ReactionEvent& entry) {
    // The hub ends a held press as it blocks input. Without a hub nothing is blocked, yet the
    // result is still true.
    if (InputManager* input = InputManager::instance.get()) input->DisableInputsForDuration(entry.delay);
    return true;
}

ReactionOutcome CameraResponses::CloseZoomZone(ReactionResponse& r) {
    ZoomZoneController* zones = ZoomZoneController::instance.get();
    if (!zones) return skipped(r, "no zoom-zone controller");
    // The entry says whether to disable, while the controller takes the opposite sense.
    const bool stayActive = !r.entry.disableZoomZone;
    if (r.entry.closeAllZoomZones) zones->CloseAllZoomZones(nullptr, stayActive, true);
    else zones->CloseLastZoomZone(stayActive);
    return ReactionOutcome::Acted;
}

ReactionOutcome CameraResponses::BlockCloseZoomZone(ReactionResponse& r) {
    ZoomZoneController* zones = ZoomZoneController::instance.get();
    if (!zones) return skipped(r, "no zoom-zone controller");
    float seconds = r.entry.blockClickFor;
    // Written as a negation so that NaN is caught along with negative values.
    if (!(seconds >= 0)) {
        engine::Log::warning("ReactionObject", "BlockCloseZoomZone on " + r.objectName + ": bad duration, using 0");
        seconds = 0;
    }
    zones->DisableCloseZoomZoneForDuration(seconds);
    return ReactionOutcome::Acted;
}

bool CameraResponses::RefuseClosingZoomZonesFor(float seconds) {
    ZoomZoneController* zones = ZoomZoneController::instance.get();
    if (!zones) return false;
    // Corrects a bad duration to 0 like BlockCloseZoomZone, but without a warning.
    zones->DisableCloseZoomZoneForDuration(seconds >= 0 ? seconds : 0);
    return true;
}

ReactionOutcome CameraResponses::MoveCamera(ReactionResponse& r) {
    CameraMoveController* camera = CameraMoveController::instance.get();
    if (!camera) return skipped(r, "no room camera controller");
    camera->MoveCameraFromReaction(r.entry.cameraPosition, r.entry.zoomInCamera);
    return ReactionOutcome::Acted;
}

} // namespace game
