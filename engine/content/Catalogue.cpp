/*
 * Serves typed content by address from a list of entries, sharing each loaded value through a
 * reference-counted cache. A request goes through whenReady, which holds it back while the list is
 * being read; acquire then finds the entry, checks its type and takes the value from the cache or
 * reads the file. Results are posted to the frame loop's queue, audio clips after a possible
 * decode on a worker. holders_ and instances_ record who owns each cache reference, and release
 * works from them. Work that outlives the call tests alive_ on the main thread before it touches
 * the catalogue.
 */
#include "engine/content/Catalogue.h"

#include "engine/content/AssetReader.h"
#include "engine/content/CatalogueFile.h"
#include "engine/core/FrameLoop.h"
#include "engine/log/Log.h"
#include "engine/scene/Template.h"

#include <algorithm>
#include <type_traits>

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr const char* kTag = "Content";

// referenceCount walks this list, so a kind left out here would be missing from its totals.
constexpr AssetKind kAllKinds[] = {AssetKind::JsonDocument, AssetKind::Text,  AssetKind::Sprite,
                                   AssetKind::Audio, AssetKind::Font, AssetKind::Template};

const char* kindName(AssetKind kind) {
    switch (kind) {
    case AssetKind::JsonDocument: return "JSON";
    case AssetKind::Text: return "text";
    case AssetKind::Sprite: return "a sprite";
    case AssetKind::Audio: return "an audio clip";
    case AssetKind::Font: return "a font";
    case AssetKind::Template: return "a template";
    }
    return "?";
}

// Decides which entry types a load may read. The kinds overlap: a JSON document can be loaded
// parsed or as plain text, and templates and scenes can be read as raw JSON without being built.
bool accepts(AssetKind kind, ContentType type) {
    switch (kind) {
    case AssetKind::JsonDocument: return type == ContentType::JsonDocument || type == ContentType::Template || type == ContentType::Scene;
    case AssetKind::Text: return type == ContentType::Text || type == ContentType::JsonDocument;
    case AssetKind::Sprite: return type == ContentType::Sprite;
    case AssetKind::Audio: return type == ContentType::Audio;
    case AssetKind::Font: return type == ContentType::Font;
    case AssetKind::Template: return type == ContentType::Template;
    }
    return false;
}

// Packs both halves of an id into one map key: index 3 with generation 1 gives 0x0000000300000001.
// The generation keeps a later object in the same slot from matching an old record. The cast must
// precede the shift, or the index could be shifted out of a narrower type.
uint64_t objectKey(ObjectId id) { return (uint64_t(id.index) << 32) | id.generation; }

// An object counts as going when any ancestor is being destroyed, since it will go with it. Null
// gives false, so build() tests for null separately.
bool goneOrGoing(const GameObject* go) {
    for (; go; go = go->parent())
        if (go->isDestroying()) return true;
    return false;
}

// Posts the completion to the current frame loop.
template <class T> void succeedLater(const AsyncOperation<T>& op, T value) {
    // Needs a current frame loop; locate() and load() have tested for one before their requests
    // get here.
    FrameLoop::current()->mainThread().post([op, value = std::move(value)] { op.succeed(value); });
}

template <class T> void failLater(const AsyncOperation<T>& op, std::string error) {
    FrameLoop::current()->mainThread().post([op, error = std::move(error)] { op.fail(error); });
}

} // namespace

// contentDir_ is declared before packs_, so it copies the path before the second initializer moves
// it away. Swapping the members would leave contentDir_ with a moved-from path.
Catalogue::Catalogue(fs::path contentDir, fs::path dataDir, fs::path packSource)
    : contentDir_(contentDir), packs_(PackFolders{std::move(contentDir), std::move(dataDir), std::move(packSource)}) {}

Catalogue::~Catalogue() {
    // The flag goes up first so that decodes still queued on the workers return early, and alive_
    // goes next so that jobs already posted to the main thread leave the catalogue alone. Those
    // jobs will no longer complete the requests, so the lines below fail them here.
    stopDecodes_->store(true);
    alive_.reset();
    // Taken out of the member before the walk, so a callback that reaches the catalogue cannot
    // change the list under the loop.
    auto waiting = std::move(waiting_);
    waiting_.clear();
    for (Waiting& w : waiting) w.fail("catalogue destroyed");
    if (loading_) initOp_.fail("catalogue destroyed");
    auto decoding = std::move(decoding_);
    for (auto& [state, op] : decoding) op.fail("catalogue destroyed");
}

