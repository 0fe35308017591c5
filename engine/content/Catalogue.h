#pragma once
// The content catalogue: addresses mapped to files with types, labels and
// the asset pack holding them (format: CatalogueFile.h and
// docs/catalogue-format.md), with asynchronous look-ups, typed loads,
// instantiation and release.
//
// Every operation finishes on the main thread in a later frame (its
// completion is posted to the current FrameLoop's main-thread queue), never
// within the call, with Succeeded or Failed and an error text; nothing is
// thrown. Requests made while the catalogue is being read wait for it. The
// file work of a load is done at the call; pack downloads run on the
// workers. Without a current FrameLoop an operation fails at once.
//
// An audio decoder, when installed, decodes each loaded clip's file on the
// workers before its load finishes; a file it cannot decode fails the load
// (logged with the address). Decoded samples are shared while any clip
// record holds them. Decodes not yet started when the catalogue is
// destroyed are dropped, so a quit waits only for those already running.
//
// Loaded assets are shared by address and counted by reference: each
// successful load holds one reference until release(op). An instance holds
// a reference to its template until releaseInstance().
//
// Main thread only.

#include "engine/content/AssetCache.h"
#include "engine/content/AudioClip.h"
#include "engine/content/ContentLocation.h"
#include "engine/content/PackManager.h"
#include "engine/content/PackManifest.h"
#include "engine/content/Sprite.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class CatalogueFile;
class Template;

class Catalogue {
public:
    // `contentDir` holds catalogue.json; see PackFolders for the others.
    explicit Catalogue(std::filesystem::path contentDir, std::filesystem::path dataDir = {},
                       std::filesystem::path packSource = {});
    ~Catalogue(); // waiting requests fail; running downloads are canceled
    Catalogue(const Catalogue&) = delete;
    Catalogue& operator=(const Catalogue&) = delete;

    // Reads the catalogue now. False when it is missing or not JSON (logged);
    // the catalogue is then empty. Bad entries are logged and left out.
    bool initialize();
    // Reads it on a worker; isLoading() until the operation finishes, which
    // fails in the cases where initialize() returns false.
    AsyncOperation<> initializeAsync();
    bool isLoading() const { return loading_; }
    // Lays the manifest's packs over the read catalogue (PackManifest.h):
    // their entries then read from the packs. With `allPresent` the packs
    // count as installed and their entries stay in the content folder (dev
    // and test runs). A pack whose name the catalogue already has is left
    // out (logged). Running downloads are canceled.
    void applyPackManifest(const PackManifest& manifest, bool allPresent);
    // The manifest applied last (empty before).
    const PackManifest& packManifest() const { return manifest_; }

    const std::vector<ContentLocation>& entries() const { return entries_; }
    const ContentLocation* find(std::string_view address) const;
    // The error lines of the last read: the file itself, and each bad entry.
    const std::vector<std::string>& errors() const { return errors_; }
    const std::filesystem::path& contentDir() const { return contentDir_; }
    PackManager& packs() { return packs_; }
    const PackManager& packs() const { return packs_; }

    // Where the entry's file is read from now: empty with *error set when the
    // path is bad or its pack is not downloaded; empty without an error when
    // the entry names no file.
    std::filesystem::path resolve(const ContentLocation& entry, std::string* error = nullptr) const;
    // Where the entry's file is in the shipped content (packs in their source).
    std::filesystem::path sourcePath(const ContentLocation& entry) const;

    // The entries carrying every label (all entries for none), of `type`
    // when given, in catalogue order.
    AsyncOperation<std::vector<ContentLocation>> locate(std::vector<std::string> labels,
                                                        std::optional<ContentType> type = std::nullopt);

    // Typed loads, by address or by location. loadJson takes json, template
    // and scene entries; loadText text and json entries; the others only
    // their own type (scenes are built by the SceneManager). A sprite without
    // its image loads as a placeholder, an audio clip without its file as a
    // silent clip; a missing font fails.
    AsyncOperation<Json> loadJson(const std::string& address);
    AsyncOperation<Json> loadJson(const ContentLocation& location);
    AsyncOperation<std::string> loadText(const std::string& address);
    AsyncOperation<std::string> loadText(const ContentLocation& location);
    AsyncOperation<Sprite> loadSprite(const std::string& address);
    AsyncOperation<Sprite> loadSprite(const ContentLocation& location);
    AsyncOperation<AudioClip> loadAudioClip(const std::string& address);
    AsyncOperation<AudioClip> loadAudioClip(const ContentLocation& location);
    AsyncOperation<std::filesystem::path> loadFont(const std::string& address); // the font file
    AsyncOperation<std::filesystem::path> loadFont(const ContentLocation& location);
    AsyncOperation<std::shared_ptr<Template>> loadTemplate(const std::string& address);
    AsyncOperation<std::shared_ptr<Template>> loadTemplate(const ContentLocation& location);

