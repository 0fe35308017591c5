// The shop art of the feature settings: one download at a time, PNG files in
// the art folder, images on disk skipped, failures that leave no file and
// never stop the queue, links only over https from allowed hosts.
#include "support/LevelTestUtil.h"

#include "engine/files/FileIO.h"
#include "engine/render/PngIO.h"
#include "game/liveops/templates/KinoaFeatureSettingsController.h"

#include <functional>
#include <optional>

namespace {

namespace fs = std::filesystem;
using game::KinoaFeatureSettingsController;
using Task = KinoaFeatureSettingsController::DownloadTask;

// Downloads never reach a network here: the fetcher notes the link and holds the callback, and
// answer() later completes the oldest request. That lets a test look at the queue while a download
// is still open.
class ShopArtDownloadTest : public level_test::LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        startEngine();
        controller = add<KinoaFeatureSettingsController>("FeatureSettings");
        // With this flag set before the first frame, the tests decide when something is loaded;
        // calling LoadFeatureSettings by hand still works.
        controller->disableFeatureSettings = true;
        controller->allowedHosts = {"cdn.example.org"};
        controller->fetcher = [this](engine::HttpRequest request, std::function<void(const engine::HttpResult&)> done) {
            requested.push_back(request.url);
            // Checked for each request of each test. Without the ban on redirects, an allowed host
            // could send the download on to one that is not on the list.
            EXPECT_TRUE(request.httpsOnly);
            EXPECT_EQ(request.maxRedirects, 0);
            // The callback is stored, not called, so the download counts as running until answer()
            // is called.
            pending.push_back(std::move(done));
        };
        frames(1);
    }
    // A real PNG, 3 by 2 pixels of one colour; the width is used later to recognise the saved
    // file.
    static std::vector<uint8_t> png() { return engine::PngIO::encode(engine::Image(3, 2, {10, 200, 30, 255})).value(); }
    // Completes the oldest open request, with a body as a success or without one as an error. The
    // assertion leaves only this helper, so the calling test goes on after a failure.
    void answer(std::optional<std::vector<uint8_t>> body) {
        ASSERT_FALSE(pending.empty());
        // The callback is moved out and erased before it runs, because running it may start the
        // next download, which adds to the same vector.
        auto done = std::move(pending.front());
        pending.erase(pending.begin());
        engine::HttpResult r;
        if (body) {
            r.status = engine::HttpStatus::Succeeded;
            r.body = std::move(*body);
        } else {
            r.error = "HTTP 500";
        }
        done(r);
        // Gives the controller frames in which to finish this download and start the next.
        frames(2);
    }
    fs::path art(const std::string& file) const { return dataDir() / "KinoaShop" / file; }
    static std::string link(const std::string& name) { return "https://cdn.example.org/art/" + name + ".png"; }

    // A member, so it captures from before the engine starts until the test ends.
    engine::LogCapture log;
    KinoaFeatureSettingsController* controller = nullptr;
    std::vector<std::string> requested;
    std::vector<std::function<void(const engine::HttpResult&)>> pending;
};

TEST_F(ShopArtDownloadTest, DownloadsRunOneAfterAnotherAndImagesOnDiskAreSkipped) {
        // The content is deliberately no picture: a file counts as present by its name alone and
        // is not opened to check.
        level_test::writeFile(art("on_disk.png"), "kept as it is");
    // Of the four images, "on_disk" is skipped, so three requests are expected: first, broken,
    // third.
    controller->DownloadTextures({{link("first"), "first"}, {link("on_disk_new"), "on_disk"}, {link("broken"), "broken"},
                                  {link("third"), "third"}});
    frames(2);
    EXPECT_EQ(requested, (std::vector<std::string>{link("first")})) << "one download at a time";
    answer(png());
    EXPECT_TRUE(fs::exists(art("first.png")));
    EXPECT_EQ(requested.back(), link("broken")) << "the image on disk is skipped, even under a new link";
    answer(std::nullopt);
    EXPECT_FALSE(fs::exists(art("broken.png")));
    EXPECT_EQ(requested.back(), link("third")) << "a failure goes on with the next";
    // The request itself succeeds, so only a check of the body can keep this out of the art
    // folder.
    answer(std::vector<uint8_t>{'n', 'o', 't', ' ', 'p', 'n', 'g'});
    EXPECT_FALSE(fs::exists(art("third.png"))) << "a body that is no picture writes nothing";
    EXPECT_EQ(requested.size(), 3u);
    EXPECT_FALSE(controller->downloading());
    // Shows that the skipped image was not rewritten either.
    EXPECT_EQ(engine::readFile(art("on_disk.png")).value_or(""), "kept as it is");
    const std::optional<engine::Image> saved = engine::PngIO::read(art("first.png"));
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->width(), 3);

    // The failed image is tried again the next time the list is downloaded.
    controller->DownloadTextures({{link("first"), "first"}, {link("broken"), "broken"}});
    frames(2);
    // "first" has its file by now and is passed over, so the newest request is for the image that
    // failed.
    EXPECT_EQ(requested.back(), link("broken"));
    answer(png());
    EXPECT_TRUE(fs::exists(art("broken.png")));
}

