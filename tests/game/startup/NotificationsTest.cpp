// Local notifications on the fake clock in a pinned time zone: the pause
// batch and its night-hours shift, the skipped batch, cancel on resume, the
// reward from the opening notification with its chain and its once-only
// guard, emoji framing from the shipped table, and the daily-reward delays.
#include "support/LevelTestUtil.h"

#include "engine/util/DateTime.h"
#include "engine/util/TimeZone.h"
#include "game/economy/EconomyManager.h"
#include "game/economy/PurchasableItem.h"
#include "game/startup/notifications/Emojis.h"
#include "game/startup/notifications/NotificationsManager.h"
#include "game/ui/UIManager.h"
#include "game/wheel/SpinTheWheelController.h"

using namespace level_test;
using game::NotificationsManager;
using game::NotificationSO;
using game::RewardableItem;

namespace {

// Used both to pin the engine's time zone and to turn local times into UTC in setLocal. The two
// must agree, or the expected hours shift.
constexpr int kOffsetMinutes = 60; // local time is UTC+01:00

RewardableItem coins(int amount) { return RewardableItem{{{game::EconomyItemType::Coins, amount, 0}}}; }

// Fixture for the notification tests. The notifications double holds what is scheduled and the
// opening intent, the fake clock gives the time, and shown collects the dialogs asked for.
class NotificationsTest : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        // Pinned before the engine starts, so the local hours do not depend on the machine that
        // runs the tests.
        engine::TimeZone::setFixedOffsetMinutes(kOffsetMinutes);
        startEngine();
        ui = add<game::UIManager>("UI");
        ui->showDialog.add([this](game::DialogIDs id) { shown.push_back(id); });
        manager = add<NotificationsManager>("Notifications");
        // Four engagement ids and three churn ids: a full batch is 7 entries, and one for a player
        // who is not churning is 4.
        for (int id : {1, 2, 3, 4}) manager->engagementNotifications.push_back(so(id));
        for (int id : {100, 101, 102}) manager->conditionalNotifications.push_back(so(id));
        // The amounts 50, 150, 300 and 2 are all different, so the amount alone tells which reward
        // was granted.
        manager->churnReward1 = coins(50);
        manager->churnReward2 = coins(150);
        manager->freeCoinsReward1 = coins(300);
        manager->freeHintsReward1 = RewardableItem{{{game::EconomyItemType::Hints, 2, 0}}};
        frames(2); // the permission answer
    }
    // The time zone is a static setting, so it is put back here. Otherwise the fixed offset would
    // carry over into later tests in the same process.
    void TearDown() override {
        engine::TimeZone::useSystem();
        LevelFixture::TearDown();
    }

    static NotificationSO so(int id) {
        NotificationSO n;
        n.notifId = id;
        return n;
    }
    // Sets the wall clock to a local time.
    void setLocal(int year, int month, int day, int hour, int minute) {
        const engine::DateTime local(year, month, day, hour, minute, 0);
        // Local time minus the offset is UTC: 10:00 local becomes 09:00 UTC.
        const int64_t utcTicks = local.ticks() - int64_t(kOffsetMinutes) * engine::TimeSpan::TicksPerMinute;
        // A tick is 100 ns, so ten of them make one microsecond, the unit of the fake clock. The
        // epoch is subtracted first because ticks count from year 1.
        clock.setUtcUnixMicros((utcTicks - engine::DateTime::UnixEpochTicks) / 10);
    }
    // Finds a scheduled entry by id and converts its UTC fire time to the pinned zone. A missing
    // id marks the test as failed but does not stop it, since a fatal assertion cannot be used in
    // a function that returns a value; the caller then gets a default date.
    engine::DateTime localFireTime(int id) const {
        for (const platform::Notification& n : doubles.notifications->entries)
            if (n.id == id) return engine::DateTime::fromUnixSeconds(n.fireTimeUtc).toLocalTime();
        ADD_FAILURE() << "no notification " << id;
        return {};
    }
    void pause(bool paused) { world().broadcastApplicationPause(paused); }
    // Acts as if the app had been opened from a notification. Id and fire time together identify
    // the opening, so calling this twice with the default time means the same notification again.
    void openFrom(int id, long long fireTime = 5000) { doubles.notifications->intent = platform::OpeningIntent{id, fireTime}; }
    // Counts the reward dialogs since shown was last cleared, so a grant that comes twice is seen
    // as 2.
    int rewardDialogs() const { return static_cast<int>(std::count(shown.begin(), shown.end(), game::DialogIDs::RewardDialog)); }

    game::UIManager* ui = nullptr;
    NotificationsManager* manager = nullptr;
    std::vector<game::DialogIDs> shown;
};

} // namespace

