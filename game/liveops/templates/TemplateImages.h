#pragma once
// The pictures of the live-ops messages: backgrounds, characters, box and
// button backgrounds, score images and lobby icons, by their links. A link
// is loaded once a run through the offers' picture loader (its own cache
// folder "KinoaImages" in the data folder, file names from a hash of the
// link, https only and only from `allowedHosts`, or a shipped "content:"
// picture); a loaded picture goes into
// every raw image waiting for it, which is shown then. A link that does not
// load is not tried again this run: its raw images stay hidden, so the
// placeholder art under them shows, and the loader's log line is the only
// one. Main thread only; the host behaviour runs the loads.

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/render/Texture.h"
#include "engine/ui/RawImage.h"
#include "game/liveops/templates/InAppMessageSO.h"
#include "game/offers/OfferImageLoader.h"

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace game {

class TemplateImages {
public:
    static constexpr const char* kFolder = "KinoaImages";
    static constexpr const char* kFilePrefix = "kinoa_image_";

    explicit TemplateImages(engine::Behaviour* host);

    OfferImageLoader& loader() { return loader_; }
    // The cache file of a link under a data folder.
    static std::filesystem::path CachedPath(const std::filesystem::path& dataDir, const std::string& link);
    void SetAllowedHosts(std::vector<std::string> hosts) { loader_.allowedHosts = std::move(hosts); }

    // The distinct picture links of a message: its images, its buttons' backgrounds and its lobby icon.
    static std::vector<std::string> LinksOf(const InAppMessageSO::TemplateData& message);
    // Sets the message's texture counters from the cache files on disk.
    void Count(InAppMessageSO::TemplateData& message) const;
    // Loads the links of the messages, one after another.
    void Prefetch(const std::vector<InAppMessageSO::TemplateData>& messages);
    // Shows the picture of `link` in `target` once it has loaded; an empty
    // link, or one that failed, hides the target.
    void Show(const engine::Handle<engine::RawImage>& target, const std::string& link);

    bool Loaded(const std::string& link) const { return pictures_.count(link) != 0; }
    bool Failed(const std::string& link) const { return failed_.count(link) != 0; }
    // Loads and cache writes still running.
    bool Busy() const { return !queue_.empty() || run_.isRunning() || loader_.FileWorkRunning() > 0; }

private:
    engine::Routine RunQueue();
    void Enqueue(const std::string& link);
    void Apply(const engine::Handle<engine::RawImage>& target, const std::shared_ptr<const engine::Texture>& picture);

    engine::Behaviour* host_;
    OfferImageLoader loader_;
    std::map<std::string, std::shared_ptr<const engine::Texture>> pictures_;
    std::set<std::string> failed_;
    std::vector<std::string> queue_;
    std::multimap<std::string, engine::Handle<engine::RawImage>> waiting_;
    engine::RoutineHandle run_;
};

} // namespace game