// Bad entries alone do not make this false: the result follows `readable`, while the entry errors
// are logged and kept by apply().
bool Catalogue::initialize() {
    if (loading_) {
        Log::warning(kTag, "initialize: the catalogue is already being read");
        return false;
    }
    CatalogueFile file = CatalogueFile::read(contentDir_ / CatalogueFile::kFileName);
    apply(file, PackManager::scan(file.packs, packs_.folders()));
    return file.readable;
}

AsyncOperation<> Catalogue::initializeAsync() {
    // A second call during a read joins the first one and gets the same operation.
    if (loading_) return initOp_;
    initOp_ = AsyncOperation<>::create();
    FrameLoop* loop = FrameLoop::current();
    if (!loop) {
        Log::error(kTag, "initializeAsync: no frame loop");
        initOp_.fail("no frame loop");
        return initOp_;
    }
    loading_ = true;
    fs::path file = contentDir_ / CatalogueFile::kFileName;
    PackFolders folders = packs_.folders();
    MainThreadQueue* queue = &loop->mainThread();
    std::weak_ptr<int> alive = alive_;
    // The worker uses copies of the paths and puts its results in `data`; it carries `this` along
    // but does not use it. Members change in the posted job, on the main thread, so they need no
    // lock.
    loop->workers().submit([this, file, folders, queue, alive] {
        auto data = std::make_shared<std::pair<CatalogueFile, std::vector<PackManager::Scan>>>();
        data->first = CatalogueFile::read(file);
        data->second = PackManager::scan(data->first.packs, folders);
        queue->post([this, alive, data] {
            // initOp_ needs no completion here: the destructor has failed it already.
            if (!alive.lock()) return;
            apply(data->first, data->second);
            // Cleared before the waiting requests run, so that a request made by one of them
            // starts at once instead of joining a queue that nobody would empty.
            loading_ = false;
            auto waiting = std::move(waiting_);
            waiting_.clear();
            // The requests run even after an unreadable file; those that go by address then fail
            // with "unknown address". They run before initOp_ finishes, but their own results are
            // posted and come later.
            for (Waiting& w : waiting) w.run();
            if (data->first.readable) initOp_.succeed({});
            else initOp_.fail(data->first.errors.empty() ? "cannot read the catalogue" : data->first.errors.front());
        });
    });
    return initOp_;
}

void Catalogue::apply(const CatalogueFile& file, const std::vector<PackManager::Scan>& scans) {
    for (const std::string& e : file.errors) Log::error(kTag, e);
    for (const std::string& w : file.warnings) Log::warning(kTag, w);
    entries_ = file.entries;
    errors_ = file.errors;
    // The index holds positions in entries_, so the two must be rebuilt together. Were an address
    // listed twice, the later entry would be the one found.
    index_.clear();
    for (size_t i = 0; i < entries_.size(); ++i) index_[entries_[i].address] = i;
    packs_.reset(file.packs, scans);
}

// Builds the full pack list, old packs first, and hands it over in one reset. Call it after the
// catalogue is read: apply() replaces both the entries and the packs, which undoes this overlay.
void Catalogue::applyPackManifest(const PackManifest& manifest, bool allPresent) {
    std::vector<AssetPackInfo> packs;
    for (const std::string& name : packs_.names()) packs.push_back(*packs_.info(name));
    for (const PackManifest::Pack& p : manifest.packs) {
        if (packs_.has(p.info.name)) {
            Log::error(kTag, "pack manifest: the catalogue already has a pack " + p.info.name + "; left out");
            continue;
        }
        AssetPackInfo info = p.info;
        if (allPresent) info.delivery = PackDelivery::InstallTime;
        packs.push_back(info);
        // Packs that are present from the start claim no entries, whose files then stay where the
        // catalogue put them.
        if (allPresent || info.delivery == PackDelivery::InstallTime) continue;
        for (ContentLocation& e : entries_)
            if (e.pack.empty() && std::any_of(p.labels.begin(), p.labels.end(), [&](const std::string& l) { return e.hasLabel(l); }))
                e.pack = info.name;
    }
    packs_.reset(packs);
    manifest_ = manifest;
}

