// Sliders: a piece follows the pointer within its box around the controller
// (three quarters of it in the 4:3 layout); letting go of a piece that is
// not a main piece checks every slider's x relative to its parent against
// its target with a tolerance of 0.3; a skip finishes; targets out of reach
// and crossed limits are reported.
#include "game/puzzles/locks/LockRig.h"

#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/render/Screen.h"
#include "game/puzzles/boxsliders/Room_S2_SlidersController.h"
#include "game/room/zoom/ZoomZoneController.h"

using namespace lock_test;
using game::Room_S2_SlidersController;
using game::Room_S2_SlidersMainPiece;

namespace {

// Off the origin on purpose of the sums: a mix-up of world and local coordinates shows as an error
// of 1 in x and 0.5 in y.
constexpr engine::Vec3 kController{1, 0.5f, 0};

class SlidersTest : public LockRig {
protected:
    void SetUp() override {
        LockRig::SetUp();
        // The screen size is global and outlives a test, so it is kept here for TearDown to put
        // back.
        screen_ = {engine::Screen::width(), engine::Screen::height()};
        root->transform().setPosition(kController);
        sliders = root->addComponent<Room_S2_SlidersController>();
    }
    // A piece at local (x, y) that moves along x only, `reach` either side of the controller.
    Room_S2_SlidersMainPiece* piece(const std::string& name, float x, float y, float target, float reach = 2,
                                    engine::GameObject* parent = nullptr, bool listed = true) {
        engine::GameObject* o = child(name, parent ? parent : root, {x, y, -0.1f});
        o->addComponent<engine::BoxCollider2D>();
        auto* p = o->addComponent<Room_S2_SlidersMainPiece>();
        // The height is taken from the world position, so a piece inside another piece counts its
        // parent's height too: 0.5 inside a parent at -1 gives -0.5.
        const float atY = o->transform().position().y - kController.y;
        p->clampXMin = p->clampXMax = reach;
        // The lower limit is a distance downwards, so its negative sign makes both limits meet at
        // the piece's own height. At 0.5 above the controller the range runs from 0.5 to 0.5, and
        // a drag cannot move the piece in y.
        p->clampYMin = -atY;
        p->clampYMax = atY;
        p->targetX = target;
        if (listed) sliders->allSliders.emplace_back(p);
        return p;
    }
    // `p` grabbed at its position, moved by `by` in the world and let go.
    void drag(Room_S2_SlidersMainPiece* p, engine::Vec2 by) {
        const engine::Vec3 at = p->transform().position();
        press(p->gameObject(), {at.x, at.y});
        hold({at.x + by.x * 0.5f, at.y + by.y * 0.5f});
        hold({at.x + by.x, at.y + by.y});
        release(false, {at.x + by.x, at.y + by.y});
        frames(2);
    }
    // The difference of two local x values serves as a world distance, which holds because no
    // parent here is scaled or turned. From local 1.5 to -0.5 the drag is -2.
    void dragTo(Room_S2_SlidersMainPiece* p, float localX) { drag(p, {localX - p->LocalX(), 0}); }

    void TearDown() override {
        engine::Screen::setSize(screen_.first, screen_.second);
        LockRig::TearDown();
    }

