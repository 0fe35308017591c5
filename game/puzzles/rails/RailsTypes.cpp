/*
 * Describes the rails puzzle's types to the engine's type registry, pairing each name with a
 * member pointer so that fields and methods can be found by name. The names are plain strings, so
 * renaming a C++ member does not rename its entry.
 */
#include "game/puzzles/rails/RailsTypes.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/puzzles/rails/KnobRailsMinigame.h"
#include "game/puzzles/rails/PathSegmentHelper.h"

namespace game {

void registerRailsTypes() {
    engine::TypeRegistry& reg = engine::TypeRegistry::instance();
    reg.addRecord<PathSegment>("PathSegment")
        .field("startPoint", &PathSegment::startPoint)
        .field("endPoint", &PathSegment::endPoint);
    // `originalColor` is listed too, but start() overwrites it whenever the knob has a sprite.
    reg.addComponent<RailKnob, engine::Behaviour>("RailKnob")
        .field("ID", &RailKnob::ID)
        .field("knobColor", &RailKnob::knobColor)
        .field("targetPointIndex", &RailKnob::targetPointIndex)
        .field("snapDistance", &RailKnob::snapDistance)
        .field("spriteRenderer", &RailKnob::spriteRenderer)
        .field("highlightColor", &RailKnob::highlightColor)
        .field("originalColor", &RailKnob::originalColor)
        .method("SetHighlighted", &RailKnob::SetHighlighted)
        .fromData();
    // Only the fields are listed; SyncToController is not reachable by name through this entry.
    reg.addComponent<PathSegmentHelper, engine::Behaviour>("PathSegmentHelper")
        .field("connectedPoints", &PathSegmentHelper::connectedPoints)
        .field("connectionColor", &PathSegmentHelper::connectionColor)
        .field("showLabels", &PathSegmentHelper::showLabels);
    // The base named is MiniGameInputController, which the class reaches through
    // OnceFinishedController. The private `current_` is not listed, so a `draggedKnob` set through
    // the registry has no rail until a press finds one. The cast on Finish picks the form without
    // arguments and gives its pointer the derived class's type.
    reg.addComponent<KnobRailsMinigame, MiniGameInputController>("KnobRailsMinigame")
        .field("allKnobs", &KnobRailsMinigame::allKnobs)
        .field("pathSegments", &KnobRailsMinigame::pathSegments)
        .field("pathPointsParent", &KnobRailsMinigame::pathPointsParent)
        .field("autoGenerateLinearSegments", &KnobRailsMinigame::autoGenerateLinearSegments)
        .field("pathSnapDistance", &KnobRailsMinigame::pathSnapDistance)
        .field("minKnobDistance", &KnobRailsMinigame::minKnobDistance)
        .field("maxMoveSpeed", &KnobRailsMinigame::maxMoveSpeed)
        .field("showReachableSegments", &KnobRailsMinigame::showReachableSegments)
        .field("draggedKnob", &KnobRailsMinigame::draggedKnob)
        .field("allPathPoints", &KnobRailsMinigame::allPathPoints)
        .field("debugReachableSegments", &KnobRailsMinigame::debugReachableSegments)
        .method("CheckWinCondition", &KnobRailsMinigame::CheckWinCondition)
        .method("Finish", static_cast<void (KnobRailsMinigame::*)()>(&KnobRailsMinigame::Finish));
}

} // namespace game
