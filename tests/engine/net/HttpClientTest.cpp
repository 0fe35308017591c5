// HTTP requests against the loopback server: results reach their callback
// on the main thread in a later frame with the right status and code, error
// bodies are never content, and time-outs, cancels, redirects, refused URLs
// and bad images end as their status says.

#include "LoopbackHttpServer.h"

#include "engine/core/FrameLoop.h"
#include "engine/log/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/render/ImageBudget.h"
#include "engine/render/PngIO.h"
#include "engine/render/SpriteImage.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

using namespace std::chrono_literals;
using engine::HttpClient;
using engine::HttpContent;
using engine::HttpHandle;
using engine::HttpRequest;
using engine::HttpResult;
using engine::HttpStatus;
using test_support::LoopbackHttpServer;

namespace {

// Drives an HttpClient against a local server by running frames by hand. A test first sets up a
// route, then sends a request whose callback, made by record, fills an Outcome; await runs frames
// until that Outcome has a result, and fetch joins these steps for tests that need only the
// result. Nothing is delivered unless frames run, so a test can look at the state between sending
// and delivery. The server's list of received requests shows what really went out.
class HttpClientTest : public ::testing::Test {
protected:
    // Where and when one callback ran.
    struct Outcome {
        std::optional<HttpResult> result;
        bool onMainThread = false;
        int frame = -1;
    };

    // The callback keeps a reference to the outcome, so the outcome has to live until the callback
    // has run or the client is gone.
    HttpClient::Callback record(Outcome& outcome) {
        return [this, &outcome](const HttpResult& result) {
            outcome.result = result;
            outcome.onMainThread = std::this_thread::get_id() == mainThread_;
            outcome.frame = frames_;
        };
    }

    // Runs frames until the outcome is in (at most 10 s of wall time).
    void await(const Outcome& outcome) {
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (!outcome.result && std::chrono::steady_clock::now() < deadline) frame();
        // A fatal assertion returns from await only, not from the test that called it.
        ASSERT_TRUE(outcome.result) << "no result within 10 s";
    }

    // The count goes up before the loop runs, so a callback in the first frame records 1, while 0
    // would mean it ran before any frame. The short sleep keeps a waiting test from spinning while
    // the transfer goes on elsewhere.
    void frame() {
        ++frames_;
        loop_.frame();
        std::this_thread::sleep_for(1ms);
    }

    HttpResult fetch(const std::string& path, HttpContent content) {
        Outcome outcome;
        client_.get(server_.url(path), content, record(outcome));
        await(outcome);
        // When await gave up there is no result, and the default one stands in so that the
        // caller's own checks can still run and report.
        return outcome.result.value_or(HttpResult{});
    }

    static std::vector<uint8_t> png(const engine::Image& image) {
        return engine::PngIO::encode(image).value_or(std::vector<uint8_t>{});
    }

    engine::FrameLoop loop_{nullptr, 2};
    // The client is built from the loop, so it is declared after it; members are destroyed in
    // reverse order, which ends the client while its loop still exists.
    HttpClient client_{loop_};
    LoopbackHttpServer server_;
    // Taken while the fixture is built, on the same thread that later runs the test body and its
    // frames.
    std::thread::id mainThread_ = std::this_thread::get_id();
    int frames_ = 0;
};

TEST_F(HttpClientTest, TextArrivesOnTheMainThreadInALaterFrame) {
    // A route lists the status, headers, body, delay before the answer, and redirect target, in
    // this order.
    server_.route("/hello", {200, {{"Content-Type", "text/plain"}}, "hello, world", {}, {}});
    Outcome outcome;
    const HttpHandle handle = client_.get(server_.url("/hello"), HttpContent::Text, record(outcome));
    EXPECT_TRUE(handle);
    EXPECT_FALSE(outcome.result) << "the callback ran inside the call";
    // The request counts as pending until its callback has been delivered, not just until its
    // transfer has ended.
    EXPECT_EQ(client_.pending(), 1u);
    await(outcome);

    EXPECT_TRUE(outcome.onMainThread);
    EXPECT_GE(outcome.frame, 1);
    EXPECT_EQ(outcome.result->status, HttpStatus::Succeeded) << outcome.result->error;
    EXPECT_EQ(outcome.result->httpCode, 200);
    EXPECT_EQ(outcome.result->text(), "hello, world");
    EXPECT_EQ(client_.pending(), 0u);
}

TEST_F(HttpClientTest, PostSendsItsBodyAndGetsTheAnswer) {
    server_.route("/score", {200, {}, "stored", {}, {}});
    Outcome outcome;
    client_.post(server_.url("/score"), R"({"score":42})", "application/json", HttpContent::Text, record(outcome));
    await(outcome);

    EXPECT_EQ(outcome.result->status, HttpStatus::Succeeded) << outcome.result->error;
    EXPECT_EQ(outcome.result->text(), "stored");
    const auto received = server_.received();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].method, "POST");
    EXPECT_EQ(received[0].body, R"({"score":42})");
}

