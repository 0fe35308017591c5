// The book menu's page changes, their busy times, the level list's dialog
// id as the levels page, and the aspect fit.
#include "support/LevelTestUtil.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "game/level/LevelOrder.h"
#include "game/ui/UIManager.h"
#include "game/ui/book/BookInterfaceController.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Page = game::BookInterfaceController::PageId;

// The fixture wires a book controller to a UIManager, four page objects, a holder and a blocker.
// Tests press tabs through ShowPage and then step frames, because a page change plays out over
// time; the blocker being active is what counts as busy. Pages are addressed by their place in the
// list, main, shop, levels, settings, while a page id goes through BookPosition first.
class BookTest : public level_test::LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        startEngine();
        ui = add<game::UIManager>("UI");
        holder = world().createObject("Book");
        book = add<game::BookInterfaceController>("Menu");
        for (const char* name : {"MainPage", "ShopPage", "LevelsPage", "SettingsPage"}) {
            engine::GameObject* page = world().createObject(name);
            // The list is empty only on the first pass, because the page is pushed further down,
            // so MainPage starts active with alpha 1 and the other three start inactive with alpha
            // 0.
            page->addComponent<engine::CanvasGroup>()->alpha = pages.empty() ? 1.0f : 0.0f;
            page->setActive(pages.empty());
            pages.push_back(page);
            book->bookInterfaces.emplace_back(page);
        }
        blocker = world().createObject("Blocker");
        blocker->setActive(false);
        book->bookBlocker = blocker;
        book->bookHolder = holder;
        frames(1);
    }
    // Here k is a place in the list from 0 to 3, not a page id. The component is used unchecked,
    // which holds because SetUp gives every page a CanvasGroup.
    float alpha(int k) { return pages[static_cast<size_t>(k)]->getComponent<engine::CanvasGroup>()->alpha; }
    bool shown(int k) { return pages[static_cast<size_t>(k)]->activeSelf(); }
    // Seconds the blocker stays up after a tab press.
    double busyAfter(int tab) {
        book->ShowPage(tab);
        int n = 0;
        // The cap of 600 frames, ten seconds, ends the loop if the blocker never goes away, and
        // the result of 10 then fails the caller's comparison. A press that raises no blocker
        // returns 0.
        while (blocker->activeSelf() && n < 600) {
            frames(1);
            ++n;
        }
        return n / 60.0;
    }

    bool open(game::DialogIDs id) { return ui->IsThisDialogActive(id); }

    game::UIManager* ui = nullptr;
    engine::GameObject* holder = nullptr;
    engine::GameObject* blocker = nullptr;
    game::BookInterfaceController* book = nullptr;
    // Same order as the controller's bookInterfaces, so one index serves both.
    std::vector<engine::GameObject*> pages;
};

TEST_F(BookTest, EachPageChangeIsBusyForItsTimeAndEndsOnTheRequestedPageAlone) {
    struct Change {
        int from, to;
        double busy;
    };
    const int settings = static_cast<int>(Page::SETTINGS);
    // Walks every pair once: main -> shop -> levels -> main -> levels -> shop -> main,
    // then each page to the settings page and back.
    const Change changes[] = {{0, 1, 0.4},         {1, 2, 0.47},        {2, 0, 0.3},         {0, 2, 0.2},
                              {2, 1, 0.55},        {1, 0, 0.4},         {0, settings, 0.35}, {settings, 1, 0.45},
                              {1, settings, 0.35}, {settings, 2, 0.2},  {2, settings, 0.35}, {settings, 0, 0.45}};
    for (const Change& c : changes) {
        // Each row starts on the page where the row before ended, so the order of the table
        // matters. The assert stops the test when that chain breaks, as later rows would time the
        // wrong pair.
        ASSERT_EQ(static_cast<int>(book->currentPage), c.from);
        const double busy = busyAfter(c.to);
        // Busy time is counted in whole frames, so 0.47 s, or 28.2 frames, reads as 28/60 or
        // 29/60. One and a half frames of tolerance, 0.025 s, covers that.
        EXPECT_NEAR(busy, c.busy, 1.5 / 60) << c.from << " -> " << c.to;
        EXPECT_EQ(static_cast<int>(book->currentPage), c.to);
        frames(20); // the last fade in
        const int up = game::BookInterfaceController::BookPosition(static_cast<Page>(c.to));
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(shown(k), k == up) << c.from << " -> " << c.to << ", page " << k;
            // Alpha is compared for the page on show only; the others are already held to being
            // inactive.
            if (k == up) {
                EXPECT_FLOAT_EQ(alpha(k), 1) << c.from << " -> " << c.to;
            }
        }
    }
}

