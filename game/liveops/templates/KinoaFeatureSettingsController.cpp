/*
 * Turns a settings document into shop data and a queue of art downloads. ApplyFeatureSettings
 * gathers everything in locals, publishes it, then passes the tasks to DownloadTextures, whose
 * QueueRoutine takes each through DownloadTask_ and DownloadTexture to a PNG on disk.
 * dataProccesingFinished therefore says that the items are ready, not their pictures. A download
 * that fails is logged and dropped, and the queue moves on to the next.
 */
#include "game/liveops/templates/KinoaFeatureSettingsController.h"

#include "engine/Engine.h"
#include "engine/files/FileIO.h"
#include "engine/log/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/render/PngIO.h"
#include "game/liveops/templates/DownloadTaskComparer.h"
#include "game/liveops/templates/FeatureSettingsKinds.h"
#include "game/liveops/templates/ShopSettingsKinoa.h"
#include "game/offers/ImageFetch.h"
#include "game/offers/OfferImageLoader.h"
#include "platform/Services.h"
#include "platform/docstore/PlayerTextRules.h"

#include <algorithm>
#include <system_error>
#include <unordered_set>

namespace game {

namespace {

constexpr const char* kTag = "LiveOpsFeatureSettings";

// Accepts names that can stand as one path component: no separators, and no leading dot, which
// also rules out "." and "..". So "shop_bg-1" passes while "a/b" and ".x" do not.
bool plainName(const std::string& name) {
    if (name.empty() || name.size() > KinoaFeatureSettingsController::kMaxPlainNameLength || name.front() == '.')
        return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
               c == '.';
    });
}

} // namespace

KinoaFeatureSettingsController::KinoaFeatureSettingsController() = default;
KinoaFeatureSettingsController::~KinoaFeatureSettingsController() { *alive_ = false; }

void KinoaFeatureSettingsController::awake() { instance = this; }

void KinoaFeatureSettingsController::start() {
    if (!disableFeatureSettings) LoadFeatureSettings();
}

void KinoaFeatureSettingsController::onDestroy() {
    *alive_ = false;
    // Cleared only while it still points here, so destroying an older controller does not
    // unregister a newer one.
    if (instance.get() == this) instance = nullptr;
}

void KinoaFeatureSettingsController::LoadFeatureSettings() {
    const std::string text = platform::services().liveOps->featureSettings(featureSettingsKey);
    if (text.empty()) {
        engine::Log::info(kTag, "no feature settings under " + featureSettingsKey);
        return;
    }
    ApplyFeatureSettings(text);
}

bool KinoaFeatureSettingsController::ApplyFeatureSettings(const std::string& json) {
    std::optional<FeatureSettingsKinds::Records> records = FeatureSettingsKinds::Read(json);
    if (!records) return false;
    ShopSettingsSO shop;
    std::vector<InAppData> inApps;
    std::vector<DownloadTask> tasks;
    // DownloadTaskComparer serves as both hash and equality, so it decides which tasks are
    // duplicates; tasks keeps the order of first appearance.
    std::unordered_set<DownloadTask, DownloadTaskComparer, DownloadTaskComparer> seen;
    auto addTask = [&](const std::string& url, const std::string& name) {
        // A picture lacking its link or its name is left out, but its shop item is still listed.
        if (url.empty() || name.empty()) return;
        DownloadTask task{url, name};
        if (seen.insert(task).second) tasks.push_back(task);
    };
    for (const auto& record : *records) {
        const auto* settings = dynamic_cast<const ShopSettingsKinoa*>(record.get());
        // Records of other kinds are passed over and do not make the document fail.
        if (!settings) continue;
        ShopSettingsKinoaData data = ShopSettingsKinoaData::From(*settings);
        // An item without a Biling_ID stays in the shop list but adds no store product.
        if (!data.Biling_ID.empty()) inApps.push_back({data.Biling_ID, data.Biling_ID_Before, data.Reward_Amount});
        addTask(data.Art_Asset_Url, data.Art_Asset_ImageName);
        addTask(data.Shop_BG_Url, data.Shop_BG_ImageName);
        addTask(data.Box_BG_Url, data.Box_BG_ImageName);
        // Moved last, because the lines above still read data.
        shop.shopSettingsList.push_back(std::move(data));
    }
    shopSettingsSO = std::move(shop);
    inAppIdsList = std::move(inApps);
    dataProccesingFinished = true;
    DownloadTextures(tasks);
    return true;
}

void KinoaFeatureSettingsController::DownloadTextures(const std::vector<DownloadTask>& tasks) {
    // A running QueueRoutine checks the queue again after each image, so tasks added meanwhile are
    // picked up without starting another.
    queue_.insert(queue_.end(), tasks.begin(), tasks.end());
    if (!queueRunning_ && !queue_.empty()) startRoutine(QueueRoutine(), "DownloadQueue");
}

