// The fish from the aquarium over the wire: in Room J4 the aquarium's catch,
// played as its walkthrough plays it, sends a fish from the top of the
// screen to the pet cat, who catches it: the fish is seen on its way for the
// half second its flight takes and hides itself once it arrived. The room's next
// close-up sends none.
#include "RoomWalkthrough.h"
#include "ScreenshotOut.h"
#include "WireRoom.h"

#include <gtest/gtest.h>

#include <set>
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
    // Its flight in game time (paced frames take what they take), looked at
    // through the light look at one object so that the looks come often.
    double shown = -1, gone = -1;
    std::set<double> seenAt; // the game times of the looks that saw it
    for (int i = 0; i < 2000 && gone < 0; ++i) {
        const bool now = e2e::shows(client, "CatFish");
        const double t = e2e::gameSeconds(client);
        if (now && shown < 0) shown = t;
        if (now) seenAt.insert(t);
        if (!now && shown >= 0) gone = t;
        if (gone < 0) client.Wait(10);
    }
    ASSERT_GE(shown, 0) << "no fish flew to the cat";
    ASSERT_GE(gone, 0) << "the fish never arrived at the cat";
    // From the top of the screen to the cat at 10 units a second: about half
    // a second, seen on its way, not at the cat at once.
    EXPECT_GE(seenAt.size(), 2u) << "the fish was at the cat at once";
    EXPECT_LE(gone - shown, 3.0) << "the fish took too long on its way";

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