TEST_F(NotificationsTest, ThePauseBatchLeavesTheNightHours) {
    // Adds the three churn notifications to the batch, which is why 7 entries are expected below.
    game::Constants::userIsChurn = true;
    struct Case {
        int hour, minute;
        int firstDay, firstHour, firstMinute; // engagement 1 (600 s)
        int churnDay, churnHour, churnMinute; // churn 100 (3600 s)
    };
    // Times that fall in the night move to 08:01 for engagement 1 and 08:21 for churn 100. From
    // 23:30, 600 s gives 23:40, moved to the next day, and 3600 s gives 00:30, which is already
    // the 11th and moves within that day. From 21:55, 22:05 already counts as night. From 10:00,
    // 10:10 and 11:00 stay as they are.
    for (const Case& c : {Case{23, 30, 11, 8, 1, 11, 8, 21}, Case{10, 0, 10, 10, 10, 10, 11, 0},
                          Case{3, 0, 10, 8, 1, 10, 8, 21}, Case{21, 55, 11, 8, 1, 11, 8, 21}}) {
        SCOPED_TRACE(std::to_string(c.hour) + ":" + std::to_string(c.minute));
        // The resume cancels the batch of the case before, so the count below sees a single batch.
        pause(false);
        // The clock is set before the pause because the delays run from the moment of pausing.
        setLocal(2026, 3, 10, c.hour, c.minute);
        pause(true);
        ASSERT_EQ(doubles.notifications->entries.size(), 7u);
        const engine::DateTime first = localFireTime(1), churn = localFireTime(100);
        EXPECT_EQ(first.day(), c.firstDay);
        EXPECT_EQ(first.hour(), c.firstHour);
        EXPECT_EQ(first.minute(), c.firstMinute);
        EXPECT_EQ(first.second(), 0);
        EXPECT_EQ(churn.day(), c.churnDay);
        EXPECT_EQ(churn.hour(), c.churnHour);
        EXPECT_EQ(churn.minute(), c.churnMinute);
    }
    // The later engagement notifications come after the remote-configured days.
    pause(false);
    setLocal(2026, 3, 10, 10, 0);
    pause(true);
    // Counted from the 10th, these are 6, 9 and 12 days for the engagement notifications and 7
    // days for churn 102.
    EXPECT_EQ(localFireTime(2).day(), 16);
    EXPECT_EQ(localFireTime(3).day(), 19);
    EXPECT_EQ(localFireTime(4).day(), 22);
    EXPECT_EQ(localFireTime(102).day(), 17);
}

