// Bar entries: counting units, multi-piece items with their counter, pieces
// that never take input, and the paper-clue name test.
#include "InventoryTestUtil.h"

#include "game/hints/HintHandController.h"

#include "engine/animation/AnimationSource.h"
#include "engine/animation/Animator.h"

using namespace inventory_test;

namespace {

// Fixture for single entries and for a parent whose pieces are entries themselves. A piece passes
// its units on to the parent, and the parent's counter text shows the progress.
class InventoryModelTest : public BarFixture {
protected:
    // A parent of `pieces` pieces with a counter text, each piece an entry below it.
    InventoryObjectCollection* multiPiece(int pieces) {
        // The parent needs as many units as it has pieces, so each piece's single unit brings it
        // one step nearer to complete.
        Json parent = itemJson("Map", {{"completeIndex", pieces}, {"hasCounter", true}});
        parent["children"].push_back({{"name", "Counter"},
                                      {"id", 1},
                                      {"active", false},
                                      {"components", Json::array({{{"type", "RectTransform"}}, {{"type", "UiText"}}})}});
        // Index 1 is the InventoryObjectCollection, which itemJson puts second. The ref points at
        // the child with id 1 above and picks its UiText, so changing the component order in
        // itemJson would send this field to the wrong component.
        parent["components"][1]["fields"]["amountText"] = {{"ref", 1}, {"component", "UiText"}};
        for (int i = 0; i < pieces; ++i)
            parent["children"].push_back(itemJson("MapPiece" + std::to_string(i), Json::object(), true, true));
        // The pieces come in as children in the same build, with both input components, so the
        // test can show that these get switched off. Setup runs after the whole family exists.
        InventoryObjectCollection* entry = addItem(parent);
        bar->Setup();
        return entry;
    }
    // The piece must exist: the result of findChild is used without a check.
    InventoryObjectCollection* piece(InventoryObjectCollection* parent, int i) {
        return parent->gameObject()->findChild("MapPiece" + std::to_string(i))->getComponent<InventoryObjectCollection>();
    }
    engine::UiText* counter(InventoryObjectCollection* parent) { return parent->amountText.get(); }
};

TEST_F(InventoryModelTest, EachPieceCountsOnItsParentAndTheCounterFollowsAfterAFifthOfASecond) {
    InventoryObjectCollection* map = multiPiece(3);
    ASSERT_TRUE(counter(map));
    EXPECT_TRUE(piece(map, 0)->hasParent());
    EXPECT_EQ(piece(map, 0)->GetParent(), map);

    // The unit goes to the piece, but the parent's count moves: 3 missing become 2, while the
    // piece keeps its own 1.
    piece(map, 0)->AddAmount(1, false);
    EXPECT_TRUE(map->gameObject()->activeSelf()) << "the parent shows with its first piece";
    EXPECT_TRUE(map->hasAppeared());
    EXPECT_EQ(map->GetMaxAmount(), 3);
    EXPECT_EQ(map->completeIndex, 2);
    EXPECT_EQ(piece(map, 0)->completeIndex, 1) << "a piece's own count never changes";
    EXPECT_FALSE(piece(map, 1)->gameObject()->activeSelf()) << "pieces still missing stay hidden";
    // These few frames have to stay below the 0.2 s delay, or the check for a still hidden counter
    // would fail.
    frames(6);
    EXPECT_FALSE(counter(map)->gameObject()->activeSelf()) << "not yet: the counter waits 0.2 s";
    seconds(0.2);
    EXPECT_TRUE(counter(map)->gameObject()->activeSelf());
    // The text is the maximum less what is missing, over the maximum: 3 - 2 = 1 gives "1/3", and
    // with one missing it is "2/3".
    EXPECT_EQ(counter(map)->text, "1/3");

    piece(map, 1)->AddAmount(1, false);
    seconds(0.25);
    EXPECT_EQ(counter(map)->text, "2/3");
    EXPECT_FALSE(map->isComplete());

    piece(map, 2)->AddAmount(1, false);
    seconds(0.25);
    EXPECT_EQ(counter(map)->text, "3/3");
    EXPECT_TRUE(map->isComplete());
    EXPECT_EQ(bar->getNumberOfActiveAssets(), 1) << "pieces are not bar items of their own";

    // Both the flag and the component's enabled state must be off for a piece; the parent, checked
    // after the loop, keeps its flag on.
    for (int i = 0; i < 3; ++i) {
        auto* s = piece(map, i)->gameObject()->getComponent<game::SelectableInventoryObject>();
        auto* d = piece(map, i)->gameObject()->getComponent<game::DraggableInventoryObject>();
        EXPECT_FALSE(s->isAcitve || s->enabled()) << "piece " << i << " is never tapped";
        EXPECT_FALSE(d->isAcitve || d->enabled()) << "piece " << i << " is never dragged";
    }
    EXPECT_TRUE(map->gameObject()->getComponent<game::SelectableInventoryObject>()->isAcitve);
}

TEST_F(InventoryModelTest, ACounterWhoseMaximumIsBelowTheRemainingCountIsHidden) {
    InventoryObjectCollection* map = multiPiece(3);
    // Switched on by hand, since the counter is authored inactive; otherwise the check below would
    // pass without SetText doing anything.
    counter(map)->gameObject()->setActive(true);
    // Here the maximum of 1 is below the 3 units still missing, and a text made from them would be
    // 1 - 3 = -2 of 1.
    map->SetText(); // before the first piece the maximum is still 1
    EXPECT_FALSE(counter(map)->gameObject()->activeSelf());
}

TEST_F(InventoryModelTest, CountingUnitsCompletesOnceAndACompleteItemStaysComplete) {
    InventoryObjectCollection* lamp = addItem(itemJson("Lamp", {{"completeIndex", 2}}));
    bar->Setup();
    lamp->AddAmount(1, false);
    EXPECT_EQ(lamp->completeIndex, 1);
    EXPECT_FALSE(lamp->isComplete());
    // An amount of 0 leaves the count at 1, so the item stays incomplete until the count is moved
    // by other means.
    lamp->AddAmount(0, false); // a unit counted by drops instead
    EXPECT_EQ(lamp->completeIndex, 1);
    // The argument is a change and not a new value: 1 - 1 = 0, which makes the item complete.
    lamp->SetCompleteIndex(-1);
    EXPECT_TRUE(lamp->isComplete());
    EXPECT_EQ(lamp->completeIndex, 0);
    // Neither way of counting may push a complete item below 0, so both are tried before the
    // check.
    lamp->SetCompleteIndex(-1);
    lamp->AddAmount(1, false);
    EXPECT_EQ(lamp->completeIndex, 0) << "a complete item's count does not move";
    EXPECT_TRUE(lamp->isComplete());

    // An entry authored complete becomes complete as soon as it is enabled.
    InventoryObjectCollection* done = addItem(itemJson("Done", {{"completeIndex", 0}}, true, false, true));
    // The entry is built active and never receives a unit, so being enabled is what completes it;
    // the frame gives that time to happen.
    frames(1);
    EXPECT_TRUE(done->isComplete());
}

TEST_F(InventoryModelTest, PaperCluesAreFoundByAnyOfTheirWordsAnywhereInTheName) {
    // The match may sit in the middle of a longer name, as in "OldPapirClue2", but it is exact
    // about letter case and separators: a space between the words or lower case throughout finds
    // nothing.
    const std::vector<std::pair<std::string, bool>> cases{
        {"PaperClue", true},   {"OldPapirClue2", true}, {"x-Paper-Clue-InfoAsset", true},
        {"Paper Clue", false}, {"paperclue", false},    {"Key", false},
    };
    for (const auto& [name, clue] : cases) {
        // Built active, because isPaperClue is read without any unit having been added. The
        // entries stay in the bar, so the check after the loop runs over a mix of clues and other
        // items.
        InventoryObjectCollection* entry = addItem(itemJson(name, Json::object(), true, false, true));
        frames(1);
        EXPECT_EQ(entry->isPaperClue, clue) << name;
    }
    bar->Setup();
    EXPECT_TRUE(bar->isPaperClueCollected());
}

TEST_F(InventoryModelTest, TheHintHandKnowsEachItemWhileItIsEnabledOnce) {
    // The hand exists before the items, so it is there when they are enabled.
    auto* hand = add<game::HintHandController>("HintHand");
    InventoryObjectCollection* hidden = addItem(itemJson("Hidden"));
    InventoryObjectCollection* shown = addItem(itemJson("Shown", Json::object(), true, false, true));
    frames(1);
    EXPECT_FALSE(hand->HasInventoryCollection(hidden));
    EXPECT_TRUE(hand->HasInventoryCollection(shown));
    hidden->AddAmount(1, false); // shown by its first unit
    shown->gameObject()->setActive(false);
    frames(1);
    EXPECT_TRUE(hand->HasInventoryCollection(hidden));
    EXPECT_FALSE(hand->HasInventoryCollection(shown));
    // Switching on, off and on again without a frame between must not enter the item twice:
    // "Hidden" and "Shown" make 2 entries.
    shown->gameObject()->setActive(true);
    shown->gameObject()->setActive(false);
    shown->gameObject()->setActive(true);
    EXPECT_EQ(hand->InventoryCollections().size(), 2u);
}

TEST_F(InventoryModelTest, InformationItemsShowTheirIndicatorInTheInfoColour) {
    Json info = itemJson("Info", {{"infoAsset", true}});
    info["children"].push_back({{"name", "Indicator"}, {"id", 1}, {"active", false},
                                {"components", Json::array({{{"type", "RectTransform"}}, {{"type", "UiImage"}}})}});
    // This ref names no component, so the field receives the indicator's game object. Both items
    // may use id 1, because each addItem call is a build of its own.
    info["components"][1]["fields"]["mainCraftingObjectIndicator"] = {{"ref", 1}};
    Json plain = itemJson("Plain");
    plain["children"].push_back({{"name", "Indicator"}, {"id", 1},
                                 {"components", Json::array({{{"type", "RectTransform"}}, {{"type", "UiImage"}}})}});
    plain["components"][1]["fields"]["mainCraftingObjectIndicator"] = {{"ref", 1}};
    InventoryObjectCollection* i = addItem(info);
    InventoryObjectCollection* p = addItem(plain);
    bar->Setup();
    i->AddAmount(1, false);
    p->AddAmount(1, false);
    engine::GameObject* indicator = i->mainCraftingObjectIndicator.get();
    EXPECT_TRUE(indicator->activeSelf());
    // The colour is compared with the bar's own setting, so a change in the fixture does not break
    // the test.
    EXPECT_EQ(indicator->getComponent<engine::UiImage>()->color, bar->infoColor);
    EXPECT_FALSE(p->mainCraftingObjectIndicator->activeSelf());
}

TEST_F(InventoryModelTest, WithSelectOnPickUpANewlyShownCompleteItemSelectsItself) {
    // This switch is static and shared with the other tests; it is set back before the final
    // checks.
    game::Constants::selectItemWhenPickedUp = true;
    InventoryObjectCollection* key = addItem(itemJson("Key"));
    InventoryObjectCollection* map = addItem(itemJson("Map", {{"completeIndex", 2}}));
    bar->Setup();
    // The incomplete item goes first, while nothing is selected; after the key, an empty selection
    // could no longer be told apart.
    map->AddAmount(1, false);
    frames(1);
    EXPECT_FALSE(bar->selected) << "an incomplete item does not";
    key->AddAmount(1, false);
    frames(1);
    game::Constants::selectItemWhenPickedUp = false;
    EXPECT_EQ(bar->selected.get(), key->gameObject());
    // The bar holds the selected game object and the rules hold its collection; both must name the
    // same item.
    EXPECT_EQ(rules->selectedInventoryItem.get(), key);
}

} // namespace

