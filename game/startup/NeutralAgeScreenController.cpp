/*
 * Runs a wheel of year texts and passes on the chosen age at confirm. Setup records each element's
 * position, scale and alpha as slots; a step slides the elements one slot over, then rotates
 * TransformsArray so that element i rests in slot i again. currentIndex names the entry in the
 * middle, and SetupValues derives the texts and the confirm button's state from it. Arrow presses
 * and releases set flags, and update does the moving. Setup has to run before the first step.
 */
#include "game/startup/NeutralAgeScreenController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiText.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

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
    // Counts the years from startYear to endYear inclusive plus one placeholder entry. With 1900,
    // 2024 and an initilAge of 18 there are 126 entries, and the placeholder sits at 126 - 18 - 2
    // = 106, between 2005 and 2006.
    yearRange = endYear - startYear + 2;
    initialIndex = currentIndex = yearRange - initilAge - 2;
    lerpTime = initialLerpTime;
    const int middle = scrollerSize() / 2;
    initialPositions.assign(TransformsArray.size(), {0, 0});
    initialScales.assign(TransformsArray.size(), 1.0f);
    initialAlphas.assign(TransformsArray.size(), 1.0f);
    for (int i = 0; i < scrollerSize(); ++i) {
        const size_t at = static_cast<size_t>(i);
        const int d = std::abs(middle - i);
        if (engine::UiText* t = TransformsArray[at].get())
            if (auto* rect = t->gameObject()->getComponent<engine::RectTransform>()) initialPositions[at] = rect->anchoredPosition;
        // The middle slot has d = 0 and so keeps factor 1; with five elements and a scaleFactor of
        // 0.8 the slots get 0.64, 0.8, 1, 0.8 and 0.64.
        initialScales[at] = std::pow(scaleFactor, static_cast<float>(d));
        initialAlphas[at] = std::pow(alphaFactor, static_cast<float>(d));
        rest(i, i);
    }
    SetupValues();
    if (engine::Button* b = confirmBtn.get()) b->onClick.add(this, &NeutralAgeScreenController::ConfirmBtnClicked);
    if (scrollerSize() % 2 == 0 && scrollerSize() > 0) engine::Log::error(kTag, "Scroller has to have odd number of elements!!!");
}

int NeutralAgeScreenController::wrap(int k) const {
    if (yearRange <= 0) return 0;
    // The remainder keeps its sign in C++, so with 126 entries -1 stays -1 here and is then lifted
    // to 125.
    k %= yearRange;
    return k < 0 ? k + yearRange : k;
}

std::string NeutralAgeScreenController::EntryText(int k) const {
    k = wrap(k);
    if (k == initialIndex) return kPlaceholder;
    return std::to_string(k < initialIndex ? startYear + k : startYear + k - 1);
}

// Gives the age surely reached, hence the - 1: with 2005 shown and endYear 2024 it is 18, as the
// birthday may still be ahead. On the placeholder entry the result equals initilAge.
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

void NeutralAgeScreenController::rest(int element, int slot) {
    engine::UiText* t = TransformsArray[static_cast<size_t>(element)].get();
    if (!t || static_cast<size_t>(slot) >= initialPositions.size()) return;
    const size_t at = static_cast<size_t>(slot);
    if (auto* rect = t->gameObject()->getComponent<engine::RectTransform>()) rect->anchoredPosition = initialPositions[at];
    t->gameObject()->transform().setLocalScale({initialScales[at], initialScales[at], 1});
    t->color.a = initialAlphas[at];
    t->gameObject()->setActive(true);
}

