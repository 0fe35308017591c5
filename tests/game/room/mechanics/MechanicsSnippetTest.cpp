// The test room's mechanics close-up: its objects build under the room
// without a problem and answer input.
#include "MechanicsTestUtil.h"

#include "engine/scene/SceneLoader.h"
#include "game/room/mechanics/DraggableOnBezierObject.h"
#include "game/room/mechanics/PuzzleClassicController.h"

#include <span>
#include <string>
#include <vector>

using namespace mechanics_test;

namespace {

// The children of the object named `name` somewhere below `node`, or none.
std::vector<engine::Json> childrenOf(const engine::Json& node, const std::string& name) {
    // Depth first, the first match wins, and what lies below it is not searched further. A match
    // whose list is empty returns an empty vector, which the calling level takes for no match and
    // goes on to the next sibling.
    if (node.value("name", std::string()) == name && node.contains("children"))
        return {node["children"].begin(), node["children"].end()};
    if (node.contains("children"))
        for (const auto& child : node["children"])
            if (auto found = childrenOf(child, name); !found.empty()) return found;
    return {};
}

class MechanicsSnippetTest : public MinigameRoomFixture {};

TEST_F(MechanicsSnippetTest, TheTestRoomsMechanicsBuildAndAnswerInput) {
    std::vector<engine::LoadProblem> problems;
    const auto file = engine::SceneLoader::readFile(std::string(DESKBOUND_SOURCE_DIR) + "/content/rooms/testroom/ZoomZoneAssets.json",
                                                    "ZoomZoneAssets.json", problems);
    // childrenOf reads its node by key, so the root has to be a JSON object before the search
    // starts; a missing or unparsed file ends the test here.
    ASSERT_TRUE(file && file->is_object());
    const std::vector<engine::Json> objects = childrenOf(*file, "Mechanics");
    ASSERT_FALSE(objects.empty()) << "no Mechanics object in the close-ups";
    engine::SceneLoader::Options options;
    options.parent = room;
    auto result = engine::SceneLoader::build(world(), std::span<const engine::Json>(objects), "ZoomZoneAssets.json", options);
    // Each load problem becomes a failure of its own and the test runs on, so one run lists them
    // all with their paths.
    for (const auto& p : result.problems) ADD_FAILURE() << p.message << " at " << p.path;
    controller->SetupInteractableCollections();
    step();
    auto* bead = world().findByName("Bead")->getComponent<game::DraggableOnBezierObject>();
    EXPECT_TRUE(bead->LinePoints().empty()) << "the curve waits for the close-up";
    // Called directly, with no zone opened in this test. It builds the curve whose 41 points are
    // counted below: 40 segments and the closing point.
    bead->ZoomZoneAnimationFinished();

    drag({7, -4}, {7, -2});
    EXPECT_EQ(take(), Log{"Lever/Normal"}) << "the lever pushed to its end";
    tap({3, -3});
    EXPECT_EQ(take(), Log{"piecePress/Normal"});
    // Twenty frames of 1/60 s, a third of a second, pass before the shuttle is expected at its
    // place.
    step(20);
    expectXY(world().findByName("Shuttle"), {5, -3});
    EXPECT_EQ(bead->LinePoints().size(), 41u);
    auto* jigsaw = world().findByName("Jigsaw")->getComponent<game::PuzzleClassicController>();
    EXPECT_EQ(jigsaw->AllPieces().size(), 2u);
    EXPECT_EQ(jigsaw->AllPieces()[1]->currentRotationStep, 1);
}

} // namespace