TEST_F(HttpClientTest, ErrorResponsesAreNeverContent) {
    // A real picture is sent with the 403, so a missing texture there shows that the status
    // decided, not a failed decode.
    const std::vector<uint8_t> picture = png(engine::Image(2, 2, {255, 0, 0, 255}));
    struct Case {
        const char* path;
        int status;
        std::string body;
        HttpContent content;
    };
    const std::vector<Case> cases = {
        {"/missing", 404, "page not found", HttpContent::Text},
        {"/broken", 500, "server fell over", HttpContent::Bytes},
        {"/forbidden-picture", 403, std::string(picture.begin(), picture.end()), HttpContent::Image},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        server_.route(c.path, {c.status, {}, c.body, {}, {}});
        const HttpResult result = fetch(c.path, c.content);
        EXPECT_EQ(result.status, HttpStatus::HttpError);
        EXPECT_EQ(result.httpCode, c.status);
        EXPECT_TRUE(result.body.empty());
        EXPECT_EQ(result.texture, nullptr);
        // What the server sent with an error is kept apart from the body, so code that reads only
        // the body cannot take an error page for content.
        EXPECT_EQ(result.errorBody, c.body);
        EXPECT_NE(result.error.find(std::to_string(c.status)), std::string::npos) << result.error;
    }
}

TEST_F(HttpClientTest, ASlowAnswerTimesOut) {
    server_.route("/slow", {200, {}, "too late", 5s, {}});
    HttpRequest request;
    request.url = server_.url("/slow");
    // The limit of 200 ms is far below the server's 5 s delay, and the 4 s bound at the end lies
    // between them: staying under it shows that the time-out ended the request, not the late
    // answer.
    request.totalTimeoutMs = 200;
    Outcome outcome;
    const auto start = std::chrono::steady_clock::now();
    client_.send(request, record(outcome));
    await(outcome);

    EXPECT_EQ(outcome.result->status, HttpStatus::TimedOut) << outcome.result->error;
    EXPECT_TRUE(outcome.result->body.empty());
    EXPECT_LT(std::chrono::steady_clock::now() - start, 4s);
}

TEST_F(HttpClientTest, CancelStopsATransferInFlight) {
    server_.route("/slow", {200, {}, "never seen", 8s, {}});
    Outcome outcome;
    const auto start = std::chrono::steady_clock::now();
    const HttpHandle handle = client_.get(server_.url("/slow"), HttpContent::Text, record(outcome));
    while (server_.received().empty() && std::chrono::steady_clock::now() - start < 5s) frame();
    // Frames run until the server has logged the request, so the cancel below meets a transfer
    // that is waiting out its 8 s delay and not one still to be started.
    ASSERT_EQ(server_.received().size(), 1u) << "the request never reached the server";

    EXPECT_TRUE(client_.cancel(handle));
    await(outcome);
    EXPECT_EQ(outcome.result->status, HttpStatus::Cancelled);
    EXPECT_TRUE(outcome.result->body.empty());
    // Less than the 8 s delay, so the cancel must have cut the transfer short.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 6s);
    // A handle is spent once its result has been delivered, and a default handle names no request,
    // so both calls return false.
    EXPECT_FALSE(client_.cancel(handle)) << "a delivered request cannot be cancelled";
    EXPECT_FALSE(client_.cancel(HttpHandle{}));
}

TEST_F(HttpClientTest, CancelAfterTheTransferEndedStillDeliversCancelled) {
    server_.route("/quick", {200, {}, "done", {}, {}});
    Outcome outcome;
    const HttpHandle handle = client_.get(server_.url("/quick"), HttpContent::Text, record(outcome));
    // No frame runs between this wait and the cancel, so the success is ready but not yet
    // delivered. A cancel in this gap still wins: the callback gets Cancelled and the body is
    // dropped.
    loop_.workers().waitIdle(); // finished, its result waits in the main-thread queue
    EXPECT_TRUE(client_.cancel(handle));
    await(outcome);
    EXPECT_EQ(outcome.result->status, HttpStatus::Cancelled);
    EXPECT_TRUE(outcome.result->body.empty());
}

