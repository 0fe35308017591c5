// A game process killed with SIGKILL after the store took the payment and
// before the goods were granted: the next start grants them exactly once,
// on the local store, which keeps its orders in the data folder.
#include "support/LevelTestUtil.h"

#include "game/economy/EconomyManager.h"
#include "game/economy/MyIAPManager.h"
#include "game/economy/StoreOrderJournal.h"
#include "platform/Services.h"
#include "platform/store/LocalStore.h"

#include <csignal>
#include <memory>

#include <sys/wait.h>
#include <unistd.h>

namespace {

using game::PurchasableItem;
// The store reads this value from its key file and the manager gets it directly. Both sides must
// hold the same one.
constexpr const char* kKey = "crash-test-receipt-key-0001";

// startGame and stopGame can run several times in one test, and only the data folder links the
// runs.
class CrashRecoveryTest : public level_test::LevelFixture {
protected:
    // One start of the game on the data folder: a local store and the managers.
    void startGame() {
        startEngine();
        // The key file is written before the store is built, because the section below names it.
        writeContent("config/key.json", std::string(R"({"receiptKey": ")") + kKey + "\"}");
        platform::Json section = platform::Json::parse(R"({"products": [{"id": "coins_500", "price": "0.99 EUR"}],
                                                           "receiptKeyFile": "config/key.json"})");
        services.store = std::make_shared<platform::LocalStore>(section, dataDir(), contentDir());
        // The services are put in place before the managers are added, since the managers work
        // with the store.
        scope = std::make_unique<platform::ServicesScope>(services);
        economy = add<game::EconomyManager>("Economy");
        iap = add<game::MyIAPManager>("IAP");
        PurchasableItem coins;
        coins.inAppPurchaseKey = "coins_500";
        coins.amount = 500;
        iap->inApps = {coins};
        iap->SetReceiptKey(kKey);
        frames(6); // connect, reconcile, grant
    }
    void stopGame() {
        // The engine goes first, while the services its managers use still exist. economy and iap
        // must not be used again until the next startGame.
        engine.reset();
        scope.reset();
        services.store.reset();
    }
    // A paid entry in the journal while the coins are still 0 marks the gap between payment and
    // grant that the test needs to hit.
    bool paidButNotGranted() const {
        for (const auto& [id, entry] : iap->journal().entries())
            if (entry.state == game::StoreOrderJournal::State::Paid) return economy->coins == 0;
        return false;
    }

    platform::Services services;
    std::unique_ptr<platform::ServicesScope> scope;
    game::EconomyManager* economy = nullptr;
    game::MyIAPManager* iap = nullptr;
};

TEST_F(CrashRecoveryTest, AKillBetweenPaymentAndGrantIsRecoveredExactlyOnceOnTheNextStart) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    // Output still buffered here would be copied into the child and could appear twice.
    std::fflush(nullptr);
    // The fork comes before any engine starts, so the child runs its own game and the parent has
    // no state of it.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(fds[0]);
        startGame();
        economy->PurchaseItem(iap->inApps[0]);
        // The state is checked after each frame, so the child stops before the frame that would
        // grant. 600 frames are the limit.
        for (int i = 0; i < 600 && !paidButNotGranted(); ++i) frames(1);
        // A failed check in the child would not reach the parent's test, so the result travels as
        // one byte.
        const char* said = paidButNotGranted() ? "P" : "N";
        if (write(fds[1], said, 1) != 1) _exit(2);
        // The child must not return into the test runner. It waits here, so no destructor gets to
        // save or finish anything.
        for (;;) pause(); // killed here
    }
    // With the parent's write end closed, a child that dies early makes the read return 0 instead
    // of blocking for good.
    close(fds[1]);
    char said = 0;
    ASSERT_EQ(read(fds[0], &said, 1), 1);
    close(fds[0]);
    kill(child, SIGKILL);
    int status = 0;
    // The child must be gone before the parent opens the same data folder.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    ASSERT_EQ(said, 'P') << "the child stopped after the payment and before the grant";

    startGame();
    EXPECT_EQ(economy->coins, 500) << "the paid order is granted on the next start";
    EXPECT_TRUE(services.store->pendingPurchases().empty()) << "and confirmed";
    stopGame();

    // The second start reads the same folder again. A grant repeated from the journal or the store
    // would give 1000 coins.
    startGame();
    EXPECT_EQ(economy->coins, 500) << "exactly once";
    EXPECT_TRUE(iap->journal().entries().empty());
    stopGame();
}

} // namespace
