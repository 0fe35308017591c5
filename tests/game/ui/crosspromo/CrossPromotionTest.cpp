// Cross promotion: the remote document's overwrite, the guards on what it
// may put into paths, requests and store links, the icon download and the
// entries shown.
#include "support/LevelTestUtil.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/PngIO.h"
#include "engine/render/Texture.h"
#include "engine/ui/RawImage.h"
#include "game/ui/book/BookStatics.h"
#include "game/ui/crosspromo/CrossPromoController.h"
#include "game/ui/crosspromo/CrossPromoGuards.h"
#include "game/ui/crosspromo/CrossPromoItem.h"
#include "game/ui/crosspromo/CrossPromoSingleField.h"

#include <gtest/gtest.h>

namespace {

using game::CrossPromoGuards;
using game::CrossPromoItem;
namespace fs = std::filesystem;

// Makes an entry whose default package name is valid, so that a test goes wrong only on the field
// it changes. Only the Android name is filled in.
CrossPromoItem::CrossData entry(const std::string& file, const std::string& url, const std::string& package = "com.maker.game") {
    CrossPromoItem::CrossData d;
    d.gameNameAndroid = "Game " + file;
    d.fileName = file;
    d.iconUrl = url;
    d.packageName = package;
    return d;
}

TEST(CrossPromoDocument, ReadingOverwritesWhatItHoldsAndAListReplacesTheList) {
    // This test has no fixture to start the engine, so the game's types are registered here before
    // any JSON is read.
    game::registerGameTypes();
    CrossPromoItem item;
    // Three entries against the document's one: merging by index would change the first and leave
    // b and c behind.
    item.crossDatas = {entry("a", "https://x/a.png"), entry("b", "https://x/b.png"), entry("c", "https://x/c.png")};
    ASSERT_TRUE(item.LoadFromJson(R"({"crossDatas": [{"gameNameAndroid": "Other", "fileName": "o"}]})"));
    EXPECT_EQ(item.timeLimit, 24) << "an omitted member keeps its value";
    ASSERT_EQ(item.crossDatas.size(), 1u) << "a shorter list replaces the list";
    EXPECT_EQ(item.crossDatas[0].GetName(), "Other");

    // The reverse case: a document without the list leaves the list alone.
    ASSERT_TRUE(item.LoadFromJson(R"({"timeLimit": 5})"));
    EXPECT_EQ(item.timeLimit, 5);
    EXPECT_EQ(item.crossDatas.size(), 1u);

    // Round trip into a fresh item, whose time limit and list can then only have come from the
    // written text.
    CrossPromoItem copy;
    ASSERT_TRUE(copy.LoadFromJson(item.GetJson()));
    EXPECT_EQ(copy.timeLimit, 5);
    EXPECT_EQ(copy.crossDatas[0].fileName, "o");

    engine::LogCapture log;
    // Text that does not parse returns false and leaves the values read earlier in place.
    EXPECT_FALSE(item.LoadFromJson("{broken"));
    EXPECT_EQ(item.timeLimit, 5);
}

TEST(CrossPromoGuards, NamesAddressesAndPackagesFromTheDocumentAreChecked) {
    struct Case {
        const char* value;
        bool ok;
    };
    // The name becomes part of a file path, so both kinds of slash, dots, percent signs and the
    // empty name are refused. Letters, digits, underscore and hyphen pass.
    for (const Case& c : {Case{"icon_1", true}, {"Game-2", true}, {"../evil", false}, {"..", false}, {"a/b", false},
                          {"a\\b", false}, {"a.b", false}, {"", false}, {"x%2F", false}})
        EXPECT_EQ(CrossPromoGuards::IsSafeFileName(c.value), c.ok) << c.value;
    EXPECT_FALSE(CrossPromoGuards::IsSafeFileName(std::string(65, 'a'))) << "too long";

    // The scheme has to be lower case https as written, so even HTTPS is refused. An empty host, a
    // space in the address and an address with no scheme fail too.
    for (const Case& c : {Case{"https://cdn.example.com/icons/a.png", true}, {"HTTPS://cdn.example.com/a.png", false},
                          {"http://cdn.example.com/a.png", false}, {"file:///etc/passwd", false}, {"ftp://host/a.png", false},
                          {"https:///a.png", false}, {"https://host/a b.png", false}, {"cdn.example.com/a.png", false}})
        EXPECT_EQ(CrossPromoGuards::IsFetchableIconUrl(c.value), c.ok) << c.value;

    // The name has to have at least two parts joined by dots, none of them empty and the first not
    // starting with a digit. The characters &, ? and # are refused because in a store link they
    // would begin something other than the package.
    for (const Case& c : {Case{"com.maker.game", true}, {"com.maker.game_2", true}, {"com.maker.game&utm=1", false},
                          {"com.maker.game?x", false}, {"game", false}, {"com..game", false}, {"1com.game", false},
                          {"com.maker.", false}, {"com.maker.game#x", false}})
        EXPECT_EQ(CrossPromoGuards::IsValidPackageName(c.value), c.ok) << c.value;

    const fs::path folder = "/data/IconImages";
    EXPECT_EQ(CrossPromoGuards::CachePath(folder, "icon"), folder / "icon.png");
    EXPECT_EQ(CrossPromoGuards::CachePath(folder / "", "icon"), folder / "icon.png") << "the cache folder as the game names it, with its separator";
    // A refused name gives an empty result instead of a path.
    EXPECT_FALSE(CrossPromoGuards::CachePath(folder, "../../home/x"));
}

// The fixture replaces the controller's fetcher, so no request leaves the process: each one is
// recorded and its callback is kept until the test calls answer. That lets a test look at the
// state between a request and its reply, and step time to check the pauses.
class CrossPromoTest : public level_test::LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        startEngine();
        // Only the path is set here; a test that needs the folder creates it.
        cache = tmp.path() / "IconImages";
        controller = add<game::CrossPromoController>("CrossPromo");
        controller->cacheFolder = cache;
        controller->fetcher = [this](engine::HttpRequest r, std::function<void(const engine::HttpResult&)> done) {
            requests.push_back(r);
            pending.push_back(std::move(done));
        };
    }
    void answer(bool ok) {
        // A failed assert leaves only this helper, not the test that called it.
        ASSERT_FALSE(pending.empty());
        engine::HttpResult r;
        if (ok) {
            r.status = engine::HttpStatus::Succeeded;
            r.texture = engine::Texture::make(engine::Image(4, 2, {10, 20, 30, 255}));
        } else {
            // Only the error text is set; the status keeps its default value.
            r.error = "HTTP 404";
        }
        // The callback is taken out of the queue before it runs, because it may lead to the next
        // request, which would push onto this same vector.
        auto done = std::move(pending.front());
        pending.erase(pending.begin());
        done(r);
    }

    fs::path cache;
    game::CrossPromoController* controller = nullptr;
    // Answering removes the callback but not the request, so after the first answer the two
    // vectors no longer line up by index.
    std::vector<engine::HttpRequest> requests;
    std::vector<std::function<void(const engine::HttpResult&)>> pending;
};

