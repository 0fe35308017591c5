// The bar: selection and its frame, dividers, arrows, keyboard stepping,
// good drops spending uses, and the bar's fades.
#include "../inventory/InventoryTestUtil.h"

#include "game/room/DroppableObject.h"
#include "game/room/assetbar/AutoFinishButtonScript.h"
#include "game/room/input/InputManager.h"
#include "game/ui/DialogInstance.h"
#include "game/ui/LoadingPanel.h"
#include "game/ui/UIManager.h"

using namespace inventory_test;

namespace {

// Runs the asset bar that BarFixture sets up and reads back what taps, arrows, keyboard steps,
// drops and dialogs do to it. The selection is held twice, in bar->selected and in
// rules->selectedInventoryItem, so many checks compare the two. Tests that add an item by hand
// call GetAssetsInAssetbarOnStart, then ActivateAssetInAssetBar, then AddAsset, and read the bar's
// order through contentNames. Fades and scrolls need time to pass, so seconds() runs before their
// end values are read.
class AssetBarTest : public BarFixture {
protected:
    engine::GameObject* viewport() const { return content->parent(); }
    // Sends down, up and click in the order of a real press. One tap selects the item and a second
    // tap on the selected item deselects it, so the number of taps in a test matters.
    void tapItem(InventoryObjectCollection* item) {
        auto* s = item->gameObject()->getComponent<game::SelectableInventoryObject>();
        s->OnPointerDownNewInput();
        s->OnPointerUpNewInput();
        s->OnPointerClickNewInput();
    }
    // 1 is the top of the list and 0 the bottom, so scrolling down lowers the value.
    float scroll() const { return bar->ScrollValue(); }
};

TEST_F(AssetBarTest, SelectingPutsTheFrameOnTheItemAndSelectingAgainParksIt) {
    auto items = shownItems(2);
    InventoryObjectCollection* incomplete = addItem(itemJson("Lock", {{"completeIndex", 3}}));
    bar->Setup();
    // One piece against a completeIndex of 3 leaves the item incomplete, which is why the
    // selection below is refused.
    incomplete->AddAmount(1, false);

    bar->Select(incomplete->gameObject(), true);
    EXPECT_FALSE(bar->selected) << "an incomplete item cannot be selected";
    EXPECT_TRUE(bar->isDeselected());

    tapItem(items[0]);
    EXPECT_EQ(bar->selected.get(), items[0]->gameObject());
    EXPECT_EQ(rules->selectedInventoryItem.get(), items[0]) << "the rules see the same selection";
    EXPECT_EQ(frame()->gameObject()->parent(), items[0]->gameObject());
    seconds(0.25);
    // maxAlpha counts in 0 to 255 while CurrentAlpha runs from 0 to 1, hence the division.
    EXPECT_FLOAT_EQ(frame()->CurrentAlpha(), frame()->maxAlpha / 255.0f) << "faded in";

    tapItem(items[1]);
    EXPECT_EQ(bar->selected.get(), items[1]->gameObject());
    EXPECT_EQ(frame()->gameObject()->parent(), items[1]->gameObject());

    bar->DragStarted(items[1]);
    EXPECT_EQ(bar->selected.get(), items[1]->gameObject()) << "a drag of the selected item keeps it";

    tapItem(items[1]);
    EXPECT_FALSE(bar->selected);
    EXPECT_FALSE(rules->selectedInventoryItem);
    EXPECT_TRUE(bar->isDeselected());
    // The viewport is the parent of the content, so the parked frame is no longer attached to an
    // item that may be removed or hidden.
    EXPECT_EQ(frame()->gameObject()->parent(), viewport());
    seconds(0.25);
    EXPECT_FLOAT_EQ(frame()->CurrentAlpha(), 0.0f);
}

TEST_F(AssetBarTest, AnAutomaticDeselectionTellsTheRulesAndAPlainOneDoesNot) {
    load(levelWith(R"({"taskCollectionName": "A", "tasks": [{"conditions": [)" +
                   cond("Deselected", R"("Item0")", "put away") + R"(]}]})"));
    auto items = shownItems(1);
    tapItem(items[0]);
    // The first argument asks for a fade of the frame, the second for the rules to be told. Here
    // the rules are not told, so the bar and the rules disagree until the next tap.
    bar->Deselect(true, false);
    EXPECT_TRUE(rules->selectedInventoryItem) << "the rules still hold their selection";
    tapItem(items[0]);
    EXPECT_FALSE(rules->selectedInventoryItem) << "the second tap was the rules' deselection";
    take();
    tapItem(items[0]);
    // The opposite pair: the rules are told and there is no fade, so the frame's alpha is already
    // 0 without any time passing.
    bar->Deselect(false, true);
    EXPECT_FALSE(rules->selectedInventoryItem);
    EXPECT_FLOAT_EQ(frame()->CurrentAlpha(), 0.0f) << "without a fade the frame goes at once";
}

TEST_F(AssetBarTest, OneDividerStandsBetweenEveryTwoShownItems) {
    EXPECT_EQ(contentNames(), std::vector<std::string>{});
    auto items = shownItems(1);
    EXPECT_EQ(contentNames(), std::vector<std::string>{"Item0"});
    for (int i = 1; i < 4; ++i) {
        InventoryObjectCollection* item = addItem(itemJson("Item" + std::to_string(i)));
        // The bar's list of assets is refreshed before the new item is activated and added. The
        // same three steps in this order bring in each later item in these tests.
        bar->GetAssetsInAssetbarOnStart();
        bar->ActivateAssetInAssetBar(item->gameObject(), false);
        bar->AddAsset(item->gameObject());
        items.push_back(item);
    }
    EXPECT_EQ(contentNames(), (std::vector<std::string>{"Item0", "|", "Item1", "|", "Item2", "|", "Item3"}));
    EXPECT_TRUE(bar->scrollRect->vertical) << "four items do not fit";
    // Four items and three dividers make seven children, so the dividers stand at the odd indices
    // 1, 3 and 5.
    for (size_t i = 1; i < 7; i += 2) EXPECT_NE(content->child(i)->name().find("divider_c_"), std::string::npos);

    // Taking out Item1 also takes out one divider: seven shown names become five. The item's
    // object stays a child of the content, moved behind the shown ones, so code that walks the
    // children must not take each of them for a shown item.
    bar->RemoveAsset(items[1]->gameObject());
    EXPECT_EQ(contentNames(), (std::vector<std::string>{"Item0", "|", "Item2", "|", "Item3"}));
    EXPECT_EQ(content->children().back(), items[1]->gameObject()) << "a removed item waits at the end";
    EXPECT_FALSE(bar->scrollRect->vertical);
    EXPECT_EQ(bar->getNumberOfActiveAssets(), 3);
}

TEST_F(AssetBarTest, ArrowsDoNothingAndHideUntilMoreItemsAreShownThanFit) {
    // Checks on every call that both arrows have the same state, then returns it, so one value can
    // speak for the pair.
    const auto arrowsShown = [&] {
        const bool up = bar->assetbarBtnUp->gameObject()->activeSelf();
        EXPECT_EQ(up, bar->assetbarBtnDown->gameObject()->activeSelf()) << "the two arrows show together";
        return up;
    };
    auto items = shownItems(3);
    EXPECT_FALSE(arrowsShown()) << "three items fit: nothing to scroll";
    bar->ArrowDown();
    // Half a second outlasts the 0.4 second scroll, so a step that had wrongly begun would show in
    // the value.
    seconds(0.5);
    EXPECT_FLOAT_EQ(scroll(), 1.0f);
    bar->ArrowUp();
    seconds(0.5);
    EXPECT_FLOAT_EQ(scroll(), 1.0f);

    InventoryObjectCollection* fourth = addItem(itemJson("Item3"));
    bar->GetAssetsInAssetbarOnStart();
    bar->ActivateAssetInAssetBar(fourth->gameObject(), false);
    bar->AddAsset(fourth->gameObject());
    EXPECT_TRUE(arrowsShown()) << "a fourth item does not fit";
    // A pull followed by a release is a whole drag; the arrows must survive it as long as four
    // items are shown.
    bar->InventoryObjectPulled();
    bar->InventoryObjectReleased();
    EXPECT_TRUE(arrowsShown()) << "a drag that ends keeps them";
    bar->RemoveAsset(items[0]->gameObject());
    EXPECT_FALSE(arrowsShown()) << "back to three";
}

TEST_F(AssetBarTest, ArrowsStepByOneHiddenItemOverFourTenthsOfASecond) {
    shownItems(5); // two more than fit: a step is 1/2
    bar->ArrowDown();
    // Halfway through the scroll the value must lie strictly between its start at 1 and its end at
    // 0.5, which rules out a jump.
    seconds(0.2);
    EXPECT_GT(scroll(), 0.5f);
    EXPECT_LT(scroll(), 1.0f);
    // 0.2 and 0.25 seconds add up to 0.45, just past the end of the step. With five items and
    // three that fit, the steps go 1, 0.5, 0, and a third press stays at 0.
    seconds(0.25);
    EXPECT_FLOAT_EQ(scroll(), 0.5f);
    bar->ArrowDown();
    seconds(0.45);
    EXPECT_FLOAT_EQ(scroll(), 0.0f);
    bar->ArrowDown();
    seconds(0.45);
    EXPECT_FLOAT_EQ(scroll(), 0.0f) << "clamped at the bottom";
    bar->ArrowUp();
    seconds(0.45);
    EXPECT_FLOAT_EQ(scroll(), 0.5f);
}

TEST_F(AssetBarTest, ScrollingIntoViewBringsAHiddenItemInsideTheEdges) {
    auto items = shownItems(6);
    engine::GameObject* last = items.back()->gameObject();
    const float bottom = game::AssetBar::WorldPositionOf(bar->bottomPosition.get()).y;
    // World y grows upward, so a value below the bottom marker means the last item starts hidden.
    // Without this the scroll below would prove nothing.
    ASSERT_LT(game::AssetBar::WorldPositionOf(last).y, bottom);
    bar->MoveDownToView(items[0]->gameObject()); // already in view: ends at once
    bar->MoveScrollBarToAsset(items.back());
    seconds(2);
    EXPECT_GE(game::AssetBar::WorldPositionOf(last).y, bottom - 1e-3f);
    EXPECT_LT(scroll(), 1.0f);

    // A move down cancels the move up, and the reverse.
    bar->SetScrollValue(1);
    frames(1);
    bar->MoveUpToView(last);
    bar->MoveDownToView(items[0]->gameObject());
    // The last item is out of view at scroll 1, so an uncancelled move toward it would have
    // lowered the value within this second.
    seconds(1);
    EXPECT_FLOAT_EQ(scroll(), 1.0f);
}

TEST_F(AssetBarTest, KeyboardSteppingWrapsAndSkipsItemsStillCounting) {
    bar->SelectAssetFromKeyboard(true);
    EXPECT_FALSE(bar->selected) << "nothing to step through";

    auto items = shownItems(1);
    bar->SelectAssetFromKeyboard(true);
    EXPECT_EQ(bar->selected.get(), items[0]->gameObject());
    // With one item the step wraps round to the item already selected, and that counts as a
    // deselection.
    bar->SelectAssetFromKeyboard(true);
    EXPECT_FALSE(bar->selected) << "the one item again: deselected";

    // The item needs two pieces and shows a counter. It is visible in the bar like the others, but
    // the stepping passes over it until it is complete.
    InventoryObjectCollection* counting = addItem(itemJson("Map", {{"completeIndex", 2}, {"hasCounter", true}}));
    InventoryObjectCollection* second = addItem(itemJson("Second"));
    bar->GetAssetsInAssetbarOnStart();
    for (auto* i : {counting, second}) {
        bar->ActivateAssetInAssetBar(i->gameObject(), false);
        bar->AddAsset(i->gameObject());
    }
    ASSERT_EQ(contentNames(), (std::vector<std::string>{"Item0", "|", "Map", "|", "Second"}));
    // Nothing is selected here, yet the first step forward lands on Second and not on Item0: the
    // stepping goes on from Item0, the last item it reached. The next step wraps to Item0 and the
    // third passes Map again.
    std::vector<std::string> order;
    for (int i = 0; i < 3; ++i) {
        bar->SelectAssetFromKeyboard(true);
        order.push_back(bar->selected ? bar->selected->name() : "-");
    }
    EXPECT_EQ(order, (std::vector<std::string>{"Second", "Item0", "Second"})) << "Map still counts pieces";
    // Going back starts from Second, where the forward run ended: past Map to Item0, round the
    // start to Second, then to Item0 again.
    order.clear();
    for (int i = 0; i < 3; ++i) {
        bar->SelectAssetFromKeyboard(false);
        order.push_back(bar->selected ? bar->selected->name() : "-");
    }
    EXPECT_EQ(order, (std::vector<std::string>{"Item0", "Second", "Item0"}));
}

class DropTest : public AssetBarTest, public ::testing::WithParamInterface<std::tuple<int, bool, int, bool>> {};

// amount before the drop, non-flow condition, amount after, item stays.
TEST_P(DropTest, AGoodDropSpendsOneUseAndTheLastUseRemovesTheItem) {
    const auto [before, nonFlow, after, stays] = GetParam();
    auto items = shownItems(2);
    auto* key = world().createObject("Key room object");
    // The dropped object is a separate room object, not the bar's own item; the two share the name
    // Item0.
    key->addComponent<game::InteractableCollection>()->interactableName = "Item0";
    auto* droppable = key->addComponent<game::DroppableObject>();
    droppable->amount = before;
    auto* door = object("Door");
    tapItem(items[0]);

    // The flag is static and outlives a single case, so every case sets it before the drop reads
    // it.
    game::SingleLevelController::isCurrentConditionNonFlow = nonFlow;
    bar->DroppedOn(droppable, door);
    EXPECT_EQ(droppable->amount, after);
    EXPECT_EQ(items[0]->gameObject()->activeSelf(), stays);
    EXPECT_EQ(static_cast<bool>(bar->selected), stays);
    EXPECT_EQ(static_cast<bool>(rules->selectedInventoryItem), stays);
    // Two shown items and their divider give three names. When the last use removes Item0, its
    // divider goes too and one name is left.
    EXPECT_EQ(contentNames().size(), stays ? 3u : 1u);
}

// A use is spent from 1 to 0, which removes the item, and from 2 to 1, which keeps it. An amount
// of -1 is not counted down and the item stays. A non-flow condition spends nothing, so even an
// amount of 1 survives the drop.
INSTANTIATE_TEST_SUITE_P(Uses, DropTest,
                         ::testing::Values(std::tuple{1, false, 0, false}, std::tuple{2, false, 1, true},
                                           std::tuple{-1, false, -1, true}, std::tuple{1, true, 1, true}));

// A good drop of an item with uses left, through the rule engine: the bar
// and the rules hold the same selection after it, so the next tap selects
// in both (and a drop that keeps the selection keeps it in both).
class DropSelectionTest : public AssetBarTest, public ::testing::WithParamInterface<bool> {};

TEST_P(DropSelectionTest, TheBarAndTheRulesAgreeOnTheSelectionAfterAGoodDrop) {
    const bool deselectOnDrop = GetParam();
    load(levelWith(R"({"taskCollectionName": "A", "tasks": [{"conditions": [)" +
                   cond("DroppedOn", R"("Item0", "Door")", "opened") + "," +
                   cond("DroppedOn", R"("Item0", "Door")", "opened again") + R"(]}]})"));
    auto items = shownItems(1);
    auto* key = world().createObject("Key room object");
    key->addComponent<game::InteractableCollection>()->interactableName = "Item0";
    auto* droppable = key->addComponent<game::DroppableObject>();
    droppable->amount = 3;
    droppable->deselectAllOnDrop = deselectOnDrop;
    auto* door = object("Door");
    // Cleared before the tap, so the exact comparison below covers the tap and the drop together:
    // one pulse of 50 and nothing else.
    doubles.vibration->felt.clear();

    tapItem(items[0]);
    ASSERT_EQ(rules->selectedInventoryItem.get(), items[0]);
    // Raised as an event instead of calling the bar directly, so that the rules judge the drop and
    // the bar reacts to their verdict.
    events->interactableDroppedOn.raise(droppable, door);
    EXPECT_EQ(droppable->amount, 2);
    EXPECT_EQ(doubles.vibration->felt, std::vector{platform::VibrationCall::pulse(50)}) << "the pop of a good drop";
    EXPECT_EQ(static_cast<bool>(bar->selected), !deselectOnDrop);
    EXPECT_EQ(static_cast<bool>(rules->selectedInventoryItem), !deselectOnDrop);

    // With deselectOnDrop false both sides still hold Item0, so this tap clears both. With true
    // both are empty, so it selects in both. If they disagreed after the drop, one tap would leave
    // them opposite.
    tapItem(items[0]);
    EXPECT_EQ(static_cast<bool>(bar->selected), deselectOnDrop) << "the next tap flips both the same way";
    EXPECT_EQ(static_cast<bool>(rules->selectedInventoryItem), deselectOnDrop);
}

INSTANTIATE_TEST_SUITE_P(DeselectAllOnDrop, DropSelectionTest, ::testing::Bool());

TEST_F(AssetBarTest, TheBarAndTheAutoFinishButtonFadeIn) {
    auto* group = bar->gameObject()->getComponent<engine::CanvasGroup>();
    EXPECT_FLOAT_EQ(group->alpha, 0.0f) << "hidden until the gameplay screen shows it";
    bar->ShowAssetBar();
    // Half of a 0.4 second fade, so alpha is near 0.5; the tolerance allows for the length of a
    // frame.
    seconds(0.2);
    EXPECT_NEAR(group->alpha, 0.5f, 0.05f);
    seconds(0.25);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    bar->HideAssetBar();
    // Input is cut as soon as hiding starts, not when the fade ends, so a fading bar takes no
    // taps.
    EXPECT_FALSE(group->interactable);
    seconds(0.45);
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);

