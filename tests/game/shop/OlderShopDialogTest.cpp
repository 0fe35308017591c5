// The older shop: its per-tab pages (tab buttons, arrows measured after a
// delay, the placeholder while the arrows hide) and the single dialog's back
// button, which closes the shop unless the loader shows.
#include "../ui/ScreenFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "game/room/input/InputManager.h"
#include "game/shop/ShopDialog.h"
#include "game/shop/ShopDialogPage.h"
#include "game/ui/LoadingPanel.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using game::DialogIDs;

// Tests the older shop's pages on their own and its dialog through the UI manager. A page counts
// the cards in its content some time after it is enabled, then shows either its arrows or a
// placeholder and derives the scroll step from the content's width. The arrows move the scroll bar
// by that step, and the tab buttons swap one shop dialog for another. Tests build a page hidden,
// enable it and let 0.15 s pass before they rely on arrows or step.
class OlderShopDialogTest : public ui_test::ScreenFixture {
protected:
    // The base set-up closes with its first screen out of the way, so the shop dialogs shown later
    // are the ones under test.
    void SetUp() override {
        ScreenFixture::SetUp();
        startBus();
        hub = add<game::InputManager>("Input");
        closeFirstScreen();
    }
    // A page of `cards` cards in a content `width` wide, built hidden.
    template <class Page>
    Page* page(int cards, float width) {
        // One builder serves the hints, coins and skips pages. The root stays inactive until the
        // caller enables it, so the page finds its content, bar, arrows and placeholder already
        // set.
        engine::GameObject* root = world().createObject("Page");
        root->setActive(false);
        auto* p = root->addComponent<Page>();
        engine::GameObject* content = world().createObject("Content", root);
        auto* rect = content->addComponent<engine::RectTransform>();
        rect->sizeDelta = {width, 400};
        for (int i = 0; i < cards; ++i) world().createObject("Card" + std::to_string(i), content);
        p->content = rect;
        p->scrollBar = world().createObject("Bar", root)->addComponent<engine::Scrollbar>();
        p->leftArrow = world().createObject("Left", root)->addComponent<engine::Button>();
        p->rightArrow = world().createObject("Right", root)->addComponent<engine::Button>();
        p->tempField = world().createObject("Temp", root);
        return p;
    }
    static bool arrows(const game::ShopDialogPage& p) {
        // True only when both arrows show; false does not tell whether one of them does.
        return p.leftArrow->gameObject()->activeSelf() && p.rightArrow->gameObject()->activeSelf();
    }

    game::InputManager* hub = nullptr;
};

