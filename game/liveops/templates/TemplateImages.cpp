/*
 * Loads message pictures one at a time and gives each to the raw images waiting for it. Show
 * applies a loaded picture at once, or hides the target, notes it in waiting_ and queues the link;
 * Enqueue starts RunQueue on the host when it is not running. RunQueue files each link under
 * pictures_ or failed_, and nothing here removes it again, so a link has one outcome per object.
 * Count stands apart and looks only at files on disk.
 */
#include "game/liveops/templates/TemplateImages.h"

#include "engine/core/GameObject.h"

#include <algorithm>
#include <system_error>

namespace game {

TemplateImages::TemplateImages(engine::Behaviour* host) : host_(host) {
    loader_.folderName = kFolder;
    loader_.filePrefix = kFilePrefix;
    loader_.logTag = "LiveOpsTemplates";
    loader_.allowedHosts = std::vector<std::string>{};
}

// Uses a temporary loader with the constructor's folder and prefix, so both must change together
// or the paths no longer match.
std::filesystem::path TemplateImages::CachedPath(const std::filesystem::path& dataDir, const std::string& link) {
    OfferImageLoader loader;
    loader.dataDir = dataDir;
    loader.folderName = kFolder;
    loader.filePrefix = kFilePrefix;
    return loader.GetCachedImagePath(link);
}

// Links keep the order of first use, and a picture shared by two buttons is listed once.
std::vector<std::string> TemplateImages::LinksOf(const InAppMessageSO::TemplateData& message) {
    std::vector<std::string> links;
    auto add = [&links](const std::string& link) {
        if (!link.empty() && std::find(links.begin(), links.end(), link) == links.end()) links.push_back(link);
    };
    for (const InAppMessageSO::Images& image : message.imagesData) add(image.image_path);
    for (const InAppMessageSO::ButtonData& button : message.buttonData)
        if (button.buttonsBGData.hasImage) add(button.buttonsBGData.button_path_url);
    if (message.lobbyIconData.IsLobbyIconEnabled) add(message.lobbyIconData.path);
    return links;
}

// With three distinct links and two files on disk the counters become 3, 2 and false; a message
// without links counts as received.
void TemplateImages::Count(InAppMessageSO::TemplateData& message) const {
    const std::vector<std::string> links = LinksOf(message);
    int onDisk = 0;
    for (const std::string& link : links) {
        // With the error code a failing file check does not throw and counts as not on disk.
        std::error_code ec;
        if (std::filesystem::is_regular_file(loader_.LocalPath(link), ec)) ++onDisk;
    }
    message.templateTexturesForDownload = static_cast<int>(links.size());
    message.templateTexturesDownladed = onDisk;
    message.templateTexturesReceived = onDisk == static_cast<int>(links.size());
}

void TemplateImages::Prefetch(const std::vector<InAppMessageSO::TemplateData>& messages) {
    for (const InAppMessageSO::TemplateData& message : messages)
        for (const std::string& link : LinksOf(message)) Enqueue(link);
}

void TemplateImages::Show(const engine::Handle<engine::RawImage>& target, const std::string& link) {
    engine::RawImage* image = target.get();
    if (!image) return;
    // A picture asked for this image before is no longer wanted there.
    std::erase_if(waiting_, [image](const auto& entry) { return entry.second.get() == image; });
    if (auto it = pictures_.find(link); it != pictures_.end()) {
        Apply(target, it->second);
        return;
    }
    // Clears the target before the load, so a reused image does not show its former picture
    // meanwhile.
    image->picture = nullptr;
    image->gameObject()->setActive(false);
    if (link.empty() || failed_.count(link)) return;
    waiting_.emplace(link, target);
    Enqueue(link);
}

void TemplateImages::Enqueue(const std::string& link) {
    if (link.empty() || pictures_.count(link) || failed_.count(link)) return;
    // The link being loaded is still in the queue, so this also stops a second load of it.
    if (std::find(queue_.begin(), queue_.end(), link) != queue_.end()) return;
    queue_.push_back(link);
    if (!run_.isRunning() && host_) run_ = host_->startRoutine(RunQueue(), "TemplateImages");
}

engine::Routine TemplateImages::RunQueue() {
    while (!queue_.empty()) {
        // A copy, because Enqueue may grow the vector and move its elements while the load is
        // suspended.
        const std::string link = queue_.front();
        auto result = std::make_shared<OfferImageLoader::Result>();
        co_await loader_.LoadImageFromURL(link, result);
        // Removed only after the load, so Busy() and the duplicate check cover it until then.
        // Enqueue only appends, so the front is still this link.
        queue_.erase(queue_.begin());
        if (result->image) pictures_[link] = result->image;
        else failed_.insert(link);
        auto [first, last] = waiting_.equal_range(link);
        for (auto it = first; it != last; ++it)
            if (result->image) Apply(it->second, result->image);
        // Waiters of a failed link are dropped too and stay hidden.
        waiting_.erase(first, last);
    }
}

void TemplateImages::Apply(const engine::Handle<engine::RawImage>& target, const std::shared_ptr<const engine::Texture>& picture) {
    // The image may have been destroyed while its picture was loading.
    engine::RawImage* image = target.get();
    if (!image) return;
    image->picture = picture;
    image->gameObject()->setActive(true);
}

} // namespace game
