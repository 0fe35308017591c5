/*
 * Describes the digit row, the lockbox and their parts to the type registry, so that they can be
 * found by name and their fields filled from data. Run-time state, such as the lockbox's chosen
 * symbols, is left out.
 */
#include "game/puzzles/entry/EntryTypes.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/puzzles/entry/ElementDisplay.h"
#include "game/puzzles/entry/ElementField.h"
#include "game/puzzles/entry/ElementLockbox.h"
#include "game/puzzles/entry/ScaleKeypad.h"
#include "game/puzzles/entry/ScaleKeypadButton.h"

namespace game {

void registerEntryTypes() {
    engine::TypeRegistry& reg = engine::TypeRegistry::instance();
    reg.addComponent<ScaleKeypadButton, engine::Behaviour>("ScaleKeypadButton")
        .field("ID", &ScaleKeypadButton::ID)
        .field("up", &ScaleKeypadButton::up);
    // A plain struct and not a component, hence addRecord; ScaleKeypad's keypadSprites is a list
    // of these.
    reg.addRecord<DigitImages>("DigitImages").field("numberSprites", &DigitImages::numberSprites);
    reg.addComponent<ScaleKeypad, MiniGameInputController>("ScaleKeypad")
        .field("currentCombination", &ScaleKeypad::currentCombination)
        .field("finalCombination", &ScaleKeypad::finalCombination)
        .field("keypadSprites", &ScaleKeypad::keypadSprites);
    reg.addComponent<ElementField, engine::Behaviour>("ElementField").field("fieldType", &ElementField::fieldType);
    reg.addComponent<ElementDisplay, engine::Behaviour>("ElementDisplay")
        .field("displayRows", &ElementDisplay::displayRows);
    // The wait after a wrong triple is a field and can differ from its default of 0.5, while the
    // number of rows is a constant in the class.
    reg.addComponent<ElementLockbox, MiniGameInputController>("ElementLockbox")
        .field("solutionBlocks", &ElementLockbox::solutionBlocks)
        .field("displayController", &ElementLockbox::displayController)
        .field("wrongSeconds", &ElementLockbox::wrongSeconds)
        .method("ResetDisplay", &ElementLockbox::ResetDisplay);
}

} // namespace game
