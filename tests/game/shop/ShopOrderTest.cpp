// A shop page's order, its sideways steps and its counting balance labels.
#include "support/LevelTestUtil.h"

#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/UiText.h"
#include "game/economy/EconomyManager.h"
#include "game/shop/CoinsShopCard.h"
#include "game/shop/CoinsShopItemsSort.h"
#include "game/shop/HintsShopItemsSort.h"
#include "game/shop/ScrollControllShop.h"
#include "game/shop/SortChildShopItems.h"
#include "game/shop/TrackInventoryBalance.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using game::SortChildShopItems;

// A page whose child 0 is a plain header and whose cards follow from index 1. Tests add cards by
// id, run a sorter and compare the whole child order as one string.
class ShopOrderTest : public level_test::LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        startEngine();
        page = world().createObject("Page");
        world().createObject("Header", page);
    }
    // A card of item id (enabled or not) named after its place.
    void card(const std::string& id, bool enabled = true) {
        // The child count is taken before the card is added. With the header at 0 the first card
        // becomes Slot1, so at creation the number in a name equals the child index.
        engine::GameObject* o = world().createObject("Slot" + std::to_string(page->childCount()), page);
        auto* c = o->addComponent<game::CoinsShopCard>();
        c->purchasableItem.remoteConfigId = id;
        c->purchasableItem.enabled = enabled;
        c->purchasableItem.purchaseType = game::PurchasableItem::PurchaseType::ForCoins;
        o->addComponent<engine::Button>();
    }
    // Lists the children in order, each followed by a space, which is why expected strings end in
    // one. A child without a card is listed by its object name, and an inactive one gets
    // "(hidden)".
    std::string ids() const {
        std::string out;
        for (std::size_t i = 0; i < page->childCount(); ++i) {
            const engine::GameObject* o = page->child(i);
            const auto* c = o->getComponent<game::CoinsShopCard>();
            out += (c ? c->purchasableItem.remoteConfigId : o->name()) + (o->activeSelf() ? "" : "(hidden)") + " ";
        }
        return out;
    }

    engine::GameObject* page = nullptr;
};

// Each case starts from a b c d. The order c, a gives c a b d: listed ids move to the front in
// list order, and the rest close up without changing places among themselves.
TEST_F(ShopOrderTest, ListedCardsLeadInListOrderAndTheRestKeepTheirOrder) {
    struct Case {
        const char* what;
        std::vector<std::string> order;
        const char* expected;
    } cases[] = {
        {"listed first", {"c", "a"}, "Header c a b d "},
        {"case does not matter", {"D", "B"}, "Header d b a c "},
        {"an id no card carries", {"zz", "b"}, "Header b a c d "},
        {"no order", {}, "Header a b c d "},
    };
    for (const Case& c : cases) {
        for (const char* id : {"a", "b", "c", "d"}) card(id);
        // The 1 is the first child that may move, which keeps the header in front.
        SortChildShopItems::Arrange(*page, c.order, 1);
        EXPECT_EQ(ids(), c.expected) << c.what;
        while (page->childCount() > 1) world().destroyImmediate(page->child(1));
    }
}

TEST_F(ShopOrderTest, TheOlderSortersPutTheirBuiltInOrderFirst) {
    // Coins: every child, hidden ones too, at once.
    for (const char* id : {"money_pack_0", "x", "special_offer", "money_pack_video"}) card(id);
    // Child 4 is money_pack_video, the last card added after the header. It still sorts to the
    // very front although hidden.
    page->child(4)->setActive(false);
    page->addComponent<game::CoinsShopItemsSort>();
    // These sorters take no start index, so the header is an ordinary child and falls behind the
    // known ids, keeping its place before x.
    EXPECT_EQ(ids(), "money_pack_video(hidden) special_offer money_pack_0 Header x ");

    // Hints: only shown children, one frame after it is enabled.
    while (page->childCount() > 0) world().destroyImmediate(page->child(0));
    for (const char* id : {"starter_pack", "hint_pack_0", "y", "special_offer"}) card(id);
    // The header has been destroyed too, so child 0 is now starter_pack.
    page->child(0)->setActive(false);
    page->addComponent<game::HintsShopItemsSort>();
    EXPECT_EQ(ids(), "starter_pack(hidden) hint_pack_0 y special_offer ") << "not before the next frame";
    frames(1);
    // The hidden starter_pack is not pulled forward. It ends up behind the two sorted cards, still
    // ahead of y.
    EXPECT_EQ(ids(), "special_offer hint_pack_0 starter_pack(hidden) y ");
}

