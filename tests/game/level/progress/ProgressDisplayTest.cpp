// The HUD's progress bar: the status text's rounding, values that only go
// up unless forced, the easing fill, the tap that shows the status, and the
// rule engine, loader and finish feeding it; plus the count of finished
// collections.
#include "support/RulesTestUtil.h"

#include "engine/animation/AnimationSource.h"
#include "engine/animation/Animator.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/level/LevelManager.h"
#include "game/level/progress/CurrentLevelProgress.h"
#include "game/level/progress/LevelProgressController.h"

using namespace rules_test;
using game::CurrentLevelProgress;

namespace {

// Each case works as progress times 100, rounded, then cut down to a multiple of five. 0.49 gives
// 49 and shows 45, 0.994 gives 99 and shows 95, while 0.995 gives 99.5, which rounds to the even
// 100 and shows 100. 0.125 gives 12.5, then 12, then 10.
TEST(ProgressStatusTest, ThePercentIsRoundedHalfToEvenThenCutToFives) {
    const struct {
        float progress;
        const char* text;
    } cases[] = {{0, "Completed 0%"},     {0.49f, "Completed 45%"},  {1, "Completed 100%"},
                 {0.995f, "Completed 100%"}, {0.994f, "Completed 95%"}, {0.125f, "Completed 10%"},
                 {0.5f, "Completed 50%"},   {0.04f, "Completed 0%"},   {0.05f, "Completed 5%"}};
    for (const auto& c : cases) EXPECT_EQ(CurrentLevelProgress::StatusFor(c.progress), c.text) << c.progress;
}

class ProgressDisplayTest : public RulesFixture {
protected:
    void SetUp() override {
        RulesFixture::SetUp();
        // The source has to be set before the controller is asked for below. An address other than
        // these two gives nullopt. The clip has no curves, since the tests read the Show bool and
        // never a pose.
        engine::AnimationSource::set([](const std::string& address) -> std::optional<engine::Json> {
            if (address == "clip/Still") return engine::Json::parse(R"({"length": 1, "curves": []})");
            if (address != "ctl/Status") return std::nullopt;
            return engine::Json::parse(R"({"parameters": [{"name": "Show", "type": "Bool"}],
                "layers": [{"name": "Base", "states": [{"name": "Idle", "clip": "clip/Still"}]}]})");
        });
        auto* hud = world().createObject("Progress");
        fill = hud->addComponent<engine::UiImage>();
        fill->fillAmount = 0;
        text = world().createObject("Status", hud)->addComponent<engine::UiText>();
        animator = hud->addComponent<engine::Animator>();
        animator->setController(engine::AnimationSource::controller("ctl/Status"));
        bar = hud->addComponent<CurrentLevelProgress>();
        bar->fillImage = fill;
        bar->statusText = text;
        bar->statusAnimator = animator;
        frames(1);
    }
    void TearDown() override {
        // The source is set through a static call and would outlast the test, so it is emptied
        // here for the next one.
        engine::AnimationSource::set({});
        RulesFixture::TearDown();
    }

    engine::UiImage* fill = nullptr;
    engine::UiText* text = nullptr;
    engine::Animator* animator = nullptr;
    // The world owns these components. The pointers are filled in SetUp and hold for one test, as
    // each test gets its own fixture.
    CurrentLevelProgress* bar = nullptr;
};