TEST_F(ShopArtDownloadTest, LinksAndNamesFromTheDocumentStayWithinTheRules) {
    // The first two fail on their links, by scheme and by host, and the last two have good links
    // with names that are paths. A bad link means no request; a bad name is still downloaded,
    // under a replacement file name.
    controller->DownloadTextures({{"http://cdn.example.org/art/plain.png", "plain"},
                                  {"https://elsewhere.example.com/art/x.png", "x"},
                                  {link("up"), "../../outside"},
                                  {link("abs"), "/tmp/absolute"}});
    frames(3);
    EXPECT_EQ(requested, (std::vector<std::string>{link("up")})) << "http and other hosts are never fetched";
    answer(png());
    // This answers the "abs" link, which is requested only after "up" is done; answer() fails if
    // it was not.
    answer(png());
    // Looks in the places that the names would lead to if they were joined to the art folder's
    // path unchanged.
    EXPECT_FALSE(fs::exists(dataDir() / "outside.png"));
    EXPECT_FALSE(fs::exists(tmp.path() / "outside.png"));
    EXPECT_FALSE(fs::exists("/tmp/absolute.png"));
    std::vector<std::string> files;
    for (const auto& e : fs::directory_iterator(dataDir() / "KinoaShop")) files.push_back(e.path().filename().string());
    // Two downloads give two files, so the replaced names did not fall together.
    ASSERT_EQ(files.size(), 2u);
    for (const std::string& f : files) EXPECT_EQ(f.rfind("kinoa_", 0), 0u) << f;
    // The same rule seen from the path function: the result lies directly in the art folder.
    EXPECT_EQ(controller->GetFilePath("../../outside").parent_path(), dataDir() / "KinoaShop");
}

TEST_F(ShopArtDownloadTest, TheServicesDocumentFillsTheShopAndABadOneKeepsIt) {
    // Three records, one of an unknown type that is dropped. The two that remain name pile.png
    // twice and bg.png twice, and the last has a price in coins but no billing id.
    doubles.liveOps->featureSettingsTexts["shop_settings"] = R"([
        {"$type": "velbun_shop_test", "Biling_ID": "coins_500", "Biling_ID_Before": "coins_500_full", "Reward_Amount": 500,
         "Item_Type": "Coins", "Art_Asset_Url": "https://cdn.example.org/art/pile.png",
         "Shop_BG_Url": "https://cdn.example.org/art/bg.png", "Box_BG_Url": "https://cdn.example.org/art/bg.png"},
        {"$type": "unknown_kind", "Biling_ID": "free_money"},
        {"$type": "velbun_shop_test", "Price_In_Coins": 90, "Item_Type": "Hints", "Reward_Amount": 3,
         "Art_Asset_Url": "https://cdn.example.org/art/pile.png"}])";
    controller->LoadFeatureSettings();
    ASSERT_EQ(controller->shopSettingsSO.shopSettingsList.size(), 2u);
    EXPECT_TRUE(controller->dataProccesingFinished);
    // Only the record with a billing id is listed; the one paid in coins has nothing to ask the
    // store about.
    ASSERT_EQ(controller->inAppIdsList.size(), 1u);
    EXPECT_EQ(controller->inAppIdsList[0], (KinoaFeatureSettingsController::InAppData{"coins_500", "coins_500_full", 500}));
    frames(2);
    answer(png());
    answer(png());
    EXPECT_TRUE(pending.empty()) << "each image name is downloaded once";
    // Four links but two image names, so two requests, in the order in which the names first
    // appear.
    EXPECT_EQ(requested, (std::vector<std::string>{"https://cdn.example.org/art/pile.png", "https://cdn.example.org/art/bg.png"}));

    doubles.liveOps->featureSettingsTexts["shop_settings"] = "{\"broken";
    // The second load fails in parsing, so the shop list and the billing ids of the first must
    // both still be there.
    controller->LoadFeatureSettings();
    EXPECT_EQ(controller->shopSettingsSO.shopSettingsList.size(), 2u) << "what was loaded before is kept";
    EXPECT_EQ(controller->inAppIdsList.size(), 1u);
    bool reported = false;
    // Only the bad document should lead to this line, but the search covers everything captured
    // during the test.
    for (const engine::LogEntry& e : log.entries()) reported |= e.message.find("nothing loaded") != std::string::npos;
    EXPECT_TRUE(reported);
}

} // namespace