    Room_S2_SlidersController* sliders = nullptr;

private:
    std::pair<int, int> screen_;
};

// The one slider is the whole puzzle, so its release alone decides each case. With the target at
// 0.5, an offset of 0.3 puts it at 0.8 and finishes, while 0.31 puts it at 0.81 and does not.
TEST_F(SlidersTest, ASliderLetGoWithinPointThreeOfItsTargetCountsAsOnTarget) {
    struct Case { float offset; bool finishes; } cases[] = {
        {0.3f, true}, {-0.3f, true}, {0, true}, {0.31f, false}, {-0.31f, false}, {1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offset);
        restart();
        Room_S2_SlidersMainPiece* p = piece("Slider", -1, 0, 0.5f);
        open(sliders);
        // set exactly, as a drag's float sums would blur the edge
        press(p->gameObject(), {0, 0});
        // Written between the press and the release with no hold after it, so nothing moves the
        // piece again before the release checks it.
        p->transform().setLocalPosition({0.5f + c.offset, 0, -0.1f});
        release(false);
        frames(2);
        EXPECT_EQ(completed, c.finishes ? 1 : 0);
    }
}

// The wide box runs from -2 to 1 about the controller, the 4:3 one from -1.5 to 0.75. The moves of
// 9 overshoot both, so the piece must end exactly on a limit.
TEST_F(SlidersTest, APieceFollowsThePointerWithinItsBoxWhichShrinksToThreeQuartersInTheFourThreeLayout) {
    struct Case { bool fourThree; engine::Vec2 by; engine::Vec3 local; } cases[] = {
        {false, {0.7f, 0}, {0.7f, 0.5f, -0.1f}},  {false, {9, 3}, {1, 0.5f, -0.1f}},
        {false, {-9, -3}, {-2, 0.5f, -0.1f}},
        // the y limits shrink too: the piece is held at three quarters of its height
        {true, {9, 0}, {0.75f, 0.375f, -0.1f}},   {true, {-9, 3}, {-1.5f, 0.375f, -0.1f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.fourThree ? "4:3 " : "wide ") + std::to_string(c.by.x));
        restart();
        // The size is set before the zone controller is added and given a frame, and the assertion
        // below makes sure the layout was taken up. Otherwise the limits would be tested against
        // the wrong box.
        engine::Screen::setSize(c.fourThree ? 1024 : 1920, c.fourThree ? 768 : 1080);
        add<game::ZoomZoneController>("Zones");
        frames(1);
        ASSERT_EQ(game::ZoomZoneController::instance->isFourThree(), c.fourThree);
        // the box: 2 left and 1 right of the controller, y held at 0.5 above it
        Room_S2_SlidersMainPiece* p = piece("Slider", 0, 0.5f, 3);
        p->clampXMin = 2;
        p->clampXMax = 1;
        open(sliders);
        drag(p, c.by);
        const engine::Vec3 local = p->transform().localPosition();
        EXPECT_NEAR(local.x, c.local.x, 1e-4);
        EXPECT_NEAR(local.y, c.local.y, 1e-4);
        EXPECT_NEAR(local.z, c.local.z, 1e-4) << "z is not clamped";
        EXPECT_EQ(completed, 0);
    }
}

// Both pieces start off their targets. The first release does run the check but finds the main
// piece still at -1.5, and the main piece then fills the last place without one.
TEST_F(SlidersTest, AMainPieceMovedIntoTheLastMissingPlaceFinishesOnlyWhenAnotherPieceIsLetGo) {
    Room_S2_SlidersMainPiece* main = piece("Main", -1.5f, -1, 1);
    main->mainPiece = true;
    Room_S2_SlidersMainPiece* other = piece("Other", 1.5f, 1, -0.5f);
    open(sliders);
    dragTo(other, -0.5f);
    EXPECT_EQ(completed, 0);
    dragTo(main, 1);
    EXPECT_NEAR(main->LocalX(), 1, 1e-4);
    EXPECT_EQ(completed, 0) << "a main piece's release runs no check";
    // A drag of zero length is a press and a release in place: it runs the check without
    // disturbing the solved arrangement.
    drag(other, {0, 0});
    EXPECT_EQ(completed, 1);
}

// At the end the rider is at 0.4 in its carriage but at 0.5 + 0.4 = 0.9 from the controller.
// Measured from the controller it would be 0.5 off its target, and the last release would not
// finish.
TEST_F(SlidersTest, TheTargetIsComparedWithThePositionRelativeToTheParent) {
    Room_S2_SlidersMainPiece* carriage = piece("Carriage", -1, -1, 0.5f);
    carriage->mainPiece = true;
    // The reach is measured from the controller, not from the carriage, so it has to cover the
    // rider's places at -1.4, -0.6 and 0.9.
    Room_S2_SlidersMainPiece* rider = piece("Rider", -0.4f, 0.5f, 0.4f, 2.5f, carriage->gameObject());
    open(sliders);
    dragTo(rider, 0.4f);
    EXPECT_EQ(completed, 0) << "the carriage is off its target";
    dragTo(carriage, 0.5f);
    EXPECT_NEAR(rider->LocalX(), 0.4f, 1e-4) << "the rider moves with its carriage";
    drag(rider, {0, 0});
    EXPECT_EQ(completed, 1);
}

TEST_F(SlidersTest, APressOnNothingMovesNothingAndASkipFinishesWithThePiecesWhereTheyAre) {
    Room_S2_SlidersMainPiece* p = piece("Slider", -1, 0, 1);
    open(sliders);
    // The pointer is right over the slider, but the press reports no object hit. The grab must
    // therefore go by the hit and not by the position.
    press(nullptr, {-1 + kController.x, kController.y});
    hold({3, kController.y});
    release(false);
    EXPECT_NEAR(p->LocalX(), -1, 1e-5);
    EXPECT_EQ(sliders->tempPiece.get(), nullptr);
    // The slider is still at -1 with its target at 1, so this finish cannot come from a check of
    // the pieces.
    hub->Skip();
    frames(2);
    EXPECT_EQ(completed, 1);
    EXPECT_NEAR(p->LocalX(), -1, 1e-5);
}

// The 4:3 layout decides the reach: 2 shrinks to 1.5, and the tolerance of 0.3 extends it to 1.8,
// so 1.8 passes and 1.9 is reported. A left limit of -1 lies 1 to the right of the controller,
// past the right limit of 0.5. With main pieces alone, no release would run the check.
TEST_F(SlidersTest, SlidersThatCannotReachTheirTargetsAreReportedAtWake) {
    struct Case { const char* what; float target; float xMin; float xMax; bool allMain; bool bad; } cases[] = {
        {"in reach", 1.4f, 2, 2, false, false},
        {"just within the tolerance in the 4:3 layout", 1.8f, 2, 2, false, false},
        {"out of reach in the 4:3 layout only", 1.9f, 2, 2, false, true},
        {"out of reach", -2.5f, 2, 2, false, true},
        {"limits that cross", 0, -1, 0.5f, false, true},
        {"only main pieces", 0, 2, 2, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        Room_S2_SlidersMainPiece* p = piece("Slider", 0, 0, c.target);
        // The limits and the main flag have to be in place before the board opens, because the
        // report is made at wake.
        p->clampXMin = c.xMin;
        p->clampXMax = c.xMax;
        p->mainPiece = c.allMain;
        engine::LogCapture log;
        open(sliders);
        EXPECT_EQ(log.contains(engine::LogLevel::Error, "cannot be solved"), c.bad);
    }
}

TEST_F(SlidersTest, NoSlidersIsReportedAndNeverFinishes) {
    engine::LogCapture log;
    open(sliders);
    // Called directly, as there is no piece whose release could run it. A plain "all sliders on
    // target" test would hold for an empty list, and this guards against that finish.
    sliders->CheckFinish();
    frames(2);
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "no sliders"));
    EXPECT_EQ(completed, 0);
}

} // namespace
