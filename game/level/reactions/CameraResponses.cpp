/*
 * Response functions for the camera reaction kinds: each writes a reason into `detail` and returns
 * the outcome for the log, while the prepare step blocks input beforehand.
 */
#include "game/level/reactions/CameraResponses.h"

#include "game/room/input/InputManager.h"

namespace game {

bool prepareCloseZoomZone(ReactionObject&, ReactionEvent& entry) {
    // The block lasts as long as the entry's own delay; without an input manager the entry still
    // goes ahead.
    if (InputManager* input = InputManager::instance.get()) input->DisableInputsForDuration(entry.delay);
    return true;
}

ReactionOutcome actCloseZoomZone(ReactionResponse& r) {
    r.detail = r.entry.closeAllZoomZones ? "close all zoom zones: no zoom-zone controller"
                                         : "close the last zoom zone: no zoom-zone controller";
    return ReactionOutcome::Recorded;
}

ReactionOutcome actBlockCloseZoomZone(ReactionResponse& r) {
    r.detail = refuseClosingZoomZonesFor(r.entry.blockClickFor) ? "" : "no zoom-zone controller";
    // An empty detail is what selects Acted, so the result of refuseClosingZoomZonesFor decides
    // both text and outcome.
    return r.detail.empty() ? ReactionOutcome::Acted : ReactionOutcome::Recorded;
}

ReactionOutcome actMoveCamera(ReactionResponse& r) {
    r.detail = "move to " + std::string(engine::enumName(r.entry.cameraPosition)) +
               (r.entry.zoomInCamera ? " zoomed in" : "") + ": no room camera";
    return ReactionOutcome::Recorded;
}

bool refuseClosingZoomZonesFor(float) { return false; }

} // namespace game