TEST_F(ProgressDisplayTest, TheBarOnlyRisesUnlessForcedAndEasesTowardItsValue) {
    bar->SetProgress(0.5f, false);
    EXPECT_EQ(text->text, "Completed 50%");
    seconds(1.0 / 60);
    // The step is the remaining distance times 5 times the frame time: 0.5 * 5 / 60 is about
    // 0.042. Each later step is smaller because the distance left has shrunk.
    EXPECT_NEAR(fill->fillAmount, 0.5f * 5 / 60, 1e-3) << "a twelfth of the way in one frame";
    seconds(2);
    EXPECT_NEAR(fill->fillAmount, 0.5f, 0.001f);
    EXPECT_FALSE(bar->change) << "settled";

    bar->SetProgress(0.25f, false);
    EXPECT_FLOAT_EQ(bar->progress, 0.5f);
    EXPECT_EQ(text->text, "Completed 50%") << "a lower value leaves bar and text";

    // 0.995 lies above the 0.99 limit, so the stored progress becomes 1 and the fill has a full
    // bar to ease toward.
    bar->SetProgress(0.995f, false);
    seconds(3);
    EXPECT_FLOAT_EQ(bar->progress, 1.0f) << "above 0.99 the bar fills";
    EXPECT_NEAR(fill->fillAmount, 1.0f, 0.001f);
    EXPECT_EQ(text->text, "Completed 100%");

    // Without the force flag a 0 would be ignored like the 0.25 above, and a new level would open
    // with the old bar.
    bar->SetProgress(0, true);
    EXPECT_EQ(text->text, "Completed 0%") << "the reset at a load is forced";
    seconds(3);
    EXPECT_NEAR(fill->fillAmount, 0.0f, 0.001f);
}

// Counted from the first tap, the status hides at 2 s and taps are taken again at about 2.7 s. The
// checks fall on either side of both moments: 1.9 and 2.1, then 2.6 and 2.8.
TEST_F(ProgressDisplayTest, ATapShowsTheStatusForTwoSecondsAndTapsWaitTillItHasGone) {
    engine::PointerEventData tapData;
    bar->onPointerClick(tapData);
    EXPECT_TRUE(animator->getBool("Show"));
    seconds(1.9);
    // A tap while the status is up must not restart its two seconds, or Show would still be set at
    // 2.1 s.
    bar->onPointerClick(tapData);
    EXPECT_TRUE(animator->getBool("Show"));
    seconds(0.2);
    EXPECT_FALSE(animator->getBool("Show"));
    bar->onPointerClick(tapData);
    EXPECT_FALSE(animator->getBool("Show")) << "refused for 0.7 s after it hides";
    seconds(0.5);
    EXPECT_FALSE(bar->canShowStatus);
    seconds(0.2);
    ASSERT_TRUE(bar->canShowStatus);
    bar->onPointerClick(tapData);
    EXPECT_TRUE(animator->getBool("Show"));
}

TEST_F(ProgressDisplayTest, TheRulesReportProgressAndFinishedCollectionsAndTheFinishFillsTheBar) {
    auto* steps = add<game::LevelProgressController>("Steps");
    // Two collections of two single-condition tasks make four conditions, so each click is worth a
    // quarter of the bar.
    load(levelWith(R"({"taskCollectionName": "A", "tasks": [{"conditions": [)" + cond("Clicked", R"("Box")", "box") +
                   R"(]}, {"conditions": [)" + cond("Clicked", R"("Lamp")", "lamp") + R"(]}]},
                   {"taskCollectionName": "B", "tasks": [{"conditions": [)" + cond("Clicked", R"("Vase")", "vase") +
                   R"(]}, {"conditions": [)" + cond("Clicked", R"("Cup")", "cup") + R"(]}]})"));
    steps->Setup(level);
    EXPECT_EQ(steps->numberOfSteps, 2);
    click(object("Box"));
    EXPECT_FLOAT_EQ(bar->progress, 0.25f);
    EXPECT_EQ(text->text, "Completed 25%");
    // Box is half of collection A, so the bar moves but the count of finished collections waits
    // for Lamp.
    EXPECT_EQ(steps->currentStep, 0);
    click(object("Lamp"));
    EXPECT_FLOAT_EQ(bar->progress, 0.5f);
    EXPECT_EQ(steps->currentStep, 1);

    // Collection B is still open at this point. The finish event fills the bar whatever the rules
    // have counted.
    game::LevelManager::levelFinished.raise();
    EXPECT_FLOAT_EQ(bar->progress, 1.0f);
    bar->gameObject()->setActive(false);
    // The forced 0 goes in by a direct call, which works on a hidden bar. It leaves a value that
    // the event would visibly change if the bar still listened.
    bar->SetProgress(0, true);
    game::LevelManager::levelFinished.raise();
    EXPECT_FLOAT_EQ(bar->progress, 0.0f) << "a hidden bar does not listen";
}

} // namespace
