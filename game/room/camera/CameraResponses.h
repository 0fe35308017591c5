#pragma once
// The reaction kinds that act on the room camera and the zoom zones, in the
// shape of a reaction kind's `act` handler (ReactionKindHandler):
//   CloseZoomZone: closes the top zone, or all of them with closeAllZoomZones;
//     with disableZoomZone the closed zones stay inactive.
//   BlockCloseZoomZone: closing zones is refused for blockClickFor seconds.
//   MoveCamera: flies the camera to cameraPosition, zooming in with zoomInCamera.
// Each is Skipped (with the reason in the response's detail) when the
// controller it needs is missing. PrepareCloseZoomZone blocks room input
// while the close waits for its delay; RefuseClosingZoomZonesFor is the
// block a skeletal play asks for (false without a zoom-zone controller).

#include "game/level/reactions/ReactionResponses.h"

namespace game {

class CameraResponses {
public:
    static bool PrepareCloseZoomZone(ReactionObject& owner, ReactionEvent& entry);
    static ReactionOutcome CloseZoomZone(ReactionResponse& response);
    static ReactionOutcome BlockCloseZoomZone(ReactionResponse& response);
    static ReactionOutcome MoveCamera(ReactionResponse& response);
    static bool RefuseClosingZoomZonesFor(float seconds);
};

} // namespace game
