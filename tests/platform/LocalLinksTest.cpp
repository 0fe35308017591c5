// Links on the desktop: only http(s) addresses asked for by a player open;
// in a window session they go to the launcher, headless they are logged, and
// a test never starts a process (the launcher here records).
#include "PlatformTestUtil.h"

#include "platform/device/LocalLinks.h"

#include <memory>

using namespace platform_test;
using platform::CallOrigin;
using platform::LinkResult;

namespace {

// Sends links through LocalLinks and compares three things: the returned result, the addresses
// that reached the launcher, and the log. The launcher here starts nothing and appends each
// address to a vector owned by the fixture, so the record can still be read although LocalLinks
// owns the launcher. One table covers which links are accepted, and the other tests change one
// condition at a time: no window, no store address, or a launcher that reports failure.
class RecordingLauncher : public platform::UrlLauncher {
public:
    explicit RecordingLauncher(std::vector<std::string>& launched, bool works = true)
        : launched_(launched), works_(works) {}
    // The address is recorded before the answer is given, so an attempt that fails is still
    // counted.
    bool launch(const std::string& url) override {
        launched_.push_back(url);
        return works_;
    }

private:
    // Held by reference, so the vector must outlive the launcher. The fixture's member does, as
    // the link objects are locals of the test bodies.
    std::vector<std::string>& launched_;
    bool works_;
};

const Json kStore = Json::parse(R"({"storeAddress": "https://store.example/", "storeScheme": "shop"})");

} // namespace

class LocalLinksTest : public PlatformFixture {
protected:
    // The section and the launcher's answer can be varied, but the window flag is always true; the
    // test without a window builds its own object.
    platform::LocalLinks windowed(const Json& section = kStore, bool launcherWorks = true) {
        return platform::LocalLinks(section, true, std::make_unique<RecordingLauncher>(launched, launcherWorks));
    }
    std::vector<std::string> launched;
};

TEST_F(LocalLinksTest, OnlyWebLinksAskedForByAPlayerReachTheLauncher) {
    // Each row gives a link, who asked for it, and the result, launched address and log text
    // expected. The same https address is opened for a player in other tests but refused here for
    // Program, so the origin decides by itself. The last two rows differ in the package id: the
    // semicolon makes it invalid, and the link is refused instead of being cut short.
    struct Case {
        std::string url;
        CallOrigin origin;
        LinkResult result;
        std::string launched; // "" when nothing may start
        std::string line;     // logged
    } cases[] = {
        {"https://example.org/privacy?lang=en", CallOrigin::UserAction, LinkResult::Opened,
         "https://example.org/privacy?lang=en", "open link: https://example.org/privacy"},
        {"HTTP://example.org", CallOrigin::UserAction, LinkResult::Opened, "HTTP://example.org", "open link"},
        {"https://example.org", CallOrigin::Program, LinkResult::Refused, "", "not asked for by a player's action"},
        {"", CallOrigin::UserAction, LinkResult::Refused, "", "an empty link"},
        {"file:///etc/passwd", CallOrigin::UserAction, LinkResult::Refused, "", "not an http or https link"},
        {"javascript:alert(1)", CallOrigin::UserAction, LinkResult::Refused, "", "not an http or https link"},
        {"-https://example.org", CallOrigin::UserAction, LinkResult::Refused, "", "not an http or https link"},
        {"https://", CallOrigin::UserAction, LinkResult::Refused, "", "a link without a host"},
        {"https:///etc", CallOrigin::UserAction, LinkResult::Refused, "", "a link without a host"},
        {"https://example.org/a b", CallOrigin::UserAction, LinkResult::Refused, "", "space or control character"},
        {"https://example.org/\n--help", CallOrigin::UserAction, LinkResult::Refused, "", "space or control character"},
        {"shop://details?id=com.example.game", CallOrigin::UserAction, LinkResult::Opened,
         "https://store.example/store/apps/details?id=com.example.game", "open link"},
        {"shop://details?id=com.example;rm", CallOrigin::UserAction, LinkResult::Refused, "", "not a package id"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        launched.clear();
        // A fresh capture for each row keeps a line logged by an earlier row from satisfying this
        // one's check.
        engine::LogCapture lines;
        auto links = windowed();
        EXPECT_EQ(links.openLink(c.url, c.origin), c.result);
        // An empty field stands for no launch at all, so it becomes an empty list and not a list
        // holding one empty string.
        EXPECT_EQ(launched, c.launched.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.launched});
        EXPECT_TRUE(lines.contains(c.line)) << c.line;
    }
}

TEST_F(LocalLinksTest, WithoutAWindowAcceptedLinksAreOnlyLogged) {
    // A launcher is still passed in, so the empty list at the end shows that it was left alone and
    // not that it was absent.
    platform::LocalLinks links(kStore, false, std::make_unique<RecordingLauncher>(launched));
    EXPECT_EQ(links.openLink("https://example.org", CallOrigin::UserAction), LinkResult::Logged);
    EXPECT_EQ(links.openStorePage("com.example.game", CallOrigin::UserAction), LinkResult::Logged);
    // The address rules still hold without a window: a bad link is Refused, not Logged.
    EXPECT_EQ(links.openLink("file:///tmp/x", CallOrigin::UserAction), LinkResult::Refused);
    EXPECT_TRUE(launched.empty());
    EXPECT_TRUE(log.contains(engine::LogLevel::Info,
                             "open link (no window, not opened): https://store.example/store/apps/details?id=com.example.game"));
}

TEST_F(LocalLinksTest, StorePagesNeedAStoreAddressAndAPackageId) {
    auto links = windowed();
    EXPECT_EQ(links.storePageUrl("com.example.game"), "https://store.example/store/apps/details?id=com.example.game");
    EXPECT_EQ(links.openStorePage("com.example.game", CallOrigin::UserAction), LinkResult::Opened);
    EXPECT_EQ(links.openStorePage("com.example.game", CallOrigin::Program), LinkResult::Refused);
    // Pasted into the page address, the ampersand would begin a second id parameter, so the text
    // must be turned down as a package id.
    EXPECT_EQ(links.openStorePage("x&id=evil", CallOrigin::UserAction), LinkResult::Refused);
    EXPECT_EQ(links.openStorePage("", CallOrigin::UserAction), LinkResult::Refused);

    // An empty section sets neither a store address nor a store scheme, so both ways to a store
    // page are closed.
    auto noStore = windowed(Json::object());
    EXPECT_EQ(noStore.openStorePage("com.example.game", CallOrigin::UserAction), LinkResult::Refused);
    EXPECT_EQ(noStore.openLink("shop://details?id=com.example.game", CallOrigin::UserAction), LinkResult::Refused)
        << "no store scheme set: not a web link";
    // Both link objects record into the same vector. Of the six requests above, the first alone
    // was accepted, so one address is expected.
    EXPECT_EQ(launched, std::vector<std::string>{"https://store.example/store/apps/details?id=com.example.game"});
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "no store address set, or not a package id"));
}

TEST_F(LocalLinksTest, ALauncherThatCannotStartFailsTheLink) {
    auto links = windowed(kStore, false);
    // Failed is kept apart from Refused: this link passed the checks and was handed to the
    // launcher, as the single recorded address confirms.
    EXPECT_EQ(links.openLink("https://example.org", CallOrigin::UserAction), LinkResult::Failed);
    EXPECT_EQ(launched.size(), 1u);
}
