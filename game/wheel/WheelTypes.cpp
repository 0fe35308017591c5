#include "game/wheel/WheelTypes.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/wheel/SpinTheWheelController.h"
#include "game/wheel/SpinTheWheelDialog.h"

namespace game {

void registerWheelTypes() {
    using engine::Behaviour;
    engine::TypeRegistry& reg = engine::TypeRegistry::instance();
    reg.addComponent<SpinTheWheelController, Behaviour>("SpinTheWheelController")
        .method("CheckSpinState", &SpinTheWheelController::CheckSpinState)
        .method("CountdownStep", &SpinTheWheelController::CountdownStep)
        .method("MainSpinButtonClicked", &SpinTheWheelController::MainSpinButtonClicked);
    reg.addComponent<SpinTheWheelDialog, Behaviour>("SpinTheWheelDialog")
        .field("rewardableItems", &SpinTheWheelDialog::rewardableItems)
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
        .method("CloseButton", &SpinTheWheelDialog::CloseButton);
}

} // namespace game
