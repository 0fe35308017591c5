#pragma once
// Downloads the promoted apps' icons into the icon cache, one entry at a
// time in list order: an entry whose cache file exists, or that has no icon
// address (its fallback image serves), is skipped; an entry
// whose name or address fails the guards is skipped with a log line; the
// others are fetched (https only, at most kMaxIconBytes, decoded as PNG)
// and, a second after success, written as <cache>/<fileName>.png; a second
// after a failure the next entry follows. Nothing starts before
// SetUpCrossPromo. The fetcher can be replaced (tests).

#include "game/ui/book/BookStatics.h"
#include "game/ui/crosspromo/CrossPromoItem.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResult.h"

#include <filesystem>
#include <functional>
#include <memory>

namespace engine {
class HttpClient;
}

namespace game {

class CrossPromoController : public engine::Behaviour {
public:
    using Fetcher = std::function<void(engine::HttpRequest, std::function<void(const engine::HttpResult&)>)>;

    static inline engine::Handle<CrossPromoController>& instance = bookStatics.crossPromoController;

    CrossPromoItem crossPromoData;
    std::filesystem::path cacheFolder; // empty: Constants::dirPathCrossPromo()
    Fetcher fetcher;                   // empty: HTTP on the engine's workers

    CrossPromoController();
    ~CrossPromoController() override;

    static engine::HttpRequest IconRequest(const std::string& url);

    std::filesystem::path CacheFolder() const;
    void SetUpCrossPromo();
    bool IsDownloading() const { return static_cast<bool>(download_); }

    void awake() override;
    void onDestroy() override;

private:
    engine::Routine DownloadIcons();
    void fetch(engine::HttpRequest request, std::function<void(const engine::HttpResult&)> done);

    engine::RoutineHandle download_;
    std::unique_ptr<engine::HttpClient> http_;
};

} // namespace game
