// The app version and the platform bridges: the start version kept from
// the first run, the version label, the helper library's calls on this
// platform, and objects shown or hidden by the build's platform.
#include "support/LevelTestUtil.h"

#include "engine/ui/UiText.h"
#include "game/startup/DisableIfPlatform.h"
#include "game/startup/EnableIfPlatform.h"
#include "game/startup/MiscellaneousHelper.h"
#include "game/startup/ShowAppVersion.h"
#include "game/startup/VersionController.h"

using namespace level_test;
using game::PlatformType;
using game::VersionController;

namespace {

// The engine is started before each test, but no game component is added there, so a test can
// first set what the device double reports and then create the component that reads it.
class PlatformBridgesTest : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        startEngine();
    }
    // The frame gives the new component its start-up. The results are then read from
    // VersionController's static members and the store, so the added component itself is not kept.
    void startVersion() {
        add<VersionController>("Version");
        frames(1);
    }
};

TEST_F(PlatformBridgesTest, TheStartVersionIsTheFirstRunsAndSurvivesUpdates) {
    doubles.device->version = {56, "1.5.6"};
    startVersion();
    EXPECT_TRUE(VersionController::FIRST_ENTER);
    EXPECT_EQ(store().getString("start_version"), "56");
    EXPECT_EQ(VersionController::CURRENT_VERSION, "56");
    EXPECT_TRUE(VersionController::IsLatestVersion());

    // The stored start version has to outlive both the restart and the state reset. With 56 stored
    // and 57 on the device, IsLatestVersion turns false, while in the first run both were 56.
    restartEngine(); // the next run, after an update
    game::resetGameState();
    doubles.device->version = {57, "1.5.7"};
    startVersion();
    EXPECT_FALSE(VersionController::FIRST_ENTER);
    EXPECT_EQ(store().getString("start_version"), "56");
    EXPECT_EQ(VersionController::GetCurrentVersionName(), "1.5.7");
    EXPECT_FALSE(VersionController::IsLatestVersion());
}

TEST_F(PlatformBridgesTest, StartVersionComparisons) {
    struct Case {
        const char* stored;
        int asked;
        bool afterInclude, beforeExclude;
    };
    // The two questions are exact opposites, and the asked version itself counts as after: 57
    // stored and 57 asked gives true and false. Text that is no number ranks below even version 1.
    for (const Case& c : {Case{"57", 57, true, false}, Case{"56", 57, false, true}, Case{"58", 57, true, false},
                          Case{"garbage", 1, false, true}}) {
        store().setString("start_version", c.stored);
        EXPECT_EQ(VersionController::IsStartVersionAfterInclude(c.asked), c.afterInclude) << c.stored;
        EXPECT_EQ(VersionController::IsStartVersionBeforeExclude(c.asked), c.beforeExclude) << c.stored;
    }
}

TEST_F(PlatformBridgesTest, TheVersionLabelShowsNameAndCode) {
    doubles.device->version = {57, "1.5.7"};
    auto* text = add<engine::UiText>("Label");
    // The label is assigned after the component is added and before the frame runs, so the text
    // has to be filled in during that frame.
    add<game::ShowAppVersion>("Version")->versionTextUI = text;
    frames(1);
    EXPECT_EQ(text->text, "1.5.7 (57)");
}

TEST_F(PlatformBridgesTest, TheHelperLibraryUsesTheDeviceAndAnswersDefaultsElsewhere) {
    auto* helper = add<game::MiscellaneousHelper>("Helper");
    // The shared instance is set by the time add returns, with no frame needed.
    EXPECT_EQ(game::MiscellaneousHelper::_instance.get(), helper);
    for (auto reach : {platform::Reachability::None, platform::Reachability::Carrier, platform::Reachability::LocalNetwork}) {
        doubles.device->reach = reach;
        EXPECT_EQ(helper->HasNetworkConnection(), reach != platform::Reachability::None) << engine::enumName(reach);
        EXPECT_EQ(game::MiscellaneousHelper::Connected(), reach != platform::Reachability::None);
    }
    helper->OpenSettingsWifi();
    helper->OpenSettingsExternalStorage();
    helper->ShowToastMessage("Saved");
    // Comparing whole vectors checks the order of the calls too, and that nothing else was opened.
    EXPECT_EQ(doubles.device->settingsOpened,
              (std::vector<platform::SettingsScreen>{platform::SettingsScreen::Wifi, platform::SettingsScreen::Storage}));
    EXPECT_EQ(doubles.device->toasts, std::vector<std::string>{"Saved"});
    // From here on the answers are fixed defaults: no package, no decoded text, volume 0 and one
    // language name.
    EXPECT_FALSE(helper->IsPackageInstalled("com.example"));
    EXPECT_FALSE(helper->EmojiDecoder(":)").has_value());
    EXPECT_EQ(helper->ReturnDeviceVolumeLevel(), 0);
    EXPECT_EQ(helper->ReturnDeviceLocalizationFullNameOnSerbianOldGames(), "Engleski");
}

TEST_F(PlatformBridgesTest, PlatformSwitchesShowOrHideTheirObject) {
    using P = PlatformType;
    struct Case {
        std::vector<P> types, notTypes;
        bool hidden;
    };
    game::startupStatics.platformType = P::GooglePlay;
    // On Google Play an object is hidden if types lists Google Play, or if notTypes has entries
    // but lacks it. So {Steam} as notTypes hides it, {GooglePlay, Steam} does not, and two empty
    // lists change nothing.
    for (const Case& c : {Case{{}, {}, false}, Case{{}, {P::Steam}, true}, Case{{P::GooglePlay}, {}, true},
                          Case{{}, {P::GooglePlay, P::Steam}, false}, Case{{P::IOS}, {}, false}}) {
        engine::GameObject* object = world().createObject("Switched");
        // The object stays inactive while the rule is added and its lists are filled, so the rule
        // finds them complete when activation lets it run.
        object->setActive(false);
        auto* rule = object->addComponent<game::DisableIfPlatform>();
        rule->platformType = c.types;
        rule->notType = c.notTypes;
        object->setActive(true);
        // No frame runs in between, so the rule must have switched its own object off within
        // setActive(true).
        EXPECT_EQ(!object->activeSelf(), c.hidden) << c.types.size() << " listed, " << c.notTypes.size() << " not";
    }
    // The opposite rule: the object stays on only if its list names the current platform, so a
    // list with just Steam turns it off here.
    for (auto [types, shown] : {std::pair{std::vector<P>{P::GooglePlay}, true}, std::pair{std::vector<P>{P::Steam}, false}}) {
        engine::GameObject* object = world().createObject("Enabled");
        object->setActive(false);
        object->addComponent<game::EnableIfPlatform>()->platformType = types;
        object->setActive(true);
        EXPECT_EQ(object->activeSelf(), shown);
    }
}

} // namespace
