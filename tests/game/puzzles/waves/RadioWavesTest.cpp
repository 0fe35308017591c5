// Radio waves: both waves drawn every frame and moving on their own; the
// knobs move the frequency and, against it, the amplitude by the shorter turn
// since the last hold, inside their ranges; wave B glides onto wave A once
// both values are strictly within their thresholds, and only then finishes;
// a skip ends at once; a glide cut short by closing ends on wave A; targets
// the knobs cannot reach are reported.
#include "game/puzzles/locks/LockRig.h"

#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "game/puzzles/waves/RadioWavesMinigame.h"

#include <cmath>

using namespace lock_test;
using game::RadioKnob;
using game::RadioWavesMinigame;

namespace {

// Sets up two line renderers and two knobs and keeps the puzzle's default values. The expected
// numbers follow from those: wave A has amplitude 1 and frequency 1, wave B starts at 0.5 and 2,
// and a degree of turn changes a value by 0.005.
class RadioWavesTest : public LockRig {
protected:
    void SetUp() override {
        LockRig::SetUp();
        puzzle = root->addComponent<RadioWavesMinigame>();
        puzzle->lineRendererA = child("WaveA", root)->addComponent<engine::LineRenderer>();
        puzzle->lineRendererB = child("WaveB", root)->addComponent<engine::LineRenderer>();
        frequency = knob("Frequency", {-3, -2, 0}, true);
        amplitude = knob("Amplitude", {3, -2, 0}, false);
    }
    engine::GameObject* knob(const std::string& name, engine::Vec3 at, bool isFrequency) {
        engine::GameObject* o = child(name, root, at);
        o->addComponent<engine::BoxCollider2D>();
        // This flag alone tells the knobs apart: true changes the frequency, false the amplitude.
        o->addComponent<RadioKnob>()->frequencyKnob = isFrequency;
        return o;
    }
    // The finger `degrees` about the knob from straight above it (counterclockwise).
    static engine::Vec2 finger(const engine::GameObject* k, float degrees) {
        const engine::Vec3 c = k->transform().position();
        const float a = (degrees + 90.0f) * 3.14159265f / 180.0f;
        return {c.x + 0.4f * std::cos(a), c.y + 0.4f * std::sin(a)};
    }
    // Turns knob `k` by `degrees` (positive: counterclockwise) in holds 5 degrees apart.
    void turn(engine::GameObject* k, float degrees) {
        press(k, finger(k, 0));
        // At least one hold, so a turn of less than 5 degrees still moves the knob.
        const int steps = std::max(1, static_cast<int>(std::abs(degrees) / 5));
        for (int s = 1; s <= steps; ++s) hold(finger(k, degrees * static_cast<float>(s) / static_cast<float>(steps)));
        release(false);
    }