void NeutralAgeScreenController::lerpTransformFromTo(int element, int slot, float t) {
    engine::UiText* text = TransformsArray[static_cast<size_t>(element)].get();
    if (!text || static_cast<size_t>(slot) >= initialPositions.size()) return;
    const size_t at = static_cast<size_t>(slot);
    // Covers a share t of the way left from the current place, not from a stored start, so an
    // interrupted step goes on from where the element stands; at t = 1 it lands on the slot.
    if (auto* rect = text->gameObject()->getComponent<engine::RectTransform>())
        rect->anchoredPosition = rect->anchoredPosition + (initialPositions[at] - rect->anchoredPosition) * t;
    engine::Transform& tr = text->gameObject()->transform();
    const float scale = tr.localScale().x + (initialScales[at] - tr.localScale().x) * t;
    tr.setLocalScale({scale, scale, 1});
    text->color.a += (initialAlphas[at] - text->color.a) * t;
}

void NeutralAgeScreenController::setShown(int element, bool shown) {
    if (element < 0 || element >= scrollerSize()) return;
    if (engine::UiText* t = TransformsArray[static_cast<size_t>(element)].get()) t->gameObject()->setActive(shown);
}

// The first element moves to the end; the new first one is hidden.
void NeutralAgeScreenController::ShiftElementsUp() {
    if (!TransformsArray.empty()) std::rotate(TransformsArray.begin(), TransformsArray.begin() + 1, TransformsArray.end());
    for (int i = 0; i < scrollerSize(); ++i) rest(i, i);
    setShown(0, false);
    currentLerpTime = 0;
    // Moved elements keep their texts: with five elements and index 106, element 3 showed entry
    // 106 + 2 - 3 = 105 and now, at place 2, shows 105 + 2 - 2 = 105. Only the element sent to the
    // end gets a new entry.
    currentIndex = currentIndex == 0 ? yearRange - 1 : currentIndex - 1;
    SetupValues();
}

// The last element moves to the front; the new last one is hidden.
void NeutralAgeScreenController::ShiftElementsDown() {
    if (!TransformsArray.empty()) std::rotate(TransformsArray.rbegin(), TransformsArray.rbegin() + 1, TransformsArray.rend());
    for (int i = 0; i < scrollerSize(); ++i) rest(i, i);
    setShown(scrollerSize() - 1, false);
    currentLerpTime = 0;
    currentIndex = wrap(currentIndex + 1);
    SetupValues();
}

void NeutralAgeScreenController::update() {
    // LerpYearsUp belongs to the down arrow and LerpYearDown to the up arrow; with both directions
    // set, down wins.
    const bool down = LerpYearsUp || continueLerpDown;
    const bool up = LerpYearDown || continueLerpUp;
    if (!down && !up) return;
    lerpTime += (0.6f - lerpTime) * 0.015f;
    if (currentLerpTime < lerpTime) {
        // The step's time runs once per element each frame: the wheel's
        // speeds (initialLerpTime, the 0.6 it tends to) are tuned to that,
        // a step of five elements taking a fifth of lerpTime. A wheel with
        // no elements still steps, once a frame.
        const int n = scrollerSize();
        if (n == 0) currentLerpTime += engine::Time::deltaTime();
        for (int i = 0; i < n; ++i) {
            currentLerpTime += engine::Time::deltaTime();
            const float t = std::clamp(currentLerpTime / lerpTime, 0.0f, 1.0f);
            // The double remainder wraps the end elements: with five, element 0 going down targets
            // (-1 + 5) % 5 = 4. It would cross the whole wheel, which is why the arrow handlers
            // and the shifts hide it.
            lerpTransformFromTo(i, ((down ? i - 1 : i + 1) % n + n) % n, t);
        }
        return;
    }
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
    setShown(0, false);
    LerpYearsUp = true;
}

void NeutralAgeScreenController::DownArrowReleased() {
    // Lets the running step finish after the release, so a short tap still moves a whole entry and
    // the wheel does not stop between slots.
    LerpYearsUp = false;
    continueLerpDown = true;
}

void NeutralAgeScreenController::UpArrowPressed() {
    continueLerpDown = continueLerpUp = false;
    currentLerpTime = 0;
    lerpTime = initialLerpTime;
    setShown(scrollerSize() - 1, false);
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