TEST_F(NotificationsTest, ResumeCancelsEverythingAndAPurchaseSkipsOneBatch) {
    setLocal(2026, 3, 10, 10, 0);
    pause(true);
    EXPECT_EQ(doubles.notifications->entries.size(), 4u) << "not churning: engagement only";
    // Only a churn batch writes the churn reward key, so here the default of -1 comes back.
    EXPECT_EQ(store().getInt(NotificationsManager::kChurnRewardKey, -1), -1);
    pause(false);
    EXPECT_TRUE(doubles.notifications->entries.empty());
    EXPECT_EQ(NotificationsManager::numberOfScheduledNotifications, 0);

    auto* economy = add<game::EconomyManager>("Economy");
    frames(1);
    game::PurchasableItem item;
    item.purchaseType = game::PurchasableItem::PurchaseType::ForCoins;
    // The purchase makes the manager leave out the next batch. The mark is used up by that one
    // pause, as the later pause shows.
    economy->PurchaseItem(item);
    pause(true);
    EXPECT_TRUE(doubles.notifications->entries.empty()) << "the batch after a purchase is skipped";
    pause(false);
    pause(true);
    EXPECT_EQ(doubles.notifications->entries.size(), 4u) << "the next pause schedules again";

    // A churning player short of coins gets the second churn text and reward.
    pause(false);
    game::Constants::userIsChurn = true;
    // One coin short of the price of a hint, the smallest shortfall that selects the second churn
    // reward. The key then holds 2, which the churn chain test uses as its starting point.
    economy->inventory.coinsBalance = game::Constants::oneHintPrice - 1;
    pause(true);
    EXPECT_EQ(store().getInt(NotificationsManager::kChurnRewardKey), 2);
}

// Id 101 gives the churn reward chosen by the stored key, here 1 and so 50 coins; 117 gives 300
// coins and 118 gives 2 hints.
TEST_F(NotificationsTest, AnOpeningNotificationGrantsItsRewardOnce) {
    struct Case {
        int id;
        int amount;
        const char* clickedKeyAfter;
    };
    for (const Case& c : {Case{101, 50, ""}, Case{117, 300, ""}, Case{118, 2, ""}}) {
        SCOPED_TRACE(c.id);
        // Each case starts from an empty store. The churn key is then set to 1, which only id 101
        // needs.
        store().deleteAll();
        store().setInt(NotificationsManager::kChurnRewardKey, 1);
        shown.clear();
        // The double keeps a running total, so the check compares against the value before the
        // call.
        const int cancels = doubles.notifications->cancelAllCalls;
        openFrom(c.id);
        manager->CheckRewardedNotification();
        frames(1);
        // Must be fatal, together with the next check, because the reward is read through the
        // pointer right after them.
        ASSERT_EQ(rewardDialogs(), 1);
        ASSERT_TRUE(game::Constants::rewardableItemStatic);
        EXPECT_EQ(game::Constants::rewardableItemStatic->firstAmount(), c.amount);
        // The fallback "none" separates a key stored as empty text from a key that was never
        // written.
        EXPECT_EQ(store().getString(NotificationsManager::kRewardClickedKey, "none"), c.clickedKeyAfter);
        EXPECT_EQ(doubles.notifications->cancelAllCalls, cancels + 1);
        EXPECT_FALSE(doubles.notifications->intent) << "the handled intent is cleared";

        // The dialog closes: the chain's rest is empty and ends.
        game::Constants::rewardableItemStatic = nullptr;
        // Closing the dialog continues the chain after a short wait. One second is longer than
        // that wait, so a further reward would be visible by now.
        manager->RewardDialogClosed();
        seconds(1);
        EXPECT_EQ(rewardDialogs(), 1);

        // The platform reports the same opening again (a resume, the menu enabled again).
        openFrom(c.id);
        // The static reward was set to null before, so a pointer set again would reveal a second
        // grant even without a dialog. The intent is still cleared, though nothing is given.
        manager->CheckRewardedNotification();
        frames(2);
        EXPECT_EQ(rewardDialogs(), 1) << "the same notification gives nothing twice";
        EXPECT_FALSE(game::Constants::rewardableItemStatic);
        EXPECT_FALSE(doubles.notifications->intent);
    }
    // A later notification with the same id (another fire time) is a new one.
    shown.clear();
    // Same id, but 9000 instead of 5000: a different notification, so it is rewarded.
    openFrom(118, 9000);
    manager->CheckRewardedNotification();
    frames(1);
    EXPECT_EQ(rewardDialogs(), 1);
    // The earlier opening stays refused even after a newer one with the same id has been handled.
    openFrom(118, 5000);
    manager->CheckRewardedNotification();
    frames(1);
    EXPECT_EQ(rewardDialogs(), 1);
}

