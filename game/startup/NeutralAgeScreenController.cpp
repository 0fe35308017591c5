#include "game/startup/NeutralAgeScreenController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiText.h"

namespace game {

namespace {
constexpr const char* kTag = "NeutralAgeScreenController";
}

void NeutralAgeScreenController::start() {
    if (!setUp_) Setup();
}

void NeutralAgeScreenController::Setup() {
    setUp_ = true;
    if (endYear == 0) endYear = engine::Time::now().year();
    yearRange = endYear - startYear + 2;
    initialIndex = currentIndex = yearRange - initilAge - 2;
    lerpTime = initialLerpTime;
    SetupValues();
    if (engine::Button* b = confirmBtn.get()) b->onClick.add(this, &NeutralAgeScreenController::ConfirmBtnClicked);
    if (scrollerSize() % 2 == 0 && scrollerSize() > 0) engine::Log::error(kTag, "Scroller has to have odd number of elements!!!");
}

int NeutralAgeScreenController::wrap(int k) const {
    if (yearRange <= 0) return 0;
    k %= yearRange;
    return k < 0 ? k + yearRange : k;
}

std::string NeutralAgeScreenController::EntryText(int k) const {
    k = wrap(k);
    if (k == initialIndex) return kPlaceholder;
    return std::to_string(k < initialIndex ? startYear + k : startYear + k - 1);
}

int NeutralAgeScreenController::ShownAge() const {
    const int shown = currentIndex < initialIndex ? startYear + currentIndex : startYear + currentIndex - 1;
    return endYear - shown - 1;
}

void NeutralAgeScreenController::SetupValues() {
    const int middle = scrollerSize() / 2;
    for (int i = 0; i < scrollerSize(); ++i)
        if (engine::UiText* t = TransformsArray[static_cast<size_t>(i)].get()) t->text = EntryText(currentIndex + middle - i);
    if (engine::Button* b = confirmBtn.get()) b->interactable = ConfirmInteractable();
}

void NeutralAgeScreenController::ShiftElementsUp() {
    currentLerpTime = 0;
    currentIndex = currentIndex == 0 ? yearRange - 1 : currentIndex - 1;
    SetupValues();
}

void NeutralAgeScreenController::ShiftElementsDown() {
    currentLerpTime = 0;
    currentIndex = wrap(currentIndex + 1);
    SetupValues();
}

void NeutralAgeScreenController::update() {
    const bool down = LerpYearsUp || continueLerpDown;
    const bool up = LerpYearDown || continueLerpUp;
    if (!down && !up) return;
    lerpTime += (0.6f - lerpTime) * 0.015f;
    currentLerpTime += engine::Time::deltaTime();
    if (currentLerpTime < lerpTime) return;
    if (down) {
        continueLerpDown = false;
        ShiftElementsUp();
    } else {
        continueLerpUp = false;
        ShiftElementsDown();
    }
}

void NeutralAgeScreenController::ActivateScreen() { gameObject()->setActive(true); }

void NeutralAgeScreenController::DeactivateScreen() { gameObject()->setActive(false); }

void NeutralAgeScreenController::DownArrowPressed() {
    continueLerpDown = continueLerpUp = false;
    currentLerpTime = 0;
    lerpTime = initialLerpTime;
    LerpYearsUp = true;
}

void NeutralAgeScreenController::DownArrowReleased() {
    LerpYearsUp = false;
    continueLerpDown = true;
}

void NeutralAgeScreenController::UpArrowPressed() {
    continueLerpDown = continueLerpUp = false;
    currentLerpTime = 0;
    lerpTime = initialLerpTime;
    LerpYearDown = true;
}

void NeutralAgeScreenController::UpArrowReleased() {
    LerpYearDown = false;
    continueLerpUp = true;
}

void NeutralAgeScreenController::ConfirmBtnClicked() {
    const int age = ShownAge();
    engine::Log::info(kTag, "User age is " + std::to_string(age));
    if (acceptBtnAction) acceptBtnAction(age);
}

} // namespace game