TEST_F(HttpClientTest, APngBodyBecomesASprite) {
    engine::Image image(3, 2, {0, 0, 255, 255});
    // One half-transparent pixel in a corner of an image with unequal sides makes a swapped axis,
    // a flipped row or a lost alpha show up in the comparison.
    image.setPixel(2, 1, {255, 255, 0, 128});
    const std::vector<uint8_t> bytes = png(image);
    server_.route("/art.png", {200, {{"Content-Type", "image/png"}}, std::string(bytes.begin(), bytes.end()), {}, {}});

    const HttpResult result = fetch("/art.png", HttpContent::Image);
    ASSERT_EQ(result.status, HttpStatus::Succeeded) << result.error;
    ASSERT_NE(result.texture, nullptr);
    EXPECT_EQ(result.texture->image(), image);
    // With 1 as the second argument the world size equals the size in pixels, 3 by 2.
    const auto sprite = engine::SpriteImage::fromTexture(result.texture, 1);
    EXPECT_TRUE(sprite->hasImage());
    EXPECT_FLOAT_EQ(sprite->worldSize().x, 3);
    EXPECT_FLOAT_EQ(sprite->worldSize().y, 2);
}

TEST_F(HttpClientTest, BadImageBodiesAreBadContent) {
    const std::vector<uint8_t> good = png(engine::Image(64, 64, {1, 2, 3, 255}));
    const std::string goodText(good.begin(), good.end());
    struct Case {
        const char* path;
        std::string body;
        uint64_t budgetPixels;
    };
    const std::vector<Case> cases = {
        {"/text.png", "this is not a picture", engine::ImageBudget::kMaxTotalPixels},
        {"/empty.png", "", engine::ImageBudget::kMaxTotalPixels},
        {"/cut.png", goodText.substr(0, goodText.size() / 2), engine::ImageBudget::kMaxTotalPixels},
        {"/large.png", goodText, 64 * 63}, // one row more than the budget allows
    };
    // The budget is static state shared by the whole process, so its total is kept here and put
    // back after each fetch, before the checks; otherwise the small budget of one case would reach
    // later tests.
    const uint64_t total = engine::ImageBudget::totalPixels();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        server_.route(c.path, {200, {}, c.body, {}, {}});
        // Pixels already held are added, so the case decides how many are left: /large.png gets 64
        // * 63 = 4032 free pixels but needs 64 * 64 = 4096.
        engine::ImageBudget::setTotalPixels(engine::ImageBudget::heldPixels() + c.budgetPixels);
        const HttpResult result = fetch(c.path, HttpContent::Image);
        engine::ImageBudget::setTotalPixels(total);
        EXPECT_EQ(result.status, HttpStatus::BadContent);
        // The code stays 200 because the transfer itself went well; only the status tells that its
        // content could not be used.
        EXPECT_EQ(result.httpCode, 200);
        EXPECT_EQ(result.texture, nullptr);
        EXPECT_TRUE(result.body.empty());
        EXPECT_FALSE(result.error.empty());
    }
}

TEST_F(HttpClientTest, ABodyOverItsLimitIsBadContent) {
    server_.route("/big", {200, {}, std::string(2000, 'x'), {}, {}});
    HttpRequest request;
    request.url = server_.url("/big");
    request.maxBodyBytes = 1000;
    Outcome outcome;
    client_.send(request, record(outcome));
    await(outcome);
    EXPECT_EQ(outcome.result->status, HttpStatus::BadContent);
    // The body is dropped as a whole: the caller does not get the first 1000 bytes.
    EXPECT_TRUE(outcome.result->body.empty());
}

TEST_F(HttpClientTest, RedirectsAreFollowedUpToTheLimit) {
    // A redirecting route leaves its status at 0 and names the next path in its last field.
    server_.route("/hop1", {0, {}, "", {}, "/hop2"});
    server_.route("/hop2", {0, {}, "", {}, "/final"});
    server_.route("/final", {200, {}, "arrived", {}, {}});
    const HttpResult followed = fetch("/hop1", HttpContent::Text);
    EXPECT_EQ(followed.status, HttpStatus::Succeeded) << followed.error;
    EXPECT_EQ(followed.text(), "arrived");

    server_.route("/loop", {0, {}, "", {}, "/loop"});
    // The server has already logged the three requests of the first chain, so only the growth from
    // here on counts.
    const size_t before = server_.received().size();
    const HttpResult looped = fetch("/loop", HttpContent::Text);
    EXPECT_EQ(looped.status, HttpStatus::NetworkError);
    EXPECT_TRUE(looped.body.empty());
    EXPECT_NE(looped.error.find("redirect"), std::string::npos) << looped.error;
    // The first request is not a redirect, hence the 1 added to the number of redirects that are
    // followed.
    EXPECT_EQ(server_.received().size() - before, 1u + HttpRequest::kDefaultMaxRedirects);
}