TEST_F(CrossPromoTest, IconsAreFetchedOverHttpsOnlyIntoTheCacheOneAtATime) {
    fs::create_directories(cache);
    // With this file in place the first entry already has its icon, so it must not be requested.
    ASSERT_TRUE(engine::PngIO::write(cache / "cached.png", engine::Image(1, 1)));
    // Seven entries, of which only first and second can be fetched. The others are already cached,
    // have an unsafe name, have an address that is not https (two of them), or have no address.
    controller->crossPromoData.crossDatas = {
        entry("cached", "https://cdn.example.com/cached.png"), entry("../../escape", "https://cdn.example.com/e.png"),
        entry("plain", "http://cdn.example.com/plain.png"),    entry("local", "file:///etc/passwd"),
        entry("first", "https://cdn.example.com/first.png"),   entry("second", "https://cdn.example.com/second.png"),
        entry("shipped", "")};
    frames(2);
    EXPECT_TRUE(requests.empty()) << "nothing before SetUpCrossPromo";

    engine::LogCapture log;
    controller->SetUpCrossPromo();
    frames(1);
    // Second is fetchable as well but has to wait until first has been answered.
    ASSERT_EQ(requests.size(), 1u) << "cached, unsafe and non-https entries are skipped";
    EXPECT_EQ(requests[0].url, "https://cdn.example.com/first.png");
    EXPECT_TRUE(requests[0].httpsOnly);
    EXPECT_EQ(requests[0].maxBodyBytes, CrossPromoGuards::kMaxIconBytes);
    EXPECT_TRUE(log.contains("icon name refused"));
    EXPECT_EQ(log.count("https only"), 2u) << "an entry without an icon address is skipped quietly: its fallback image serves";

    answer(false);
    // 0.9 s falls just short of the one second pause and the 0.2 s after it goes past, so the pair
    // pins the length from both sides.
    seconds(0.9);
    EXPECT_EQ(requests.size(), 1u) << "a second's pause after a failure";
    seconds(0.2);
    ASSERT_EQ(requests.size(), 2u);
    answer(true);
    seconds(0.9);
    EXPECT_FALSE(fs::exists(cache / "second.png")) << "written a second after the download";
    seconds(0.2);
    EXPECT_TRUE(fs::exists(cache / "second.png"));
    // The failed download leaves no file behind, which is why a later start asks for it again.
    EXPECT_FALSE(fs::exists(cache / "first.png"));
    EXPECT_FALSE(fs::exists(tmp.path() / "escape.png"));
    // The queue has run to its end, past the entry without an address.
    EXPECT_FALSE(controller->IsDownloading());

    // Cleared so that the count below covers the second start alone.
    requests.clear();
    controller->SetUpCrossPromo(); // a later start: the cached icons are not asked for again
    frames(2);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].url, "https://cdn.example.com/first.png");
}

