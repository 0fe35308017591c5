/*
 * Makes the target record and the two dial components known to the type registry, with their
 * settings and their ResetGame method under string names. The record comes first, as both
 * components hold a list of it.
 */
#include "game/puzzles/dial/DialTypes.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/puzzles/dial/HoldTargetDial.h"
#include "game/puzzles/dial/TargetAngleDial.h"

namespace game {

void registerDialTypes() {
    engine::TypeRegistry& reg = engine::TypeRegistry::instance();
    // The registered name is "WinPos" while the C++ type is DialTarget. The compiler checks the
    // member pointers but not the strings, so renaming a member leaves its registered name as it
    // was. A target whose `finished` is already true is passed over by next() until a reset clears
    // it.
    reg.addRecord<DialTarget>("WinPos")
        .field("staticAngle", &DialTarget::staticAngle)
        .field("finished", &DialTarget::finished)
        .field("counterclockwise", &DialTarget::counterclockwise);
    // `tries` is the configured number; the running count tries_ is private to the dial and not
    // registered, like its other grab and reset state.
    reg.addComponent<TargetAngleDial, MiniGameInputController>("TargetAngleDial")
        .field("valve", &TargetAngleDial::valve)
        .field("valveShadow", &TargetAngleDial::valveShadow)
        .field("winPositions", &TargetAngleDial::winPositions)
        .field("valveRestartSpeed", &TargetAngleDial::valveRestartSpeed)
        .field("tries", &TargetAngleDial::tries)
        .field("rotateOffset", &TargetAngleDial::rotateOffset)
        .field("pressReaction", &TargetAngleDial::pressReaction)
        .field("releaseReaction", &TargetAngleDial::releaseReaction)
        .field("resetReaction", &TargetAngleDial::resetReaction)
        .field("skipObj", &TargetAngleDial::skipObj)
        .field("greenLight", &TargetAngleDial::greenLight)
        .field("redLight", &TargetAngleDial::redLight)
        .field("finishReaction", &TargetAngleDial::finishReaction)
        .method("ResetGame", &TargetAngleDial::ResetGame);
    reg.addComponent<HoldTargetDial, MiniGameInputController>("HoldTargetDial")
        .field("wheel", &HoldTargetDial::wheel)
        .field("winPositions", &HoldTargetDial::winPositions)
        .field("correctPositionIndicator", &HoldTargetDial::correctPositionIndicator)
        .field("wheelRestartSpeed", &HoldTargetDial::wheelRestartSpeed)
        .field("holdTimeToConfirm", &HoldTargetDial::holdTimeToConfirm)
        .field("rotateOffset", &HoldTargetDial::rotateOffset)
        .field("directionThreshold", &HoldTargetDial::directionThreshold)
        .field("loopSound", &HoldTargetDial::loopSound)
        .method("ResetGame", &HoldTargetDial::ResetGame);
}

} // namespace game