TEST_F(BookTest, TheNewPageIsCurrentAtOnceAndTheCurrentTabDoesNothing) {
    book->ShowPage(1);
    EXPECT_EQ(book->currentPage, Page::SHOP) << "current before the change ends";
    EXPECT_TRUE(blocker->activeSelf());
    // Half a second outlasts the 0.4 s of main to shop. With the blocker still up, the second
    // press would count the rest of the first change instead of 0.
    frames(30);
    engine::LogCapture log;
    EXPECT_DOUBLE_EQ(busyAfter(1), 0);
    EXPECT_TRUE(log.contains(engine::LogLevel::Info, "Already on correct page"));
}

TEST_F(BookTest, ForceMainScreenShowsTheMainPageAtOnceAndAnInactiveBookOnlyChangesState) {
    book->ShowPage(2);
    // Three frames are 0.05 s, well inside the 0.2 s that main to levels takes, so the change is
    // cut off while it runs.
    frames(3);
    book->ForceMainScreen();
    EXPECT_FALSE(blocker->activeSelf());
    EXPECT_EQ(book->currentPage, Page::MAIN);
    EXPECT_TRUE(shown(0));
    EXPECT_FALSE(shown(1));
    EXPECT_FALSE(shown(2));
    EXPECT_FLOAT_EQ(alpha(0), 1);
    EXPECT_FLOAT_EQ(alpha(2), 0);

    // One second is longer than the slowest change in the timing table, 0.55 s, so a step left
    // over from the cut change would have shown itself by now.
    frames(60);
    EXPECT_TRUE(shown(0)) << "the change it cut short does not come back";
    EXPECT_FALSE(shown(2));
    // The holder is a separate object and not a child of the menu, so its own active flag changes
    // only if the controller passes the change on.
    book->gameObject()->setActive(false);
    EXPECT_FALSE(holder->activeSelf()) << "the book holder hides with the menu";
    book->ShowPage(1);
    EXPECT_EQ(book->currentPage, Page::SHOP);
    EXPECT_FALSE(blocker->activeSelf());
    EXPECT_TRUE(shown(0)) << "no visual change while the book is inactive";
    book->gameObject()->setActive(true);
    EXPECT_TRUE(holder->activeSelf());
}

TEST_F(BookTest, LeavingAnUnfinishedRoomShowsTheMainPageAtOnce) {
    book->ShowPage(2);
    // The change to the levels page has to be over first, so that the exit is tested from a
    // settled page.
    frames(40);
    auto* order = add<game::LevelOrder>("LevelOrder");
    frames(1);
    // Set by hand, since the test starts no room.
    order->isActiveLevelPlaying = true;
    order->ExitNotFinishedLevel();
    // No frame runs between the exit and these checks, so a main page that arrived through a timed
    // change would fail them.
    EXPECT_EQ(book->currentPage, Page::MAIN);
    EXPECT_TRUE(shown(0));
    EXPECT_FALSE(shown(2));
    EXPECT_FLOAT_EQ(alpha(0), 1);
}

