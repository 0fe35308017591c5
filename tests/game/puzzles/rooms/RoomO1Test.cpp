// Room O1: the patient asks until his wife is brought, and thanks from then on.
#include "game/puzzles/dial/HoldTargetDialPlayer.h"
#include "game/puzzles/pathgrid/PathGridPlayer.h"

#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include <cmath>
#include <utility>
#include <vector>

using namespace room_puzzle_test;

namespace {

// Plays room O1 through taps alone and reads the patient's answer from which of his child objects
// is active after each one.
class RoomO1Test : public HoldTargetDialPlayer, public PathGridPlayer {};

TEST_F(RoomO1Test, ThePatientAsksUntilHisWifeIsBroughtAndThanksFromThenOn) {
    ASSERT_TRUE(loadRoom("O1"));
    game::InteractableCollection* patient = controller->FindCollection("Patient");
    game::InteractableCollection* wife = controller->FindCollection("Wife");
    ASSERT_TRUE(patient && wife);
    // A name that no child bears also reads as not shown, so each content is expected shown at
    // some point too.
    auto shown = [&](const char* content) {
        for (engine::GameObject* c : patient->gameObject()->children())
            if (c->name() == content) return c->activeSelf();
        return false;
    };
    // Asked twice, since the first click must not use up the request.
    for (int k = 0; k < 2; ++k) {
        tap(patient->gameObject());
        wait(0.3);
        EXPECT_TRUE(shown("Asks")) << "click " << k;
        EXPECT_FALSE(shown("Thanks"));
    }
    // Her tap hides her and changes the answer, which appears only at the patient's next tap.
    tap(wife->gameObject());
    wait(0.3);
    EXPECT_FALSE(wife->gameObject()->activeSelf()) << "the wife did not go to the patient";
    tap(patient->gameObject());
    wait(0.3);
    EXPECT_TRUE(shown("Thanks"));
    EXPECT_FALSE(shown("Asks"));
}

} // namespace
