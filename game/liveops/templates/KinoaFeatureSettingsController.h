#pragma once
// The live-ops feature settings: reads the document under featureSettingsKey
// from the live-ops service when it starts (unless disableFeatureSettings),
// keeps its shop items in shopSettingsSO and their store products in
// inAppIdsList, and downloads their art one image at a time as PNG files into
// saveDirectory ("KinoaShop") under the data folder, skipping images already
// on disk. Art is fetched only over https from allowedHosts, with no
// redirects, at most kMaxImageBytes and kMaxPixels. A file's name is the
// image name when that is a plain name, else a hash of it, so nothing a
// document names reaches outside the folder. A document that does not read
// is logged and changes nothing.

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResult.h"
#include "engine/render/Texture.h"
#include "game/liveops/templates/ShopSettingsSO.h"
#include "game/liveops/templates/TemplatesStatics.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class HttpClient;
}

namespace game {

class KinoaFeatureSettingsController : public engine::Behaviour {
public:
    using ShopType = KinoaShopType;
    using Fetcher = std::function<void(engine::HttpRequest, std::function<void(const engine::HttpResult&)>)>;
    static constexpr std::size_t kMaxImageBytes = std::size_t{4} * 1024 * 1024;
    static constexpr std::uint64_t kMaxPixels = std::uint64_t{2048} * 2048;
    static constexpr std::size_t kMaxPlainNameLength = 64;

    struct InAppData {
        std::string inappID;
        std::string inappID_Before;
        int rewardAmount = 0;
        bool operator==(const InAppData&) const = default;
    };
    struct DownloadTask {
        std::string Url;
        std::string ImageName;
        bool operator==(const DownloadTask&) const = default;
    };

    static inline engine::Handle<KinoaFeatureSettingsController>& instance = templatesStatics.featureSettingsController;

    bool disableFeatureSettings = false;
    std::string featureSettingsKey = "shop_settings";
    ShopSettingsSO shopSettingsSO;
    std::vector<InAppData> inAppIdsList;
    bool dataProccesingFinished = false;
    std::string saveDirectory = "KinoaShop";
    std::vector<std::string> allowedHosts; // empty fetches nothing
    std::filesystem::path dataDir;         // empty: the engine's data folder
    Fetcher fetcher;                       // empty: HTTP on the engine's workers

    KinoaFeatureSettingsController();
    ~KinoaFeatureSettingsController() override;

    void awake() override;
    void start() override;
    void onDestroy() override;

    // Reads the service's document under featureSettingsKey.
    void LoadFeatureSettings();
    // Takes a feature-settings document: the shop items, their products and
    // the downloads of their art; false (nothing changed) when it does not read.
    bool ApplyFeatureSettings(const std::string& json);

    void DownloadTextures(const std::vector<DownloadTask>& tasks);
    bool SaveTextureToFile(const engine::Texture& texture, const std::filesystem::path& path);
    // The file of an image in the art folder (made when missing); empty without a data folder.
    std::filesystem::path GetFilePath(const std::string& imageKey);
    // The image name when it is a plain file name, else "kinoa_" + its hash.
    static std::string FileNameFor(const std::string& imageKey);

    bool downloading() const { return queueRunning_; }
    std::size_t queuedDownloads() const { return queue_.size(); }

private:
    engine::Routine QueueRoutine();
    engine::Routine DownloadTask_(DownloadTask task);
    engine::Routine DownloadTexture(std::string url, std::filesystem::path path);
    std::filesystem::path folder() const;

    std::deque<DownloadTask> queue_;
    bool queueRunning_ = false;
    std::unique_ptr<engine::HttpClient> http_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace game
