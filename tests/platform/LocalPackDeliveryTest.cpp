// Local pack delivery over the engine's PackManager: one state answer for
// the asked packs, downloads from the local pack source with progress to
// Completed, and packs that cannot download.
#include "PlatformTestUtil.h"

#include "engine/content/PackManager.h"
#include "platform/packs/LocalPackDelivery.h"

#include <memory>
#include <optional>

using namespace platform_test;
using engine::PackState;

// Runs pack requests against a real PackManager working on small files in a temporary folder.
// SetUp writes the content and registers the packs before a test asks for a delivery object, which
// reaches the manager through a function. Requests are answered during later frames, so the tests
// collect the updates and then check their order, byte counts and final state. Destroying the
// manager in the middle of a download plays the engine closing.
class LocalPackDeliveryTest : public PlatformFixture {
protected:
    // The two files make a pack of 300 + 200 = 500 bytes, and chunks of 100 bytes split the
    // download into several steps. Both packs use the same source folder and differ in how they
    // are delivered.
    void SetUp() override {
        fs::path content = tmp.path() / "content";
        ASSERT_TRUE(engine::writeFileAtomic(content / "packs" / "level0" / "a.json", std::string(300, 'a')));
        ASSERT_TRUE(engine::writeFileAtomic(content / "packs" / "level0" / "b.json", std::string(200, 'b')));
        manager = std::make_unique<engine::PackManager>(engine::PackFolders{content, dataDir(), {}});
        manager->reset({{"on_demand_level_pack_0", engine::PackDelivery::OnDemand, "packs/level0"},
                        {"fonts", engine::PackDelivery::InstallTime, "packs/level0"}});
        manager->setChunkBytes(100);
    }
    // The function reads the fixture's pointer when it is called, so after manager.reset() the
    // delivery object gets null and not a stale address.
    platform::LocalPackDelivery delivery() {
        return platform::LocalPackDelivery(Json::object(), dataDir(), [this] { return manager.get(); });
    }

    std::unique_ptr<engine::PackManager> manager;
};

TEST_F(LocalPackDeliveryTest, StatesComeInOneAnswerInTheAskedOrder) {
    platform::LocalPackDelivery packs = delivery();
    std::optional<std::vector<platform::PackStatus>> answer;
    packs.requestStates({"fonts", "on_demand_level_pack_0", "unknown"},
                        [&](const std::vector<platform::PackStatus>& s) { answer = s; });
    EXPECT_FALSE(answer);
    frames();
    ASSERT_TRUE(answer);
    ASSERT_EQ(answer->size(), 3u);
    // An install-time pack counts as complete without a download.
    EXPECT_EQ((*answer)[0].state, PackState::Completed);
    EXPECT_EQ((*answer)[1].name, "on_demand_level_pack_0");
    EXPECT_EQ((*answer)[1].state, PackState::NotInstalled);
    EXPECT_EQ((*answer)[1].totalBytes, 500u);
    // Asking for the state of an unknown pack is not an error; it reads as not installed.
    // Downloading one fails, as a later test shows.
    EXPECT_EQ((*answer)[2].state, PackState::NotInstalled);
}

TEST_F(LocalPackDeliveryTest, ADownloadReportsGrowingBytesThenCompleted) {
    platform::LocalPackDelivery packs = delivery();
    std::vector<platform::PackStatus> updates;
    packs.download({"on_demand_level_pack_0"}, [&](const platform::PackStatus& s) { updates.push_back(s); });
    ASSERT_TRUE(framesUntil([&] { return !updates.empty() && updates.back().state == PackState::Completed; }));
    EXPECT_EQ(updates.back().downloadedBytes, 500u);
    // Equal counts are allowed, since two updates in a row may report the same progress, but the
    // number must never go down.
    for (size_t i = 1; i < updates.size(); ++i) EXPECT_GE(updates[i].downloadedBytes, updates[i - 1].downloadedBytes);
    EXPECT_EQ(packs.status("on_demand_level_pack_0").state, PackState::Completed);
    // The copy is stored under the pack's name, not under the name of its source folder, level0.
    EXPECT_TRUE(fs::exists(dataDir() / "packs" / "on_demand_level_pack_0" / "a.json"));
}

TEST_F(LocalPackDeliveryTest, PacksThatCannotDownloadEndFailed) {
    platform::LocalPackDelivery packs = delivery();
    std::vector<platform::PackStatus> updates;
    packs.download({"unknown"}, [&](const platform::PackStatus& s) { updates.push_back(s); });
    frames();
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_EQ(updates[0].state, PackState::Failed);
    EXPECT_EQ(updates[0].error, "unknown pack unknown");

    // The manager goes away mid-download (the engine closed).
    updates.clear();
    // One-byte chunks keep the 500-byte download far from finished when the manager goes away.
    manager->setChunkBytes(1);
    packs.download({"on_demand_level_pack_0"}, [&](const platform::PackStatus& s) { updates.push_back(s); });
    manager.reset();
    // Waits for a final state of either kind, so a wrong Completed would end the wait and be
    // caught by the next check.
    ASSERT_TRUE(framesUntil([&] { return !updates.empty() && updates.back().state != PackState::Downloading &&
                                         updates.back().state != PackState::Pending; }));
    EXPECT_EQ(updates.back().state, PackState::Failed);
    EXPECT_EQ(packs.status("on_demand_level_pack_0").state, PackState::NotInstalled);
}

TEST_F(LocalPackDeliveryTest, FreeStorageComesFromTheDiskOrTheProfile) {
    // The real free space differs between machines, so a positive number is as much as can be
    // expected.
    EXPECT_GT(delivery().freeStorageMegabytes(), 0);
    // The manager function returns null here: the profile's figure is given without one.
    platform::LocalPackDelivery full(Json::parse(R"({"freeStorageMB": 12})"), dataDir(), [] { return nullptr; });
    EXPECT_EQ(full.freeStorageMegabytes(), 12);
}