TEST_F(HttpClientTest, ARedirectToAnotherHostIsRefusedWithoutARequestThere) {
    // The same server under another host name: a request reaching it would show.
    const std::string elsewhere = "http://localhost:" + std::to_string(server_.port()) + "/final";
    server_.route("/away", {0, {}, "", {}, elsewhere});
    // The target has a good answer ready, so a redirect that was followed would end in Succeeded
    // and could not pass for a refusal.
    server_.route("/final", {200, {}, "arrived", {}, {}});
    const size_t before = server_.received().size();
    const HttpResult away = fetch("/away", HttpContent::Text);
    EXPECT_EQ(away.status, HttpStatus::NetworkError);
    EXPECT_TRUE(away.body.empty());
    EXPECT_NE(away.error.find("another host"), std::string::npos) << away.error;
    EXPECT_EQ(server_.received().size() - before, 1u) << "only the first request is made";
}

TEST_F(HttpClientTest, UrlsOtherThanHttpAreRefusedWithoutARequest) {
    const std::string port = std::to_string(server_.port());
    // Each URL breaks the rules in its own way: two other schemes, no scheme, an empty host, an
    // unescaped space, and nothing at all.
    const std::vector<std::string> urls = {
        "ftp://127.0.0.1:" + port + "/file",
        "file:///etc/hostname",
        "127.0.0.1:" + port + "/no-scheme",
        "http:///no-host",
        "http://127.0.0.1:" + port + "/with space",
        "",
    };
    for (const std::string& url : urls) {
        SCOPED_TRACE(url);
        // A new capture for each URL, so the warning about an earlier one cannot satisfy the check
        // for this one.
        engine::LogCapture log;
        Outcome outcome;
        client_.get(url, HttpContent::Text, record(outcome));
        // Even a refusal known at once comes through the callback in a later frame, so callers
        // have a single path to handle.
        EXPECT_FALSE(outcome.result) << "the callback ran inside the call";
        await(outcome);
        EXPECT_TRUE(outcome.onMainThread);
        EXPECT_EQ(outcome.result->status, HttpStatus::NetworkError);
        EXPECT_NE(outcome.result->error.find("refused"), std::string::npos) << outcome.result->error;
        EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "refused"));
    }
    EXPECT_TRUE(server_.received().empty());
}

TEST_F(HttpClientTest, AnHttpsOnlyRequestRefusesPlainHttpWithoutARequest) {
    HttpRequest request;
    request.url = "http://127.0.0.1:" + std::to_string(server_.port()) + "/icon.png";
    request.httpsOnly = true;
    // The reason can be asked for without sending anything; an empty string means that the request
    // is acceptable.
    EXPECT_NE(request.refusal().find("only https"), std::string::npos) << request.refusal();
    engine::LogCapture log;
    Outcome outcome;
    client_.send(request, record(outcome));
    await(outcome);
    EXPECT_EQ(outcome.result->status, HttpStatus::NetworkError);
    EXPECT_TRUE(server_.received().empty());
    // Only the check is run on this URL and nothing is sent; the reserved .invalid domain would
    // not resolve anyway.
    request.url = "https://example.invalid/icon.png";
    EXPECT_EQ(request.refusal(), "");
}

TEST(HttpClientLifetimeTest, DestroyingTheClientDropsItsCallbacks) {
    LoopbackHttpServer server;
    server.route("/slow", {200, {}, "late", 8s, {}});
    engine::FrameLoop loop(nullptr, 1);
    bool called = false;
    const auto start = std::chrono::steady_clock::now();
    {
        // The inner scope ends the client while its request is in flight, but leaves the loop, the
        // server and the flag alive to observe what follows.
        HttpClient client(loop);
        client.get(server.url("/slow"), HttpContent::Text, [&](const HttpResult&) { called = true; });
        while (server.received().empty() && std::chrono::steady_clock::now() - start < 5s) loop.frame();
    }
    loop.workers().waitIdle(); // the cancelled transfer ends soon
    // The server would answer only after 8 s, so ending within 6 s shows that destroying the
    // client also stopped its transfer.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 6s);
    // One more frame gives a result left in the queue its chance to be delivered; the flag must
    // stay false even then.
    loop.frame();
    EXPECT_FALSE(called);
}

} // namespace
