/*
 * Makes the components of the pouring puzzles known to the engine's shared type registry. One call
 * goes through five component types and gives each a string name, a base class and a list of
 * members paired with string names. It creates no component and touches no puzzle state.
 */
#include "game/puzzles/pouring/PouringTypes.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/puzzles/pouring/PouringTube.h"
#include "game/puzzles/pouring/RackVial.h"
#include "game/puzzles/pouring/TubeRowMinigame.h"
#include "game/puzzles/pouring/VialLayer.h"
#include "game/puzzles/pouring/VialRackMinigame.h"

namespace game {

void registerPouringTypes() {
    engine::TypeRegistry& reg = engine::TypeRegistry::instance();
    reg.addComponent<PouringTube, engine::Behaviour>("PouringTube")
        .field("colorIndexList", &PouringTube::colorIndexList)
        .field("colorBases", &PouringTube::colorBases)
        .method("SetEpruvetaColor", &PouringTube::SetEpruvetaColor);
    // The base given here is MiniGameInputController, while the class itself names
    // OnceFinishedController as its direct base.
    reg.addComponent<TubeRowMinigame, MiniGameInputController>("TubeRowMinigame")
        .field("allEpruvete", &TubeRowMinigame::allEpruvete)
        .field("plavaEpruvetaCollect", &TubeRowMinigame::plavaEpruvetaCollect)
        .method("CheckFinish", &TubeRowMinigame::CheckFinish);
    reg.addComponent<VialLayer, engine::Behaviour>("VialLayer")
        .field("colorIndex", &VialLayer::colorIndex)
        .field("color", &VialLayer::color);
    // Set-up data such as pozicije and maxDuzinaNiza stands beside results such as IsFull, isEmpty
    // and singleColor. CheckIsFull overwrites those results from the layers, so a value stored in
    // them lasts only until the next count.
    reg.addComponent<RackVial, engine::Behaviour>("RackVial")
        .field("pozicije", &RackVial::pozicije)
        .field("boje", &RackVial::boje)
        .field("nizBojaZaInstanciranjeNaPocetku", &RackVial::nizBojaZaInstanciranjeNaPocetku)
        .field("maxDuzinaNiza", &RackVial::maxDuzinaNiza)
        .field("spriteRenderer", &RackVial::spriteRenderer)
        .field("lastColorIndex", &RackVial::lastColorIndex)
        .field("IsFull", &RackVial::IsFull)
        .field("isEmpty", &RackVial::isEmpty)
        .field("singleColor", &RackVial::singleColor);
    reg.addComponent<VialRackMinigame, MiniGameInputController>("VialRackMinigame")
        .field("mask", &VialRackMinigame::mask)
        .field("allObjects", &VialRackMinigame::allObjects)
        .field("blueVial", &VialRackMinigame::blueVial);
}

} // namespace game
