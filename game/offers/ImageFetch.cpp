/*
 * Routes picture requests and file work to the engine, with direct fallbacks when there is none.
 */
#include "game/offers/ImageFetch.h"

#include "engine/Engine.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/WorkerPool.h"
#include "engine/net/HttpClient.h"

namespace game {

void ImageFetch::send(const Fetcher& fetcher, std::unique_ptr<engine::HttpClient>& client, engine::HttpRequest request,
                      std::function<void(const engine::HttpResult&)> done) {
    if (fetcher) {
        fetcher(std::move(request), std::move(done));
        return;
    }
    engine::Engine* e = engine::Engine::current();
    if (!e) {
        engine::HttpResult none;
        none.error = "no engine to fetch with";
        // Here the callback runs before send returns, so a caller must have its state ready
        // beforehand.
        done(none);
        return;
    }
    // The client lives in the caller's pointer and is reused by its later requests.
    if (!client) client = std::make_unique<engine::HttpClient>(e->loop());
    client->send(std::move(request), std::move(done));
}

void ImageFetch::onWorker(std::function<void()> work) {
    if (engine::Engine* e = engine::Engine::current()) e->loop().workers().submit(std::move(work));
    else work();
}

} // namespace game
