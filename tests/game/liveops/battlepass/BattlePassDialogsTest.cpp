// The two track dialogs: the level's end chooses the battle-pass level-done
// dialog while the pass is on, the unlock animation of a first finish
// (marker, fills, the block panel), and the listeners both dialogs drop
// when they hide or are destroyed.
#include "BattlePassFixture.h"

#include "game/level/Constants.h"
#include "game/liveops/battlepass/BattlepassCurrentStateDialog.h"
#include "game/liveops/battlepass/BattlepassLevelDoneDialog.h"
#include "game/liveops/battlepass/BuyBattlePassDialog.h"
#include "game/room/input/InputManager.h"

namespace battlepass_test {
namespace {

using game::BattlepassCurrentStateDialog;
using game::BattlepassLevelDoneDialog;
using game::Constants;
using game::DialogIDs;
using DoneState = game::LevelDoneState;

class BattlePassDialogsTest : public BattlePassFixture {
protected:
    // A dialog on an inactive object with a track of every level, fields
    // one step apart, and the marker as the track's last child.
    template <class D> D* dialog() {
        engine::GameObject* go = world().createObject("Dialog");
        go->setActive(false);
        engine::GameObject* holder = child(go, "Track");
        auto* holderRect = holder->addComponent<engine::RectTransform>();
        for (int i = 0; i < kLevels; ++i) makeField(i, holder)->gameObject()->transform().setLocalPosition({410.0f * static_cast<float>(i), 0, 0});
        engine::GameObject* marker = child(holder, "Marker");
        marker->transform().setLocalPosition({0, 250, 0});
        auto* d = go->addComponent<D>();
        d->fieldsHolder = holderRect;
        d->newLevelCompletedAnimator = marker->addComponent<engine::Animator>();
        return d;
    }
    template <class D> float markerX(D* d) { return d->newLevelCompletedAnimator->gameObject()->transform().position().x; }
};

TEST_F(BattlePassDialogsTest, ALevelsEndOpensTheBattlePassDialogWhileThePassIsOnAndTheSceneHasIt) {
    EXPECT_EQ(order->LevelDoneDialogId(), DialogIDs::LevelDone) << "no battle-pass dialog in the scene";
    dialog<BattlepassLevelDoneDialog>();
    EXPECT_EQ(order->LevelDoneDialogId(), DialogIDs::LevelDoneBattlePass);
    Constants::battlePassEnabled = false;
    EXPECT_EQ(order->LevelDoneDialogId(), DialogIDs::LevelDone);
}

TEST_F(BattlePassDialogsTest, AFirstFinishMovesTheMarkerOntoTheNewFieldOnce) {
    auto* d = dialog<BattlepassLevelDoneDialog>();
    engine::GameObject* block = child(d->gameObject(), "Block");
    d->blockPanel = block;
    setStates({LevelState::Completed, LevelState::Completed, LevelState::Completed, LevelState::Active});
    order->activeLevelIndex = 3;
    BattlepassLevelDoneDialog::levelDoneState = DoneState::FirstTime;
    d->gameObject()->setActive(true);
    EXPECT_TRUE(block->activeSelf());
    seconds(0.2);
    EXPECT_FLOAT_EQ(markerX(d), 410) << "starts on the field before the new one";
    EXPECT_EQ(BattlepassLevelDoneDialog::levelDoneState, DoneState::NthTime);
    auto* newField = d->fieldsHolder->gameObject()->child(2)->getComponent<BattlePassField>();
    EXPECT_FLOAT_EQ(newField->fillAmount(), 0) << "the new field fills from nothing";
    seconds(2);
    EXPECT_FLOAT_EQ(markerX(d), 820) << "moved onto the new field";
    EXPECT_TRUE(block->activeSelf()) << "input blocked while the glow plays";
    seconds(2);
    EXPECT_FALSE(block->activeSelf());
    EXPECT_FLOAT_EQ(newField->fillAmount(), 0.5f);
    EXPECT_FLOAT_EQ(d->fieldsHolder->gameObject()->child(1)->getComponent<BattlePassField>()->fillAmount(), 1);

    // Reopened for the same level: no second animation.
    d->gameObject()->setActive(false);
    d->newLevelCompletedAnimator->gameObject()->transform().setPosition({0, 250, 0});
    d->gameObject()->setActive(true);
    seconds(0.2);
    EXPECT_FLOAT_EQ(markerX(d), 820);
    EXPECT_FALSE(block->activeSelf());
}

TEST_F(BattlePassDialogsTest, OverTheMainMenuTheDialogIsAPlainTrackView) {
    auto* d = dialog<BattlepassLevelDoneDialog>();
    d->nextLevelButton = child(d->gameObject(), "Next");
    d->continueButton = child(d->gameObject(), "Continue");
    game::UIManager::Show(DialogIDs::MainMenu);
    setStates({LevelState::Completed, LevelState::Completed, LevelState::Active});
    order->activeLevelIndex = 2;
    BattlepassLevelDoneDialog::levelDoneState = DoneState::FirstTime;
    d->gameObject()->setActive(true);
    seconds(0.5);
    EXPECT_FLOAT_EQ(markerX(d), 410);
    EXPECT_FALSE(d->nextLevelButton->activeSelf());
    EXPECT_TRUE(d->continueButton->activeSelf());
    EXPECT_EQ(BattlepassLevelDoneDialog::levelDoneState, DoneState::FirstTime) << "no animation over the menu";
}

TEST_F(BattlePassDialogsTest, BothDialogsDropTheirListenersWhenHiddenOrDestroyed) {
    struct Case {
        const char* name;
        std::function<engine::Behaviour*()> make;
    } cases[] = {
        {"current state", [&] { return dialog<BattlepassCurrentStateDialog>(); }},
        {"level done", [&] { return dialog<BattlepassLevelDoneDialog>(); }},
    };
    setStates({LevelState::Completed, LevelState::Active});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t before = economy->refreshInventory.listenerCount();
        engine::Behaviour* d = c.make();
        d->gameObject()->setActive(true);
        frames(1);
        EXPECT_EQ(economy->refreshInventory.listenerCount(), before + 1);
        d->gameObject()->setActive(false);
        EXPECT_EQ(economy->refreshInventory.listenerCount(), before) << "hidden";
        d->gameObject()->setActive(true);
        world().destroyImmediate(d->gameObject());
        EXPECT_EQ(economy->refreshInventory.listenerCount(), before) << "destroyed";
        economy->RewardBattlePassField(0, false); // raises the event with the dialog gone
        frames(2);
    }
}

TEST_F(BattlePassDialogsTest, AnOpenDialogRefreshesItsFieldsWhenTheInventoryChanges) {
    auto* d = dialog<BattlepassCurrentStateDialog>();
    setStates({LevelState::Completed, LevelState::Active});
    d->gameObject()->setActive(true);
    frames(1);
    auto* f = d->fieldsHolder->gameObject()->child(0)->getComponent<BattlePassField>();
    ASSERT_EQ(f->vipState, 5);
    Constants::battlePassBought = true;
    economy->RewardBattlePassField(0, false);
    EXPECT_EQ(f->vipState, 3) << "the bought pass shows on the next inventory change";
}

TEST_F(BattlePassDialogsTest, TheBuyDialogClosesOnABackPressThatWentDownAndUpInItAndReopensWhereItCameFrom) {
    auto* input = add<game::InputManager>("Input");
    std::vector<DialogIDs> closed;
    ui->closeDialog.add([&](DialogIDs id) { closed.push_back(id); });
    engine::GameObject* go = world().createObject("Buy");
    auto* buy = go->addComponent<game::BuyBattlePassDialog>();
    frames(1);
    Constants::purchaseBattlePassOpenedFrom = DialogIDs::BattlepassCurrentStateDialog;
    game::UIManager::Show(DialogIDs::BuyBattlePassDialog);
    shown.clear();
    input->systemBackButton.raise();
    EXPECT_TRUE(closed.empty()) << "a release without its press here does nothing";
    input->systemBackDownButton.raise();
    EXPECT_TRUE(buy->didStartEscape);
    input->systemBackButton.raise();
    EXPECT_FALSE(buy->didStartEscape);
    EXPECT_EQ(closed, (std::vector<DialogIDs>{DialogIDs::BuyBattlePassDialog}));
    EXPECT_EQ(shown, (std::vector<DialogIDs>{DialogIDs::BattlepassCurrentStateDialog}));

    // Destroyed, it hears the back button no more.
    world().destroyImmediate(go);
    input->systemBackDownButton.raise();
    input->systemBackButton.raise();
    EXPECT_EQ(closed.size(), 1u);
}

} // namespace
} // namespace battlepass_test
