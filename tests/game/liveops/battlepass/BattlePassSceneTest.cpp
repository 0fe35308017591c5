// The shipped battle-pass dialogs in the start scene: the track holds one
// field per level of the level list, numbered for the driver, with the
// rewards of the economy's list, and the states of the played levels; a
// first finish plays the marker's and the new field's unlock animations;
// the buy dialog's coins label carries the pass's coins in every language.
// With DESKBOUND_WRITE_UI_SCREENSHOTS=1 it writes docs/screenshots/battle-pass-track.png.
#include "support/LevelTestUtil.h"

#include "engine/animation/Animator.h"
#include "engine/render/Screen.h"
#include "engine/render/SoftwareRenderer.h"
#include "game/economy/EconomyManager.h"
#include "game/level/LevelOrder.h"
#include "game/liveops/battlepass/BattlePassField.h"
#include "game/liveops/battlepass/BattlepassCurrentStateDialog.h"
#include "game/liveops/battlepass/BattlepassLevelDoneDialog.h"
#include "game/localization/LanguageManager.h"
#include "game/localization/ScriptableTextContainer.h"
#include "game/testing/ids/CorvaneTestId.h"
#include "game/ui/UIManager.h"

#include <cstdlib>
#include <filesystem>

namespace {

using game::DialogIDs;
using LevelState = game::SingleLevel::LevelState;

// Full scene paths; at() cuts off the canvas part. The two track dialogs share the layout below
// their own names.
constexpr const char* kTrack = "UI/DialogCanvas/BattlepassCurrentStateDialog/Frame/Panel/Box/Scroll/Track";
constexpr const char* kDoneTrack = "UI/DialogCanvas/BattlepassLevelDoneDialog/Frame/Panel/Box/Scroll/Track";
constexpr const char* kBuyCoins = "UI/DialogCanvas/BuyBattlePassDialog/Frame/Panel/Box/Coins";

// The z angle in (-180, 180].
float tilt(const engine::GameObject* o) {
    // Euler angles come back as 0 to 360, so a lean of -5 degrees reads as 355; 355 - 360 gives -5
    // again. Without this the check for a tilt below -3 could not be met.
    const float z = o->transform().localEulerAngles().z;
    return z > 180 ? z - 360 : z;
}
// Reads x alone, which stands for the whole scale as long as the animations scale evenly.
float scaleOf(const engine::GameObject* o) { return o->transform().localScale().x; }

class BattlePassSceneTest : public level_test::LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        // The size is set before the room starts, so the dialogs are laid out for a 16:9 screen
        // from their first frame.
        engine::Screen::setSize(1920, 1080);
        startShippedFirstRoom();
    }
    // Finds an object below the dialog canvas, or null if the canvas or the object is missing. The
    // path must begin with "UI/DialogCanvas/": its first 16 characters are cut by length without
    // being compared.
    engine::GameObject* at(const std::string& path) const {
        engine::GameObject* root = engine->world().find("UI/DialogCanvas");
        return root ? root->findChild(path.substr(std::string("UI/DialogCanvas/").size())) : nullptr;
    }
};

