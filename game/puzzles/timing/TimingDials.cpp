/*
 * Runs the dials in sequence by moving shouldRotate from one to the next. A tap goes from Pressed
 * to the dial under it, whose intEvent brings its index back to CheckClicked, and that either
 * stops the dial or resets them all. The dials' onPosition flags, refreshed in their own updates,
 * decide both the tap and the finish.
 */
#include "game/puzzles/timing/TimingDials.h"

#include "engine/core/GameObject.h"
#include "game/puzzles/designs/PuzzleSupport.h"

#include <algorithm>

namespace game {

void TimingDials::awake() {
    auto report = [this](const std::string& what) { puzzle::report(actualMiniGameID, gameObject(), what); };
    if (circles.empty()) report("no dials; only a skip solves it");
    for (size_t i = 0; i < circles.size(); ++i) {
        TimingDial* dial = circles[i].get();
        if (!dial) {
            report("dial " + std::to_string(i) + " is missing; only a skip solves it");
            continue;
        }
        dial->intEvent.add(this, &TimingDials::CheckClicked);
        if (dial->speed == 0) report("dial " + std::to_string(i) + " does not turn; only a skip solves it");
        // CheckClicked finds the dial by the index it reports: if the dial at place 1 reported 2,
        // its tap would judge and stop the dial at place 2.
        if (dial->kazaljke != static_cast<int>(i))
            report("dial " + std::to_string(i) + " reports index " + std::to_string(dial->kazaljke) +
                   "; taps on it stop another dial or none");
    }
    active_ = true;
    StartMinigame();
}

void TimingDials::StartMinigame() {
    if (!circles.empty())
        if (TimingDial* first = circles.front().get()) first->shouldRotate = true;
}

void TimingDials::Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) {
    MiniGameInputController::Pressed(screenPos, hit);
    if (solved()) return;
    engine::GameObject* object = hit.gameObject();
    TimingDial* dial = object ? object->getComponent<TimingDial>() : nullptr;
    circle_ = dial;
    if (dial) dial->Pressed();
}

void TimingDials::Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) {
    MiniGameInputController::Released(screenPos, isClick, hit);
    if (solved()) return;
    circle_ = nullptr;
}

void TimingDials::CheckClicked(int index) {
    // The index comes from the dial's data, so it is checked against the list before use.
    if (solved() || index < 0 || index >= static_cast<int>(circles.size())) return;
    TimingDial* dial = circles[static_cast<size_t>(index)].get();
    if (!dial) return;
    if (!dial->onPosition) {
        ResetMinigame();
        return;
    }
    dial->shouldRotate = false;
    const size_t nextIndex = static_cast<size_t>(index) + 1;
    // With three dials, stopping dial 0 starts dial 1, while stopping dial 2 leaves no next place
    // and leads to the finish test.
    if (nextIndex < circles.size()) {
        if (TimingDial* nextDial = circles[nextIndex].get()) nextDial->shouldRotate = true;
    } else {
        CheckFinish();
    }
}

void TimingDials::ResetMinigame() {
    for (size_t i = 0; i < circles.size(); ++i)
        if (TimingDial* dial = circles[i].get()) {
            // The start angle of 60 degrees lies outside the window, so a dial put back loses
            // onPosition at its next update.
            dial->SetUpStartPosition();
            dial->shouldRotate = i == 0;
        }
}

void TimingDials::CheckFinish() {
    if (solved()) return;
    const bool all = std::all_of(circles.begin(), circles.end(),
                                 [](const engine::Handle<TimingDial>& d) { return d.get() && d->onPosition; });
    if (!all) return;
    if (active_) {
        // The handles are used without a null check because the test above has found each of them
        // set.
        for (const auto& d : circles) d->shouldRotate = false;
        active_ = false;
    }
    Finish();
}

void TimingDials::MiniGameSkipped() {
    MiniGameInputController::MiniGameSkipped();
    Finish();
}

} // namespace game
