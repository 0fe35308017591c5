// Where the bar puts the close-up's close button when the first close-up
// opens: its usual place, the banner's place while a paper clue is held in a
// keypad-hint close-up, and landscapeX's x for the wide record close-ups.
#include "../zoom/ZoomZoneTestUtil.h"

#include "game/ads/AdsManager.h"
#include "game/Constants.h"
#include "game/room/inventory/InventoryObjectCollection.h"

#include <gtest/gtest.h>

namespace {

using namespace zoom_test;

// Opens a series of close-ups one at a time and reads where the bar moves its close button. Three
// marker objects hold the candidate places, and the choice depends on the zone's name, a keypad
// hint inside it, the static passcode flag and whether the paper clue is active. Each case builds
// its own zone and trigger and destroys them afterwards, so every opening is again the first.
class CloseButtonPlaceTest : public ZoomFixture {
protected:
    void SetUp() override {
        ZoomFixture::SetUp();
        add<game::AdsManager>("Ads");
        bar = add<game::AssetBar>("Bar");
        game::AssetBar::instance = bar;
        bar->closeZoomZone = world().createObject("Close");
        bar->closeZoomZone->setActive(false);
        // The markers differ in both x and y, so the final position shows which marker supplied
        // each coordinate.
        bar->oldXPos = place("Usual", {8, 4});
        bar->bannerXPos = place("Banner", {6, 3});
        bar->landscapeX = place("Landscape", {-7, -2});
        clue = world().createObject("PaperClue item", bar->gameObject())->addComponent<game::InventoryObjectCollection>();
        clue->interactableName = "PaperClue";
        clue->isPaperClue = true;
        step();
        // Runs after the clue exists under the bar, so that the bar's list can include it.
        bar->GetAssetsInAssetbarOnStart();
    }
    engine::GameObject* place(const std::string& name, Vec2 at) {
        auto* go = world().createObject(name);
        go->transform().setPosition({at.x, at.y, 0});
        return go;
    }

    game::InventoryObjectCollection* clue = nullptr;
};

TEST_F(CloseButtonPlaceTest, TheFirstCloseUpPlacesTheButtonByWhatIsOpenAndHeld) {
    struct Case {
        const char* zone;
        bool keypadHint;
        bool newPasscode;
        bool clueHeld;
        Vec2 button;
    };
    const Case cases[] = {
        {"Drawer", false, false, true, {8, 4}},       // the usual place
        {"Door", true, true, true, {6, 3}},           // beside the auto-finish button
        {"Door", true, true, false, {8, 4}},          // no clue held
        {"Door", true, false, true, {8, 4}},          // the old passcode flow
        {"MedicalCabinet", false, false, true, {-7, 4}}, // landscapeX's x only
        {"DosijeBox", false, false, true, {-7, 4}},
    };
    for (const Case& c : cases) {
        // Set before the zone opens, because the button is placed during the opening.
        game::Constants::newKeypadPasscode = c.newPasscode;
        clue->gameObject()->setActive(c.clueHeld);
        ZoomZoneClickObject* z = zone(c.zone);
        if (c.keypadHint) world().createObject("Keypad", content(z))->addComponent<game::MinigameObject>()->keypadHint = true;
        ZoomZoneClickObject* t = trigger(c.zone, {0, 0});
        ready();
        // The origin matches none of the expected places, so a position left by the previous case
        // cannot pass.
        bar->closeZoomZone->transform().setPosition({0, 0, 0});
        open(t);
        const engine::Vec3 at = bar->closeZoomZone->transform().position();
        EXPECT_TRUE(bar->closeZoomZone->activeSelf()) << c.zone;
        EXPECT_EQ((Vec2{at.x, at.y}), c.button) << c.zone << " keypad " << c.keypadHint << " clue " << c.clueHeld;
        zones->CloseLastZoomZone(true);
        // Gives the close-up time to finish closing before its objects are destroyed.
        step(30);
        EXPECT_FALSE(bar->closeZoomZone->activeSelf()) << c.zone;
        // Door is used by three cases, so the old zone and trigger must go before another pair
        // with that name is made.
        world().destroyImmediate(t->gameObject());
        world().destroyImmediate(z->gameObject());
        step();
    }
}

} // namespace
