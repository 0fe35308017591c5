#pragma once
// Radio waves: two waves are drawn every frame as polylines of `pointCount`
// points over `width` (x from -width/2), y = amplitude x sin (or cos) of
// (x x frequency + phase) + offset, each phase running at its speed. Wave A
// is the target; the knobs change wave B: turning a knob by the finger
// (RadioKnob, FingerTurn) moves the frequency by 0.005 per degree of the
// shorter turn since the last hold (kept in [0.5, 5]) or the amplitude
// against it (kept in [0.15, 1]). Once both are closer to wave A's than
// their thresholds (strictly), wave B glides onto wave A in `mergeDuration`
// and the puzzle finishes. A skip finishes with wave B as it is. No sound,
// no reaction, and the back button is never held. A glide cut short by the
// close-up closing ends on wave A. A target outside the knobs' reach, a
// threshold of zero or less, or a missing knob is reported at wake.

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/render/LineRenderer.h"
#include "game/puzzles/designs/FingerTurn.h"
#include "game/puzzles/designs/OnceFinishedController.h"
#include "game/puzzles/waves/RadioKnob.h"

#include <string>
#include <vector>

namespace game {

class RadioWavesMinigame : public OnceFinishedController {
public:
    static constexpr float kMinAmplitude = 0.15f, kMaxAmplitude = 1.0f;
    static constexpr float kMinFrequency = 0.5f, kMaxFrequency = 5.0f;
    static constexpr float kPerDegree = 0.005f;

    RadioWavesMinigame() { actualMiniGameID = "RadioWavesMinigame"; }

    engine::Handle<engine::LineRenderer> lineRendererA;
    float amplitudeA = 1;
    float frequencyA = 1;
    float speedA = 1;
    float verticalOffsetA = 0;
    bool useCosineA = false;
    engine::Handle<engine::LineRenderer> lineRendererB;
    float amplitudeB = 0.5f;
    float frequencyB = 2;
    float speedB = 1.2f;
    float verticalOffsetB = -0.5f;
    bool useCosineB = false;
    int pointCount = 120;
    float width = 10;
    float mergeThresholdAmplitude = 0.1f;
    float mergeThresholdFrequency = 0.1f;
    float mergeDuration = 1;

    void awake() override;
    void update() override;
    void OnControllerDisabled() override;
    void Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) override;
    void Holding(engine::Vec2 screenPos) override;
    void MiniGameSkipped() override;
    std::string Unsolvable() const override;

    void SetWaveParameters(float amplitude, float frequency);
    void SetWaveParametersB(float amplitude, float frequency);
    bool merging() const { return merging_; }
    float phaseA() const { return phaseA_; }
    float phaseB() const { return phaseB_; }
    const std::vector<engine::Vec3>& positionsB() const { return positionsB_; }
    // Both of wave B's values are within their thresholds of wave A's.
    bool Matched() const;

private:
    void InitializeLineRenderers();
    void Draw(engine::LineRenderer* line, std::vector<engine::Vec3>& points, float& phase, float speed,
              float amplitude, float frequency, float offset, bool cosine) const;
    engine::Routine MergeToA();
    void EndMerge();

    std::vector<engine::Vec3> positionsA_, positionsB_;
    float phaseA_ = 0, phaseB_ = 0;
    bool merging_ = false;
    engine::Handle<RadioKnob> tempPiece_;
    puzzle::FingerTurn turn_;
    engine::RoutineHandle merge_;
};

} // namespace game
