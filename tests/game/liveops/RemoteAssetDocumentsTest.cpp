// The reward bundles' and shop orders' remote documents: the read keeps the
// documents of the ids the backend lists (reward bundles in its second step,
// shop orders in its fourth), and the wheel and the shop pages take them,
// whether they exist at the read or come later.
#include "support/LevelTestUtil.h"

#include "game/economy/RemoteAssetDocuments.h"
#include "game/liveops/FirebaseCustomController.h"
#include "game/shop/SortChildShopItems.h"
#include "game/wheel/SpinTheWheelDialog.h"

#include "engine/util/EnumNames.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

using game::EconomyItemType;
using game::RemoteAssetDocuments;
using Kind = RemoteAssetDocuments::Kind;

// Fills a fake remote configuration, runs single steps of the backend's read and checks which
// documents are kept and what the wheel and the shop pages make of them. A value travels from the
// configuration through the backend's id lists into RemoteAssetDocuments, filed by kind and id,
// and from there to the item with the same id. A wheel takes it at the read or at its own start, a
// shop page when it is shown. The last test needs no engine and compares the shipped configuration
// with the shipped scene.
class RemoteAssetDocumentsTest : public level_test::LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        startEngine();
        backend = add<game::FirebaseCustomController>("Backend");
        // "spin_reward_1" is listed but gets no value, while "other_bundle" below gets a value but
        // is not listed; neither may end up as a kept document.
        backend->rewardBundleIds = {"spin_reward_0", "spin_reward_1"};
        backend->shopOrderIds = {"shop_coins_order"};
        auto& active = doubles.remoteConfig->values.active;
        active["spin_reward_0"] = R"({"rewards": [{"itemType": 0, "amount": 75}]})";
        active["shop_coins_order"] = R"({"Order": ["coins_big", "coins_small"]})";
        active["other_bundle"] = R"({"rewards": [{"itemType": 2, "amount": 9}]})";
        frames(1);
    }
    game::SpinTheWheelDialog* wheel() {
        auto* w = add<game::SpinTheWheelDialog>("Wheel");
        // Filled in before the next frame, so that these bundles are there when the wheel starts.
        // The third carries the id the backend does not list.
        w->rewardableItems = {{{{EconomyItemType::Coins, 50}}, "spin_reward_0", 25},
                              {{{EconomyItemType::Hints, 1}}, "spin_reward_1", 15},
                              {{{EconomyItemType::Coins, 10}}, "other_bundle", 5}};
        return w;
    }

    game::FirebaseCustomController* backend = nullptr;
};

TEST_F(RemoteAssetDocumentsTest, EachStepKeepsTheDocumentsOfItsListedIdsAndNothingElse) {
    // The steps run one at a time, so that each check can tell which step brought a document in.
    backend->ReadStep(1, *doubles.remoteConfig);
    EXPECT_FALSE(RemoteAssetDocuments::find(Kind::RewardBundle, "spin_reward_0")) << "not before the reward step";
    backend->ReadStep(2, *doubles.remoteConfig);
    EXPECT_TRUE(RemoteAssetDocuments::find(Kind::RewardBundle, "spin_reward_0"));
    EXPECT_FALSE(RemoteAssetDocuments::find(Kind::RewardBundle, "spin_reward_1")) << "an empty document is not kept";
    EXPECT_FALSE(RemoteAssetDocuments::find(Kind::RewardBundle, "other_bundle")) << "an id the backend does not list";
    EXPECT_FALSE(RemoteAssetDocuments::find(Kind::ShopOrder, "shop_coins_order")) << "not before the shop-order step";
    backend->ReadStep(4, *doubles.remoteConfig);
    // The text is kept as it came, and value_or turns a missing document into a plain mismatch.
    EXPECT_EQ(RemoteAssetDocuments::find(Kind::ShopOrder, "shop_coins_order").value_or(""), R"({"Order": ["coins_big", "coins_small"]})");
    EXPECT_FALSE(RemoteAssetDocuments::find(Kind::RewardBundle, "shop_coins_order")) << "the kinds are kept apart";
}

