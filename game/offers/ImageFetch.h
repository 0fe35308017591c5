#pragma once
// How the picture loaders reach the network and the disk: a request goes to
// the loader's own fetcher when it has one (tests), else to the engine's
// HTTP client, made on first use; without an engine it fails at once. File
// work runs on the engine's worker pool, or at once without an engine.

#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResult.h"

#include <functional>
#include <memory>

namespace engine {
class HttpClient;
}

namespace game {

class ImageFetch {
public:
    using Fetcher = std::function<void(engine::HttpRequest, std::function<void(const engine::HttpResult&)>)>;

    static void send(const Fetcher& fetcher, std::unique_ptr<engine::HttpClient>& client, engine::HttpRequest request,
                     std::function<void(const engine::HttpResult&)> done);
    static void onWorker(std::function<void()> work);
};

} // namespace game
