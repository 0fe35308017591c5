// The mechanics objects handed to the test room: the snippet builds under
// the room without a problem and its objects answer input.
#include "MechanicsTestUtil.h"

#include "engine/scene/SceneLoader.h"
#include "game/room/mechanics/DraggableOnBezierObject.h"
#include "game/room/mechanics/PuzzleClassicController.h"

#include <span>

using namespace mechanics_test;

namespace {

class MechanicsSnippetTest : public MinigameRoomFixture {};

TEST_F(MechanicsSnippetTest, TheSnippetBuildsAndItsObjectsAnswerInput) {
    std::vector<engine::LoadProblem> problems;
    const auto file = engine::SceneLoader::readFile(DESKBOUND_SOURCE_DIR "/content/rooms/testroom-mechanics.json",
                                                    "testroom-mechanics.json", problems);
    ASSERT_TRUE(file && file->is_array());
    engine::SceneLoader::Options options;
    options.parent = room;
    const std::vector<engine::Json> objects(file->begin(), file->end());
    auto result = engine::SceneLoader::build(world(), std::span<const engine::Json>(objects), "testroom-mechanics.json", options);
    for (const auto& p : result.problems) ADD_FAILURE() << p.message << " at " << p.path;
    controller->SetupInteractableCollections();
    step();

    drag({7, -4}, {7, -2});
    EXPECT_EQ(take(), Log{"Lever/Normal"}) << "the lever pushed to its end";
    tap({3, -3});
    EXPECT_EQ(take(), Log{"piecePress/Normal"});
    step(20);
    expectXY(world().findByName("Shuttle"), {5, -3});
    auto* bead = world().findByName("Bead")->getComponent<game::DraggableOnBezierObject>();
    EXPECT_EQ(bead->LinePoints().size(), 41u);
    auto* jigsaw = world().findByName("Jigsaw")->getComponent<game::PuzzleClassicController>();
    EXPECT_EQ(jigsaw->AllPieces().size(), 2u);
    EXPECT_EQ(jigsaw->AllPieces()[1]->currentRotationStep, 1);
}

} // namespace