TEST_F(ShopOrderTest, TheOlderSortersOrdersReadAndWriteTheirJsonAndKeepItOnABadDocument) {
    game::HintsShopItemsSort::SetOrderJson(R"({"Order":["b","a"]})");
    EXPECT_EQ(game::HintsShopItemsSort::GetCurrentOrderJson(), R"({"Order":["b","a"]})");
    // Three kinds of bad input: text that does not parse, a list holding a number, and a string
    // where the list belongs. The second must not leave a half-read order of b alone.
    for (const char* bad : {"not json", R"({"Order":["b",3]})", R"({"Order":"b"})"}) {
        game::HintsShopItemsSort::SetOrderJson(bad);
        EXPECT_EQ(game::HintsShopItemsSort::trueItemsOrder, (std::vector<std::string>{"b", "a"})) << bad;
    }
    EXPECT_EQ(game::CoinsShopItemsSort::trueItemsOrder.front(), "money_pack_video") << "each sorter has its own order";
}

// Card b is listed first but disabled, so it goes behind even the unlisted a. The id b2 shows that
// ids match whole: if b also matched b2, b2 would come before c.
TEST_F(ShopOrderTest, DisabledCardsGoLastAndHideAndNamesStayWithPlaces) {
    card("a");
    card("b", false);
    card("c");
    card("b2");
    SortChildShopItems::Arrange(*page, {"b", "c", "b2"}, 1);
    EXPECT_EQ(ids(), "Header c b2 a b(hidden) ");
    EXPECT_EQ(page->child(0)->name(), "Header") << "children before startChild never move";
    // The cards move but the names stay in numeric order. Card c was created as Slot3 and ends as
    // child 1, which is called Slot1.
    for (std::size_t i = 1; i < page->childCount(); ++i) EXPECT_EQ(page->child(i)->name(), "Slot" + std::to_string(i));
}

TEST_F(ShopOrderTest, TwoCardsOfOneIdBothMoveTheLaterFoundFirst) {
    card("x");
    card("twin");
    card("y");
    card("twin");
    // The twins share an id, so the amount tells them apart: 1 for the one at child 2, 2 for the
    // one at child 4. The later one has to come out in front.
    page->child(2)->getComponent<game::CoinsShopCard>()->purchasableItem.amount = 1;
    page->child(4)->getComponent<game::CoinsShopCard>()->purchasableItem.amount = 2;
    SortChildShopItems::Arrange(*page, {"twin"}, 1);
    EXPECT_EQ(ids(), "Header twin twin x y ");
    EXPECT_EQ(page->child(1)->getComponent<game::CoinsShopCard>()->purchasableItem.amount, 2);
}

TEST_F(ShopOrderTest, VisibleCardsAreLinkedLeftAndRightAroundAndTheFirstIsSelected) {
    add<engine::EventSystem>("Events");
    for (const char* id : {"a", "b", "c"}) card(id);
    // Child 2 is card b. Once hidden it must drop out of the ring, leaving a and c, each the
    // other's neighbour on both sides.
    page->child(2)->setActive(false);
    auto* sorter = page->addComponent<SortChildShopItems>();
    sorter->LinkButtons();
    ASSERT_EQ(sorter->newTempOrderList.size(), 2u);
    engine::Selectable* first = sorter->newTempOrderList[0].get();
    engine::Selectable* last = sorter->newTempOrderList[1].get();
    EXPECT_EQ(first->navigation.selectOnLeft.get(), last) << "the first wraps to the last";
    EXPECT_EQ(last->navigation.selectOnRight.get(), first);
    EXPECT_TRUE(first->isSelected());
    EXPECT_TRUE(sorter->isCardSelected());
}