    RadioWavesMinigame* puzzle = nullptr;
    engine::GameObject* frequency = nullptr;
    engine::GameObject* amplitude = nullptr;
};

TEST_F(RadioWavesTest, TheKnobsBringWaveBOntoWaveAAndOnlyBothValuesMatchedStartTheGlide) {
    open(puzzle);
    turn(frequency, -180);
    EXPECT_NEAR(puzzle->frequencyB, 1.1f, 1e-3) << "half a turn clockwise is 0.9 lower";
    EXPECT_FALSE(puzzle->merging());
    // Brings the frequency from 1.1 to 1.125, clearly outside the threshold, so that the
    // amplitude's arrival at 0.5 + 90 * 0.005 = 0.95 cannot start the glide by itself.
    turn(frequency, 5);
    turn(amplitude, -90);
    EXPECT_NEAR(puzzle->amplitudeB, 0.95f, 1e-3) << "clockwise raises the amplitude";
    EXPECT_FALSE(puzzle->merging()) << "the frequency is still 0.125 off";
    // 1.125 - 10 * 0.005 = 1.075 is within the threshold of wave A's 1, and the amplitude is only
    // 0.05 off.
    turn(frequency, -10);
    EXPECT_TRUE(puzzle->merging());
    EXPECT_EQ(completed, 0);
    turn(frequency, 90); // the glide wins over the knob
    frames(55);
    EXPECT_EQ(completed, 0) << "the glide takes its second";
    frames(10);
    EXPECT_EQ(completed, 1);
    EXPECT_FLOAT_EQ(puzzle->frequencyB, puzzle->frequencyA);
    EXPECT_FLOAT_EQ(puzzle->amplitudeB, puzzle->amplitudeA);
    EXPECT_FALSE(puzzle->isAnimationActive) << "the back button is never held";
}

TEST_F(RadioWavesTest, AJumpAcrossThePivotChangesAValueByAtMostHalfATurnAndValuesStayInRange) {
    // Both knobs jump half a turn in one hold, a change of 180 * 0.005 = 0.9: the frequency rises
    // from 2 to 2.9, and the amplitude would fall to -0.4. The value of the other knob must stay
    // as it was.
    struct Case { bool isFrequency; float frequency, amplitude; } cases[] = {
        {true, 2.9f, 0.5f},   // the shorter turn of 180 degrees counts as counterclockwise
        {false, 2.0f, 0.15f}, // 0.5 - 0.9, kept at its least
    };
    for (const Case& c : cases) {
        restart();
        open(puzzle);
        engine::GameObject* k = c.isFrequency ? frequency : amplitude;
        press(k, finger(k, 0));
        hold(finger(k, 180));
        EXPECT_NEAR(puzzle->frequencyB, c.frequency, 1e-3);
        EXPECT_NEAR(puzzle->amplitudeB, c.amplitude, 1e-3);
    }
    restart();
    open(puzzle);
    // Each turn adds 1.75, so four would take the frequency from 2 to 9; it stops at its upper
    // limit.
    for (int k = 0; k < 4; ++k) turn(frequency, 350);
    EXPECT_FLOAT_EQ(puzzle->frequencyB, 5.0f);
}

TEST_F(RadioWavesTest, ValuesExactlyAThresholdApartDoNotStartTheGlide) {
    puzzle->SetWaveParameters(0.75f, 1.5f);
    // Quarters and halves are exact in binary, so 0.75 - 0.5 equals the threshold with no rounding
    // to tip the strict comparison either way.
    puzzle->mergeThresholdAmplitude = 0.25f;
    puzzle->mergeThresholdFrequency = 0.5f;
    open(puzzle);
    puzzle->SetWaveParametersB(0.5f, 1.25f);
    press(frequency, finger(frequency, 0));
    // A hold at the same point turns the knob by nothing but still makes the puzzle compare the
    // values.
    hold(finger(frequency, 0));
    EXPECT_FALSE(puzzle->merging());
    puzzle->SetWaveParametersB(0.5f, 1.0f);
    hold(finger(frequency, 0));
    EXPECT_FALSE(puzzle->merging());
    // Now the amplitude is 0.2 off, under 0.25, and the frequency 0.25 off, under 0.5, so the
    // glide starts.
    puzzle->SetWaveParametersB(0.55f, 1.25f);
    hold(finger(frequency, 0));
    EXPECT_TRUE(puzzle->merging());
}

TEST_F(RadioWavesTest, TheWavesAreDrawnEveryFrameAndMoveWhileUntouched) {
    open(puzzle);
    frames(60);
    // After 60 frames the two phases differ, 1.0 against 1.2, so each wave moves at a speed of its
    // own.
    EXPECT_NEAR(puzzle->phaseA(), 1.0f, 0.02f);
    EXPECT_NEAR(puzzle->phaseB(), 1.2f, 0.02f);
    const std::vector<engine::Vec3>& b = puzzle->lineRendererB->points;
    ASSERT_EQ(b.size(), 120u);
    EXPECT_EQ(puzzle->lineRendererA->points.size(), 120u);
    EXPECT_FLOAT_EQ(b.front().x, -5);
    EXPECT_FLOAT_EQ(b.back().x, 5);
    // A point's height is amplitude * sin(x * frequency + phase) - 0.5, here with wave B's
    // starting values 0.5 and 2 at the left end, x = -5.
    EXPECT_NEAR(b.front().y, 0.5f * std::sin(-5 * 2 + puzzle->phaseB()) - 0.5f, 1e-4);
    // Taken as a copy, because b refers to the renderer's own list, which is drawn again in the
    // next frames.
    const float before = b[10].y;
    frames(10);
    EXPECT_NE(puzzle->lineRendererB->points[10].y, before);
}

TEST_F(RadioWavesTest, ASkipDuringTheGlideEndsAtOnceAndKeepsWaveB) {
    open(puzzle);
    // Both values are 0.05 off wave A, so the next hold starts the glide without any turning.
    puzzle->SetWaveParametersB(0.95f, 1.05f);
    press(frequency, finger(frequency, 0));
    hold(finger(frequency, 0));
    ASSERT_TRUE(puzzle->merging());
    frames(20);
    hub->Skip();
    EXPECT_EQ(completed, 1);
    // Twenty frames are only part of the glide, so the amplitude is still below its target; it
    // must stay there through the 60 frames that follow.
    const float kept = puzzle->amplitudeB;
    EXPECT_LT(kept, puzzle->amplitudeA);
    frames(60);
    EXPECT_FLOAT_EQ(puzzle->amplitudeB, kept);
    EXPECT_EQ(completed, 1);
}

TEST_F(RadioWavesTest, AGlideCutShortByClosingEndsOnWaveAAndFinishesOnceOpen) {
    open(puzzle);
    puzzle->SetWaveParametersB(0.95f, 1.05f);
    press(frequency, finger(frequency, 0));
    hold(finger(frequency, 0));
    frames(5);
    // Switching the root off in mid-glide puts wave B on wave A at once; completion is checked
    // only after the puzzle is open again.
    root->setActive(false);
    EXPECT_FALSE(puzzle->merging());
    EXPECT_FLOAT_EQ(puzzle->frequencyB, puzzle->frequencyA);
    open(puzzle);
    frames(2);
    EXPECT_EQ(completed, 1);
}

TEST_F(RadioWavesTest, TargetsTheKnobsCannotReachAreReported) {
    // A target may lie outside a knob's range as long as the gap is under the threshold: 5.05 is
    // 0.05 past the limit of 5 and passes, 5.2 is 0.2 past it and is reported. An amplitude of
    // 0.04 is 0.11 below the least value, 0.15. With a threshold of 0 no difference is strictly
    // smaller. A null report means that no error is expected.
    struct Case { float amplitude, frequency, threshold; bool knobs; const char* report; } cases[] = {
        {1.1f, 1, 0.1f, true, "amplitude"},  {0.04f, 1, 0.1f, true, "amplitude"}, {1, 5.2f, 0.1f, true, "frequency"},
        {1, 1, 0, true, "threshold"},        {1, 1, 0.1f, false, "knob"},         {1.05f, 5.05f, 0.1f, true, nullptr},
    };
    for (const Case& c : cases) {
        restart();
        puzzle->SetWaveParameters(c.amplitude, c.frequency);
        puzzle->mergeThresholdAmplitude = puzzle->mergeThresholdFrequency = c.threshold;
        // Wave B starts at frequency 2 and the target is 1, so without this knob the two can never
        // meet.
        if (!c.knobs) frequency->setParent(nullptr);
        engine::LogCapture log;
        open(puzzle);
        if (c.report) EXPECT_TRUE(log.contains(engine::LogLevel::Error, c.report)) << c.report;
        else EXPECT_FALSE(log.contains(engine::LogLevel::Error, "")) << "a reachable target is reported";
    }
}

} // namespace
