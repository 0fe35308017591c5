#pragma once
// The neutral age question: a wheel of birth years from startYear to
// endYear with the placeholder "----" at the year endYear - initilAge, on
// which it opens. The arrows step the wheel (held, faster and faster); the
// confirm button, usable once the wheel has left the placeholder, runs
// acceptBtnAction with the age the shown year gives. The elements are the
// wheel's texts, an odd number, the middle one showing the current entry;
// element i rests with scale scaleFactor^d and text alpha alphaFactor^d (d
// its distance from the middle). A step glides every element into its
// neighbour's resting place, then the elements rotate by one and take the
// resting places back, the one entering at the moving edge hidden.

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Button;
class UiText;
} // namespace engine

namespace game {

class NeutralAgeScreenController : public engine::Behaviour {
public:
    static constexpr const char* kPlaceholder = "----";

    std::vector<engine::Handle<engine::UiText>> TransformsArray;
    engine::Handle<engine::Button> confirmBtn;
    float initialLerpTime = 2.0f;
    int endYear = 0; // 0: the current year when the component starts
    int startYear = 1900;
    int initilAge = 18;
    float alphaFactor = 0.5f; // 0.1 to 1
    float scaleFactor = 0.8f; // 0.1 to 1
    std::function<void(int)> acceptBtnAction;

    int yearRange = 0;
    int initialIndex = 0;
    int currentIndex = 0;
    float lerpTime = 0;
    float currentLerpTime = 0;
    bool LerpYearsUp = false, LerpYearDown = false, continueLerpDown = false, continueLerpUp = false;
    std::vector<engine::Vec2> initialPositions;
    std::vector<float> initialScales;
    std::vector<float> initialAlphas;

    void start() override;
    void update() override;

    void ActivateScreen();
    void DeactivateScreen();
    void DownArrowPressed();
    void DownArrowReleased();
    void UpArrowPressed();
    void UpArrowReleased();
    void ConfirmBtnClicked();

    // Sets the wheel up (done when it starts).
    void Setup();
    // The text of entry k of the list (k taken modulo yearRange).
    std::string EntryText(int k) const;
    // The age the current entry gives.
    int ShownAge() const;
    void SetupValues();
    void ShiftElementsUp();   // currentIndex - 1, wrapping
    void ShiftElementsDown(); // currentIndex + 1, wrapping
    bool ConfirmInteractable() const { return currentIndex != initialIndex; }

private:
    int scrollerSize() const { return static_cast<int>(TransformsArray.size()); }
    // Element `element` toward the resting place of `slot`, by t of the way.
    void lerpTransformFromTo(int element, int slot, float t);
    // Element `element` at the resting place of `slot`, shown.
    void rest(int element, int slot);
    void setShown(int element, bool shown);
    int wrap(int k) const;
    bool setUp_ = false;
};

} // namespace game
