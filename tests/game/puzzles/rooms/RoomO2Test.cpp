// Room O2: the note and the code reopen the way to the switch.
#include "game/puzzles/dial/HoldTargetDialPlayer.h"
#include "game/puzzles/pathgrid/PathGridPlayer.h"

#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "game/level/scenes/MultipleScenesController.h"
#include "game/level/tasks/TaskCollection.h"
#include <cmath>
#include <utility>
#include <vector>

using namespace room_puzzle_test;

namespace {

class RoomO2Test : public HoldTargetDialPlayer, public PathGridPlayer {};

// Room O2's two views: the note by the crate reopens the way to the switch,
// the code seen from the second view the way back; the crate's lockbox
// still opens from the first view.
TEST_F(RoomO2Test, TheNoteAndTheCodeOfRoomO2ReopenTheWayToTheSwitch) {
    using SceneID = game::InteractableCollection::SceneID;
    ASSERT_TRUE(loadRoom("O2"));
    game::MultipleScenesController* scenes = game::MultipleScenesController::instance.get();
    ASSERT_TRUE(scenes);
    EXPECT_EQ(scenes->activeSceneID, SceneID::Scene_1);
    auto finished = [&](const char* name) { return game::TaskCollection::Find(level->taskCollection, name)->isFinished; };
    auto tapObject = [&](const char* name) {
        game::InteractableCollection* c = controller->FindCollection(name);
        ASSERT_TRUE(c) << "no room object " << name;
        tap(c->gameObject());
        wait(1.5);
    };
    ASSERT_FALSE(finished("SwitchSceneClick"));
    ASSERT_FALSE(finished("SwitchSceneClick2"));

    tapObject("SwitchScene");
    EXPECT_EQ(scenes->activeSceneID, SceneID::Scene_2);
    EXPECT_TRUE(finished("SwitchSceneClick"));
    EXPECT_TRUE(finished("SwitchSceneClick2"));
    tapObject("CodeClue");
    EXPECT_FALSE(finished("SwitchSceneClick2")) << "the code did not lead back to the switch";
    EXPECT_TRUE(finished("SwitchSceneClick"));

    tapObject("SwitchScene");
    EXPECT_EQ(scenes->activeSceneID, SceneID::Scene_1);
    EXPECT_TRUE(finished("SwitchSceneClick2"));
    tapObject("SwitchNote");
    EXPECT_FALSE(finished("SwitchSceneClick")) << "the note did not reopen the way to the switch";
    EXPECT_TRUE(finished("SwitchSceneClick2")) << "reopened away from the second view";

    openCloseUp("Crate");
    game::InteractableCollection* lockbox = controller->FindCollection("Lockbox");
    ASSERT_TRUE(lockbox);
    EXPECT_TRUE(lockbox->gameObject()->activeInHierarchy()) << "the crate no longer opens the lockbox";
}

} // namespace
