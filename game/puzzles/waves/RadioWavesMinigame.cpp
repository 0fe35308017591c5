/*
 * Animates two waves and lets the player turn knobs until the second matches the first. Each
 * update() advances both phases and rebuilds both polylines from the current amplitudes and
 * frequencies, so a change made by a knob or by the glide shows at the next draw. Pressed() picks
 * the knob, Holding() turns it and tests for a match, and a match starts MergeToA(). While
 * `merging_` is set, the glide owns wave B's values; it ends through EndMerge(), or is dropped by
 * a skip.
 */
#include "game/puzzles/waves/RadioWavesMinigame.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/puzzles/designs/PuzzleSupport.h"

#include <algorithm>
#include <cmath>

namespace game {

void RadioWavesMinigame::awake() {
    InitializeLineRenderers();
    OnceFinishedController::awake();
}

void RadioWavesMinigame::InitializeLineRenderers() {
    // Draw() divides the width by the number of points minus one, so a single point would divide
    // by zero.
    if (pointCount <= 1) pointCount = 2;
    const size_t n = static_cast<size_t>(pointCount);
    positionsA_.resize(n);
    positionsB_.resize(n);
    for (engine::LineRenderer* line : {lineRendererA.get(), lineRendererB.get()})
        if (line) line->points.resize(n);
}

void RadioWavesMinigame::update() {
    OnceFinishedController::update();
    // Guards against a `pointCount` lowered after wake, which would break the same division.
    if (pointCount < 2) return;
    Draw(lineRendererA.get(), positionsA_, phaseA_, speedA, amplitudeA, frequencyA, verticalOffsetA, useCosineA);
    Draw(lineRendererB.get(), positionsB_, phaseB_, speedB, amplitudeB, frequencyB, verticalOffsetB, useCosineB);
}

void RadioWavesMinigame::Draw(engine::LineRenderer* line, std::vector<engine::Vec3>& points, float& phase,
                              float speed, float amplitude, float frequency, float offset, bool cosine) const {
    if (!line) return;
    // The phase advances only while the wave has a renderer; without one it stands still.
    phase += engine::Time::deltaTime() * speed;
    const size_t n = static_cast<size_t>(pointCount);
    points.resize(n);
    // The first point lies at -width/2 and the last at +width/2. With the defaults, 120 points
    // over a width of 10 make 119 steps of about 0.084, from x = -5 to x = 5.
    const float step = width / static_cast<float>(n - 1);
    for (size_t i = 0; i < n; ++i) {
        const float x = -width / 2 + step * static_cast<float>(i);
        const float a = x * frequency + phase;
        points[i] = {x, amplitude * (cosine ? std::cos(a) : std::sin(a)) + offset, 0};
    }
    line->points = points;
}

void RadioWavesMinigame::Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) {
    MiniGameInputController::Pressed(screenPos, hit);
    if (solved()) return;
    engine::GameObject* o = hit.gameObject();
    RadioKnob* knob = o ? o->getComponent<RadioKnob>() : nullptr;
    // A press that misses the knobs stores null here, so the holds that follow cannot turn the
    // knob of an earlier press.
    tempPiece_ = knob;
    if (knob) turn_.begin(*knob->gameObject(), screenPos);
}

void RadioWavesMinigame::Holding(engine::Vec2 screenPos) {
    MiniGameInputController::Holding(screenPos);
    RadioKnob* knob = tempPiece_.get();
    if (solved() || !knob) return;
    engine::GameObject& o = *knob->gameObject();
    // The angle is read before and after the finger turns the knob, so only this hold's own
    // rotation counts. A difference of 10 degrees changes the frequency by +0.05 or the amplitude
    // by -0.05.
    const float previous = puzzle::zAngle(o);
    turn_.follow(o, screenPos);
    const float delta = puzzle::shorterTurn(previous, puzzle::zAngle(o)) * kPerDegree;
    if (knob->frequencyKnob) frequencyB = std::clamp(frequencyB + delta, kMinFrequency, kMaxFrequency);
    else amplitudeB = std::clamp(amplitudeB - delta, kMinAmplitude, kMaxAmplitude);
    // Holding() runs again while the glide is under way and the values still match; without the
    // flag each hold would start another glide.
    if (!merging_ && Matched()) {
        merging_ = true;
        merge_ = startRoutine(MergeToA());
    }
}

