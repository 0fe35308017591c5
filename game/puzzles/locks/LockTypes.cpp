/*
 * Binds the lock puzzles' component classes to string names, so that fields can be set and methods
 * called by name from data. One function fills the shared type registry in a single pass, giving
 * each class its registered base and then chaining its fields and callable methods. The strings
 * are separate from the C++ identifiers, so the two sides are kept in step by hand.
 */
#include "game/puzzles/locks/LockTypes.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/puzzles/locks/KeypadDisplay.h"
#include "game/puzzles/locks/PushButtonKey.h"
#include "game/puzzles/locks/PushButtonKeypad.h"
#include "game/puzzles/locks/ScrollWheel.h"
#include "game/puzzles/locks/ScrollWheelLock.h"
#include "game/puzzles/locks/WheelStepButton.h"

namespace game {

// The compiler checks the member pointers but not the strings beside them. Renaming a member
// forces an edit here, while a mistyped or changed string still compiles and simply becomes a
// different name for data to use.
void registerLockTypes() {
    engine::TypeRegistry& reg = engine::TypeRegistry::instance();
    // The three anchors work as a set: the current face rests at endPos, the following one at
    // startPos, and faces out of view go to hidePos; swappedAnchors exchanges the roles of
    // startPos and hidePos. The value of currentIndex is only a starting point, since enabling the
    // wheel brings it into the range of faces and each step rewrites it. In the same way
    // tapDirection is overwritten by Step.
    reg.addComponent<ScrollWheel, engine::Behaviour>("ScrollWheel")
        .field("ID", &ScrollWheel::ID)
        .field("currentIndex", &ScrollWheel::currentIndex)
        .field("finishIndex", &ScrollWheel::finishIndex)
        .field("faces", &ScrollWheel::faces)
        .field("startPos", &ScrollWheel::startPos)
        .field("endPos", &ScrollWheel::endPos)
        .field("hidePos", &ScrollWheel::hidePos)
        .field("horizontal", &ScrollWheel::horizontal)
        .field("scrollSpeedFactor", &ScrollWheel::scrollSpeedFactor)
        .field("stepSeconds", &ScrollWheel::stepSeconds)
        .field("tapDirection", &ScrollWheel::tapDirection)
        .field("tapQueue", &ScrollWheel::tapQueue)
        .field("dragThreshold", &ScrollWheel::dragThreshold)
        .field("clickSound", &ScrollWheel::clickSound)
        .field("clickReaction", &ScrollWheel::clickReaction)
        .field("hintMarks", &ScrollWheel::hintMarks)
        .field("hintGuard", &ScrollWheel::hintGuard)
        .field("crossAtZero", &ScrollWheel::crossAtZero)
        .field("swappedAnchors", &ScrollWheel::swappedAnchors)
        .field("tapBySide", &ScrollWheel::tapBySide)
        .field("offsetForClick", &ScrollWheel::offsetForClick)
        .field("parkAtEnable", &ScrollWheel::parkAtEnable)
        .method("AllFinished", &ScrollWheel::AllFinished)
        .method("ClickUp", &ScrollWheel::ClickUp)
        .method("ClickDown", &ScrollWheel::ClickDown);
    reg.addComponent<WheelStepButton, engine::Behaviour>("WheelStepButton")
        .field("up", &WheelStepButton::up)
        .field("bySide", &WheelStepButton::bySide)
        .field("wheel", &WheelStepButton::wheel)
        .field("button", &WheelStepButton::button)
        .field("pressButton", &WheelStepButton::pressButton);
    reg.addComponent<ScrollWheelLock, MiniGameInputController>("ScrollWheelLock")
        .field("wheels", &ScrollWheelLock::wheels)
        .field("releaseReaction", &ScrollWheelLock::releaseReaction)
        .field("releaseReactionOnWheels", &ScrollWheelLock::releaseReactionOnWheels)
        .field("pressReaction", &ScrollWheelLock::pressReaction)
        .field("finishObjects", &ScrollWheelLock::finishObjects)
        .field("blockBackButton", &ScrollWheelLock::blockBackButton)
        .field("distinctFaces", &ScrollWheelLock::distinctFaces);
    // BtnIndex both selects the picture a display position shows and is compared with the code, so
    // changing a key's value changes what it draws as well as what it enters.
    reg.addComponent<PushButtonKey, engine::Behaviour>("PushButtonKey")
        .field("BtnIndex", &PushButtonKey::BtnIndex)
        .field("clearBtn", &PushButtonKey::clearBtn)
        .field("correct", &PushButtonKey::correct)
        .field("normal", &PushButtonKey::normal);
    // The order of displayPieces is its meaning: with ten pictures, value 7 shows the eighth
    // entry, and value 10 matches none and leaves the position blank.
    reg.addComponent<KeypadDisplay, engine::Behaviour>("KeypadDisplay")
        .field("displayPieces", &KeypadDisplay::displayPieces);
    // Here displayPieces lists KeypadDisplay components, whereas the field of that name on
    // KeypadDisplay lists picture objects. A non-empty wantedListTwo is what turns on the second
    // line, and with it the split of the display into halves. Finish and CheckFinish are not
    // bound, so data ends the puzzle through AutoFinish, which enters the code and has it judged.
    reg.addComponent<PushButtonKeypad, MiniGameInputController>("PushButtonKeypad")
        .field("wholeKeypad", &PushButtonKeypad::wholeKeypad)
        .field("displayPieces", &PushButtonKeypad::displayPieces)
        .field("wantedList", &PushButtonKeypad::wantedList)
        .field("wantedListTwo", &PushButtonKeypad::wantedListTwo)
        .field("keypadRedLightSpriteRenderer", &PushButtonKeypad::keypadRedLightSpriteRenderer)
        .field("redLightObject", &PushButtonKeypad::redLightObject)
        .field("greenLight", &PushButtonKeypad::greenLight)
        .field("upSelectSprite", &PushButtonKeypad::upSelectSprite)
        .field("downSelectSprite", &PushButtonKeypad::downSelectSprite)
        .field("keySound", &PushButtonKeypad::keySound)
        .field("wrongSound", &PushButtonKeypad::wrongSound)
        .field("winSound", &PushButtonKeypad::winSound)
        .field("hintSteps", &PushButtonKeypad::hintSteps)
        .field("rightAligned", &PushButtonKeypad::rightAligned)
        .field("releaseReaction", &PushButtonKeypad::releaseReaction)
        .field("slidingWindow", &PushButtonKeypad::slidingWindow)
        .field("hintActivated", &PushButtonKeypad::hintActivated)
        .field("autoFinishTarget", &PushButtonKeypad::autoFinishTarget)
        .method("AutoFinish", &PushButtonKeypad::AutoFinish)
        .method("ActivateHint", &PushButtonKeypad::ActivateHint)
        .method("OnlyRestart", &PushButtonKeypad::OnlyRestart)
        .method("Clear", &PushButtonKeypad::Clear);
}

} // namespace game
