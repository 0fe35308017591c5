// The offer catalogue, the id list and the cache names of offer pictures.

#include "game/offers/NewSpecialOffersListSO.h"
#include "game/offers/NewSpecialOffersSO.h"
#include "game/offers/OfferImageLoader.h"

#include "engine/log/Log.h"
#include "engine/render/Image.h"
#include "engine/render/PngIO.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

using game::NewSpecialOfferData;
using Placement = NewSpecialOfferData::PlacementType;
using ButtonType = NewSpecialOfferData::OfferButtonType;

TEST(OfferCatalogueTest, AConfigurationDocumentUpdatesKnownOffersAndAppendsNewOnes) {
    game::NewSpecialOffersSO so;
    NewSpecialOfferData& known = so.allOffers.emplace_back();
    known.offerID = "known";
    known.autoTriggerType = Placement::LevelComplete;
    known.isActive = known.isReady = true;
    known.timesShown = 2;
    known.expirationTimestamp = 99;
    NewSpecialOfferData* before = &known;
    so.LoadFromJson(R"({"allOffers": [
        {"offerID": "known", "autoTriggerType": "mainscreen", "offerButtonType": "RewardedVideo", "coins": 5},
        {"offerID": "fresh", "autoTriggerType": "3", "offerButtonType": "Nope", "durationInHours": 2.5, "removeAds": true},
        {"offerID": ""}, null, 7],
      "remoteConfigKey": "cfg", "remoteConfigOffersList": "list", "userPropertyLevelCompletes": "levels"})");
    ASSERT_EQ(so.allOffers.size(), 2u);
    EXPECT_EQ(so.GetOfferByID("known"), before) << "the record stays where the active list points";
    EXPECT_EQ(known.autoTriggerType, Placement::LevelComplete) << "a name in the wrong case keeps the old placement";
    EXPECT_EQ(known.offerButtonType, ButtonType::RewardedVideo);
    EXPECT_EQ(known.coins, 5);
    EXPECT_EQ(known.maxTimesToShow, 0) << "absent: unlimited";
    EXPECT_TRUE(known.isActive && known.isReady);
    EXPECT_EQ(known.timesShown, 2);
    EXPECT_EQ(known.expirationTimestamp, 99);
    const NewSpecialOfferData* fresh = so.GetOfferByID("fresh");
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->autoTriggerType, Placement::MissingBalance) << "a decimal number names the value";
    EXPECT_EQ(fresh->offerButtonType, ButtonType::Billing);
    EXPECT_FLOAT_EQ(fresh->durationInHours, 2.5f);
    EXPECT_TRUE(fresh->removeAds);
    EXPECT_FALSE(fresh->isActive);
    EXPECT_EQ(so.remoteConfigOffersList, "list");
    EXPECT_EQ(so.userPropertyLevelCompletes, "levels");
    EXPECT_EQ(so.userPropertySessionCount, "user_session_count") << "not part of the document";
    EXPECT_FALSE(so.systemEnabled) << "a document without the switch turns the system off";
}

TEST(OfferCatalogueTest, BadConfigurationDocumentsChangeNothing) {
    for (const char* text : {"", "{not json", "[1, 2]", "\"text\""}) {
        game::NewSpecialOffersSO so;
        so.allOffers.emplace_back().offerID = "a";
        engine::LogCapture log;
        so.LoadFromJson(text);
        EXPECT_EQ(so.allOffers.size(), 1u) << text;
        EXPECT_TRUE(so.systemEnabled) << text;
        EXPECT_FALSE(log.entries().empty()) << text;
    }
}

TEST(OfferCatalogueTest, TheExportReadsBackToTheSameConfiguration) {
    game::NewSpecialOffersSO so;
    so.LoadFromJson(R"({"allOffers": [{"offerID": "a", "autoTriggerType": "LevelComplete", "offerButtonType": "Close",
        "triggerCount": 3, "titleText": "Say \"hi\"", "maxTimesToShow": 2}], "systemEnabled": true, "remoteConfigKey": "k"})");
    so.allOffers.front().isActive = true;
    const std::string exported = so.GetJson();
    EXPECT_EQ(exported.find("isActive"), std::string::npos);
    game::NewSpecialOffersSO copy;
    copy.LoadFromJson(exported);
    ASSERT_EQ(copy.allOffers.size(), 1u);
    const NewSpecialOfferData& a = copy.allOffers.front();
    EXPECT_EQ(a.autoTriggerType, Placement::LevelComplete);
    EXPECT_EQ(a.offerButtonType, ButtonType::Close);
    EXPECT_EQ(a.triggerCount, 3);
    EXPECT_EQ(a.titleText, "Say \"hi\"");
    EXPECT_TRUE(copy.systemEnabled);
    EXPECT_EQ(copy.remoteConfigKey, "k");
}

