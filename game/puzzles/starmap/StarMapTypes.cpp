/*
 * Adds the star map's three components to the type registry, giving the names under which their
 * fields and methods are registered.
 */
#include "game/puzzles/starmap/StarMapTypes.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/puzzles/starmap/StarMapMinigame.h"

namespace game {

void registerStarMapTypes() {
    engine::TypeRegistry& reg = engine::TypeRegistry::instance();
    reg.addComponent<MapStar, engine::Behaviour>("MapStar")
        .field("ID", &MapStar::ID)
        .field("starSprite", &MapStar::starSprite);
    reg.addComponent<StarLine, engine::Behaviour>("StarLine")
        .field("connectionX", &StarLine::connectionX)
        .field("connectionY", &StarLine::connectionY);
    // allConnections is not registered, as it is play state that Holding fills and Pressed
    // shortens. The two fade methods are registered beside the fields; each passes its direction
    // to FadeLines.
    reg.addComponent<StarMapMinigame, MiniGameInputController>("StarMapMinigame")
        .field("lineRenderer", &StarMapMinigame::lineRenderer)
        .field("lineRenderers", &StarMapMinigame::lineRenderers)
        .field("allStars", &StarMapMinigame::allStars)
        .field("finalConnections", &StarMapMinigame::finalConnections)
        .field("orangeColorForStars", &StarMapMinigame::orangeColorForStars)
        .field("reach", &StarMapMinigame::reach)
        .method("FadeInLines", &StarMapMinigame::FadeInLines)
        .method("FadeOutLines", &StarMapMinigame::FadeOutLines);
}

} // namespace game
