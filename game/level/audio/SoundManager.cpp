#include "game/level/audio/SoundManager.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/core/World.h"
#include "game/EngineAccess.h"
#include "game/level/LevelManager.h"

namespace game {

namespace {

constexpr const char* kTag = "SoundManager";

std::string clipName(const std::string& address) {
    size_t slash = address.rfind('/');
    return slash == std::string::npos ? address : address.substr(slash + 1);
}

void tellLevelSoundsLoaded() {
    if (LevelManager* manager = LevelManager::instance.get()) manager->SoundsForLevelLoaded();
}

void tellUISoundsLoaded() {
    if (LevelManager* manager = LevelManager::instance.get()) manager->UISoundsLoaded();
}

} // namespace

void SoundManager::awake() {
    if (instance && instance.get() != this) {
        destroyThis_ = true;
        gameObject()->world().destroy(gameObject());
        return;
    }
    instance = this;
    gameObject()->world().dontDestroyOnLoad(gameObject());
}

void SoundManager::start() {
    if (!destroyThis_) LoadUISoundsFromDisk();
}

void SoundManager::onDestroy() {
    // Not released here: the engine may be taking its content down already.
    mySoundPool.clear();
    if (!destroyThis_ && instance.get() == this) instance = nullptr;
}

void SoundManager::LoadUISoundsFromDisk() {
    ++uiSoundsGeneration_;
    ReleaseKind(SoundType::UISounds);
    startRoutine(LoadUISounds(), "LoadUISounds");
}

void SoundManager::LoadSoundsForLevel(const std::string& levelName) {
    uint64_t generation = ++levelSoundsGeneration_;
    ReleaseKind(SoundType::LevelSounds);
    startRoutine(LoadSounds({levelName, "FXSounds"}, SoundType::LevelSounds, generation));
}

void SoundManager::LoadMusicForWorld(SingleLevel::Worlds world) {
    uint64_t generation = ++musicGeneration_;
    ReleaseKind(SoundType::Music);
    startRoutine(LoadSounds({engine::enumName(world), "Music"}, SoundType::Music, generation));
}

float SoundManager::GetSoundLength(const std::string& name) const {
    auto it = mySoundPool.find(name);
    return it == mySoundPool.end() ? 0.0f : it->second.clip.length;
}

engine::Routine SoundManager::LoadUISounds() {
    uint64_t generation = uiSoundsGeneration_;
    engine::Catalogue* content = catalogue();
    for (const engine::ContentRef& ref : uiSoundClips) {
        if (!content || ref.empty()) continue;
        auto load = content->loadAudioClip(ref.address);
        co_await load;
        if (generation != uiSoundsGeneration_) {
            content->release(load);
            co_return;
        }
        if (load.succeeded()) {
            Pool(load, SoundType::UISounds);
        } else {
            engine::Log::error(kTag, "failed to load clip at path: " + ref.address + " (" + load.error() + ")");
            content->release(load);
        }
    }
    tellUISoundsLoaded();
}

engine::Routine SoundManager::LoadSounds(std::vector<std::string> labels, SoundType type, uint64_t generation) {
    engine::Catalogue* content = catalogue();
    if (content) {
        auto lookup = content->locate(labels, engine::ContentType::Audio);
        co_await lookup;
        if (generation != GenerationOf(type)) co_return;
        if (!lookup.succeeded()) {
            engine::Log::error(kTag, "sound look-up failed for " + labels.front() + ", " + labels.back() + ": " +
                                         lookup.error());
        } else {
            for (const engine::ContentLocation& location : *lookup.result()) {
                auto load = content->loadAudioClip(location);
                co_await load;
                if (generation != GenerationOf(type)) {
                    content->release(load);
                    co_return;
                }
                if (load.succeeded()) {
                    Pool(load, type);
                } else {
                    engine::Log::error(kTag, "failed to load clip at path: " + location.address + " (" + load.error() + ")");
                    content->release(load);
                }
            }
        }
    }
    if (type == SoundType::LevelSounds) tellLevelSoundsLoaded();
}

void SoundManager::Pool(const engine::AsyncOperation<engine::AudioClip>& load, SoundType type) {
    const engine::AudioClip& clip = *load.result();
    std::string name = clipName(clip.address);
    if (mySoundPool.count(name)) {
        engine::Log::warning(kTag, "clip " + name + " is pooled already; the first one stays");
        if (engine::Catalogue* content = catalogue()) content->release(load);
        return;
    }
    mySoundPool.emplace(name, PooledClip{clip, type, load});
}

void SoundManager::ReleaseKind(SoundType type) {
    engine::Catalogue* content = catalogue();
    for (auto it = mySoundPool.begin(); it != mySoundPool.end();) {
        if (it->second.type != type) {
            ++it;
            continue;
        }
        if (content) content->release(it->second.load);
        it = mySoundPool.erase(it);
    }
}

uint64_t& SoundManager::GenerationOf(SoundType type) {
    switch (type) {
    case SoundType::Music: return musicGeneration_;
    case SoundType::UISounds: return uiSoundsGeneration_;
    default: return levelSoundsGeneration_;
    }
}

} // namespace game
