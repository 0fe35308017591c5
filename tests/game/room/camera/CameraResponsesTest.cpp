// The camera and zoom-zone reaction kinds, called as a reaction's act.
#include "../zoom/ZoomZoneTestUtil.h"

#include "game/room/camera/CameraResponses.h"

#include <gtest/gtest.h>

namespace {

using namespace zoom_test;
using game::CameraResponses;
using game::ReactionEvent;
using game::ReactionOutcome;

// Runs the reaction handlers directly, with no reaction sequence around them. A test fills in a
// ReactionEvent, act wraps it in a response built from the fixture's own strings, and the test
// then reads the outcome, the zone stack, the camera or the reason left in detail.
class CameraResponsesTest : public ZoomFixture {
protected:
    ReactionOutcome act(ReactionOutcome (*kind)(game::ReactionResponse&), ReactionEvent entry) {
        game::ReactionResponse response{nullptr, objectName, entry, detail, 0, {}};
        return kind(response);
    }
    std::string objectName = "Reactions";
    std::string detail;
};

// B's trigger sits in A's content, so A has to be open before tb is used. A default event closes B
// and leaves A, while closeAllZoomZones empties the stack.
TEST_F(CameraResponsesTest, CloseZoomZoneClosesTheTopOrAllAndCanLeaveThemInactive) {
    ZoomZoneClickObject* a = zone("A");
    zone("B");
    ZoomZoneClickObject* ta = trigger("A", {-2, 0});
    ZoomZoneClickObject* tb = trigger("B", {0, 0}, content(a));
    ready();
    open(ta);
    open(tb);

    ReactionEvent last;
    EXPECT_EQ(act(CameraResponses::CloseZoomZone, last), ReactionOutcome::Acted);
    EXPECT_EQ(stack(), std::vector<std::string>{"A"});
    // Gives B's closing time to run before the zone is opened again.
    step(20);
    open(tb);

    ReactionEvent all;
    all.closeAllZoomZones = true;
    all.disableZoomZone = true;
    EXPECT_EQ(act(CameraResponses::CloseZoomZone, all), ReactionOutcome::Acted);
    step(60);
    EXPECT_TRUE(stack().empty());
    EXPECT_FALSE(zones->GetZoomZoneFromInteractableName("A")->isActive) << "closed as inactive";
    EXPECT_FALSE(zones->GetZoomZoneFromInteractableName("B")->isActive);
}

TEST_F(CameraResponsesTest, BlockCloseZoomZoneRefusesClosingForItsTime) {
    zone("A");
    ZoomZoneClickObject* ta = trigger("A", {-2, 0});
    ready();
    open(ta);
    ReactionEvent block;
    // At 60 frames a second the block lasts 30 frames: the close right after it is refused, and
    // the one 32 frames later goes through.
    block.blockClickFor = 0.5f;
    EXPECT_EQ(act(CameraResponses::BlockCloseZoomZone, block), ReactionOutcome::Acted);
    zones->CloseLastZoomZone(true);
    EXPECT_EQ(stack().size(), 1u);
    step(32);
    zones->CloseLastZoomZone(true);
    EXPECT_TRUE(stack().empty());
}

TEST_F(CameraResponsesTest, MoveCameraFliesToTheNamedPlace) {
    auto* background = world().createObject("Background", room);
    background->addComponent<engine::BoxCollider2D>()->setSize({40, 4});
    background->addComponent<game::InteractableCollection>()->interactableName = "Background";
    background->addComponent<game::Background>();
    step();
    ReactionEvent move;
    move.cameraPosition = game::CameraPositions::Right;
    move.zoomInCamera = true;
    EXPECT_EQ(act(CameraResponses::MoveCamera, move), ReactionOutcome::Acted);
    // Long enough for the flight to end. The expected x of 10 is a quarter of the background's 40
    // units.
    step(120);
    EXPECT_NEAR(camera->transform().position().x, 10, 1e-4f);
    EXPECT_FLOAT_EQ(camera->orthographicSize, cameraController->minOrtographicSize);
}

TEST_F(CameraResponsesTest, EachKindIsSkippedWithoutItsController) {
    world().destroy(zones->gameObject());
    world().destroy(cameraController->gameObject());
    step();
    for (auto* kind : {CameraResponses::CloseZoomZone, CameraResponses::BlockCloseZoomZone, CameraResponses::MoveCamera}) {
        // Cleared before each call, so the reason written by one kind cannot pass for the next
        // kind's.
        detail.clear();
        EXPECT_EQ(act(kind, ReactionEvent{}), ReactionOutcome::Skipped);
        EXPECT_FALSE(detail.empty());
    }
}

} // namespace
