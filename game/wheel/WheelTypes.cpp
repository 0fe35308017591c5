/*
 * Ties the strings used in data to C++ members, so that scenes, buttons and delayed calls reach
 * the wheel's components by name. Each component is registered with its base Behaviour, then its
 * fields and methods are chained on as pairs of string and member pointer. The compiler checks the
 * pointers but not the strings. A member may therefore be renamed in C++ while its string stays,
 * but changing a string cuts off the data that uses it.
 */
#include "game/wheel/WheelTypes.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/wheel/DailyorSpinRewardDialog.h"
#include "game/wheel/LampsSpinTheWheel.h"
#include "game/wheel/MainSpinButton.h"
#include "game/wheel/SpinPinTrigger.h"
#include "game/wheel/SpinTheWheelController.h"
#include "game/wheel/SpinTheWheelDialog.h"
#include "game/wheel/SpinTheWheelReward.h"

namespace game {

void registerWheelTypes() {
    using engine::Behaviour;
    engine::TypeRegistry& reg = engine::TypeRegistry::instance();
    // This component offers methods only, so no field of it can be set from data through this
    // registration.
    reg.addComponent<SpinTheWheelController, Behaviour>("SpinTheWheelController")
        .method("CheckSpinState", &SpinTheWheelController::CheckSpinState)
        .method("CountdownStep", &SpinTheWheelController::CountdownStep)
        .method("MainSpinButtonClicked", &SpinTheWheelController::MainSpinButtonClicked);
    // The fields here are set-up values. Running state such as wheelIsSpinning, decelerateWheel or
    // shownControl is left out, so data does not set it by name.
    reg.addComponent<SpinTheWheelDialog, Behaviour>("SpinTheWheelDialog")
        .field("rewardableItems", &SpinTheWheelDialog::rewardableItems)
        .field("spinTheWheelRewards", &SpinTheWheelDialog::spinTheWheelRewards)
        .field("controlButtons", &SpinTheWheelDialog::controlButtons)
        .field("wheelPivot", &SpinTheWheelDialog::wheelPivot)
        .field("closeButton", &SpinTheWheelDialog::closeButton)
        .field("hasAutoStop", &SpinTheWheelDialog::hasAutoStop)
        .field("minAutoStopTime", &SpinTheWheelDialog::minAutoStopTime)
        .field("maxAutoStopTime", &SpinTheWheelDialog::maxAutoStopTime)
        .field("maxSpeed", &SpinTheWheelDialog::maxSpeed)
        .field("wheelAcceleration", &SpinTheWheelDialog::wheelAcceleration)
        .field("isPinInTheBottom", &SpinTheWheelDialog::isPinInTheBottom)
        .method("StartSpinning", &SpinTheWheelDialog::StartSpinning)
        .method("StopSpinning", &SpinTheWheelDialog::StopSpinning)
        .method("SpinAgain", &SpinTheWheelDialog::SpinAgain)
        .method("PrepareAds", &SpinTheWheelDialog::PrepareAds)
        .method("CloseButton", &SpinTheWheelDialog::CloseButton);
    reg.addComponent<MainSpinButton, Behaviour>("MainSpinButton")
        .field("button", &MainSpinButton::button)
        .field("icon", &MainSpinButton::icon)
        .field("timeLabel", &MainSpinButton::timeLabel)
        .field("timeText", &MainSpinButton::timeText)
        .field("spinningLook", &MainSpinButton::spinningLook)
        .method("ApplyState", &MainSpinButton::ApplyState);
    reg.addComponent<DailyorSpinRewardDialog, Behaviour>("DailyorSpinRewardDialog")
        .field("rewardHolder", &DailyorSpinRewardDialog::rewardHolder)
        .field("rewardAmountText", &DailyorSpinRewardDialog::rewardAmountText)
        .method("CollectButton", &DailyorSpinRewardDialog::CollectButton)
        .method("BackButton", &DailyorSpinRewardDialog::BackButton);
    // The order of the rewards list matters, because SetReward picks an icon by position: 0 coins,
    // 1 hints, 2 skips. Data that lists them differently shows the wrong icon without an error.
    reg.addComponent<SpinTheWheelReward, Behaviour>("SpinTheWheelReward")
        .field("rewards", &SpinTheWheelReward::rewards)
        .field("amountText", &SpinTheWheelReward::amountText);
    reg.addComponent<SpinPinTrigger, Behaviour>("SpinPinTrigger")
        .field("wheel", &SpinPinTrigger::wheel)
        .field("pegs", &SpinPinTrigger::pegs)
        .method("PinTriggered", &SpinPinTrigger::PinTriggered);
    // Blink is the only name data can use on the lamps; they take no fields from it.
    reg.addComponent<LampsSpinTheWheel, Behaviour>("LampsSpinTheWheel").method("Blink", &LampsSpinTheWheel::Blink);
}

} // namespace game