TEST(OfferCatalogueTest, TheIdListDocument) {
    struct Case {
        const char* text;
        std::vector<std::string> ids;
    } cases[] = {
        {R"({"offer_ids": ["b", "a"]})", {"b", "a"}},
        {R"({"offer_ids": []})", {}},
        {R"({"other": 1})", {"old"}},
        {"", {}},
        {"{broken", {}},
        {R"({"offer_ids": "a"})", {}},
    };
    for (const Case& c : cases) {
        game::NewSpecialOffersListSO list;
        list.offer_ids = {"old"};
        list.LoadFromJson(c.text);
        EXPECT_EQ(list.offer_ids, c.ids) << c.text;
    }
    game::NewSpecialOffersListSO list;
    list.LoadFromJson(R"({"offer_ids": ["x", "y"]})");
    EXPECT_EQ(list.lastFetchTime.size(), 19u);
    EXPECT_EQ(list.GetOfferIdAtIndex(-1), "");
    EXPECT_EQ(list.GetOfferIdAtIndex(2), "");
    EXPECT_EQ(list.GetOfferIdAtIndex(1), "y");
    list.offer_ids = {"q\"uote"};
    EXPECT_EQ(list.GenerateJsonForRemoteConfig(), R"({"offer_ids":["q\"uote"]})");
    list.Clear();
    EXPECT_EQ(list.GenerateJsonForRemoteConfig(), R"({"offer_ids":[]})");
}

TEST(OfferCatalogueTest, CacheNamesComeFromTheLinkHashAlone) {
    struct Case {
        const char* link;
        const char* hex;
    } cases[] = {{"", "162A16FE"}, {"abc", "418632AA"}};
    for (const Case& c : cases) EXPECT_EQ(game::OfferImageLoader::HashText(game::OfferImageLoader::LinkHash(c.link)), c.hex) << c.link;
    game::OfferImageLoader loader;
    loader.dataDir = "/data";
    EXPECT_EQ(loader.GetCachedImagePath("abc"), std::filesystem::path("/data/OfferImages/offer_image_418632AA.png"));
    const auto hostile = loader.GetCachedImagePath("https://x/../../etc/passwd");
    EXPECT_EQ(hostile.parent_path(), std::filesystem::path("/data/OfferImages"));
    EXPECT_TRUE(game::OfferImageLoader::IsFetchableLink("https://cdn.test/a.png"));
    for (const char* refused : {"http://cdn.test/a.png", "file:///etc/passwd", "https://", "cdn.test/a.png"})
        EXPECT_FALSE(game::OfferImageLoader::IsFetchableLink(refused)) << refused;
}

TEST(OfferCatalogueTest, AContentLinkNamesOnlyAPlainPathInsideTheContentFolder) {
    struct Case {
        const char* link;
        const char* path; // nullptr: refused
    } cases[] = {{"content:sprites/offers/Icon.png", "sprites/offers/Icon.png"},
                 {"content:Icon.png", "Icon.png"},
                 {"content:", nullptr},
                 {"content:/etc/passwd", nullptr},
                 {"content:../secret.png", nullptr},
                 {"content:sprites/../../secret.png", nullptr},
                 {"content:sprites/./Icon.png", nullptr},
                 {"content:sprites//Icon.png", nullptr},
                 {"content:sprites/", nullptr},
                 {"content:sprites\\Icon.png", nullptr},
                 {"content:C:/Icon.png", nullptr},
                 {"https://cdn.test/content:Icon.png", nullptr},
                 {"Content:Icon.png", nullptr}};
    for (const Case& c : cases) {
        const auto path = game::OfferImageLoader::ContentPicture(c.link);
        if (c.path) EXPECT_EQ(path, std::filesystem::path(c.path)) << c.link;
        else EXPECT_FALSE(path.has_value()) << c.link;
    }
    game::OfferImageLoader loader;
    loader.dataDir = "/data";
    loader.contentDir = "/game/content";
    EXPECT_EQ(loader.LocalPath("content:sprites/Icon.png"), std::filesystem::path("/game/content/sprites/Icon.png"));
    EXPECT_EQ(loader.LocalPath("content:../x.png"), std::filesystem::path());
    EXPECT_EQ(loader.LocalPath("abc"), loader.GetCachedImagePath("abc"));
    EXPECT_FALSE(game::OfferImageLoader::IsFetchableLink("content:sprites/Icon.png"));
}

TEST(OfferCatalogueTest, PicturesOtherThanPngAndJpegAreToldByTheirBytesAndRefusedWithAReason) {
    using Bytes = std::vector<uint8_t>;
    engine::Image pixel(1, 1);
    const Bytes png = engine::PngIO::encode(pixel).value();
    std::ifstream in(std::filesystem::path(DESKBOUND_TESTDATA_DIR) / "images" / "offer_background.jpg", std::ios::binary);
    const Bytes jpeg{std::istreambuf_iterator<char>(in), {}};
    struct Case {
        const char* format;
        Bytes bytes;
        bool decodes;
    } cases[] = {
        {"PNG", png, true},
        {"JPEG", jpeg, true},
        {"JPEG", {0xFF, 0xD8, 0xFF, 0xE0, 0, 0x10}, false}, // the start of one only
        {"GIF", {'G', 'I', 'F', '8', '9', 'a'}, false},
        {"WebP", {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'E', 'B', 'P'}, false},
        {"unknown", {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'}, false},
        {"unknown", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(game::OfferImageLoader::FormatOf(c.bytes), c.format);
        std::string error;
        const auto image = game::OfferImageLoader::Decode(c.bytes, &error);
        EXPECT_EQ(image.has_value(), c.decodes) << error;
        const std::string format = c.format;
        if (format != "PNG" && format != "JPEG" && format != "unknown") {
            EXPECT_NE(error.find(format), std::string::npos) << "the log line names the format: " << error;
        }
        if (!image) {
            EXPECT_FALSE(error.empty());
        }
    }
}

} // namespace