// Six cards are the first count that brings the arrows. The step is then 400 / 2000 = 0.2, while
// with five cards it keeps its initial 0.1.
TEST_F(OlderShopDialogTest, PagesMeasureTheirArrowsAfterADelay) {
    struct Case {
        const char* what;
        int cards;
        bool arrowsShown;
        float step;
    } cases[] = {
        {"five cards: no arrows, the step keeps its value", 5, false, 0.1f},
        {"six cards: arrows and 400 units of 2000", 6, true, 0.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* hints = page<game::ShopDialogHints>(c.cards, 2000);
        hints->gameObject()->setActive(true);
        frames(1);
        // The measurement comes 0.1 s after the enable, so 0.15 s is enough for it.
        seconds(0.15);
        EXPECT_EQ(arrows(*hints), c.arrowsShown);
        EXPECT_EQ(hints->tempField->activeSelf(), !c.arrowsShown) << "the placeholder shows exactly while the arrows hide";
        EXPECT_FLOAT_EQ(hints->step, c.step);
    }

    // The coins page measures again at every enable; the hints page only once, when it starts.
    auto* coins = page<game::ShopDialogCoins>(5, 2000);
    // Both pages start with five cards, one below the limit, so a single added card decides
    // whether a page has measured again.
    auto* hints = page<game::ShopDialogHints>(5, 2000);
    for (game::ShopDialogPage* p : {static_cast<game::ShopDialogPage*>(coins), static_cast<game::ShopDialogPage*>(hints)})
        p->gameObject()->setActive(true);
    frames(1);
    seconds(0.15);
    for (game::ShopDialogPage* p : {static_cast<game::ShopDialogPage*>(coins), static_cast<game::ShopDialogPage*>(hints)}) {
        p->gameObject()->setActive(false);
        // The sixth card is added while the page is hidden, so only a new measurement after the
        // next enable can notice it.
        world().createObject("Late", p->content->gameObject());
        p->gameObject()->setActive(true);
    }
    frames(1);
    EXPECT_FALSE(arrows(*coins)) << "measured only 0.1 s after the enable";
    seconds(0.15);
    EXPECT_TRUE(arrows(*coins));
    // The hints page also has six cards by now but keeps the result it got with five.
    EXPECT_FALSE(arrows(*hints));
    EXPECT_TRUE(coins->tempField->activeSelf()) << "the coins page leaves its placeholder alone";
}

// With six cards in 2000 units the step is 0.2. From 0.9 the right arrow would reach 1.1 and is
// held at 1.0; the left arrow then leads to 0.8.
TEST_F(OlderShopDialogTest, ArrowsStepTheBarWithinItsRangeAndStopListeningWhenHidden) {
    auto* p = page<game::ShopDialogSkips>(6, 2000);
    p->gameObject()->setActive(true);
    frames(1);
    seconds(0.15);
    p->scrollBar->value = 0.9f;
    p->rightArrow->onClick.raise();
    // The bar glides to its new value, so the test waits a second and allows a difference of 0.02.
    seconds(1);
    EXPECT_NEAR(p->scrollBar->value, 1.0f, 0.02f) << "kept within 0..1";
    p->leftArrow->onClick.raise();
    seconds(1);
    EXPECT_NEAR(p->scrollBar->value, 0.8f, 0.02f);

    p->gameObject()->setActive(false);
    p->leftArrow->onClick.raise();
    seconds(1);
    // A page that still listened would have moved the bar on to 0.6.
    EXPECT_NEAR(p->scrollBar->value, 0.8f, 0.02f) << "a hidden page does not scroll";
}

// The hints page's own button must leave the open dialog alone, while the coins button both closes
// it and shows the coins dialog.
TEST_F(OlderShopDialogTest, TabButtonsCloseTheOwnTabAndShowTheOther) {
    auto* hints = page<game::ShopDialogHints>(1, 100);
    hints->gameObject()->setActive(true);
    game::UIManager::Show(DialogIDs::HintsShopDialog);
    frames(1);
    hints->HintsButton();
    frames(1);
    EXPECT_TRUE(ui->IsThisDialogActive(DialogIDs::HintsShopDialog)) << "the page's own button does nothing";
    hints->CoinsButton();
    frames(1);
    EXPECT_FALSE(ui->IsThisDialogActive(DialogIDs::HintsShopDialog));
    EXPECT_TRUE(ui->IsThisDialogActive(DialogIDs::CoinsShopDialog));
}

TEST_F(OlderShopDialogTest, TheBackButtonClosesTheShopUnlessTheLoaderShows) {
    auto* loading = add<game::LoadingPanel>("Loading");
    loading->uiLoader = world().createObject("Loader", loading->gameObject());
    auto* dialog = add<game::ShopDialog>("OldShop");
    frames(1);
    // The case with the loader runs first and leaves the shop open; the second pass hides the
    // loader, and the same press closes it.
    for (bool loader : {true, false}) {
        loading->uiLoader->setActive(loader);
        game::UIManager::Show(DialogIDs::MainShopDialog);
        frames(1);
        hub->systemBackButton.raise();
        frames(1);
        EXPECT_EQ(ui->IsThisDialogActive(DialogIDs::MainShopDialog), loader) << (loader ? "ignored while loading" : "closed");
    }
    // The loader is still hidden from the last pass, so it cannot be what keeps the shop open
    // below; only the missing listener can.
    world().destroy(dialog->gameObject());
    frames(1);
    game::UIManager::Show(DialogIDs::MainShopDialog);
    frames(1);
    hub->systemBackButton.raise();
    frames(1);
    EXPECT_TRUE(ui->IsThisDialogActive(DialogIDs::MainShopDialog)) << "a destroyed dialog no longer listens";
}

} // namespace