    bar->SetAutoFinishButtonState(true);
    engine::CanvasGroup* button = bar->autoCompleteButton.get();
    EXPECT_TRUE(button->gameObject()->activeSelf());
    // The button fades faster than the bar: it is partly visible after 0.1 seconds and full by
    // 0.25.
    seconds(0.1);
    EXPECT_GT(button->alpha, 0.3f);
    EXPECT_LT(button->alpha, 0.8f);
    seconds(0.15);
    EXPECT_FLOAT_EQ(button->alpha, 1.0f);

    bar->FadeBlackPanel(true);
    // The close button switches at once in both directions, while the black panel takes time to
    // reach 160/255, about 0.63, or 0.
    EXPECT_TRUE(bar->closeZoomZone->activeSelf());
    seconds(0.4);
    EXPECT_NEAR(bar->fadePanel->CurrentAlpha(), 160 / 255.0f, 1e-4f);
    bar->FadeBlackPanel(false);
    EXPECT_FALSE(bar->closeZoomZone->activeSelf());
    seconds(0.4);
    EXPECT_FLOAT_EQ(bar->fadePanel->CurrentAlpha(), 0.0f);
}

class BarWithDialogsTest : public AssetBarTest {
protected:
    // The HUD's dialog shows and hides the bar with it.
    void beforeBar() override {
        ui = add<game::UIManager>("UI");
        auto* hud = add<game::DialogInstance>("HUD");
        hud->dialogInstanceId = game::DialogIDs::GamePlayMenu;
        // The button test below needs this: it opens this dialog and expects the buttons to reach
        // the bar.
        hud->blockGameplay = false;
    }
    game::UIManager* ui = nullptr;
};