TEST_F(InventoryModelTest, AnItemWithAnAnimatorPlaysItsAppearAddAndRemoveStates) {
    // Stands in for the animation files: one controller with four states sharing a 0.3 s clip, and
    // nothing for other addresses. The clip has no curves, so it cannot change an image's alpha.
    // The source is global, must be set before the controller is asked for, and is emptied at the
    // end.
    engine::AnimationSource::set([](const std::string& address) -> std::optional<Json> {
        if (address == "clip/Bar") return Json::parse(R"({"length": 0.3, "curves": []})");
        if (address != "ctl/Bar") return std::nullopt;
        return Json::parse(R"({"layers": [{"name": "Base", "states": [{"name": "Idle", "clip": "clip/Bar"},
            {"name": "AssetAppear", "clip": "clip/Bar"}, {"name": "AddAmount", "clip": "clip/Bar"},
            {"name": "AssetRemove", "clip": "clip/Bar"}]}]})");
    });
    // With three units needed, the second one leaves 3 - 2 = 1 missing, so "AddAmount" is seen on
    // an item that is already shown but not yet complete.
    InventoryObjectCollection* coin = addItem(itemJson("Coin", {{"completeIndex", 3}}));
    auto* animator = coin->gameObject()->addComponent<engine::Animator>();
    animator->setController(engine::AnimationSource::controller("ctl/Bar"));
    InventoryObjectCollection* plain = addItem(itemJson("Plain"));
    bar->Setup();
    auto state = [&] { return animator->currentStateInfo(0).name; };
    auto imageAlpha = [](InventoryObjectCollection* item) {
        return item->gameObject()->findChild("Image")->getComponent<engine::UiImage>()->color.a;
    };

    coin->AddAmount(1, false);
    // No frame runs between the call and this check, so the state has to change within AddAmount
    // itself.
    EXPECT_EQ(state(), "AssetAppear");
    // The alpha of 0 is set by the item's code, as the clip has no curves; a real clip has to
    // raise it again.
    EXPECT_FLOAT_EQ(imageAlpha(coin), 0) << "the appear animation fades the images in";
    coin->AddAmount(1, false);
    EXPECT_EQ(state(), "AddAmount");
    // With false the same call takes the item out of the bar, and it plays its remove state.
    bar->ActivateAssetInAssetBar(coin->gameObject(), false);
    EXPECT_EQ(state(), "AssetRemove");

    plain->AddAmount(1, false);
    EXPECT_FLOAT_EQ(imageAlpha(plain), 1) << "without an animator the images keep their look";
    engine::AnimationSource::set({});
}
