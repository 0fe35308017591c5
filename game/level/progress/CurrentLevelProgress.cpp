/*
 * SetProgress stores a target and raises `change`; update then moves the fill image toward it and
 * drops the flag once the gap is under 0.001. The level's finish, heard only while enabled, takes
 * the same path. A tap runs a separate routine with `canShowStatus` as its lock.
 */
#include "game/level/progress/CurrentLevelProgress.h"

#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {
constexpr float kFull = 0.99f;
constexpr float kSettled = 0.001f;
constexpr const char* kShow = "Show";
} // namespace

void CurrentLevelProgress::onEnable() { levelStatics.levelFinished.add(this, &CurrentLevelProgress::LevelFinished); }

void CurrentLevelProgress::onDisable() { levelStatics.levelFinished.removeAll(this); }

// A replaced instance that is destroyed late must not clear the handle of its successor.
void CurrentLevelProgress::onDestroy() {
    if (instance.get() == this) instance = nullptr;
}

std::string CurrentLevelProgress::StatusFor(float value) {
    const int percent = static_cast<int>(std::nearbyint(static_cast<double>(value) * 100.0));
    // The integer division comes first and cuts to the step: 0.58 gives 58, then 11 * 5 = 55.
    return "Completed " + std::to_string(percent / 5 * 5) + "%";
}

void CurrentLevelProgress::SetProgress(float value, bool force) {
    if (value < progress && !force) return;
    progress = value;
    change = true;
    if (engine::UiText* text = statusText.get()) text->text = StatusFor(value);
}

void CurrentLevelProgress::update() {
    engine::UiImage* fill = fillImage.get();
    if (!change || !fill) return;
    if (progress > kFull) progress = 1;
    // A 0.04 s frame gives 0.2, so a fill of 0.5 heading for 1 becomes 0.6. Frames of 0.2 s or
    // longer clamp to 1 and land on the target without overshooting.
    const float k = std::clamp(engine::Time::deltaTime() * kEaseRate, 0.0f, 1.0f);
    fill->fillAmount += (progress - fill->fillAmount) * k;
    if (std::fabs(progress - fill->fillAmount) < kSettled) change = false;
}

bool CurrentLevelProgress::onPointerClick(engine::PointerEventData&) {
    ShowStatus();
    return true;
}

void CurrentLevelProgress::ShowStatus() {
    if (!canShowStatus) return;
    startRoutine(StatusDisplay(), "StatusDisplay");
}

engine::Routine CurrentLevelProgress::StatusDisplay() {
    canShowStatus = false;
    if (engine::Animator* animator = statusAnimator.get()) animator->setBool(kShow, true);
    co_await engine::WaitSeconds{kStatusSeconds};
    if (engine::Animator* animator = statusAnimator.get()) animator->setBool(kShow, false);
    co_await engine::WaitSeconds{kStatusRestSeconds};
    canShowStatus = true;
}

} // namespace game