// The pointer leads into entries_ and is good until the next apply() replaces them.
const ContentLocation* Catalogue::find(std::string_view address) const {
    auto it = index_.find(std::string(address));
    return it == index_.end() ? nullptr : &entries_[it->second];
}

// The path is checked before it is joined to a folder. An entry without a pack is read from the
// content folder: file "ui/a.png" gives contentDir_ / "ui/a.png".
fs::path Catalogue::resolve(const ContentLocation& entry, std::string* error) const {
    if (!entry.file.empty()) {
        if (std::string why = checkRelativePath(entry.file); !why.empty()) {
            if (error) *error = entry.address + ": \"" + entry.file + "\": " + why;
            return {};
        }
    }
    fs::path base = contentDir_;
    if (!entry.pack.empty()) {
        base = packs_.contentFolder(entry.pack, error);
        if (base.empty()) return {};
    }
    return entry.file.empty() ? fs::path() : base / entry.file;
}

fs::path Catalogue::sourcePath(const ContentLocation& entry) const {
    if (entry.file.empty()) return {};
    if (entry.pack.empty()) return contentDir_ / entry.file;
    const AssetPackInfo* pack = packs_.info(entry.pack);
    // A pack name that packs_ does not know gives an empty path, without an error text.
    return pack ? packs_.sourceFolder(*pack) / entry.file : fs::path();
}

// Either runs the request within this call or stores it. Requests therefore have to post their
// results themselves to keep them out of the caller's call.
void Catalogue::whenReady(Waiting waiting) {
    if (loading_) waiting_.push_back(std::move(waiting));
    else waiting.run();
}

AsyncOperation<std::vector<ContentLocation>> Catalogue::locate(std::vector<std::string> labels,
                                                               std::optional<ContentType> type) {
    auto op = AsyncOperation<std::vector<ContentLocation>>::create();
    if (!FrameLoop::current()) {
        op.fail("no frame loop");
        return op;
    }
    // The search happens when the request runs, so one made during a read sees the new entries.
    // Labels and type are copied because the caller's may be gone by then.
    whenReady({[this, op, labels, type] { succeedLater(op, locateNow(labels, type)); },
               [op](const std::string& error) { op.fail(error); }});
    return op;
}

std::vector<ContentLocation> Catalogue::locateNow(const std::vector<std::string>& labels,
                                                 std::optional<ContentType> type) const {
    std::vector<ContentLocation> found;
    for (const ContentLocation& e : entries_)
        if (e.hasLabels(labels) && (!type || e.type == *type)) found.push_back(e);
    return found;
}

// A location given by the caller is used as it is, without a look-up in the index. On success the
// caller owns one reference and must release it or record it in holders_ or instances_. The
// pointer stays good while that reference is held, as map nodes do not move.
const std::any* Catalogue::acquire(const Target& target, AssetKind kind, std::string& error) {
    const ContentLocation* entry = target.location ? &*target.location : find(target.address);
    if (!entry) {
        error = "unknown address: " + target.address;
        return nullptr;
    }
    if (!accepts(kind, entry->type)) {
        error = entry->address + " is a " + std::string(contentTypeName(entry->type)) + ", not " + kindName(kind);
        return nullptr;
    }
    // The kind is part of the key: one address loaded as JSON and as text makes two items, each
    // with its own count.
    AssetCache::Key key{kind, entry->address};
    if (const std::any* cached = cache_.acquire(key)) return cached;
    std::any value;
    if (!read(*entry, kind, value, error)) return nullptr;
    return &cache_.insert(key, std::move(value));
}

