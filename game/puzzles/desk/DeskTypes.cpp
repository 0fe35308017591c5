/*
 * Makes the desk and headphone classes known to the type registry, the strings being the names
 * that data has to use.
 */
#include "game/puzzles/desk/DeskTypes.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/puzzles/desk/Room_S2_DeskController.h"
#include "game/puzzles/desk/Room_S2_HeadphonesController.h"

namespace game {

void registerDeskTypes() {
    engine::TypeRegistry& reg = engine::TypeRegistry::instance();
    // DeskButtons is a plain struct and not a Behaviour, so it is added as a record, with no base
    // class named.
    reg.addRecord<DeskButtons>("DeskButtons").field("toTurnOn", &DeskButtons::toTurnOn);
    // `ID` is an index into the desk's `allButtons`, so reordering that list means renumbering the
    // buttons in the data.
    reg.addComponent<Room_S2_DeskButton, engine::Behaviour>("Room_S2_DeskButton").field("ID", &Room_S2_DeskButton::ID);
    reg.addComponent<Room_S2_DeskController, MiniGameInputController>("Room_S2_DeskController")
        .field("allButtons", &Room_S2_DeskController::allButtons);
    reg.addComponent<Room_S2_HeadphoneCable, engine::Behaviour>("Room_S2_HeadphoneCable")
        .field("main", &Room_S2_HeadphoneCable::main)
        .field("ID", &Room_S2_HeadphoneCable::ID);
    // CheckFinish is registered for the headphones only; the desk controller above offers no
    // method by name.
    reg.addComponent<Room_S2_HeadphonesController, MiniGameInputController>("Room_S2_HeadphonesController")
        .field("allSlots", &Room_S2_HeadphonesController::allSlots)
        .method("CheckFinish", &Room_S2_HeadphonesController::CheckFinish);
}

} // namespace game