// With the key at 2 the second churn reward of 150 coins is granted and the key moves on to 3, at
// which nothing more is given.
TEST_F(NotificationsTest, TheChurnChainGrantsTheSecondRewardAndThenStops) {
    store().setInt(NotificationsManager::kChurnRewardKey, 2);
    openFrom(100);
    manager->CheckRewardedNotification();
    frames(1);
    ASSERT_EQ(rewardDialogs(), 1);
    EXPECT_EQ(game::Constants::rewardableItemStatic->firstAmount(), 150);
    EXPECT_EQ(store().getInt(NotificationsManager::kChurnRewardKey), 3);
    // The clicked key keeps the rest of the chain, which is processed again after the dialog
    // closes.
    EXPECT_EQ(store().getString(NotificationsManager::kRewardClickedKey), "churn_notif_1");

    manager->RewardDialogClosed();
    seconds(0.4);
    // After the next 0.4 s, 0.8 s have passed since the first close but only 0.4 s since this one.
    // The further 0.3 s make it 0.7 s, enough for the wait to end.
    manager->RewardDialogClosed(); // a second close restarts the wait
    seconds(0.4);
    EXPECT_EQ(rewardDialogs(), 1);
    seconds(0.3);
    EXPECT_EQ(rewardDialogs(), 1) << "the rest is processed again and grants nothing at 3";
    EXPECT_EQ(store().getInt(NotificationsManager::kChurnRewardKey), 3);
}

TEST_F(NotificationsTest, NothingIsGrantedDuringTheTutorialOrForOtherIds) {
    const int cancels = doubles.notifications->cancelAllCalls;
    game::Constants::tutorialActive = true;
    openFrom(117);
    manager->CheckRewardedNotification();
    frames(2);
    EXPECT_EQ(rewardDialogs(), 0);
    EXPECT_EQ(doubles.notifications->cancelAllCalls, cancels + 1) << "cancelled anyway";

    game::Constants::tutorialActive = false;
    // Ids beside the rewarded ones: 103 follows the last churn id and 119 follows 118, while 5 is
    // far below both.
    for (int id : {5, 103, 119}) {
        openFrom(id);
        manager->CheckRewardedNotification();
    }
    doubles.notifications->intent.reset();
    manager->CheckRewardedNotification();
    frames(2);
    EXPECT_EQ(rewardDialogs(), 0);
    // Five calls, five cancels: one during the tutorial, three for the other ids and one without
    // an intent. The cancelling does not depend on a reward.
    EXPECT_EQ(doubles.notifications->cancelAllCalls, cancels + 5);

    // While every reward id is still scheduled, the opening is not looked at.
    for (int id = 100; id <= 119; ++id) doubles.notifications->entries.push_back({id, "", "", 1});
    // Id 117 would normally grant 300 coins. With the ids 100 to 119 all still in the scheduled
    // list, none can have fired, so no reward follows.
    openFrom(117);
    manager->CheckRewardedNotification();
    frames(2);
    EXPECT_EQ(rewardDialogs(), 0);
}