    // Loads the template and builds a copy under parent (null: a root of the
    // active scene) with local placement. Fails with "parent destroyed" when
    // the parent is gone by then.
    AsyncOperation<Handle<GameObject>> instantiate(const std::string& address, GameObject* parent = nullptr);
    AsyncOperation<Handle<GameObject>> instantiate(const ContentLocation& location, GameObject* parent = nullptr);

    // The same work done at once, for a caller that builds several entries
    // in one frame: the entries locate() finds, and an instance as
    // instantiate() makes it (null with `error` set). Nothing is there while
    // the catalogue is being read: wait for isLoading() to end first.
    std::vector<ContentLocation> locateNow(const std::vector<std::string>& labels,
                                           std::optional<ContentType> type = std::nullopt) const;
    Handle<GameObject> instantiateNow(const ContentLocation& location, GameObject* parent, std::string& error);

    // Drops the reference a load holds (once; later calls return false).
    template <class T> bool release(const AsyncOperation<T>& op) { return releaseOperation(op.state().get()); }
    // Destroys an instance made by instantiate() (at the end of the frame) and
    // drops its template's reference. False when it is not such an instance.
    bool releaseInstance(const Handle<GameObject>& instance);
    // Whether the object is the root of an instance the catalogue made.
    bool isInstance(const Handle<GameObject>& object) const;

    // Runs on worker threads: the samples, or null with `error` set.
    using AudioDecoder = std::function<std::shared_ptr<const AudioSamples>(const std::filesystem::path& file,
                                                                           std::string& error)>;
    // An empty decoder removes the current one: clips then come without samples.
    void setAudioDecoder(AudioDecoder decoder) { audioDecoder_ = std::move(decoder); }

    // References held on an address, over every kind of load.
    int referenceCount(std::string_view address) const;
    size_t loadedCount() const { return cache_.size(); }
    size_t instanceCount() const { return instances_.size(); }

private:
    // What a request names: an address, or a location given by the caller.
    struct Target {
        std::string address;
        std::optional<ContentLocation> location;
    };
    struct Holder {
        std::shared_ptr<const AsyncState> state; // keeps the key unique
        AssetCache::Key key;
        bool acquired = false;
    };
    struct Waiting {
        std::function<void()> run;
        std::function<void(const std::string&)> fail;
    };

    template <class T> AsyncOperation<T> load(Target target, AssetKind kind);
    AsyncOperation<Handle<GameObject>> instantiateTarget(Target target, GameObject* parent);
    // Builds the acquired template; on failure its reference is dropped and
    // `error` set.
    GameObject* build(const AssetCache::Key& key, const Template& tmpl, GameObject* parent, bool hasParent,
                      std::string& error);
    void whenReady(Waiting waiting);
    void apply(const CatalogueFile& file, const std::vector<PackManager::Scan>& scans);
    // The cached asset with one more reference, loading it when needed; null
    // with `error` set on failure.
    const std::any* acquire(const Target& target, AssetKind kind, std::string& error);
    bool read(const ContentLocation& entry, AssetKind kind, std::any& value, std::string& error);
    bool releaseOperation(const AsyncState* state);
    void decodeLater(const AsyncOperation<AudioClip>& op, AudioClip clip);

    std::filesystem::path contentDir_;
    PackManager packs_;
    PackManifest manifest_;
    std::vector<ContentLocation> entries_;
    std::unordered_map<std::string, size_t> index_;
    std::vector<std::string> errors_;
    bool loading_ = false;
    AsyncOperation<> initOp_;
    std::vector<Waiting> waiting_;

    AudioDecoder audioDecoder_;
    std::unordered_map<std::string, std::weak_ptr<const AudioSamples>> decoded_; // by file
    std::unordered_map<const AsyncState*, AsyncOperation<AudioClip>> decoding_;   // fail if we go first
    // Set when the catalogue goes: decodes still queued then are dropped unread.
    std::shared_ptr<std::atomic<bool>> stopDecodes_ = std::make_shared<std::atomic<bool>>(false);
    AssetCache cache_;
    std::unordered_map<const AsyncState*, Holder> holders_;
    std::unordered_map<uint64_t, AssetCache::Key> instances_; // by object id
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);   // posted work checks this
};

} // namespace engine