// Each case must store exactly the type that load() or the template code asks for, since any_cast
// throws on another type: a font is stored as a path, a template as a shared_ptr.
bool Catalogue::read(const ContentLocation& entry, AssetKind kind, std::any& value, std::string& error) {
    fs::path file = resolve(entry, &error);
    // An empty path alone is no failure, as an entry may name no file, so the text decides.
    // `error` must therefore be empty when acquire() is called.
    if (!error.empty()) return false;
    switch (kind) {
    case AssetKind::JsonDocument: {
        Json json;
        if (!AssetReader::readJson(file, json, error)) return false;
        value = std::move(json);
        return true;
    }
    case AssetKind::Text: {
        std::string text;
        if (!AssetReader::readText(file, text, error)) return false;
        value = std::move(text);
        return true;
    }
    case AssetKind::Sprite: {
        std::string problem;
        value = AssetReader::readSprite(entry, file, &problem);
        // The problem is logged but the load succeeds, and the placeholder is cached like any
        // sprite.
        if (!problem.empty()) Log::error(kTag, entry.address + ": " + problem + "; drawn as a placeholder");
        return true;
    }
    case AssetKind::Audio:
        value = AssetReader::readAudioClip(entry, file);
        return true;
    case AssetKind::Font:
        if (!AssetReader::checkFont(file, error)) return false;
        value = file;
        return true;
    case AssetKind::Template: {
        std::shared_ptr<Template> t = AssetReader::readTemplate(file, error);
        if (!t) return false;
        value = std::move(t);
        return true;
    }
    }
    error = "unsupported load";
    return false;
}

// The common path of the typed loads. The holder is recorded before the request runs, so the
// caller can release an operation that still waits; `acquired` tells whether there is a reference
// to give back yet.
template <class T> AsyncOperation<T> Catalogue::load(Target target, AssetKind kind) {
    auto op = AsyncOperation<T>::create();
    if (!FrameLoop::current()) {
        Log::error(kTag, "load " + target.address + ": no frame loop");
        op.fail("no frame loop");
        return op;
    }
    const AsyncState* key = op.state().get();
    holders_[key] = Holder{op.state(), {kind, target.address}, false};
    whenReady({[this, op, target, kind, key] {
                   std::string error;
                   const std::any* value = acquire(target, kind, error);
                   // Looked up only now, because the caller may have released the operation while
                   // it waited. Then the holder is missing, the load still delivers its value, but
                   // the reference just taken is dropped.
                   auto holder = holders_.find(key);
                   if (!value) {
                       if (holder != holders_.end()) holders_.erase(holder);
                       Log::error(kTag, "cannot load " + target.address + ": " + error);
                       failLater(op, error);
                       return;
                   }
                   // Copied before the release below, which may remove the cached value that
                   // `value` points to.
                   T result = std::any_cast<const T&>(*value);
                   if (holder == holders_.end()) cache_.release({kind, target.address}); // released already
                   else holder->second.acquired = true;
                   // Samples go into this copy, not into the cached clip, so every load of a clip
                   // with a file comes through decodeLater(); decoded_ spares the repeated
                   // decoding.
                   if constexpr (std::is_same_v<T, AudioClip>) {
                       if (audioDecoder_ && !result.silent) {
                           decodeLater(op, std::move(result));
                           return;
                       }
                   }
                   succeedLater(op, std::move(result));
               },
               [op](const std::string& error) { op.fail(error); }});
    return op;
}

AsyncOperation<Json> Catalogue::loadJson(const std::string& address) { return load<Json>({address, {}}, AssetKind::JsonDocument); }
AsyncOperation<Json> Catalogue::loadJson(const ContentLocation& l) { return load<Json>({l.address, l}, AssetKind::JsonDocument); }
AsyncOperation<std::string> Catalogue::loadText(const std::string& address) {
    return load<std::string>({address, {}}, AssetKind::Text);
}
AsyncOperation<std::string> Catalogue::loadText(const ContentLocation& l) {
    return load<std::string>({l.address, l}, AssetKind::Text);
}
AsyncOperation<Sprite> Catalogue::loadSprite(const std::string& address) {
    return load<Sprite>({address, {}}, AssetKind::Sprite);
}
AsyncOperation<Sprite> Catalogue::loadSprite(const ContentLocation& l) { return load<Sprite>({l.address, l}, AssetKind::Sprite); }
AsyncOperation<AudioClip> Catalogue::loadAudioClip(const std::string& address) {
    return load<AudioClip>({address, {}}, AssetKind::Audio);
}
AsyncOperation<AudioClip> Catalogue::loadAudioClip(const ContentLocation& l) {
    return load<AudioClip>({l.address, l}, AssetKind::Audio);
}
AsyncOperation<fs::path> Catalogue::loadFont(const std::string& address) { return load<fs::path>({address, {}}, AssetKind::Font); }
AsyncOperation<fs::path> Catalogue::loadFont(const ContentLocation& l) { return load<fs::path>({l.address, l}, AssetKind::Font); }
AsyncOperation<std::shared_ptr<Template>> Catalogue::loadTemplate(const std::string& address) {
    return load<std::shared_ptr<Template>>({address, {}}, AssetKind::Template);
}
AsyncOperation<std::shared_ptr<Template>> Catalogue::loadTemplate(const ContentLocation& l) {
    return load<std::shared_ptr<Template>>({l.address, l}, AssetKind::Template);
}