TEST_F(NotificationsTest, EmojiFrameTextsFromTheShippedTable) {
    // The fixture's engine is ended so that it can start again on the shipped content, whose path
    // must be set before startEngine. ui and manager belong to the old engine and must not be used
    // from here on.
    engine.reset();
    shippedContent = fs::path(DESKBOUND_SOURCE_DIR) / "content";
    startEngine();
    auto* emojis = add<game::Emojis>("Emojis");
    // The first set has emoji 0 in front and 824 and 1 behind; the second has none on either side.
    emojis->notifEmotikoni = {{"first", {{0}}, {{824}, {1}}}, {"none", {}, {}}};
    EXPECT_EQ(game::Emojis::EmojiFromResource(0), "%F0%9F%98%81");
    // The front emoji is followed by a space, the text comes next, then the rear emojis without a
    // gap, and a space ends the line.
    EXPECT_EQ(emojis->Frame(0, "Come back"), "\xF0\x9F\x98\x81 Come back\xF0\x9F\xA5\x87\xF0\x9F\x98\x82 ");
    // An empty set adds no spaces either, and an index past the two sets, such as 7, also returns
    // the bare text.
    EXPECT_EQ(emojis->Frame(1, "Plain"), "Plain");
    EXPECT_EQ(emojis->Frame(7, "No set"), "No set");
    // 824 still yields an emoji above, so 825 is the first index past the table. It gives empty
    // text.
    EXPECT_EQ(game::Emojis::EmojiFromResource(825), "");
    // Lower-case hex digits decode too. A percent sign without two hex digits after it, as in
    // "100% " and "%ZZ", is kept as it stands.
    EXPECT_EQ(game::Emojis::PercentDecode("%e2%9c%93 100% %ZZ"), "\xE2\x9C\x93 100% %ZZ");
}

TEST_F(NotificationsTest, DailyRewardDelaysFollowTheNextFreeSpin) {
    for (int i = 0; i < 7; ++i) manager->dailyRewardNotifications.push_back(so(200 + i));
    auto* wheel = add<game::SpinTheWheelController>("Wheel");
    frames(1);
    // From 14:00 the expected delays end at 14:00 or, for 18 h, 66 h and the rest of that row, at
    // 08:00. The night shift therefore changes none of them, and the hours below are the plain
    // delays.
    setLocal(2026, 3, 10, 14, 0); // every delay lands in the day hours
    const long long now = clock.utcUnixMicros() / 1000000;
    // Turns the fire times into whole hours from now and empties the list, so that the next
    // scheduling call is measured on its own.
    auto hoursOf = [&] {
        std::vector<long long> hours;
        for (const platform::Notification& n : doubles.notifications->entries) hours.push_back((n.fireTimeUtc - now) / 3600);
        doubles.notifications->entries.clear();
        return hours;
    };
    // Next free spin in the future: the running sums.
    wheel->timeOfLastFreeSpin = engine::Time::now();
    manager->CheckAndScheduleDailyRewardNotifications();
    // The steps are 24, 24, 48, 48, 72 and 72 h, added up: 24, 48, 96, 144, 216, 288. Six of the
    // seven notifications are used.
    EXPECT_EQ(hoursOf(), (std::vector<long long>{24, 48, 96, 144, 216, 288}));
    // Free for 30 h: 30 - 24 = 6, 6 - 24 < 0 at step 1: first after 18 h.
    wheel->timeOfLastFreeSpin = engine::Time::now().addHours(-30 - 12); // free since 30 h
    // A spin is free 12 h after the last one, hence -30 - 12. After the first 18 h the steps go on
    // with 48, 48, 72 and 72, giving 66, 114, 186 and 258, and 72 h repeats for the remaining two.
    manager->CheckAndScheduleDailyRewardNotifications();
    EXPECT_EQ(hoursOf(), (std::vector<long long>{18, 66, 114, 186, 258, 330, 402}));
    // Free for longer than every step: every 72 h.
    wheel->timeOfLastFreeSpin = engine::Time::now().addDays(-30);
    // Thirty days is 720 h, far more than the steps add up to, so no step is left and the delays
    // are multiples of 72 h.
    manager->CheckAndScheduleDailyRewardNotifications();
    EXPECT_EQ(hoursOf(), (std::vector<long long>{72, 144, 216, 288, 360, 432}));
}