bool RadioWavesMinigame::Matched() const {
    return std::abs(amplitudeA - amplitudeB) < mergeThresholdAmplitude &&
           std::abs(frequencyA - frequencyB) < mergeThresholdFrequency;
}

engine::Routine RadioWavesMinigame::MergeToA() {
    // Each step is worked out from these starting values, not from the current ones, so a knob
    // turned during the glide is overridden by the next step. With a duration of 1 s, a frequency
    // going from 1.08 to 1 stands at 1.06 after 0.25 s. A duration of 0 or less skips the loop and
    // ends the glide at once.
    const float fromAmplitude = amplitudeB, fromFrequency = frequencyB;
    for (float elapsed = 0; elapsed < mergeDuration;) {
        elapsed += engine::Time::deltaTime();
        const float t = std::clamp(elapsed / mergeDuration, 0.0f, 1.0f);
        amplitudeB = fromAmplitude + (amplitudeA - fromAmplitude) * t;
        frequencyB = fromFrequency + (frequencyA - fromFrequency) * t;
        co_await engine::NextFrame{};
    }
    EndMerge();
}

void RadioWavesMinigame::EndMerge() {
    // Copies the target exactly, because a glide that is cut short has not arrived yet. Both the
    // routine and OnControllerDisabled() end here.
    amplitudeB = amplitudeA;
    frequencyB = frequencyA;
    merging_ = false;
    Finish();
}

void RadioWavesMinigame::OnControllerDisabled() {
    MiniGameInputController::OnControllerDisabled();
    if (!merging_) return;
    // Stopped before EndMerge(), so the routine cannot go on to end the same glide a second time.
    stopRoutine(merge_);
    EndMerge();
}

void RadioWavesMinigame::MiniGameSkipped() {
    MiniGameInputController::MiniGameSkipped();
    if (merging_) stopRoutine(merge_);
    // Cleared so that a later OnControllerDisabled() does not take the stopped glide for a running
    // one and move wave B onto the target.
    merging_ = false;
    Finish();
}

void RadioWavesMinigame::SetWaveParameters(float amplitude, float frequency) {
    amplitudeA = amplitude;
    frequencyA = frequency;
}

void RadioWavesMinigame::SetWaveParametersB(float amplitude, float frequency) {
    // Stored as given, without the knobs' limits; a value outside them is clamped once its knob is
    // turned.
    amplitudeB = amplitude;
    frequencyB = frequency;
}

std::string RadioWavesMinigame::Unsolvable() const {
    if (mergeThresholdAmplitude <= 0 || mergeThresholdFrequency <= 0) return "a merge threshold is 0 or less";
    // The bounds are excluded because Matched() compares strictly. With a threshold of 0.1 the
    // amplitude must lie between 0.05 and 1.1: at exactly 1.1 the knob's highest value, 1.0, is
    // still 0.1 away and does not match.
    if (amplitudeA <= kMinAmplitude - mergeThresholdAmplitude || amplitudeA >= kMaxAmplitude + mergeThresholdAmplitude)
        return "the target amplitude " + std::to_string(amplitudeA) + " is out of the knob's reach";
    if (frequencyA <= kMinFrequency - mergeThresholdFrequency || frequencyA >= kMaxFrequency + mergeThresholdFrequency)
        return "the target frequency " + std::to_string(frequencyA) + " is out of the knob's reach";
    bool frequencyKnob = false, amplitudeKnob = false;
    for (const RadioKnob* knob : gameObject()->getComponentsInChildren<RadioKnob>(true))
        (knob->frequencyKnob ? frequencyKnob : amplitudeKnob) = true;
    // A missing knob matters only when its value does not already match at the start.
    if (!frequencyKnob && std::abs(frequencyA - frequencyB) >= mergeThresholdFrequency) return "it has no frequency knob";
    if (!amplitudeKnob && std::abs(amplitudeA - amplitudeB) >= mergeThresholdAmplitude) return "it has no amplitude knob";
    return {};
}

} // namespace game