TEST_F(BattlePassSceneTest, TheTrackHasAFieldPerLevelWithItsRewardsAndStates) {
    game::LevelOrder* order = game::LevelOrder::instance.get();
    ASSERT_TRUE(order);
    const int levels = order->defaultLevels.Length();
    ASSERT_GT(levels, 3);
    // Fatal, because the indexes used below rest on fields, levels and reward groups having the
    // same count.
    ASSERT_EQ(game::EconomyManager::instance->battlePassRewards.battlePassRewards.size(), static_cast<size_t>(levels))
        << "one reward group per level";
    // The progress is in place before the dialog is shown, with activeLevelIndex agreeing with the
    // entry marked Active.
    order->finalLevels[0]->levelState = LevelState::Completed;
    order->finalLevels[1]->levelState = LevelState::Skipped;
    order->finalLevels[2]->levelState = LevelState::Active;
    order->activeLevelIndex = 2;
    // The key is spelled out instead of built with BattlePassKeys, so a changed key name, which
    // would lose what players have stored, makes the state check of field 0 fail.
    store().setString("BattlePassFreeCollected0", "aaa");

    game::UIManager::Show(DialogIDs::BattlepassCurrentStateDialog);
    seconds(0.5);
    engine::GameObject* track = at(kTrack);
    ASSERT_TRUE(track && track->activeInHierarchy());
    // The marker is the last child and the fields come before it in level order, so a child index
    // below levels is also a level index. The field lambda and the unlock test both rely on this.
    ASSERT_EQ(static_cast<int>(track->childCount()), levels + 1) << "one field per level and the marker";
    auto field = [&](int i) { return track->child(static_cast<size_t>(i))->getComponent<game::BattlePassField>(); };
    ASSERT_TRUE(field(levels - 1));
    EXPECT_EQ(field(levels - 1)->levelId, levels - 1);
    EXPECT_EQ(track->child(static_cast<size_t>(levels - 1))->name(), "Field" + std::to_string(levels - 1));
    // The test id sits on the field's "Free" child, not on the field itself, and ends in the
    // level's index.
    auto testIdOf = [&](int i) {
        return track->child(static_cast<size_t>(i))->findChild("Free")->getComponent<game::testing::CorvaneTestId>()->testId;
    };
    EXPECT_EQ(testIdOf(0), "BattlePassTrackFree_0");
    EXPECT_EQ(testIdOf(7), "BattlePassTrackFree_7");
    // Field 0 is completed and has its stored key, so its free side is collected (2). Field 1 was
    // skipped, which still opens the free side (3), while its vip side is 5 because the pass was
    // not bought. Field 2 is still being played and stays at 0.
    EXPECT_EQ(field(0)->freeState, 2);
    EXPECT_EQ(field(1)->freeState, 3);
    EXPECT_EQ(field(1)->vipState, 5);
    EXPECT_FLOAT_EQ(field(0)->fillAmount(), 1);
    EXPECT_EQ(field(2)->freeState, 0);
    EXPECT_EQ(field(0)->fieldSetRewardFree->rewardAmounts[0]->text, "x25");
    EXPECT_TRUE(field(1)->gameObject()->activeSelf());
    // A field out of view is only switched off. It remains a child of the track with its
    // component, which is why the count and the id of the last field could be checked above.
    EXPECT_FALSE(field(levels - 1)->gameObject()->activeSelf()) << "fields far from the view are off";

    // Runs only on request, so a normal test run does not touch the source tree.
    if (std::getenv("DESKBOUND_WRITE_UI_SCREENSHOTS")) {
        engine::SoftwareRenderer renderer;
        renderer.attach(engine->loop());
        // The renderer draws with the loop it is attached to, so frames have to pass before there
        // is a picture to write.
        frames(2);
        EXPECT_TRUE(renderer.writePng(std::filesystem::path(DESKBOUND_SOURCE_DIR) / "docs/screenshots/battle-pass-track.png"));
        // The renderer is local to this block and has to leave the loop before it is destroyed.
        renderer.detach();
    }
    // The collect button of the second field pays its free reward.
    const int coins = game::EconomyManager::instance->coins;
    // Level 1 pays 30 coins. The gain is measured against the balance read just before, and the
    // free side moves from 3 to 2.
    field(1)->bottomButton->press();
    frames(2);
    EXPECT_EQ(game::EconomyManager::instance->coins, coins + 30);
    EXPECT_EQ(field(1)->freeState, 2);
    game::UIManager::Close(DialogIDs::BattlepassCurrentStateDialog);
    seconds(0.5);
}

TEST_F(BattlePassSceneTest, AFirstFinishPlaysTheMarkersAndTheNewFieldsUnlockAnimations) {
    game::LevelOrder* order = game::LevelOrder::instance.get();
    ASSERT_TRUE(order);
    order->finalLevels[0]->levelState = LevelState::Completed;
    order->finalLevels[1]->levelState = LevelState::Completed;
    order->finalLevels[2]->levelState = LevelState::Active;
    order->activeLevelIndex = 2;
    // A static member, set before Show so that the dialog finds it on opening. FirstTime is the
    // case in which the unlock animations play.
    game::BattlepassLevelDoneDialog::levelDoneState = game::LevelDoneState::FirstTime;
    game::UIManager::Show(DialogIDs::LevelDoneBattlePass);
    // One frame is enough to build the track. Waiting longer would use up part of the animation
    // that is timed below.
    frames(1);
    engine::GameObject* track = at(kDoneTrack);
    ASSERT_TRUE(track && track->activeInHierarchy());
    // The marker is the child after the last field. With level 2 active, the level just finished
    // is 1, and field 3 serves as one that must stay still.
    engine::GameObject* marker = track->child(track->childCount() - 1);
    engine::GameObject* field = track->child(1); // the field of the level just finished
    engine::GameObject* later = track->child(3);
    auto* markerAnimator = marker->getComponent<engine::Animator>();
    auto* fieldAnimator = field->getComponent<engine::Animator>();
    ASSERT_TRUE(markerAnimator && markerAnimator->hasController());
    ASSERT_TRUE(fieldAnimator && fieldAnimator->hasController());
    engine::GameObject* lock = field->findChild("LockedBadge");
    engine::GameObject* badge = field->findChild("CompletedBadge");

    // The checks sample a moving pose, so the waits are part of the expectation: about 0.45 s in,
    // the marker is enlarged and the lock is leaning to its negative side. Changing the clips'
    // timing means changing these waits.
    seconds(0.45);
    EXPECT_TRUE(markerAnimator->currentStateInfo(0).isName("Unlock"));
    EXPECT_GT(scaleOf(marker), 1.1f) << "the marker pops";
    EXPECT_TRUE(fieldAnimator->currentStateInfo(0).isName("Unlock"));
    EXPECT_LT(tilt(lock), -3) << "the lock shakes";
    EXPECT_TRUE(later->getComponent<engine::Animator>()->currentStateInfo(0).isName("Idle")) << "only the new field";
    // Now about 1.55 s in: the lock has had its turn and the completed badge is on and larger than
    // its rest size.
    seconds(1.1);
    EXPECT_TRUE(badge->activeSelf());
    EXPECT_GT(scaleOf(badge), 1.1f) << "the completed badge pops out";
    // Long enough for both animators to fall back to Idle by themselves.
    seconds(3);
    EXPECT_TRUE(markerAnimator->currentStateInfo(0).isName("Idle"));
    EXPECT_TRUE(fieldAnimator->currentStateInfo(0).isName("Idle"));
    // A clip that ended a little off its rest pose would leave the object enlarged or tilted for
    // as long as the dialog is open.
    for (engine::GameObject* o : {marker, lock, badge}) {
        SCOPED_TRACE(o->name());
        EXPECT_NEAR(scaleOf(o), 1, 1e-3) << "at rest after the animation";
        EXPECT_NEAR(tilt(o), 0, 1e-2);
    }
    // The lock ends switched off; its scale and tilt could still be read above because an inactive
    // object keeps its transform.
    EXPECT_FALSE(lock->activeSelf());
    game::UIManager::Close(DialogIDs::LevelDoneBattlePass);
    seconds(0.5);
}

