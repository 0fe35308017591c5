#include "game/room/mechanics/MechanicsTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/room/ClickableObject.h"
#include "game/room/InteractableObject.h"
#include "game/room/mechanics/Keypad.h"
#include "game/room/mechanics/KeypadSlot.h"
#include "game/room/mechanics/PuzzleSwitchPlacesController.h"
#include "game/level/minigame/MiniGameInputController.h"

namespace game {

void registerMechanicsTypes() {
    engine::TypeRegistry& reg = engine::TypeRegistry::instance();
    reg.addComponent<Keypad, InteractableObject>("Keypad")
        .field("code", &Keypad::code)
        .method("ShowHint", &Keypad::ShowHint);
    reg.addComponent<KeypadSlot, ClickableObject>("KeypadSlot")
        .field("startPos", &KeypadSlot::startPos)
        .field("endPos", &KeypadSlot::endPos)
        .method("CheckIfCorrect", &KeypadSlot::CheckIfCorrect);
    reg.addComponent<PuzzleSwitchPlacesController, MiniGameInputController>("PuzzleSwitchPlacesController")
        .field("allParts", &PuzzleSwitchPlacesController::allParts)
        .field("enableInteraction", &PuzzleSwitchPlacesController::enableInteraction)
        .field("switchPlacesOnClick", &PuzzleSwitchPlacesController::switchPlacesOnClick)
        .field("switchPlacesOnDrag", &PuzzleSwitchPlacesController::switchPlacesOnDrag)
        .field("distanceFromOtherPosition", &PuzzleSwitchPlacesController::distanceFromOtherPosition)
        .method("CheckFinish", &PuzzleSwitchPlacesController::CheckFinish);
}

} // namespace game
