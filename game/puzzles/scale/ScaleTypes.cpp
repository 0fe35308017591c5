/*
 * Makes the scale's three component types known to the engine's type registry, with their fields
 * and callable methods under string names.
 */
#include "game/puzzles/scale/ScaleTypes.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/puzzles/scale/BalanceScale.h"

namespace game {

void registerScaleTypes() {
    engine::TypeRegistry& reg = engine::TypeRegistry::instance();
    // startLayerOrder_ and the home parent are not listed, as start takes them from the object
    // itself.
    reg.addComponent<ScaleWeight, engine::Behaviour>("ScaleWeight")
        .field("weight", &ScaleWeight::weight)
        .field("startPosition", &ScaleWeight::startPosition)
        .field("currentTas", &ScaleWeight::currentTas);
    // The weights held in the two places are left out too; they change through Drop, Retake and
    // the resets.
    reg.addComponent<ScalePan, engine::Behaviour>("ScalePan")
        .field("tasType", &ScalePan::tasType)
        .field("leftPos", &ScalePan::leftPos)
        .field("rightPos", &ScalePan::rightPos)
        .field("tasCentar", &ScalePan::tasCentar);
    // EnableExitFromZZ and Close are also the strings that BalanceScale passes to invoke, so a
    // rename has to be made in both places.
    reg.addComponent<BalanceScale, MiniGameInputController>("BalanceScale")
        .field("borderCol", &BalanceScale::borderCol)
        .field("leviTas", &BalanceScale::leviTas)
        .field("desniTas", &BalanceScale::desniTas)
        .field("allBlocks", &BalanceScale::allBlocks)
        .field("vagaPoluga", &BalanceScale::vagaPoluga)
        .field("TasDropRange", &BalanceScale::TasDropRange)
        .field("vagaSensitivity", &BalanceScale::vagaSensitivity)
        .method("CheckGameFinished", &BalanceScale::CheckGameFinished)
        .method("EnableExitFromZZ", &BalanceScale::EnableExitFromZZ)
        .method("Close", &BalanceScale::Close);
}

} // namespace game