TEST_F(RemoteAssetDocumentsTest, TheWheelTakesItsBundlesAtTheReadOrWhenItStartsLater) {
    game::SpinTheWheelDialog* early = wheel();
    // Lets the wheel start while no document is kept, so the change to 75 below can come only from
    // the read.
    frames(1);
    ASSERT_EQ(early->rewardableItems[0].firstAmount(), 50);
    backend->ReadStep(2, *doubles.remoteConfig);
    EXPECT_EQ(early->rewardableItems[0].firstAmount(), 75) << "a wheel that exists takes the document at the read";

    restartEngine();
    // Put in directly and without a read, so only the wheel's own start can apply it.
    RemoteAssetDocuments::keep(Kind::RewardBundle, "spin_reward_0", R"({"rewards": [{"itemType": 2, "amount": 3}]})");
    game::SpinTheWheelDialog* later = wheel();
    frames(1);
    ASSERT_EQ(later->rewardableItems.size(), 3u);
    // The document replaces the kind along with the amount: 50 coins become 3 skips.
    EXPECT_EQ(later->rewardableItems[0].rewards.front().itemType, EconomyItemType::Skips);
    EXPECT_EQ(later->rewardableItems[0].firstAmount(), 3);
    EXPECT_EQ(later->rewardableItems[0].probability, 25) << "keys the document leaves out stay";
    EXPECT_EQ(later->rewardableItems[1].firstAmount(), 1) << "a bundle without a document stays";
    EXPECT_EQ(later->rewardableItems[2].firstAmount(), 10);
}

TEST_F(RemoteAssetDocumentsTest, AShopPageTakesItsOrderEachTimeItShows) {
    auto* page = add<game::SortChildShopItems>("Page");
    page->shopItemSort = {"shop_coins_order", {"coins_small", "coins_medium", "coins_big"}};
    // Hidden before its first frame, so the page has not been shown when the document arrives.
    page->gameObject()->setActive(false);
    frames(1);
    backend->ReadStep(4, *doubles.remoteConfig);
    EXPECT_EQ(page->shopItemSort.Order, (std::vector<std::string>{"coins_small", "coins_medium", "coins_big"})) << "a hidden page waits";
    page->gameObject()->setActive(true);
    // The document's list replaces the page's whole list, so "coins_medium", which it does not
    // name, drops out.
    EXPECT_EQ(page->shopItemSort.Order, (std::vector<std::string>{"coins_big", "coins_small"}));

    auto* other = add<game::SortChildShopItems>("OtherPage");
    other->shopItemSort = {"hints_order", {"hint_pack_3"}};
    frames(1);
    EXPECT_EQ(other->shopItemSort.Order, std::vector<std::string>{"hint_pack_3"}) << "a page of another id keeps its order";
}

// The shipped remote document's wheel bundles read as the wheel's own: the
// same kinds and amounts as the scene gives (a kind the reader does not
// take would turn a hint or skip sector into coins).
TEST(ShippedRewardBundles, TheShippedDocumentsReadBackAsTheWheelsBundles) {
    const std::string content = std::string(DESKBOUND_SOURCE_DIR) + "/content";
    // A file that cannot be opened gives the parser empty input, and the exception it throws fails
    // the test.
    const nlohmann::json remote = nlohmann::json::parse(std::ifstream(content + "/config/remote-config.json"));
    const nlohmann::json scene = nlohmann::json::parse(std::ifstream(content + "/scenes/ui/SpinTheWheelDialog.json"));
    nlohmann::json bundles;
    // A std::function, because the lambda calls itself for the children.
    std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& node) {
        // The empty-array default lets nodes without components or children pass. If several
        // components match, the last one visited wins.
        for (const auto& c : node.value("components", nlohmann::json::array()))
            if (c.value("type", "") == "SpinTheWheelDialog") bundles = c["fields"]["rewardableItems"];
        for (const auto& child : node.value("children", nlohmann::json::array())) walk(child);
    };
    walk(scene["root"]);
    // This also catches a wheel that was not found: bundles is then still null, and its size is 0.
    ASSERT_EQ(bundles.size(), 8u);
    for (const auto& bundle : bundles) {
        const std::string id = bundle["remoteConfigId"];
        SCOPED_TRACE(id);
        // Must come before remote[id], since reading a missing key of a const document is
        // undefined.
        ASSERT_TRUE(remote.contains(id)) << "the shipped document has no bundle";
        game::RewardableItem item;
        // The item starts with nothing but its id, so the rewards compared below have to come from
        // the shipped document.
        item.remoteConfigId = id;
        item.LoadFromJson(remote[id].dump());
        // Equal sizes are needed before the loop indexes both lists together.
        ASSERT_EQ(item.rewards.size(), bundle["rewards"].size());
        for (std::size_t i = 0; i < item.rewards.size(); ++i) {
            // The scene gives the kind as a word, so the value that was read is turned into its
            // name for the comparison.
            EXPECT_EQ(engine::enumName(item.rewards[i].itemType), bundle["rewards"][i]["itemType"].get<std::string>());
            EXPECT_EQ(item.rewards[i].amount, bundle["rewards"][i]["amount"].get<int>());
        }
        EXPECT_EQ(item.probability, bundle["probability"].get<float>());
    }
}

} // namespace