TEST_F(BarWithDialogsTest, TheBarShowsAndHidesWithTheGameplayScreen) {
    auto* group = bar->gameObject()->getComponent<engine::CanvasGroup>();
    // Showing some other dialog must leave the bar hidden; only GamePlayMenu brings it in.
    game::UIManager::Show(game::DialogIDs::MainMenu);
    seconds(0.5);
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);
    game::UIManager::Show(game::DialogIDs::GamePlayMenu);
    seconds(0.5);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    EXPECT_TRUE(group->interactable);
    game::UIManager::Close(game::DialogIDs::GamePlayMenu);
    seconds(0.5);
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);
}

} // namespace

namespace {

TEST_F(BarWithDialogsTest, TheNextAndPreviousButtonsStepTheBarOnlyOnThePlainGameplayScreen) {
    // A static flag, set here so that a value left by another test cannot decide the outcome.
    game::LoadingPanel::loadingShown = false;
    auto* hub = add<game::InputManager>("Input");
    int bumpers = 0;
    // Both bumpers feed one counter, so it tells whether a press went to the dialog side,
    // whichever button it was.
    hub->rightBumper.add([&](bool) { ++bumpers; });
    hub->leftBumper.add([&](bool) { ++bumpers; });
    auto items = shownItems(2);

    game::UIManager::Show(game::DialogIDs::MainMenu);
    // The press raises a bumper event and leaves the bar alone. The counter then stays at 1
    // through the later presses, which shows that each press goes one way and not both.
    hub->InventoryUpButton(false);
    EXPECT_FALSE(bar->selected) << "over a menu the buttons are the dialog's";
    EXPECT_EQ(bumpers, 1);

    game::UIManager::Close(game::DialogIDs::MainMenu);
    game::UIManager::Show(game::DialogIDs::GamePlayMenu);
    hub->InventoryUpButton(false);
    EXPECT_EQ(bar->selected.get(), items[0]->gameObject());
    // With two items, a step in either direction leads to the other one.
    hub->InventoryDownButton(false);
    EXPECT_EQ(bar->selected.get(), items[1]->gameObject());
    EXPECT_EQ(bumpers, 1);
}

} // namespace
