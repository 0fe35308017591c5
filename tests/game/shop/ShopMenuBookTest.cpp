// The book menu's shop page: a chosen tab shows its highlighted tab and page
// only, the ornament is masked on the coins tab while ads still show, and
// leaving the page shows the video cards again.
#include "support/LevelTestUtil.h"

#include "game/economy/EconomyManager.h"
#include "game/shop/ShopMenuBook.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using game::ShopMenuBook;

// Builds a book page with three tabs, two ornaments and one video card. Each tab has a highlighted
// object, a plain one and a page, kept in three lists that share an index; index 0 is the coins
// tab.
class ShopMenuBookTest : public level_test::LevelFixture {
protected:
    void SetUp() override {
        startEngine();
        economy = add<game::EconomyManager>("Economy");
        page = world().createObject("BookShop");
        // The page stays inactive while its lists are filled and through the frame below. Each
        // test switches it on when its own starting state is ready.
        page->setActive(false);
        book = page->addComponent<ShopMenuBook>();
        for (int i = 0; i < 3; ++i) {
            const std::string n = std::to_string(i);
            book->activeTabs.emplace_back(world().createObject("Active" + n, page));
            book->inactiveTabs.emplace_back(world().createObject("Inactive" + n, page));
            book->realTabs.emplace_back(world().createObject("Page" + n, page));
        }
        book->regularOrnament = world().createObject("Regular", page);
        book->maskedOrnament = world().createObject("Masked", page);
        book->rewardedCards.emplace_back(world().createObject("Video", page));
        frames(1);
    }
    static std::string row(const ShopMenuBook::Objects& objects) {
        std::string s;
        for (const auto& o : objects) s += o->activeSelf() ? '1' : '0';
        return s;
    }
    // Highlighted, plain and page rows, then regular and masked ornament.
    std::string shown() const {
        // For tab 0 with ads this gives "100 011 100 01": first tab highlighted, the other two
        // plain, first page shown, masked ornament on.
        return row(book->activeTabs) + ' ' + row(book->inactiveTabs) + ' ' + row(book->realTabs) + ' ' +
               (book->regularOrnament->activeSelf() ? '1' : '0') + (book->maskedOrnament->activeSelf() ? '1' : '0');
    }

    game::EconomyManager* economy = nullptr;
    engine::GameObject* page = nullptr;
    ShopMenuBook* book = nullptr;
};

// The first two cases differ in the ads flag alone, which swaps the ornament. Tab 2 with ads keeps
// the regular one, so the mask needs both the coins tab and ads.
TEST_F(ShopMenuBookTest, ATabShowsOnlyItsPageAndTheOrnamentFollowsTheAds) {
    struct Case {
        int tab;
        bool adsRemoved;
        const char* shown;
    } cases[] = {
        {0, false, "100 011 100 01"},
        {0, true, "100 011 100 10"},
        {2, false, "001 110 001 10"},
        {1, true, "010 101 010 10"},
    };
    page->setActive(true);
    for (const Case& c : cases) {
        economy->inventory.adsAreRemoved = c.adsRemoved;
        // Hidden before every press, so finding it shown afterwards is the work of ActivateTab.
        book->rewardedCards[0]->setActive(false);
        book->ActivateTab(c.tab);
        EXPECT_EQ(shown(), c.shown) << "tab " << c.tab << " ads removed " << c.adsRemoved;
        EXPECT_TRUE(book->rewardedCards[0]->activeSelf()) << "a tab press shows the video cards";
    }
}

TEST_F(ShopMenuBookTest, OpeningThePageTakesTheOrnamentFromTheLastHighlightedTabAndLeavingShowsTheVideoCards) {
    // The highlights are input here: the test sets tab 1 by hand, and opening the page has to work
    // out the ornament from it.
    for (int i = 0; i < 3; ++i) book->activeTabs[static_cast<std::size_t>(i)]->setActive(i == 1);
    page->setActive(true);
    frames(1);
    EXPECT_TRUE(book->regularOrnament->activeSelf()) << "tab 1 shows the plain ornament";
    EXPECT_FALSE(book->maskedOrnament->activeSelf());

    // With nothing highlighted the refresh falls back to tab 0. Ads have not been removed in this
    // test, so the masked ornament is expected.
    for (const auto& t : book->activeTabs) t->setActive(false);
    book->RefreshTabs();
    EXPECT_TRUE(book->maskedOrnament->activeSelf()) << "no highlighted tab counts as the coins tab";

    book->rewardedCards[0]->setActive(false);
    page->setActive(false);
    // The card is a child of the page that was just switched off, so its own flag is read; in the
    // hierarchy it would count as inactive.
    EXPECT_TRUE(book->rewardedCards[0]->activeSelf());
}

} // namespace
