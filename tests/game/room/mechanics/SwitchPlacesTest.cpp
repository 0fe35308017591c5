// The switch-places puzzle: swaps by two taps and by a drag, a drop out of
// range going back, the glide and shrink of a move, and the finish once the
// layout is solved or skipped, through the input hub on the fake clock.
#include "MechanicsTestUtil.h"

#include "game/room/mechanics/PuzzleSwitchPlacesController.h"

using namespace mechanics_test;
using game::PuzzleSwitchPlacesController;

namespace {

void expectAt(engine::GameObject* go, Vec3 expected, const std::string& what) {
    const Vec3 p = go->transform().localPosition();
    EXPECT_NEAR(p.x, expected.x, 1e-4) << what;
    EXPECT_NEAR(p.y, expected.y, 1e-4) << what;
}

// A picture "Picture" of three parts whose places are -2, 0 and 2 on x,
// laid out with the first two swapped.
class SwitchPlacesTest : public MinigameRoomFixture {
protected:
    void SetUp() override {
        DragDropFixture::SetUp();
        auto* root = minigameRoot("Picture", "picture done");
        puzzle = root->addComponent<PuzzleSwitchPlacesController>();
        for (int i = 0; i < 3; ++i) {
            auto* part = world().createObject("Part" + std::to_string(i), root);
            part->transform().setLocalPosition({2.0f * static_cast<float>(i - 1), 0, 0});
            part->addComponent<engine::BoxCollider2D>()->setSize({1, 1});
            parts.push_back(part);
            puzzle->allParts.emplace_back(part);
        }
        step();
        parts[0]->transform().setLocalPosition({0, 0, 0});
        parts[1]->transform().setLocalPosition({-2, 0, 0});
        parts[2]->transform().setLocalPosition({2, 0, 0});
        step();
        take();
    }
    // Frames until no part moves (bounded), then the time those took.
    double settle() {
        double t = 0;
        while ((puzzle->MovesRunning() > 0) && t < 5) {
            step();
            t += 1.0 / 60;
        }
        return t;
    }
    float scaleOf(int i) const { return parts[static_cast<size_t>(i)]->transform().localScale().x; }

    PuzzleSwitchPlacesController* puzzle = nullptr;
    std::vector<engine::GameObject*> parts;
};

TEST_F(SwitchPlacesTest, TheShuffleUsesEveryPlaceOnceAndRecordsTheSolution) {
    EXPECT_EQ(puzzle->finalLocalPositions, (std::vector<Vec3>{{-2, 0, 0}, {0, 0, 0}, {2, 0, 0}}));
    EXPECT_TRUE(puzzle->enableInteraction);
    EXPECT_FALSE(puzzle->IsSolved());
}

TEST_F(SwitchPlacesTest, TwoTapsSwapThePartsAndTheSolvedPictureFinishesOnce) {
    puzzle->switchPlacesOnClick = true;
    tap({0, 0}); // Part0
    EXPECT_EQ(puzzle->Selected(), parts[0]);
    EXPECT_FLOAT_EQ(scaleOf(0), 1.2f);
    tap({0, 0}); // the same part again: a swap with itself
    EXPECT_FLOAT_EQ(scaleOf(0), 1.4f);
    EXPECT_FALSE(puzzle->enableInteraction) << "no input while a part moves";
    settle();
    expectAt(parts[0], {0, 0, 0}, "a part swapped with itself stays");
    EXPECT_FLOAT_EQ(scaleOf(0), 1.0f);
    EXPECT_TRUE(puzzle->enableInteraction);
    seconds(1.1);
    EXPECT_TRUE(take().empty()) << "the unsolved layout does not finish";

    tap({0, 0});  // Part0
    tap({-2, 0}); // Part1
    EXPECT_FALSE(puzzle->Selected());
    EXPECT_FLOAT_EQ(scaleOf(1), 1.2f);
    // 0.1 s wait, two units at 0.15 a frame, then the scale back to 1.
    const double took = settle();
    EXPECT_NEAR(took, 0.1 + 16.0 / 60, 3.0 / 60);
    expectAt(parts[0], {-2, 0, 0}, "Part0 home");
    expectAt(parts[1], {0, 0, 0}, "Part1 home");
    EXPECT_FLOAT_EQ(scaleOf(0), 1.0f);
    EXPECT_FLOAT_EQ(scaleOf(1), 1.0f);
    EXPECT_TRUE(puzzle->IsSolved());
    seconds(0.9);
    EXPECT_TRUE(take().empty()) << "the test runs a second after the move";
    seconds(0.2);
    EXPECT_EQ(take(), std::vector<std::string>{"picture done/Normal"});
    EXPECT_TRUE(puzzle->Finished());
    EXPECT_FALSE(puzzle->enableInteraction);
    puzzle->CheckFinish();
    EXPECT_TRUE(take().empty()) << "finished once";
}

TEST_F(SwitchPlacesTest, ADropSwapsWithTheNearestPartInRangeOrGoesBack) {
    puzzle->switchPlacesOnDrag = true;
    puzzle->distanceFromOtherPosition = 1;
    drag({2, 0}, {2, 3}); // Part2 dropped far from everything
    settle();
    expectAt(parts[2], {2, 0, 0}, "back where it was pressed");

    press({0, 0}); // Part0
    moveTo({-1.5f, 0.2f});
    expectAt(parts[0], {-1.5f, 0.2f, 0}, "follows the finger");
    release({-1.5f, 0.2f});
    settle();
    expectAt(parts[0], {-2, 0, 0}, "took Part1's place");
    expectAt(parts[1], {0, 0, 0}, "took Part0's place at the press");
    seconds(1.1);
    EXPECT_EQ(take(), std::vector<std::string>{"picture done/Normal"});
}

TEST_F(SwitchPlacesTest, ASkipPutsEveryPartInPlaceAndFinishes) {
    puzzle->switchPlacesOnClick = true;
    tap({0, 0});
    tap({2, 0}); // a move under way
    step();
    minigames->Skip();
    expectAt(parts[0], {-2, 0, 0}, "Part0");
    expectAt(parts[1], {0, 0, 0}, "Part1");
    expectAt(parts[2], {2, 0, 0}, "Part2");
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(scaleOf(i), 1.0f) << i;
    EXPECT_EQ(puzzle->MovesRunning(), 0);
    EXPECT_FALSE(puzzle->enableInteraction);
    EXPECT_EQ(take(), std::vector<std::string>{"picture done/Normal"});
    seconds(1.5);
    EXPECT_TRUE(take().empty()) << "the stopped move schedules no second finish";
}

} // namespace
