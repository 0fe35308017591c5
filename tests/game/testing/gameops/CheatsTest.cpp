// The cheat button and dialog act only with cheat access.
#include "../TestingFixture.h"

#include "engine/ui/Toggle.h"
#include "engine/ui/UiText.h"
#include "game/EngineAccess.h"
#include "game/economy/EconomyManager.h"
#include "game/level/LevelManager.h"
#include "game/level/LevelOrder.h"
#include "game/level/SingleLevel.h"
#include "game/CheatAccess.h"
#include "game/testing/cheats/CheatButton.h"
#include "game/testing/cheats/CheatSettingsDialog.h"

#include <gtest/gtest.h>

using game::CheatAccess;
using game::testing::CheatButton;
using game::testing::CheatSettingsDialog;
using testing_test::TestingFixture;

namespace {
// Checks the cheat button and the cheat dialog with access refused and with access granted by
// option. The components are called directly, and the results are read from the economy, the
// settings store, the level manager and the linked UI. Tests that need cheats must call
// allowByOption before they create the components.
class CheatsTest : public TestingFixture {};
} // namespace

#ifndef DESKBOUND_TEST_BUILD
TEST_F(CheatsTest, WithoutTheOptionTheCheatsHideAndRefuse) {
    ASSERT_FALSE(CheatAccess::enabled());
    auto* economy = world().createObject("Economy")->addComponent<game::EconomyManager>();
    // Button and dialog share one host, so a single activeSelf() check shows that the cheats hid
    // it.
    engine::GameObject* host = world().createObject("Cheat");
    auto* button = host->addComponent<CheatButton>();
    button->unlockLevels = true;
    auto* dialog = host->addComponent<CheatSettingsDialog>();
    EXPECT_FALSE(host->activeSelf());
    // Fifteen presses would pay out with access. These reach the component although its host is
    // inactive, and they must not even move the counter.
    for (int i = 0; i < 15; ++i) button->Pressed();
    EXPECT_EQ(button->step, 0);
    dialog->AddSkipsAndHints();
    EXPECT_FALSE(dialog->ToggleSwitch("testDownload", true));
    EXPECT_FALSE(dialog->testDownload);
    EXPECT_FALSE(dialog->OpenTestLevel("Test Room"));
    EXPECT_EQ(economy->coins, 0);
}
#endif

TEST_F(CheatsTest, EveryFifteenthPressGrants) {
    CheatAccess::allowByOption(true);
    auto* economy = world().createObject("Economy")->addComponent<game::EconomyManager>();
    // The grant is measured against the balance found here, so the test doesn't depend on the
    // starting amount.
    const int coins = economy->coins;
    auto* button = world().createObject("Cheat")->addComponent<CheatButton>();
    button->unlockLevels = true; // set: the currency grant
    // Fourteen presses leave the balance alone; the fifteenth adds 10000 and sets step back to 0.
    // The next grant therefore takes a full fifteen more, which brings the total to 20000.
    for (int i = 0; i < 14; ++i) button->Pressed();
    EXPECT_EQ(economy->coins, coins);
    button->Pressed();
    EXPECT_EQ(economy->coins, coins + 10000);
    EXPECT_EQ(button->step, 0);
    for (int i = 0; i < 15; ++i) button->Pressed();
    EXPECT_EQ(economy->coins, coins + 20000);
}

TEST_F(CheatsTest, TheDialogsSwitchesAndKeys) {
    CheatAccess::allowByOption(true);
    auto* dialog = world().createObject("Dialog")->addComponent<CheatSettingsDialog>();
    EXPECT_EQ(dialog->adsButtonCaption, "Activate YANDEX Ads");
    EXPECT_TRUE(dialog->ToggleSwitch("testNotEnoughSpace", true));
    EXPECT_TRUE(dialog->testNotEnoughSpace);
    // An unknown name is answered with false even though access is granted.
    EXPECT_FALSE(dialog->ToggleSwitch("noSuchSwitch", true));
    dialog->ChangeAdsTypeClick();
    // The presence of the key marks the choice: the first click creates it and the second removes
    // it. The caption names the type a click would change to, not the one in use.
    EXPECT_TRUE(game::settingsStore().hasKey("YandexAdsActive"));
    EXPECT_EQ(dialog->adsButtonCaption, "Activate YANDEX Ads"); // captions change on the next enable
    // Switching the object off and on runs the enable step, where the caption is worked out again.
    dialog->gameObject()->setActive(false);
    dialog->gameObject()->setActive(true);
    EXPECT_EQ(dialog->adsButtonCaption, "Activate ADMOB Ads");
    dialog->ChangeAdsTypeClick();
    EXPECT_FALSE(game::settingsStore().hasKey("YandexAdsActive"));
}

TEST_F(CheatsTest, TheDialogOpensOnlyATestLevel) {
    CheatAccess::allowByOption(true);
    auto* dialog = world().createObject("Dialog")->addComponent<CheatSettingsDialog>();
    EXPECT_FALSE(dialog->OpenTestLevel("Test Room")) << "no level order";
    auto* order = world().createObject("LevelOrder")->addComponent<game::LevelOrder>();
    auto test = std::make_shared<game::SingleLevel>();
    test->levelName = "Test Room";
    // Only names in testLevels can be opened; "Room A1" isn't among them and is refused.
    order->testLevels.Add(test);
    EXPECT_FALSE(dialog->OpenTestLevel("Room A1")) << "a room of the play order";
    order->levelManager = world().createObject("LevelManager")->addComponent<game::LevelManager>();
    EXPECT_TRUE(dialog->OpenTestLevel("Test Room"));
}

// The toggles show the switches when the dialog opens without firing them,
// then set them; a closed dialog no longer hears them. Captions go to the labels.
TEST_F(CheatsTest, TheDialogsTogglesShowAndSetTheSwitchesWhileItIsOpen) {
    CheatAccess::allowByOption(true);
    auto* manager = world().createObject("LevelManager")->addComponent<game::LevelManager>();
    engine::GameObject* host = world().createObject("Dialog");
    // The host stays inactive while the dialog is added and its links are filled in, so that the
    // first enable at setActive(true) already finds the toggles and the label.
    host->setActive(false);
    auto* download = world().createObject("Download")->addComponent<engine::Toggle>();
    auto* wall = world().createObject("Wall")->addComponent<engine::Toggle>();
    auto* caption = world().createObject("Caption")->addComponent<engine::UiText>();
    auto* dialog = host->addComponent<CheatSettingsDialog>();
    dialog->toggleTestDownload = download;
    dialog->toggleTestHitTheWall = wall;
    dialog->testButtonAdsTxt = caption;
    // One switch is on and the other off before opening, so both toggle states can be told apart.
    dialog->testDownload = true;
    host->setActive(true);
    EXPECT_TRUE(download->isOn);
    EXPECT_FALSE(wall->isOn);
    EXPECT_EQ(caption->text, "Activate YANDEX Ads");

    download->setIsOn(false);
    wall->setIsOn(true);
    EXPECT_FALSE(dialog->testDownload);
    EXPECT_TRUE(dialog->testErrorHitTheWall);
    // This switch is also passed on to the level manager, not just kept in the dialog.
    EXPECT_TRUE(manager->testLevelHitTheWall);

    host->setActive(false);
    wall->setIsOn(false);
    EXPECT_TRUE(dialog->testErrorHitTheWall) << "a closed dialog keeps its switches";
    // Reopening copies the switch back into the toggle: the wall toggle was turned off while the
    // dialog was closed, and it shows on again.
    host->setActive(true);
    EXPECT_TRUE(wall->isOn);
}
