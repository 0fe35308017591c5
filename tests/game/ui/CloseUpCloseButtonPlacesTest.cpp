// The close-up's close button as shipped in the start scene: at each of its
// places (the normal one, the one beside a banner, the landscape x) it
// leaves the HUD's buttons uncovered, so that a press on the help button
// over an open close-up reaches the help button and opens the help dialog.
#include "support/LevelTestUtil.h"

#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "game/room/assetbar/AssetBar.h"
#include "game/testing/executor/ScreenPosition.h"
#include "game/testing/ids/CorvaneIdRegistry.h"

namespace {

using game::testing::CorvaneIdRegistry;

class CloseUpCloseButtonPlacesTest : public level_test::LevelFixture {};

bool within(const engine::GameObject* hit, const engine::GameObject* button) {
    for (const engine::GameObject* o = hit; o; o = o->parent())
        if (o == button) return true;
    return false;
}

TEST_F(CloseUpCloseButtonPlacesTest, AtEveryPlaceTheCloseButtonLeavesTheHudButtonsUncovered) {
    ASSERT_NO_FATAL_FAILURE(startShippedFirstRoom());
    seconds(2);
    game::AssetBar* bar = game::AssetBar::instance.get();
    engine::EventSystem* events = engine::EventSystem::current();
    ASSERT_TRUE(bar && bar->closeZoomZone && events);
    engine::GameObject* close = bar->closeZoomZone.get();
    close->setActive(true); // as over an open close-up
    const std::vector<engine::GameObject*> places{bar->oldXPos.get(), bar->bannerXPos.get(), bar->landscapeX.get()};
    for (engine::GameObject* place : places) {
        ASSERT_TRUE(place);
        SCOPED_TRACE(place->name());
        close->transform().setPosition(place->transform().position());
        frames(1);
        for (const char* id : {"HudHelpButton", "HudSettingsButton", "HudCoinsButton"}) {
            SCOPED_TRACE(id);
            engine::GameObject* button = CorvaneIdRegistry::findById(id);
            ASSERT_TRUE(button && button->activeInHierarchy());
            const std::vector<engine::UiRaycastResult> hits =
                events->raycastAll(game::testing::ScreenPosition::touchPoint(*button));
            ASSERT_FALSE(hits.empty());
            EXPECT_TRUE(within(hits.front().gameObject.get(), button))
                << "a press there reaches " << hits.front().gameObject->name();
        }
    }
}

} // namespace
