// The fish from the aquarium over the wire: in Room J4 the aquarium's catch,
// played as its walkthrough plays it, sends a fish from the top of the
// screen to the pet cat, who catches it: the fish shows for the most of a
// second its flight takes and hides itself once it arrived. The room's next
// close-up sends none.
#include "RoomWalkthrough.h"
#include "ScreenshotOut.h"
#include "WireRoom.h"

#include <gtest/gtest.h>

#include <string>

namespace {

bool fishShows(e2e::Client& client) {
    for (const auto& o : client.GetObjectTree().objects)
        if (o.id == "CatFish" && o.active) return true;
    return false;
}

TEST(WireCatFish, TheAquariumsCatchSendsAFishThatArrivesAtTheCat) {
    e2e::WireGame wire; // paced, so that the looks at the tree come many times a flight
    ASSERT_TRUE(wire.client) << "the test server did not start";
    e2e::Client& client = *wire.client;
    const e2e::Walkthrough j4 = e2e::readWalkthrough("J4");
    ASSERT_TRUE(j4.problems.empty()) << j4.problems.front();
    ASSERT_NO_FATAL_FAILURE(e2e::spawnRoom(client, "Room J4", e2e::firstObjectOf(j4)));
    ASSERT_NO_THROW(client.WaitForObject("PetCat", 5000)) << "the cat is not on the game screen";
    EXPECT_FALSE(fishShows(client)) << "a fish before the aquarium was played";

    // The aquarium is the room's first close-up; the fish flies once it is caught.
    e2e::Walkthrough aquarium = j4;
    aquarium.steps.resize(1);
    ASSERT_EQ(aquarium.steps[0].closeUp.object, "Aquarium");
    ASSERT_NO_FATAL_FAILURE(e2e::playSteps(client, aquarium));
    long long shown = -1, gone = -1;
    for (int i = 0; i < 400 && gone < 0; ++i) {
        const bool now = fishShows(client);
        if (now && shown < 0) {
            shown = e2e::framesRun(client);
            e2e::savePicture(client, wire.data.path(), "cat-fish-flight.png");
        }
        if (!now && shown >= 0) gone = e2e::framesRun(client);
        if (gone < 0) client.Wait(50);
    }
    ASSERT_GE(shown, 0) << "no fish flew to the cat";
    ASSERT_GE(gone, 0) << "the fish never arrived at the cat";
    // From the top of the screen to the cat at 10 units a second: most of a second, not a jump.
    EXPECT_GE(gone - shown, 20) << "the fish was at the cat at once";
    EXPECT_LE(gone - shown, 180) << "the fish took too long on its way";

    // The safe, the room's next close-up, sends none.
    e2e::Walkthrough safe = j4;
    safe.steps.erase(safe.steps.begin());
    safe.steps.resize(1);
    ASSERT_NO_FATAL_FAILURE(e2e::playSteps(client, safe));
    client.Wait(500);
    EXPECT_FALSE(fishShows(client)) << "another close-up sent a fish";
    EXPECT_EQ(wire.stop(), 0);
}

} // namespace