TEST(ShopScroll, AStepStaysWithinTheScrollRange) {
    struct Case {
        float value, step;
        int direction;
        float target;
    } cases[] = {{0.95f, 0.2f, +1, 1.0f}, {0.05f, 0.2f, -1, 0.0f}, {0.5f, 0.1f, +1, 0.6f}, {0.5f, 0.1f, -1, 0.4f}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(game::ScrollControllShop::target(c.value, c.step, c.direction), c.target);
}

TEST_F(ShopOrderTest, ArrowsShowFromSixCardsAndThenAStepIs420Units) {
    // Five and six cards lie on either side of the limit at which the arrows appear.
    for (int cards : {5, 6}) {
        engine::GameObject* view = world().createObject("View");
        // The view is inactive while its content, scrollbar and arrows are assigned, and is
        // switched on when all are in place.
        view->setActive(false);
        auto* content = world().createObject("Content", view)->addComponent<engine::RectTransform>();
        content->sizeDelta = {2100, 300};
        for (int i = 0; i < cards; ++i) world().createObject("Card", content->gameObject());
        auto* scroll = view->addComponent<game::ScrollControllShop>();
        scroll->contentCoins = content;
        scroll->scrollBar = view->addComponent<engine::Scrollbar>();
        scroll->leftArrow = world().createObject("Left")->addComponent<engine::Button>();
        scroll->rightArrow = world().createObject("Right")->addComponent<engine::Button>();
        view->setActive(true);
        seconds(0.1);
        EXPECT_EQ(scroll->rightArrow->gameObject()->activeSelf(), cards >= 6) << cards;
        // With arrows a step is 420 units as a share of the content's width: 420 / 2100 = 0.2.
        // With five cards it is 0.1.
        EXPECT_FLOAT_EQ(scroll->step, cards >= 6 ? 420.0f / 2100.0f : 0.1f) << cards;
        if (cards < 6) continue;
        // Starting from 0, one press aims at 0.2. After 0.6 seconds the bar must be more than
        // halfway there; the small margin on the upper bound allows for float rounding.
        scroll->scrollBar->value = 0;
        scroll->rightArrow->onClick.raise();
        seconds(0.6);
        EXPECT_GT(scroll->scrollBar->value, 0.1f);
        EXPECT_LE(scroll->scrollBar->value, 0.2f + 1e-4f) << "eased toward one step, never past it";
    }
}

// The pairs sit on both sides of each limit, and the limit itself takes the smaller step: 5001
// steps by 1000, 5000 by 500. In every band the step is no larger than the smallest gap, so the
// count cannot overshoot.
TEST(ShopBalanceLabel, StepsShrinkWithTheGap) {
    struct Case {
        int gap, step;
    } cases[] = {{12000, 1000}, {5001, 1000}, {5000, 500}, {1001, 500}, {1000, 100}, {501, 100},
                 {500, 10}, {101, 10}, {100, 5}, {11, 5}, {10, 1}, {1, 1}};
    for (const Case& c : cases) EXPECT_EQ(game::TrackInventoryBalance::stepFor(c.gap), c.step) << c.gap;
}

TEST_F(ShopOrderTest, ABalanceLabelCountsToTheNewBalanceOneStepAFrame) {
    auto* economy = add<game::EconomyManager>("Economy");
    frames(1);
    economy->inventory.coinsBalance = 0;
    engine::GameObject* o = world().createObject("Coins");
    auto* text = o->addComponent<engine::UiText>();
    auto* label = o->addComponent<game::TrackInventoryBalance>();
    label->prefix = "$";
    frames(1);
    EXPECT_EQ(text->text, "$0");

    economy->inventory.coinsBalance = 12000;
    // The new balance is written straight into the inventory; raising this event is what tells the
    // label.
    economy->refreshInventory.raise();
    std::vector<int> seen;
    // From 0 to 12000 the steps add up to 88: 7 of 1000, 8 of 500, 5 of 100, 40 of 10, 18 of 5 and
    // 10 of 1. The limit of 200 frames ends the loop if the label gets stuck.
    for (int i = 0; i < 200 && label->shownBalance() != 12000; ++i) {
        frames(1);
        if (seen.empty() || seen.back() != label->shownBalance()) seen.push_back(label->shownBalance());
    }
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front(), 1000);
    EXPECT_EQ(seen.back(), 12000);
    // Each recorded change must equal the step for the gap before it, so two steps taken in one
    // frame would fail here.
    for (std::size_t i = 1; i < seen.size(); ++i) EXPECT_EQ(seen[i] - seen[i - 1], game::TrackInventoryBalance::stepFor(12000 - seen[i - 1]));
    EXPECT_EQ(text->text, "$12000");

    label->trackInstant = true;
    economy->inventory.coinsBalance = 7;
    economy->refreshInventory.raise();
    // No frame runs between the event and this check, so the label has to write its text inside
    // the event. Going from 12000 to 7 also covers a falling balance.
    EXPECT_EQ(text->text, "$7") << "an instant label jumps";
}

} // namespace
