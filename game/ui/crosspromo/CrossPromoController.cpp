/*
 * Fills the icon cache with one coroutine that walks crossPromoData, so the data has to be loaded
 * before SetUpCrossPromo is called. An entry passes the name guard, the cache check and the
 * address guard, then goes to fetch, whose callback leaves the answer in a shared slot that the
 * coroutine polls once a frame. CrossPromoSingleField looks for the files through the same
 * CacheFolder. download_ backs IsDownloading, and a second SetUpCrossPromo stops the running pass
 * and starts again from the first entry.
 */
#include "game/ui/crosspromo/CrossPromoController.h"

#include "engine/core/GameObject.h"
#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/render/PngIO.h"
#include "engine/render/Texture.h"
#include "game/Constants.h"
#include "game/ui/crosspromo/CrossPromoGuards.h"

#include <system_error>

namespace game {

namespace {
constexpr const char* kTag = "CrossPromo";
}

// Both are defined here because the header only forward declares HttpClient, and the unique_ptr
// member needs the complete type to delete it.
CrossPromoController::CrossPromoController() = default;
CrossPromoController::~CrossPromoController() = default;

void CrossPromoController::awake() { instance = this; }

void CrossPromoController::onDestroy() { http_.reset(); }

engine::HttpRequest CrossPromoController::IconRequest(const std::string& url) {
    engine::HttpRequest r;
    r.url = url;
    r.content = engine::HttpContent::Image;
    r.httpsOnly = true;
    r.maxBodyBytes = CrossPromoGuards::kMaxIconBytes;
    return r;
}

std::filesystem::path CrossPromoController::CacheFolder() const {
    return cacheFolder.empty() ? std::filesystem::path(Constants::dirPathCrossPromo()) : cacheFolder;
}

void CrossPromoController::SetUpCrossPromo() {
    std::error_code ec;
    std::filesystem::create_directories(CacheFolder(), ec);
    // A failure is logged but does not stop the pass.
    if (ec) engine::Log::warning(kTag, "cannot make the icon cache " + CacheFolder().string() + ": " + ec.message());
    stopRoutine(download_);
    download_ = startRoutine(DownloadIcons(), "LoadCrossPromoData");
}

// done can run before fetch returns, as it does when there is no engine, so the caller must have
// its result slot ready beforehand.
void CrossPromoController::fetch(engine::HttpRequest request, std::function<void(const engine::HttpResult&)> done) {
    if (fetcher) {
        fetcher(std::move(request), std::move(done));
        return;
    }
    engine::Engine* engine = engine::Engine::current();
    if (!engine) {
        engine::HttpResult none;
        none.error = "no engine to fetch with";
        done(none);
        return;
    }
    if (!http_) http_ = std::make_unique<engine::HttpClient>(engine->loop());
    http_->send(std::move(request), std::move(done));
}

engine::Routine CrossPromoController::DownloadIcons() {
    // A copy, because the loop suspends across frames and crossPromoData may be overwritten
    // meanwhile, which would invalidate the references.
    const std::vector<CrossPromoItem::CrossData> entries = crossPromoData.crossDatas;
    for (const CrossPromoItem::CrossData& entry : entries) {
        const auto path = CrossPromoGuards::CachePath(CacheFolder(), entry.fileName);
        if (!path) {
            engine::Log::warning(kTag, "icon name refused (letters, digits, _ and - only): " + entry.fileName);
            continue;
        }
        std::error_code ec;
        // The cache is keyed by fileName alone: a second entry with the same name is skipped once
        // the first is written, whatever its address. With ec an error counts as "not there"
        // instead of throwing.
        if (std::filesystem::exists(*path, ec)) continue;
        if (entry.iconUrl.empty()) continue; // a local icon only: the fallback image serves
        if (!CrossPromoGuards::IsFetchableIconUrl(entry.iconUrl)) {
            engine::Log::warning(kTag, "icon address refused (https only): " + entry.iconUrl);
            continue;
        }
        // Shared with the callback, so an answer that arrives after the coroutine was stopped
        // still has a valid place to go.
        auto result = std::make_shared<std::optional<engine::HttpResult>>();
        fetch(IconRequest(entry.iconUrl), [result](const engine::HttpResult& r) { *result = r; });
        while (!result->has_value()) co_await engine::NextFrame{};
        const engine::HttpResult& r = **result;
        if (!r.succeeded()) {
            engine::Log::warning(kTag, r.error.empty() ? "icon download failed: " + entry.iconUrl : r.error);
            co_await engine::WaitSeconds{1.0f};
            continue;
        }
        std::shared_ptr<const engine::Texture> texture = r.texture;
        co_await engine::WaitSeconds{1.0f};
        if (!texture) continue;
        std::string error;
        if (engine::PngIO::write(*path, texture->image(), &error)) engine::Log::info(kTag, "texture downloaded " + entry.fileName);
        else engine::Log::warning(kTag, "cannot write " + path->string() + ": " + error);
    }
    // Reached only when the whole list is done; it makes IsDownloading false again.
    download_ = {};
}

} // namespace game