TEST_F(BookTest, TheLevelListIdTurnsToTheLevelsPageAndLeavesWithIt) {
    using game::DialogIDs;
    // Shown on the bus: the menu opens and the book turns to the levels page.
    ui->showDialog.raise(DialogIDs::ChooseLevel);
    EXPECT_TRUE(open(DialogIDs::MainMenu)) << "the list's book is the main menu's";
    EXPECT_EQ(book->currentPage, Page::LEVELS);
    frames(40);
    EXPECT_TRUE(shown(2));
    EXPECT_FALSE(shown(0));

    // Closed on the bus: back to the main page.
    ui->closeDialog.raise(DialogIDs::ChooseLevel);
    EXPECT_EQ(book->currentPage, Page::MAIN);
    frames(40);
    EXPECT_TRUE(shown(0));
    EXPECT_FALSE(shown(2));

    // A tab away from the levels page closes the id; the levels tab alone opens none.
    for (int away : {0, 1, static_cast<int>(Page::SETTINGS)}) {
        ui->showDialog.raise(DialogIDs::ChooseLevel);
        frames(40);
        book->ShowPage(away);
        // Checked before any frame passes: the id has to close with the tab press itself, not at
        // the end of the page change.
        EXPECT_FALSE(open(DialogIDs::ChooseLevel)) << "tab " << away;
        EXPECT_EQ(static_cast<int>(book->currentPage), away);
        frames(40);
        book->ShowPage(2);
        EXPECT_FALSE(open(DialogIDs::ChooseLevel)) << "the levels tab opened the id";
        frames(40);
        // Back to the main page, so that each pass opens the list from the same place.
        book->ShowPage(0);
        frames(40);
    }
    // No frame separates the two calls, so the id has to close even while the turn to the levels
    // page is still under way.
    ui->showDialog.raise(DialogIDs::ChooseLevel);
    book->ForceMainScreen();
    EXPECT_FALSE(open(DialogIDs::ChooseLevel)) << "the main page is up and the list's id stays open";
}

TEST_F(BookTest, AChangeCutShortByTheMenuClosingEndsOnItsPageWithoutTheBlocker) {
    book->ShowPage(static_cast<int>(Page::SETTINGS));
    // The change to settings takes 0.35 s, about 21 frames, so the menu closes in the middle of
    // it.
    frames(3);
    ASSERT_TRUE(blocker->activeSelf());
    book->gameObject()->setActive(false);
    EXPECT_FALSE(blocker->activeSelf()) << "the blocker would keep the book from every press";
    book->gameObject()->setActive(true);
    frames(30);
    EXPECT_TRUE(shown(3));
    EXPECT_FLOAT_EQ(alpha(3), 1);
    EXPECT_FALSE(shown(0));
    EXPECT_FALSE(blocker->activeSelf());
}

TEST_F(BookTest, TheAspectFitMovesTheHolderUpToTheWidestAspect) {
    struct Fit {
        int w, h;
        double x; // NAN: not moved
    };
    // The aspects are 1.778, 1.333, 2.16 and 2.167. The expected x falls in a straight line by
    // about 3.99 per unit of aspect: from 1.778 to 2.16 that is 1.526 less, which takes 1.5462 to
    // 0.0200. The last row is just past the widest aspect that moves the holder.
    const Fit fits[] = {{1920, 1080, 1.5462}, {1024, 768, 3.3209}, {2160, 1000, 0.0200}, {2340, 1080, NAN}};
    for (const Fit& f : fits) {
        // No row expects 7, so an x still at 7 shows that the holder was not moved, and nothing
        // carries over from the row before.
        holder->transform().setLocalPosition({7, 1, 2});
        book->alreadySet = false;
        engine::Screen::setSize(f.w, f.h);
        book->SetBookForAspect();
        const engine::Vec3 p = holder->transform().localPosition();
        // NAN is unequal even to itself, so the row without a move has to be found with isnan.
        if (std::isnan(f.x)) {
            EXPECT_FLOAT_EQ(p.x, 7) << f.w << "x" << f.h;
            EXPECT_FALSE(book->alreadySet);
        } else {
            EXPECT_NEAR(p.x, f.x, 1e-3) << f.w << "x" << f.h;
            EXPECT_TRUE(book->alreadySet);
        }
        EXPECT_FLOAT_EQ(p.y, 1);
        EXPECT_FLOAT_EQ(p.z, 2);
    }
    // The screen size is static and outlives the test. The checks above do not return early on
    // failure, so this line is reached.
    engine::Screen::setSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
}

} // namespace