engine::Routine KinoaFeatureSettingsController::QueueRoutine() {
    queueRunning_ = true;
    while (!queue_.empty()) {
        // Moved out before the pop destroys the element; queuedDownloads therefore does not count
        // the image being fetched.
        DownloadTask task = std::move(queue_.front());
        queue_.pop_front();
        co_await DownloadTask_(std::move(task));
    }
    queueRunning_ = false;
}

engine::Routine KinoaFeatureSettingsController::DownloadTask_(DownloadTask task) {
    const std::filesystem::path path = GetFilePath(task.ImageName);
    if (path.empty()) {
        engine::Log::warning(kTag, "no data folder: " + task.ImageName + " is not downloaded");
        co_return;
    }
    std::error_code ec;
    // The test goes by file name alone: art that gets a new Url but keeps its ImageName keeps the
    // file already on disk. If the test itself errors, the download goes ahead.
    if (std::filesystem::exists(path, ec)) {
        engine::Log::info(kTag, "image " + task.ImageName + " is on disk; skipped");
        co_return;
    }
    co_await DownloadTexture(task.Url, path);
}

// Both parameters are taken by value because the coroutine goes on over several frames and needs
// its own copies.
engine::Routine KinoaFeatureSettingsController::DownloadTexture(std::string url, std::filesystem::path path) {
    if (!platform::PlayerTextRules::avatarLink(url, allowedHosts)) {
        engine::Log::warning(kTag, "shop art " + url.substr(0, platform::PlayerTextRules::kMaxLinkBytes) +
                                       " not downloaded: the link is not https on an allowed host");
        co_return;
    }
    engine::HttpRequest request;
    request.url = url;
    request.content = engine::HttpContent::Bytes;
    request.httpsOnly = true;
    // The host was checked on this link only; following a redirect could lead to a host outside
    // allowedHosts.
    request.maxRedirects = 0;
    request.maxBodyBytes = kMaxImageBytes;
    // The callback shares ownership of the result and does not touch this object, so a reply that
    // comes after the routine has gone still writes to live memory.
    auto result = std::make_shared<std::optional<engine::HttpResult>>();
    ImageFetch::send(fetcher, http_, std::move(request), [result](const engine::HttpResult& r) { *result = r; });
    while (!result->has_value()) co_await engine::NextFrame{};
    const engine::HttpResult& r = **result;
    // Starts as the transport's message and is also handed to decode, so the one warning at the
    // end serves both kinds of failure.
    std::string error = r.error;
    if (r.succeeded()) {
        if (std::optional<engine::Image> image = engine::PngIO::decode(r.body, &error, kMaxPixels)) {
            // The picture is decoded and encoded again instead of storing the body as received, so
            // a reply that is not a readable PNG within kMaxPixels leaves no file.
            SaveTextureToFile(*engine::Texture::make(std::move(*image)), path);
            co_return;
        }
    }
    engine::Log::warning(kTag, "shop art " + url + " failed to download: " + error);
}

bool KinoaFeatureSettingsController::SaveTextureToFile(const engine::Texture& texture, const std::filesystem::path& path) {
    std::string error;
    std::optional<std::vector<std::uint8_t>> bytes = engine::PngIO::encode(texture.image(), &error);
    if (!bytes || bytes->empty()) {
        engine::Log::error(kTag, "shop art for " + path.filename().string() + " cannot be encoded as PNG: " + error);
        return false;
    }
    // Written atomically because DownloadTask_ takes an existing file as complete; a half-written
    // one would be skipped on later runs.
    if (!engine::writeFileAtomic(path, std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), &error)) {
        engine::Log::error(kTag, "shop art cannot be written to " + path.string() + ": " + error);
        return false;
    }
    return true;
}

std::string KinoaFeatureSettingsController::FileNameFor(const std::string& imageKey) {
    if (plainName(imageKey)) return imageKey;
    // Names that are not plain, such as "a/b" or one of 65 characters, get a file name made from
    // their hash. GetFilePath adds the extension, so "coin" is stored as "coin.png".
    return "kinoa_" + OfferImageLoader::HashText(OfferImageLoader::LinkHash(imageKey));
}

std::filesystem::path KinoaFeatureSettingsController::folder() const {
    std::filesystem::path data = dataDir;
    // dataDir wins over the engine's folder. With neither, the empty path travels up through
    // GetFilePath and makes DownloadTask_ skip the image.
    if (data.empty())
        if (engine::Engine* e = engine::Engine::current()) data = e->options().dataDir;
    if (data.empty()) return {};
    // The folder's own name is editor data; only its last plain part is used.
    const std::string name = std::filesystem::path(saveDirectory).filename().string();
    return data / (plainName(name) ? name : std::string("KinoaShop"));
}

std::filesystem::path KinoaFeatureSettingsController::GetFilePath(const std::string& imageKey) {
    const std::filesystem::path dir = folder();
    if (dir.empty()) return {};
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    // The path is returned even so; the later write then reports its own error.
    if (ec) engine::Log::warning(kTag, "cannot make " + dir.string() + ": " + ec.message());
    return dir / (FileNameFor(imageKey) + ".png");
}

} // namespace game