TEST_F(BattlePassSceneTest, TheBuyDialogsCoinsLabelCarriesThePassesCoinsOnceInEveryLanguage) {
    game::UIManager::Show(DialogIDs::BuyBattlePassDialog);
    seconds(0.3);
    engine::GameObject* label = at(kBuyCoins);
    ASSERT_TRUE(label && label->activeInHierarchy());
    auto* coins = label->getComponent<engine::UiText>();
    EXPECT_EQ(coins->text, "500 Coins");
    // Counts how often "500" stands in the label, starting each search one character after the
    // last hit. "500 Coins" gives 1, and a label that got its amount twice, "500 500 Coins", gives
    // 2.
    auto prefixes = [&] {
        int n = 0;
        for (size_t at = coins->text.find("500"); at != std::string::npos; at = coins->text.find("500", at + 1)) ++n;
        return n;
    };
    // English comes last, so the label can be compared with its first text after going through the
    // other languages.
    for (const char* language : {"German", "Arabic", "Russian", "English"}) {
        SCOPED_TRACE(language);
        game::LanguageManager::instance->SwitchToLanguage(language, true);
        // The switch takes effect some frames later. The loop ends as soon as the text container
        // reports the new language, and after 600 frames at the latest, so a switch that fails
        // ends in failed checks rather than a hang.
        for (int i = 0; i < 600 && game::ScriptableTextContainer::instance->currentLanguage != language; ++i) frames(1);
        seconds(0.2);
        EXPECT_EQ(prefixes(), 1) << coins->text;
        // rfind with position 0 can only match at the start, so this asks whether the text begins
        // with "500 ", in Arabic too.
        EXPECT_EQ(coins->text.rfind("500 ", 0), 0u) << coins->text;
    }
    EXPECT_EQ(coins->text, "500 Coins");
    game::UIManager::Close(DialogIDs::BuyBattlePassDialog);
    seconds(0.3);
    // A second opening must not put the amount in front of a text that already has it.
    game::UIManager::Show(DialogIDs::BuyBattlePassDialog);
    seconds(0.3);
    EXPECT_EQ(coins->text, "500 Coins") << "shown again";
    game::UIManager::Close(DialogIDs::BuyBattlePassDialog);
    seconds(0.3);
}

TEST_F(BattlePassSceneTest, WhatTheTrackDialogsOpenOverThemselvesIsDrawnAboveThem) {
    engine::GameObject* canvas = engine->world().find("UI/DialogCanvas");
    ASSERT_TRUE(canvas);
    // Gives a dialog's position among the canvas's children; later siblings are drawn over earlier
    // ones. A missing name is recorded as a failure of its own, since the -1 could otherwise let a
    // comparison pass.
    auto place = [&](const std::string& name) {
        for (size_t i = 0; i < canvas->childCount(); ++i)
            if (canvas->child(i)->name() == name) return static_cast<int>(i);
        ADD_FAILURE() << name << " is not in the dialog canvas";
        return -1;
    };
    // Both track dialogs are compared with each of the six, twelve pairs in all.
    for (const char* track : {"BattlepassLevelDoneDialog", "BattlepassCurrentStateDialog"})
        for (const char* over : {"LiveOpsLeaderboardDialog", "SpecialOfferTempPackDialog", "SpecialOfferRewardedVideoDialog",
                                 "NewSpecialOfferDialog", "BuyBattlePassDialog", "PurchaseSuccessDialog"}) {
            SCOPED_TRACE(std::string(over) + " over " + track);
            EXPECT_GT(place(over), place(track));
        }
}

} // namespace
