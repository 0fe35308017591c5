// The fish's flight to the cat on the fake clock (60 frames a second): from
// its start at 10 units a second, shrinking towards 0.4 by 3 a second, the
// near mark at 0.3 units, hidden on arrival, and a fresh flight from the
// start, full size, each time it is shown again. At the near mark the cat
// catches it: the fish form, or the mouse for an object that is no fish.
#include "support/LevelTestUtil.h"

#include "game/story/cat/CatController.h"
#include "game/story/cat/FishFromAquariumToCat.h"

namespace {

using game::FishFromAquariumToCat;

class FishFlightTest : public level_test::LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        startEngine();
        start = world().createObject("FishStart");
        start->transform().setPosition({0, 0, 0});
        cat = world().createObject("Cat");
        cat->transform().setPosition({5, 0, 0});
        engine::GameObject* object = world().createObject("Fish");
        object->setActive(false);
        fish = object->addComponent<FishFromAquariumToCat>();
        fish->initialPosition = start;
        fish->targetTransform = cat;
        object->transform().setPosition({-3, 4, 0}); // wherever it was left
    }
    float x() const { return fish->gameObject()->transform().position().x; }
    float scale() const { return fish->gameObject()->transform().localScale().x; }

    engine::GameObject* start = nullptr;
    engine::GameObject* cat = nullptr;
    FishFromAquariumToCat* fish = nullptr;
};

TEST_F(FishFlightTest, FliesFromTheAquariumToTheCatShrinkingAndHidesOnArrival) {
    fish->gameObject()->setActive(true);
    EXPECT_FLOAT_EQ(x(), 0) << "it starts at the aquarium";
    EXPECT_FLOAT_EQ(scale(), 1);
    EXPECT_TRUE(fish->moveToTarget);

    struct Step {
        int frames;     // frames since it was shown
        float x;        // 10 units a second
        float scale;    // 3 a second down to 0.4
        bool near;      // within 0.3 units once
        bool shown;
    } steps[] = {
        {6, 1.0f, 0.7f, false, true},
        {15, 2.5f, 0.4f, false, true},
        {28, 5.0f * 28 / 30, 0.4f, false, true}, // 0.33 units short
        {29, 5.0f * 29 / 30, 0.4f, true, true},
        {30, 5.0f, 0.4f, true, false}, // arrived: hidden
    };
    int at = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.frames);
        frames(s.frames - at);
        at = s.frames;
        EXPECT_NEAR(x(), s.x, 1e-3);
        EXPECT_NEAR(scale(), s.scale, 1e-3);
        EXPECT_EQ(fish->didCallAnim, s.near);
        EXPECT_EQ(fish->gameObject()->activeSelf(), s.shown);
    }
    EXPECT_FALSE(fish->moveToTarget);

    frames(10); // hidden, it stays where it landed
    EXPECT_FLOAT_EQ(x(), 5);

    fish->gameObject()->setActive(true); // the next fish
    EXPECT_FLOAT_EQ(x(), 0);
    EXPECT_FLOAT_EQ(scale(), 1);
    EXPECT_FALSE(fish->didCallAnim);
    frames(3);
    EXPECT_NEAR(x(), 0.5f, 1e-3);
}

TEST_F(FishFlightTest, WithoutATargetItWaitsWhereItStarted) {
    fish->targetTransform = {};
    fish->gameObject()->setActive(true);
    frames(30);
    EXPECT_FLOAT_EQ(x(), 0);
    EXPECT_TRUE(fish->gameObject()->activeSelf());
    EXPECT_TRUE(fish->moveToTarget);
}

TEST_F(FishFlightTest, TheCatCatchesWhatArrivesOnceAtTheNearMark) {
    using Anim = game::CatController::Animation;
    game::CatController* catController = add<game::CatController>("PetCat");
    for (const auto& [isFish, caught] : {std::pair{true, Anim::FishFirst}, std::pair{false, Anim::Mouse}}) {
        SCOPED_TRACE(isFish ? "fish" : "mouse");
        fish->isFish = isFish;
        catController->CheckSleep(); // awake and idling
        fish->gameObject()->setActive(true);
        frames(28); // 0.33 units short
        EXPECT_NE(catController->animationIndex, caught);
        frames(1);
        EXPECT_TRUE(fish->didCallAnim);
        EXPECT_EQ(catController->animationIndex, caught) << "the cat catches it at once";
        EXPECT_TRUE(catController->animationInProgress);
        seconds(5); // the catch ends; the flight does not start it again
        EXPECT_NE(catController->animationIndex, caught);
        fish->gameObject()->setActive(false);
    }
}

} // namespace
