#pragma once
// The reaction kinds that work on the room camera and its close-ups (zoom
// zones): CloseZoomZone, BlockCloseZoomZone and MoveCamera, and the refusal
// to close zoom zones that a skeletal play may ask for. The room camera and
// the zoom-zone controller are not part of the game yet, so these only
// prepare what they can (the input block of CloseZoomZone) and are written
// to the reaction log as Recorded; wiring them to the camera means filling
// in these functions.

#include "game/level/reactions/ReactionResponses.h"

namespace game {

// At dispatch: room input is blocked while the close waits.
bool prepareCloseZoomZone(ReactionObject& owner, ReactionEvent& entry);
ReactionOutcome actCloseZoomZone(ReactionResponse& response);
ReactionOutcome actBlockCloseZoomZone(ReactionResponse& response);
ReactionOutcome actMoveCamera(ReactionResponse& response);
// Closing zoom zones is refused for `seconds`; false while nothing can refuse it.
bool refuseClosingZoomZonesFor(float seconds);

} // namespace game