TEST_F(CrossPromoTest, AnEntryShowsItsCachedIconOrIsHiddenAndOpensOnlyAValidStorePage) {
    fs::create_directories(cache);
    // The width of 3 is checked below to show that the picture came from this file.
    ASSERT_TRUE(engine::PngIO::write(cache / "shown.png", engine::Image(3, 2, {1, 2, 3, 255})));
    // The icon and the data have to be in place before SetUp, which chooses between showing the
    // entry and hiding it.
    auto field = [this](const CrossPromoItem::CrossData& data) {
        engine::GameObject* go = world().createObject("Field " + data.fileName);
        auto* f = go->addComponent<game::CrossPromoSingleField>();
        f->icon = go->addComponent<engine::RawImage>();
        f->crossData = data;
        f->SetUp();
        return f;
    };
    game::CrossPromoSingleField* shown = field(entry("shown", "https://x/a.png"));
    ASSERT_TRUE(shown->icon->renderTexture);
    EXPECT_EQ(shown->icon->renderTexture->width(), 3);
    EXPECT_TRUE(shown->gameObject()->activeSelf());
    engine::LogCapture log;
    EXPECT_FALSE(field(entry("missing", "https://x/m.png"))->gameObject()->activeSelf()) << "no icon, no fallback";
    EXPECT_FALSE(field(entry("../shown", "https://x/m.png"))->gameObject()->activeSelf());

    // The link double records the store page instead of opening it, and its target is the bare
    // package name.
    shown->ClickButton();
    ASSERT_EQ(doubles.links->storePages.size(), 1u);
    EXPECT_EQ(doubles.links->storePages[0].target, "com.maker.game");
    EXPECT_TRUE(game::bookStatics.skipNextAppOpenOnResume) << "no app-open advert on the way back";

    // This state is global and the click above has just set it. Without the reset, the last check
    // could not tell whether the refused link left it alone.
    game::bookStatics.skipNextAppOpenOnResume = false;
    EXPECT_FALSE(entry("x", "https://x", "com.maker.game&referrer=evil").OpenLink());
    EXPECT_EQ(doubles.links->storePages.size(), 1u) << "an invalid package opens nothing";
    EXPECT_FALSE(game::bookStatics.skipNextAppOpenOnResume);
}

} // namespace