AsyncOperation<Handle<GameObject>> Catalogue::instantiate(const std::string& address, GameObject* parent) {
    return instantiateTarget({address, {}}, parent);
}

AsyncOperation<Handle<GameObject>> Catalogue::instantiate(const ContentLocation& location, GameObject* parent) {
    return instantiateTarget({location.address, location}, parent);
}

AsyncOperation<Handle<GameObject>> Catalogue::instantiateTarget(Target target, GameObject* parent) {
    auto op = AsyncOperation<Handle<GameObject>>::create();
    if (!FrameLoop::current()) {
        Log::error(kTag, "instantiate " + target.address + ": no frame loop");
        op.fail("no frame loop");
        return op;
    }
    // The parent may be destroyed before the build, so a handle is kept instead of the pointer.
    // hasParent remembers that one was given: without it, a lost parent would look like a request
    // for a root object.
    Handle<GameObject> parentHandle(parent);
    bool hasParent = parent != nullptr;
    whenReady({[this, op, target, parentHandle, hasParent] {
                   std::string error;
                   const std::any* value = acquire(target, AssetKind::Template, error);
                   if (!value) {
                       Log::error(kTag, "cannot instantiate " + target.address + ": " + error);
                       failLater(op, error);
                       return;
                   }
                   // A shared_ptr of our own keeps the template alive until the posted build is
                   // over.
                   auto tmpl = std::any_cast<std::shared_ptr<Template>>(*value);
                   AssetCache::Key key{AssetKind::Template, target.address};
                   std::weak_ptr<int> alive = alive_;
                   FrameLoop::current()->mainThread().post([this, alive, op, key, tmpl, parentHandle, hasParent] {
                       if (!alive.lock()) {
                           op.fail("catalogue destroyed");
                           return;
                       }
                       std::string why;
                       GameObject* made = build(key, *tmpl, parentHandle.get(), hasParent, why);
                       if (made) op.succeed(Handle<GameObject>(made));
                       else op.fail(why);
                   });
               },
               [op](const std::string& error) { op.fail(error); }});
    return op;
}

// Takes over the reference that acquire() added: each failure gives it back, and success files it
// under the new object's id for releaseInstance().
GameObject* Catalogue::build(const AssetCache::Key& key, const Template& tmpl, GameObject* parent, bool hasParent,
                             std::string& error) {
    if (hasParent && (!parent || goneOrGoing(parent))) {
        cache_.release(key);
        Log::warning(kTag, "instantiate " + key.second + ": parent destroyed");
        error = "parent destroyed";
        return nullptr;
    }
    // A child is built in its parent's world; a root goes to the frame loop's world, or to the
    // current one when there is no loop.
    World* world = parent ? &parent->world() : FrameLoop::current() ? &FrameLoop::current()->world() : World::current();
    GameObject* made = world ? tmpl.instantiate(*world, parent, false) : nullptr;
    if (!made) {
        cache_.release(key);
        Log::error(kTag, "cannot build " + key.second);
        error = "cannot build " + key.second;
        return nullptr;
    }
    instances_[objectKey(made->id())] = key;
    return made;
}

Handle<GameObject> Catalogue::instantiateNow(const ContentLocation& location, GameObject* parent, std::string& error) {
    if (loading_) {
        error = "the catalogue is being read";
        return {};
    }
    const std::any* value = acquire({location.address, location}, AssetKind::Template, error);
    if (!value) {
        Log::error(kTag, "cannot instantiate " + location.address + ": " + error);
        return {};
    }
    auto tmpl = std::any_cast<std::shared_ptr<Template>>(*value);
    return Handle<GameObject>(build({AssetKind::Template, location.address}, *tmpl, parent, parent != nullptr, error));
}

