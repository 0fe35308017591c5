// The pictures of live-ops messages: loaded once from the cache folder or
// over https from an allowed host, shown in the dialogs' raw images, a
// missing or broken picture keeps the placeholder and logs once, and the
// messages' texture counters follow the files on disk.
#include "support/LevelTestUtil.h"

#include "engine/files/FileIO.h"
#include "engine/log/Log.h"
#include "engine/render/PngIO.h"
#include "engine/ui/RawImage.h"
#include "game/liveops/templates/KinoaManager.h"
#include "game/liveops/templates/OneCtaTemplateDialog.h"
#include "game/liveops/templates/TemplateImages.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <functional>
#include <thread>

namespace {

namespace fs = std::filesystem;
using game::TemplateImages;
using nlohmann::json;

// One link for each way a picture can go: already on disk, fetched with success, answered with an
// error, and refused because its host is not on the manager's list.
const std::string kCached = "https://cdn.example.org/art/cached.png";
const std::string kFetched = "https://cdn.example.org/art/fetched.png";
const std::string kBroken = "https://cdn.example.org/art/broken.png";
const std::string kForeign = "https://elsewhere.example.net/art/x.png";

// Runs the real manager and image loader on one message, with the network replaced by a function
// that notes each request and answers at once or when the test says so.
class TemplateImagesTest : public level_test::LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        startEngine();
        // The file has to be on disk before the manager starts, since it stands for a picture of
        // an earlier run. It is 4 wide and the fetched one 6, so a width tells which picture an
        // image shows.
        writePng(TemplateImages::CachedPath(dataDir(), kCached), 4, 3);
        // kFetched is named twice, as the character and as the button's background, so that a list
        // of links that keeps duplicates would come out with five entries instead of four.
        json message = {{"TemplateKey", "one_cta"}, {"MessageId", "art"},
                        {"imagesData", json::array({{{"image_key", "background"}, {"image_path", kCached}},
                                                    {{"image_key", "character"}, {"image_path", kFetched}},
                                                    {{"image_key", "score"}, {"image_path", kBroken}},
                                                    {{"image_key", "other"}, {"image_path", kForeign}}})},
                        {"buttonData", json::array({{{"button_key", "main"},
                                                     {"buttonsBGData", {{"hasImage", true}, {"button_path_url", kFetched}}}}})}};
        doubles.liveOps->messagesText = json::array({message}).dump();
        engine::GameObject* holder = world().createObject("Kinoa");
        // The holder stays inactive until the host list is set, so the manager does not wake up
        // with an empty list.
        holder->setActive(false);
        manager = holder->addComponent<game::KinoaManager>();
        manager->allowedHosts = {"cdn.example.org"};
        holder->setActive(true);
        manager->Images().loader().fetcher = [this](engine::HttpRequest request, std::function<void(const engine::HttpResult&)> done) {
            requested.push_back(request.url);
            EXPECT_TRUE(request.httpsOnly);
            EXPECT_EQ(request.maxRedirects, 0);
            // The flag is read anew for each request. Clearing it lets later requests be answered
            // at once, but those already in the queue still wait until the test calls them.
            if (hold) {
                // The link and the callback are captured by value because the request is gone by
                // the time the answer is given.
                held.push_back([url = request.url, done] { answer(url, done); });
                return;
            }
            answer(request.url, done);
        };
    }
    static void answer(const std::string& url, const std::function<void(const engine::HttpResult&)>& done) {
        engine::HttpResult r;
        if (url == kFetched) {
            r.status = engine::HttpStatus::Succeeded;
            r.body = engine::PngIO::encode(engine::Image(6, 5, {1, 2, 3, 255})).value();
        } else {
            // The status keeps its default here; any link but kFetched ends up in this branch.
            r.error = "HTTP 404";
        }
        done(r);
    }
    static void writePng(const fs::path& path, int w, int h) {
        fs::create_directories(path.parent_path());
        const std::vector<uint8_t> bytes = engine::PngIO::encode(engine::Image(w, h, {200, 10, 10, 255})).value();
        level_test::writeFile(path, std::string(bytes.begin(), bytes.end()));
    }
    // The first frame lets loading begin, as Busy() could otherwise be false before there was any
    // work. The loop then mixes frames with real sleep, giving the workers time for up to 500
    // rounds of 10 ms, about five seconds. Running out of rounds is not reported here; the
    // expectations that follow would fail instead.
    void settle() {
        frames(1);
        // Cache files are written on the worker pool.
        for (int i = 0; i < 500 && manager->Images().Busy(); ++i) {
            frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        frames(2);
    }
    const game::InAppMessageSO::TemplateData& art() const { return manager->inAppMessageSO->templates.at(0); }
    engine::RawImage* picture(const std::string& name, engine::GameObject* parent) {
        engine::GameObject* o = world().createObject(name, parent);
        // The image starts hidden, so it becomes visible only if the dialog turns it on for a
        // picture. Left hidden, it stands for the placeholder showing through.
        o->setActive(false);
        return o->addComponent<engine::RawImage>();
    }

    // As a member it exists before SetUp() runs, so messages logged during start-up are counted
    // too.
    engine::LogCapture log;
    game::KinoaManager* manager = nullptr;
    std::vector<std::string> requested;
    bool hold = false;
    std::vector<std::function<void()>> held;
};

