/*
 * Enters the two drawer puzzles and their parts in the engine's type registry, each with the
 * members that can be reached by name. The strings are separate from the C++ identifiers, so
 * renaming a member in code does not rename its entry.
 */
#include "game/puzzles/drawers/DrawerTypes.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/puzzles/drawers/DiceSumMinigame.h"
#include "game/puzzles/drawers/LinkedDrawersMinigame.h"

namespace game {

void registerDrawerTypes() {
    engine::TypeRegistry& reg = engine::TypeRegistry::instance();
    reg.addComponent<LinkedDrawer, engine::Behaviour>("LinkedDrawer")
        .field("openDrawer", &LinkedDrawer::openDrawer)
        .field("closedDrawer", &LinkedDrawer::closedDrawer)
        .field("opened", &LinkedDrawer::opened)
        .field("otherDrawer", &LinkedDrawer::otherDrawer);
    // The base given here is MiniGameInputController, an ancestor; the direct base in C++ is
    // OnceFinishedController. The dice puzzle below is entered the same way.
    reg.addComponent<LinkedDrawersMinigame, MiniGameInputController>("LinkedDrawersMinigame")
        .field("allDrawers", &LinkedDrawersMinigame::allDrawers)
        .method("CheckFinish", &LinkedDrawersMinigame::CheckFinish);
    reg.addComponent<TapDie, engine::Behaviour>("TapDie")
        .field("diceValue", &TapDie::diceValue)
        .field("diceSprites", &TapDie::diceSprites)
        .method("SetDiceValue", &TapDie::SetDiceValue);
    reg.addComponent<DiceSumMinigame, MiniGameInputController>("DiceSumMinigame")
        .field("allDices", &DiceSumMinigame::allDices)
        .field("targetSum", &DiceSumMinigame::targetSum)
        .method("CheckFinish", &DiceSumMinigame::CheckFinish);
}

} // namespace game