void Catalogue::decodeLater(const AsyncOperation<AudioClip>& op, AudioClip clip) {
    // The length is read before the samples are moved into the clip. 88200 floats in 2 channels
    // are 44100 frames, which at 44100 Hz makes 1 second, whatever length the entry stated.
    auto finish = [op](AudioClip c, std::shared_ptr<const AudioSamples> samples) {
        c.length = static_cast<float>(samples->seconds());
        c.samples = std::move(samples);
        op.succeed(std::move(c));
    };
    std::string fileKey = clip.file.string();
    if (auto it = decoded_.find(fileKey); it != decoded_.end()) {
        // decoded_ holds weak pointers, so a hit counts only while some clip still keeps the
        // samples; otherwise the file is decoded again. Even a hit is posted, to finish after this
        // call.
        if (std::shared_ptr<const AudioSamples> shared = it->second.lock()) {
            FrameLoop::current()->mainThread().post([finish, clip, shared] { finish(clip, shared); });
            return;
        }
    }
    MainThreadQueue* queue = &FrameLoop::current()->mainThread();
    std::weak_ptr<int> alive = alive_;
    // Registered so that the destructor can fail the load if it comes before the decode is done.
    decoding_[op.state().get()] = op;
    // The decoder and the stop flag are captured as copies, so the worker reads no member, and a
    // later setAudioDecoder() does not affect this decode.
    FrameLoop::current()->workers().submit([this, alive, queue, op, clip, fileKey, finish, decoder = audioDecoder_,
                                            stop = stopDecodes_] {
        if (stop->load()) return; // the catalogue went, and failed the load
        std::string error;
        std::shared_ptr<const AudioSamples> samples = decoder(clip.file, error);
        queue->post([this, alive, op, clip, fileKey, finish, samples, error] {
            if (!alive.lock()) {
                op.fail("catalogue destroyed");
                return;
            }
            decoding_.erase(op.state().get());
            if (!samples) {
                Log::error(kTag, "cannot decode audio clip " + clip.address + ": " + error);
                // The caller may have released the load during the decode; the test avoids a
                // second release and its warning.
                if (holders_.count(op.state().get())) releaseOperation(op.state().get());
                op.fail(clip.address + ": " + error);
                return;
            }
            decoded_[fileKey] = samples;
            // Sweeps out files whose samples nobody holds any more. The entry just added survives,
            // as `samples` still owns its data.
            std::erase_if(decoded_, [](const auto& entry) { return entry.second.expired(); });
            finish(clip, samples);
        });
    });
}

bool Catalogue::releaseOperation(const AsyncState* state) {
    auto it = holders_.find(state);
    if (it == holders_.end()) {
        Log::warning(kTag, "release: the operation holds no content (released already, failed, or not a load)");
        return false;
    }
    // A load that still waits has no reference yet. Erasing its holder is enough: when the load
    // runs, it finds none and drops what it took.
    if (it->second.acquired) cache_.release(it->second.key);
    holders_.erase(it);
    return true;
}

bool Catalogue::releaseInstance(const Handle<GameObject>& instance) {
    auto it = instances_.find(objectKey(instance.id()));
    if (it == instances_.end()) {
        Log::warning(kTag, "releaseInstance: not an instance made by the catalogue");
        return false;
    }
    // The object may be gone already, with its parent for instance. The record outlives it, so the
    // template's reference is still dropped.
    if (GameObject* go = instance.get()) go->world().destroy(go);
    cache_.release(it->second);
    instances_.erase(it);
    return true;
}

bool Catalogue::isInstance(const Handle<GameObject>& object) const {
    return instances_.count(objectKey(object.id())) != 0;
}

// Adds up the counts of all kinds: two text loads and one JSON load of the same address give 3.
// Built instances count too, through their template references.
int Catalogue::referenceCount(std::string_view address) const {
    int total = 0;
    for (AssetKind kind : kAllKinds) total += cache_.references({kind, std::string(address)});
    return total;
}

} // namespace engine
