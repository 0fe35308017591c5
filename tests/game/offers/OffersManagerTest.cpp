// The offers manager: activation from the remote list, stored times across
// restarts, expiry and refill, purchases, pictures and store readiness.

#include "game/offers/OffersFixture.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace offers_test {
namespace {

using OffersManagerTest = OffersFixture;

// A picture a real encoder wrote as JPEG (tests/data/images).
std::vector<uint8_t> jpegFixture() {
    // A file that cannot be opened gives an empty vector, which the size check in the test catches
    // before anything is decoded.
    std::ifstream in(std::filesystem::path(DESKBOUND_TESTDATA_DIR) / "images" / "offer_background.jpg", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST_F(OffersManagerTest, AnOfferWithAJpegBackgroundBecomesReadyAndABrokenOneDoesNot) {
    const std::vector<uint8_t> jpeg = jpegFixture();
    ASSERT_GT(jpeg.size(), 100u);
    Offer good = offer("jpeg");
    good.backgroundImageUrl = "https://cdn.test/jpeg/bg.jpg";
    // The answers have to be set before process(), as the pictures are requested during it.
    bodies[good.backgroundImageUrl] = jpeg;
    Offer cut = offer("cut");
    cut.backgroundImageUrl = "https://cdn.test/cut/bg.jpg";
    // The first half keeps a valid JPEG start, so recognising the format is not enough; the
    // decoder has to reject the missing rest.
    bodies[cut.backgroundImageUrl] = std::vector<uint8_t>(jpeg.begin(), jpeg.begin() + static_cast<std::ptrdiff_t>(jpeg.size() / 2));
    process({good, cut}, {"jpeg", "cut"});

    const Offer* ready = manager->GetActiveOfferByID("jpeg");
    ASSERT_TRUE(ready);
    EXPECT_TRUE(ready->isReady);
    ASSERT_TRUE(ready->loadedBackgroundSprite);
    EXPECT_EQ(ready->loadedBackgroundSprite->image().width(), 16);
    EXPECT_EQ(ready->loadedBackgroundSprite->image().height(), 8);
    const Offer* broken = manager->GetActiveOfferByID("cut");
    // Both outcomes are accepted, dropped or kept without being ready, as neither one can be
    // shown.
    EXPECT_FALSE(broken && broken->isReady) << "a picture cut short is no background";
}

TEST_F(OffersManagerTest, ListedOffersBecomeReadyAndStoreTheirTimes) {
    // Three cases in one list: "a" runs 24 hours, "b" has no duration, and "missing" has no
    // catalogue entry. "unlisted" is the reverse, in the catalogue but not asked for, and stays
    // inactive.
    process({offer("a"), offer("b", Placement::MainScreen, 0), offer("unlisted")}, {"a", "b", "missing"});
    EXPECT_EQ(activeIds(), (std::vector<std::string>{"a", "b"}));
    const Offer* a = manager->GetActiveOfferByID("a");
    ASSERT_TRUE(a);
    EXPECT_TRUE(a->isReady);
    EXPECT_TRUE(a->loadedBackgroundSprite && a->loadedIconSprite);
    // 24 * 3600 = 86400 seconds, and the stored text has to be the same end time, because a
    // restart resumes from it.
    EXPECT_EQ(a->expirationTimestamp - a->activationTimestamp, 24 * 3600);
    EXPECT_EQ(stored("a", "_expiration_timestamp"), std::to_string(a->expirationTimestamp));
    EXPECT_EQ(stored("b", "_activation_timestamp"), "absent") << "an offer for the run only stores nothing";
    EXPECT_TRUE(log.contains("'missing' not found in catalogue"));
}

TEST_F(OffersManagerTest, ARestartResumesARunningOfferAndRestartsAnExpiredOne) {
    process({offer("a", Placement::MainScreen, 1)}, {"a"});
    const int64_t expires = manager->GetActiveOfferByID("a")->expirationTimestamp;

    // 600 of the 3600 seconds have passed, so the offer still runs. Its end must be the stored
    // one; a fresh start would move it 600 seconds later.
    clock.advance(600);
    restart();
    manager->ProcessRemoteConfig();
    settle();
    ASSERT_TRUE(manager->GetActiveOfferByID("a"));
    EXPECT_EQ(manager->GetActiveOfferByID("a")->expirationTimestamp, expires) << "resumed with its stored times";

    // Together 4200 seconds have passed since the activation, which is more than the hour the
    // offer lasts.
    clock.advance(3600);
    restart();
    manager->activeOffersListSO.offer_ids = {};
    manager->activeOffersListSO.offer_ids.push_back("a");
    // Loading and activating are called one by one here, because ProcessRemoteConfig() would hide
    // the refused first attempt. That attempt finds the expired times and resets them to "0",
    // which clears the way for the second one.
    manager->LoadPlayerData();
    EXPECT_FALSE(manager->ActivateOffer("a")) << "its time ran out while the game was closed";
    EXPECT_EQ(stored("a", "_activation_timestamp"), "0");
    EXPECT_EQ(stored("a", "_expiration_timestamp"), "0");
    EXPECT_TRUE(manager->ActivateOffer("a")) << "the next attempt starts it afresh";
    EXPECT_EQ(manager->GetActiveOfferByID("a")->expirationTimestamp, now() + 3600);
}

TEST_F(OffersManagerTest, ExpiryEndsTheOfferAndTheRefillStartsItAfresh) {
    process({offer("a", Placement::MainScreen, 0.01f)}, {"a"});
    int expired = 0;
    manager->onSpecialOfferExpired.add([&] { ++expired; });
    const int64_t first = manager->GetActiveOfferByID("a")->expirationTimestamp;
    // The offer ends after 36 of the 40 seconds and is refilled at once. The new run lasts another
    // 36 seconds, so a second expiry cannot fall into this stretch.
    advance(40);
    EXPECT_EQ(expired, 1);
    ASSERT_TRUE(manager->GetActiveOfferByID("a")) << "the only listed offer comes back";
    EXPECT_GT(manager->GetActiveOfferByID("a")->expirationTimestamp, first);
}

TEST_F(OffersManagerTest, AStaleExpiryWaitNeverEndsAFreshActivation) {
    process({offer("a", Placement::MainScreen, 0.01f)}, {"a"}); // 36 s
    int expired = 0;
    manager->onSpecialOfferExpired.add([&] { ++expired; });
    // At 20 s the wipe and the new activation set the end to 56 s. The first wait would have fired
    // at 36 s, so at 40 s the offer must still be there with no expiry counted. At 60 s its own
    // end has passed, and exactly one is counted.
    advance(20);
    manager->TestDeletePrefsForOffesrs();
    manager->ProcessRemoteConfig();
    const int64_t fresh = manager->GetActiveOfferByID("a")->expirationTimestamp;
    EXPECT_EQ(fresh, now() + 36);
    advance(20); // the first activation's wait would have ended here
    ASSERT_TRUE(manager->GetActiveOfferByID("a"));
    EXPECT_EQ(manager->GetActiveOfferByID("a")->expirationTimestamp, fresh);
    EXPECT_EQ(expired, 0);
    advance(20);
    EXPECT_EQ(expired, 1) << "the fresh activation ends on its own time";
}

TEST_F(OffersManagerTest, ABoughtOfferIsStoredAndNeverActivatedAgain) {
    process({offer("a"), offer("b")}, {"a", "b"});
    manager->MarkOfferAsPurchased("a");
    EXPECT_EQ(store().getInt("new_sp_offer_a_purchased"), 1);
    // A purchase erases the times, unlike an expiry, which leaves "0" behind.
    EXPECT_EQ(stored("a", "_expiration_timestamp"), "absent");
    EXPECT_EQ(activeIds(), std::vector<std::string>{"b"});
    // Processed once in the same run and once after a restart: the first relies on what the
    // manager knows now, the second on the stored purchase key.
    manager->ProcessRemoteConfig();
    restart();
    manager->ProcessRemoteConfig();
    settle();
    EXPECT_EQ(activeIds(), std::vector<std::string>{"b"});
}

TEST_F(OffersManagerTest, TheListDecidesWhatStaysActive) {
    process({offer("a"), offer("b", Placement::MainScreen, 0), offer("c"), offer("d"), offer("e")}, {"a", "b", "c", "d", "e"});
    EXPECT_EQ(manager->GetActiveOfferCount(), 5) << "processing may activate more than the icon slots";
    // With the list cut down to "c", the listed offer comes first and the timed ones that are
    // still running follow in their old order. "b" has no stored time to keep it alive.
    manager->activeOffersListSO.offer_ids = {"c"};
    manager->ProcessRemoteConfig();
    EXPECT_EQ(activeIds(), (std::vector<std::string>{"c", "a", "d", "e"})) << "timed offers stay; the run-only offer b goes";
    // An empty list is taken as no instruction, not as an order to end all offers.
    manager->activeOffersListSO.offer_ids.clear();
    manager->ProcessRemoteConfig();
    EXPECT_EQ(manager->GetActiveOfferCount(), 4) << "an empty list keeps the active offers";
    // The switch clears the active offers but not their stored times, so their countdowns are not
    // lost.
    manager->specialOffersSO.systemEnabled = false;
    manager->ProcessRemoteConfig();
    EXPECT_EQ(manager->GetActiveOfferCount(), 0);
    EXPECT_NE(stored("a", "_expiration_timestamp"), "absent") << "switching off keeps the stored times";
}

TEST_F(OffersManagerTest, OffersThatCannotBePreparedAreDropped) {
    // A Billing offer without any product id has nothing to sell.
    Offer noProduct = offer("store");
    noProduct.offerButtonType = ButtonType::Billing;
    Offer nothing = offer("empty");
    // Coins are the sole reward offer() fills in, so with none the offer would give nothing.
    nothing.coins = 0;
    Offer noBackground = offer("nobg");
    noBackground.backgroundImageUrl.clear();
    Offer brokenBackground = offer("broken");
    // Both failing links answer with a 404. For the background that drops the offer; for the icon
    // the offer stays and is ready.
    failing.insert(brokenBackground.backgroundImageUrl);
    Offer brokenIcon = offer("icon");
    failing.insert(brokenIcon.iconImageUrl);
    Offer plain = offer("plain");
    // The plain link would be answered with a good picture if it were asked for, so the drop comes
    // from the scheme and not from a failed download.
    plain.backgroundImageUrl = "http://cdn.test/plain.png";
    process({noProduct, nothing, noBackground, brokenBackground, brokenIcon, plain}, {"store", "empty", "nobg", "broken", "icon", "plain"});
    EXPECT_EQ(activeIds(), std::vector<std::string>{"icon"}) << "a missing icon only narrows where the offer shows";
    EXPECT_TRUE(manager->GetActiveOfferByID("icon")->isReady);
    EXPECT_EQ(std::count(fetched.begin(), fetched.end(), "http://cdn.test/plain.png"), 0) << "only https is fetched";
}

TEST_F(OffersManagerTest, PicturesAreCachedUnderTheHashOfTheirLink) {
    process({offer("a")}, {"a"});
    // offer("a") is built again just for its link, which depends on the id alone and so leads to
    // the same cache file.
    const auto path = manager->images.GetCachedImagePath(offer("a").backgroundImageUrl);
    EXPECT_EQ(path.parent_path(), dataDir() / "OfferImages");
    ASSERT_TRUE(std::filesystem::exists(path)) << "a download is kept";
    EXPECT_EQ(engine::PngIO::read(path)->width(), 8);
    // Goes through the whole cache folder: a leftover temporary file would mean that a write was
    // not finished by its rename.
    for (const auto& entry : std::filesystem::directory_iterator(path.parent_path()))
        EXPECT_FALSE(engine::AtomicFileWriter::isTempName(entry.path())) << entry.path();

    // Cleared before the restart so that the first run's downloads do not count; an empty list
    // afterwards means both pictures came from disk.
    fetched.clear();
    restart();
    manager->ProcessRemoteConfig();
    settle();
    EXPECT_TRUE(manager->GetActiveOfferByID("a")->isReady);
    EXPECT_TRUE(fetched.empty()) << "the cache serves the next run";

    // A cache file that is no picture is replaced by a download.
    std::ofstream(path, std::ios::trunc) << "not a png";
    // The stream above was a temporary and is closed by now, so the broken bytes are on disk
    // before the restart reads them.
    fetched.clear();
    restart();
    manager->ProcessRemoteConfig();
    settle();
    EXPECT_TRUE(manager->GetActiveOfferByID("a")->isReady);
    // Just the background file was damaged, and a single download has to repair it; the read below
    // shows that the cache file was written anew.
    EXPECT_EQ(std::count(fetched.begin(), fetched.end(), offer("a").backgroundImageUrl), 1);
    EXPECT_TRUE(engine::PngIO::read(path).has_value());
}

TEST_F(OffersManagerTest, ShippedPicturesAreReadFromTheContentFolderAndNeitherFetchedNorCached) {
    const std::filesystem::path content = dataDir() / "shipped";
    std::filesystem::create_directories(content / "sprites" / "offers");
    const std::vector<uint8_t> picture = png(12, 6);
    std::ofstream(content / "sprites" / "offers" / "Background.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(picture.data()), static_cast<std::streamsize>(picture.size()));
    // A good picture one level above the content folder. Since it exists and can be read, the
    // refusal of "content:../outside.png" has to come from its path.
    std::ofstream(dataDir() / "outside.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(picture.data()), static_cast<std::streamsize>(picture.size()));
    // Set on this manager alone; a restart would build a new one without it.
    manager->images.contentDir = content;
    Offer shipped = offer("shipped");
    shipped.backgroundImageUrl = "content:sprites/offers/Background.png";
    shipped.iconImageUrl = "content:sprites/offers/Background.png";
    Offer missing = offer("missing");
    missing.backgroundImageUrl = "content:sprites/offers/Nothing.png";
    Offer outside = offer("outside");
    outside.backgroundImageUrl = "content:../outside.png";
    process({shipped, missing, outside}, {"shipped", "missing", "outside"});

    const Offer* ready = manager->GetActiveOfferByID("shipped");
    ASSERT_TRUE(ready);
    EXPECT_TRUE(ready->isReady);
    ASSERT_TRUE(ready->loadedBackgroundSprite && ready->loadedIconSprite);
    // 12 pixels is the width of the shipped picture, while the fake fetcher answers with 8.
    EXPECT_EQ(ready->loadedBackgroundSprite->image().width(), 12);
    EXPECT_EQ(activeIds(), std::vector<std::string>{"shipped"}) << "a missing picture or a path out of the folder is no background";
    EXPECT_TRUE(fetched.empty()) << "a shipped picture is never downloaded";
    EXPECT_FALSE(std::filesystem::exists(dataDir() / "OfferImages")) << "nor copied into the cache";
    EXPECT_TRUE(log.contains("content picture refused"));
}

TEST_F(OffersManagerTest, AStoreOfferIsReadyOnlyOnceItsProductIsPriced) {
    Offer billed = offer("store");
    billed.offerButtonType = ButtonType::Billing;
    billed.iapProductId = "offer_pack";
    billed.discountIapProductId = "offer_pack_old";
    // A copy with its own id and a product the store does not offer; the old-price product is
    // shared with the first offer.
    Offer unsold = billed;
    unsold.offerID = "unsold";
    unsold.iapProductId = "not_in_store";
    process({billed, unsold}, {"store", "unsold"});
    // For each offer the old-price product comes before the sold one. The shared offer_pack_old is
    // listed once, so two offers give three ids and not four.
    EXPECT_EQ(manager->inAppsIds, (std::vector<std::string>{"offer_pack_old", "offer_pack", "not_in_store"}));
    EXPECT_TRUE(iap->IsInappAdded("offer_pack"));
    EXPECT_EQ(iap->GetInappPrice("offer_pack"), "2.99 EUR");
    EXPECT_TRUE(manager->GetActiveOfferByID("store")->isReady);
    // The offer stays active but unready, so the lookup still finds it. Preparation has to end all
    // the same, or one unknown product would keep the manager waiting.
    EXPECT_FALSE(manager->GetActiveOfferByID("unsold")->isReady) << "a product the store does not sell never gets ready";
    EXPECT_FALSE(manager->IsPreparingStoreProducts());
}

} // namespace
} // namespace offers_test