TEST_F(TemplateImagesTest, AMessagesPicturesLoadOnceAndTheCountersFollowTheDisk) {
    // The fetches wait till the first count is read: a fast worker would
    // otherwise finish the fetched picture within that frame.
    hold = true;
    frames(1);
    EXPECT_EQ(TemplateImages::LinksOf(art()), (std::vector<std::string>{kCached, kFetched, kBroken, kForeign}))
        << "each link once, the button's background among them";
    EXPECT_EQ(art().templateTexturesForDownload, 4);
    EXPECT_EQ(art().templateTexturesDownladed, 1) << "the cached picture is on disk already";
    EXPECT_FALSE(art().templateTexturesReceived);
    // This must come before the loop: an answer can set off the next request, and with the flag
    // still set that request would be added to the list being walked.
    hold = false;
    for (const std::function<void()>& answerHeld : held) answerHeld();
    held.clear();
    settle();
    EXPECT_EQ(requested, (std::vector<std::string>{kFetched, kBroken})) << "cached and foreign links are not fetched";
    EXPECT_TRUE(fs::exists(TemplateImages::CachedPath(dataDir(), kFetched)));
    EXPECT_FALSE(fs::exists(TemplateImages::CachedPath(dataDir(), kBroken)));
    // Two of the four links reach the disk, the cached and the fetched one. The broken and the
    // foreign one leave no file, so the message does not count as completely received.
    EXPECT_EQ(art().templateTexturesDownladed, 2);
    EXPECT_FALSE(art().templateTexturesReceived);
    EXPECT_TRUE(manager->Images().Loaded(kCached));
    // A link to a host outside the list ends as failed without a request, instead of waiting
    // forever.
    EXPECT_TRUE(manager->Images().Failed(kForeign));
    for (const fs::directory_entry& file : fs::directory_iterator(dataDir() / TemplateImages::kFolder))
        EXPECT_EQ(file.path().filename().string().rfind("kinoa_image_", 0), 0u) << "file names come from a hash";
}

TEST_F(TemplateImagesTest, TheDialogShowsItsPicturesAndAMissingOrBrokenOneKeepsThePlaceholder) {
    settle();
    const size_t fetches = requested.size();
    engine::GameObject* root = world().createObject("OneCta");
    // The keys and images are set while the dialog is inactive, because it picks its pictures when
    // it is enabled.
    root->setActive(false);
    auto* d = root->addComponent<game::OneCtaTemplateDialog>();
    d->backgorundImage = picture("Background", root);
    d->characterImage = picture("Character", root);
    d->bgImageKey = "background";
    d->characterImageKey = "score"; // the broken one
    // The second opening is the one that matters for the counts below: it must neither ask for the
    // broken picture again nor log it again.
    for (int opening = 0; opening < 2; ++opening) {
        root->setActive(true);
        frames(2);
        ASSERT_TRUE(d->backgorundImage->gameObject()->activeSelf());
        ASSERT_TRUE(d->backgorundImage->mainTexture());
        EXPECT_EQ(d->backgorundImage->mainTexture()->width(), 4);
        EXPECT_FALSE(d->characterImage->gameObject()->activeSelf()) << "the placeholder beneath shows";
        root->setActive(false);
    }
    EXPECT_EQ(requested.size(), fetches) << "a failed picture is not fetched again this run";
    EXPECT_EQ(log.count("broken.png"), 1u) << "a broken picture is logged once";

    d->characterImageKey = "nothing";
    root->setActive(true);
    frames(1);
    EXPECT_FALSE(d->characterImage->gameObject()->activeSelf()) << "a message without that image keeps the placeholder";
}

TEST_F(TemplateImagesTest, APictureStillLoadingGoesIntoItsImageOnceItArrivesUnlessTheImageWasGivenAnother) {
    hold = true;
    // Waits for the first request that is held back. The broken picture has not been asked for by
    // then, which shows that loading goes one picture at a time.
    for (int i = 0; i < 500 && held.empty(); ++i) {
        frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_EQ(held.size(), 1u) << "the cached picture is read, the next one is on its way";
    engine::GameObject* root = world().createObject("OneCta");
    root->setActive(false);
    auto* d = root->addComponent<game::OneCtaTemplateDialog>();
    d->characterImage = picture("Character", root);
    d->backgorundImage = picture("Background", root);
    // Both images ask for the picture still on its way, so both are waiting for the same arrival
    // when the background changes its mind.
    d->characterImageKey = "character";
    d->bgImageKey = "character";
    root->setActive(true);
    frames(2);
    EXPECT_FALSE(d->characterImage->gameObject()->activeSelf());
    // The background is given the cached picture before the first one arrives.
    root->setActive(false);
    d->bgImageKey = "background";
    root->setActive(true);
    frames(1);
    // Cleared before the held answer is given, so that the request for the broken picture, next in
    // line, is answered at once and settle() can come to an end.
    hold = false;
    held.front()();
    settle();
    ASSERT_TRUE(d->characterImage->gameObject()->activeSelf());
    EXPECT_EQ(d->characterImage->mainTexture()->width(), 6);
    ASSERT_TRUE(d->backgorundImage->mainTexture());
    // The late picture is 6 wide. A width of 6 here would mean that the first, outdated wait had
    // overwritten the picture chosen at the second opening.
    EXPECT_EQ(d->backgorundImage->mainTexture()->width(), 4) << "a picture that arrives late does not replace the newer one";
}

} // namespace
