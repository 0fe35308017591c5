// Rooms played over the test protocol by the hints alone (WireHintFollower.h).
#include "WireHintFollower.h"

namespace {

TEST(WireHintsRooms, Explore) {
    const char* room = std::getenv("HINT_ROOM") ? std::getenv("HINT_ROOM") : "O2";
    const char* object = std::getenv("HINT_OBJECT") ? std::getenv("HINT_OBJECT") : "crate";
    e2e::HintPlayerGame player;
    ASSERT_TRUE(player.client);
    ASSERT_NO_FATAL_FAILURE(e2e::spawnRoom(*player.client, std::string("Room ") + room, object));
    const e2e::HintRun run = e2e::followHints(*player.client, 25);
    std::cout << ::testing::PrintToString(run) << "\n";
    std::cout << "no-path lines " << player.logLinesWith("no path of zoom zones") << "\n";
    std::cout << "exit " << player.stop() << "\n";
    std::system(("cp " + player.data.path().string() + "/logs/deskbound.log /tmp/hintloop-" + room + ".log").c_str());
}

} // namespace
