/*
 * Loads clips by kind into a pool keyed by SoundItem, plays and fades them by that key, and runs
 * the menu and level music on two sources of their own. Each routine that fills the pool carries
 * the generation number its starter raised; after a wait it compares the number and gives its
 * remaining clips back if a newer load of that kind has begun. Fades and delayed starts or stops
 * go through RunPlayback, so leaving a level can cancel them together. The first manager to wake
 * holds the instance, and onDestroy returns its clip references to the audio system.
 */
#include "game/level/audio/SoundManager.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "game/EngineAccess.h"
#include "game/level/LevelStatics.h"
#include "game/level/LevelManager.h"
#include "game/level/audio/MixerController.h"
#include "game/level/audio/SoundFades.h"
#include "game/level/audio/VibrationController.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace game {

namespace {

constexpr const char* kTag = "SoundManager";
constexpr float kMusicFade = 1.0f;
constexpr float kMusicStartDelay = 0.1f;
constexpr int kFallbackMusicKeys = 10;
constexpr int kCollectSounds = 3;

// Takes the part after the last slash, so "Audio/UI/Click" gives "Click"; an address without a
// slash is returned whole.
std::string clipName(const std::string& address) {
    size_t slash = address.rfind('/');
    return slash == std::string::npos ? address : address.substr(slash + 1);
}

const char* groupOf(SoundManager::SoundType type) {
    switch (type) {
    case SoundManager::SoundType::Music: return "Music";
    case SoundManager::SoundType::UISounds: return "UISounds";
    default: return "LevelSounds";
    }
}

std::string withoutRoomPrefix(std::string name) {
    static constexpr std::string_view kRoom = "Room ";
    // The search resumes where the text was cut, so repeated prefixes go as well: "Room Room 5"
    // becomes "5".
    for (size_t at = name.find(kRoom); at != std::string::npos; at = name.find(kRoom, at)) name.erase(at, kRoom.size());
    return name;
}

std::string randomMusicKey() {
    // Builds a letter counted from 'A' and a digit counted from '1'; draws of 2 and 3 give "C4".
    std::string key(1, static_cast<char>('A' + levelRandom().range(0, 10)));
    key += static_cast<char>('1' + levelRandom().range(0, 5));
    return key;
}

void moveMixer() {
    if (MixerController* mixer = MixerController::instance.get()) mixer->MoveToSnapshot();
}

void tellLevelSoundsLoaded() {
    if (LevelManager* manager = LevelManager::instance.get()) manager->SoundsForLevelLoaded();
}

// A load a superseded routine no longer pools; a failed one holds nothing.
void releaseUnpooled(engine::Catalogue& content, const engine::AsyncOperation<engine::AudioClip>& load) {
    // A load that is still running is released too; success is asked only of a finished one.
    if (!load.isDone() || load.succeeded()) content.release(load);
}

void tellUISoundsLoaded() {
    if (LevelManager* manager = LevelManager::instance.get()) manager->UISoundsLoaded();
}

// A clip load whose content reference is dropped unless it is handed on,
// also when the routine waiting for it is stopped before it arrives.
class HeldClipLoad {
public:
    explicit HeldClipLoad(engine::AsyncOperation<engine::AudioClip> load) : load_(std::move(load)) {}
    // Copying is ruled out because two holders would each release the same reference.
    HeldClipLoad(const HeldClipLoad&) = delete;
    HeldClipLoad& operator=(const HeldClipLoad&) = delete;
    ~HeldClipLoad() {
        // Without an audio system the engine is taking its content down already.
        if (!load_.valid() || !engine::AudioSystem::current()) return;
        if (engine::Catalogue* content = catalogue()) content->release(load_);
    }
    const engine::AsyncOperation<engine::AudioClip>& get() const { return load_; }
    // Leaves an empty load behind, which the destructor then skips: the new owner alone must
    // release the reference.
    engine::AsyncOperation<engine::AudioClip> take() { return std::exchange(load_, {}); }

private:
    engine::AsyncOperation<engine::AudioClip> load_;
};

// A switch is stored as the presence of its key. Readers test hasKey and ignore the value, so
// turning it off means deleting the key.
void writePresence(engine::SettingsStore& store, const char* key, bool on) {
    if (on) store.setString(key, SoundManager::kPresent);
    else store.deleteKey(key);
}

} // namespace

void SoundManager::awake() {
    if (instance && instance.get() != this) {
        // destroyThis_ makes start and onDestroy return early, so a second manager neither loads
        // interface sounds nor touches the first one's instance.
        destroyThis_ = true;
        gameObject()->world().destroy(gameObject());
        return;
    }
    instance = this;
    gameObject()->world().dontDestroyOnLoad(gameObject());
    // The settings are read before the mixer moves, so that its first choice can follow the stored
    // switches.
    ReadSettings();
    moveMixer();
    mySoundPool.clear();
}

void SoundManager::start() {
    if (destroyThis_) return;
    LoadUISoundsFromDisk();
    moveMixer();
}

void SoundManager::onDestroy() {
    if (destroyThis_) return;
    // Without an audio system the engine is taking its content down already.
    if (engine::AudioSystem* audio = engine::AudioSystem::current()) {
        // Each pool entry holds one clip reference of its own, given back here before the map
        // forgets it.
        for (auto& [item, entry] : mySoundPool) audio->clips().release(entry.clip);
        if (worldMusicHandle_) audio->clips().release(worldMusicHandle_);
    }
    mySoundPool.clear();
    worldMusicHandle_ = {};
    if (instance.get() == this) instance = nullptr;
}

void SoundManager::ReadSettings() {
    engine::SettingsStore& store = settingsStore();
    // The set-up key marks that defaults were written. Without it a first run would find no music
    // or sound key and take both for switched off.
    if (!store.hasKey(kSetUpKey)) {
        store.setString(kSetUpKey, kPresent);
        store.setString(kMusicKey, kPresent);
        store.setString(kSoundKey, kPresent);
        store.setInt(kEasyModeKey, 0);
        store.save();
        VibrationController::vibrationOn = false;
        return;
    }
    // A missing key turns its switch off; a present one leaves the switch as it stands.
    if (!store.hasKey(kMusicKey)) musicOn = false;
    if (!store.hasKey(kSoundKey)) soundOn = false;
    if (!store.hasKey(kVibrationKey)) VibrationController::vibrationOn = false;
    LevelConstants::easyModeOn = store.getInt(kEasyModeKey, 0) == 1;
}

// Loading

void SoundManager::LoadUISoundsFromDisk() {
    // Raising the number comes first: a load still waiting from an earlier call then sees that it
    // is outdated and will not refill the pool emptied on the next line.
    uint64_t generation = ++uiSoundsGeneration_;
    ReleaseKind(SoundType::UISounds);
    startRoutine(LoadUISounds(generation), "LoadUISounds");
}

void SoundManager::LoadSoundsForLevel(const std::string& levelName) {
    // Same order as for the interface sounds, with a counter of its own, so a new level does not
    // disturb loads of the other kinds.
    uint64_t generation = ++levelSoundsGeneration_;
    ReleaseKind(SoundType::LevelSounds);
    startRoutine(LoadSounds({levelName, "FXSounds"}, SoundType::LevelSounds, generation));
}

void SoundManager::LoadMusicForWorld(SingleLevel::Worlds world) {
    uint64_t generation = ++musicGeneration_;
    ReleaseKind(SoundType::Music);
    startRoutine(LoadSounds({engine::enumName(world), "Music"}, SoundType::Music, generation));
}

engine::Routine SoundManager::LoadUISounds(uint64_t generation) {
    engine::Catalogue* content = catalogue();
    // Every clip starts loading now (decoding runs on the workers); they are
    // pooled in list order.
    std::vector<std::pair<std::string, engine::AsyncOperation<engine::AudioClip>>> loads;
    for (const engine::ContentRef& ref : uiSoundClips)
        if (content && !ref.empty()) loads.emplace_back(ref.address, content->loadAudioClip(ref.address));
    for (size_t i = 0; i < loads.size(); ++i) {
        const auto& [address, load] = loads[i];
        if (!load.isDone()) co_await load;
        // A newer load may have begun during the wait. Clips before i are in the pool already and
        // were freed by its ReleaseKind, so only those from i on are given back. The newer routine
        // is the one that reports completion.
        if (generation != uiSoundsGeneration_) {
            for (size_t j = i; j < loads.size(); ++j) releaseUnpooled(*content, loads[j].second);
            co_return;
        }
        if (load.succeeded()) {
            Pool(load, SoundType::UISounds);
        } else {
            engine::Log::error(kTag, "failed to load clip at path: " + address + " (" + load.error() + ")");
            content->release(load);
        }
    }
    // Reported even when clips failed or there is no catalogue, so the level manager hears of the
    // end of the load either way.
    tellUISoundsLoaded();
}

// The labels are taken by value because the routine outlives the call that started it. The list
// must not be empty, as the error text reads its first and last entry.
engine::Routine SoundManager::LoadSounds(std::vector<std::string> labels, SoundType type, uint64_t generation) {
    engine::Catalogue* content = catalogue();
    if (content) {
        // A look-up waits only while the catalogue is being read.
        std::optional<std::vector<engine::ContentLocation>> found;
        std::string lookupError;
        if (!content->isLoading()) {
            found = content->locateNow(labels, engine::ContentType::Audio);
        } else {
            auto lookup = content->locate(labels, engine::ContentType::Audio);
            co_await lookup;
            // No clip has been requested yet at this point, so an outdated routine has nothing to
            // release.
            if (generation != GenerationOf(type)) co_return;
            found = lookup.result();
            lookupError = lookup.error();
        }
        if (!found) {
            engine::Log::error(kTag, "sound look-up failed for " + labels.front() + ", " + labels.back() + ": " +
                                         lookupError);
        } else {
            const std::vector<engine::ContentLocation>& locations = *found;
            std::vector<engine::AsyncOperation<engine::AudioClip>> loads;
            // All loads are started before the first wait, so they can overlap; the loop below
            // then pools them in the order of the locations.
            for (const engine::ContentLocation& location : locations) loads.push_back(content->loadAudioClip(location));
            for (size_t i = 0; i < loads.size(); ++i) {
                const engine::ContentLocation& location = locations[i];
                const engine::AsyncOperation<engine::AudioClip>& load = loads[i];
                if (!load.isDone()) co_await load;
                if (generation != GenerationOf(type)) {
                    // The current load is included, since it was waited for but not pooled.
                    for (size_t j = i; j < loads.size(); ++j) releaseUnpooled(*content, loads[j]);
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
    // A failed look-up or clip still reaches this line, while an outdated routine has returned
    // earlier. Music loads end without a report.
    if (type == SoundType::LevelSounds) tellLevelSoundsLoaded();
}

// Takes over the load's reference and either hands it to the clip store or releases it. The load
// must have succeeded, because its result is read without a check.
void SoundManager::Pool(engine::AsyncOperation<engine::AudioClip> load, SoundType type) {
    engine::Catalogue* content = catalogue();
    engine::AudioSystem* audio = engine::AudioSystem::current();
    const std::string name = clipName(load.result()->address);
    const std::optional<SoundItem> item = soundItemFromName(name);
    // The key is the SoundItem alone, not the kind: a level clip with the name of a pooled
    // interface clip is dropped, and the pooled one keeps playing.
    if (!item || mySoundPool.count(*item) || !audio) {
        if (!item) engine::Log::warning(kTag, "clip " + name + " names no sound; it is not pooled");
        else if (audio) engine::Log::warning(kTag, "clip " + name + " is pooled already; the first one stays");
        if (content) content->release(load);
        return;
    }
    engine::AudioClipHandle clip = audio->clips().adopt(std::move(load));
    // Every pooled clip gets an object and a source of its own, so different sounds can overlap
    // and keep separate volume and loop settings.
    engine::GameObject* holder = gameObject()->world().createObject(name, gameObject());
    auto* source = holder->addComponent<engine::AudioSource>();
    source->playOnAwake = false;
    source->outputAudioMixerGroup = groupOf(type);
    source->setClip(clip);
    mySoundPool.emplace(*item, AudioSourceWithProperty{source, type, clip});
}

void SoundManager::ReleaseKind(SoundType type) {
    engine::AudioSystem* audio = engine::AudioSystem::current();
    for (auto it = mySoundPool.begin(); it != mySoundPool.end();) {
        if (it->second.type != type) {
            ++it;
            continue;
        }
        if (audio) audio->clips().release(it->second.clip);
        if (engine::AudioSource* source = it->second.audioSource.get())
            gameObject()->world().destroy(source->gameObject());
        // erase returns the next entry; advancing the erased iterator instead would be undefined
        // behaviour.
        it = mySoundPool.erase(it);
    }
}

// Gives the live counter and not a copy held by the routine, so a comparison after a wait sees
// loads started in between.
uint64_t& SoundManager::GenerationOf(SoundType type) {
    switch (type) {
    case SoundType::Music: return musicGeneration_;
    case SoundType::UISounds: return uiSoundsGeneration_;
    default: return levelSoundsGeneration_;
    }
}

// Playing by identifier

engine::AudioSource* SoundManager::Pooled(SoundItem item) const {
    // The result is null for an item that is not pooled and for one whose source has gone; the
    // playing methods treat both as nothing to do.
    auto it = mySoundPool.find(item);
    return it == mySoundPool.end() ? nullptr : it->second.audioSource.get();
}

void SoundManager::RunPlayback(engine::Routine routine) {
    // Finished handles are dropped on each new start, which keeps the list from growing through a
    // long session.
    std::erase_if(playback_, [](const engine::RoutineHandle& h) { return !h.isRunning(); });
    playback_.push_back(startRoutine(std::move(routine)));
}

void SoundManager::CancelPlayback() {
    // The handles are moved to a local list first, so the loop does not depend on playback_
    // staying unchanged while routines are stopped.
    std::vector<engine::RoutineHandle> running = std::move(playback_);
    playback_.clear();
    for (const engine::RoutineHandle& h : running) stopRoutine(h);
}

void SoundManager::RecordPlayed(SoundItem item) {
    std::vector<std::string>& played = audioStatics.playedSounds;
    // Drops the oldest name once the limit is reached. A sound played twice is listed twice.
    if (played.size() >= kPlayedSoundsKept) played.erase(played.begin());
    played.emplace_back(soundItemName(item));
}

void SoundManager::PlaySound(SoundItem item) {
    engine::AudioSource* source = Pooled(item);
    if (!source) return;
    // Loop and volume stay as the last use left them: after a looped play at 0.3, this overload
    // loops at 0.3 again.
    source->play();
    RecordPlayed(item);
}

void SoundManager::PlaySound(SoundItem item, bool loop, float volume, float startTime) {
    engine::AudioSource* source = Pooled(item);
    if (!source) return;
    source->loop = loop;
    source->volume = volume;
    source->play();
    source->setTime(startTime);
    RecordPlayed(item);
}

void SoundManager::StopSound(SoundItem item) {
    if (engine::AudioSource* source = Pooled(item)) source->stop();
}

void SoundManager::FadeInSound(SoundItem item, float length, bool loop, float volume) {
    if (engine::AudioSource* source = Pooled(item)) source->loop = loop;
    FadeInSound(item, length, volume);
}

void SoundManager::FadeInSound(SoundItem item, float length, float volume) {
    engine::AudioSource* source = Pooled(item);
    if (!source) return;
    // The fade's first step sets the volume to 0, so it is started ahead of play(); the other way
    // round the sound could begin at its old volume.
    RunPlayback(FadeInVolume(source, length, volume));
    source->play();
    RecordPlayed(item);
}

void SoundManager::FadeOutSound(SoundItem item, float length) {
    if (engine::AudioSource* source = Pooled(item)) RunPlayback(FadeOutVolume(source, length));
}

void SoundManager::FadeOutSoundAfter(SoundItem item, float length, float delay) {
    if (engine::AudioSource* source = Pooled(item)) RunPlayback(FadeOutVolumeAfter(source, length, delay));
}

void SoundManager::StopSoundAfter(SoundItem item, float delay) {
    if (engine::AudioSource* source = Pooled(item)) RunPlayback(StopAfter(source, delay));
}

void SoundManager::ChangeVolume(SoundItem item, float volume) {
    if (engine::AudioSource* source = Pooled(item)) source->volume = volume;
}

float SoundManager::GetSoundLength(SoundItem item) const {
    engine::AudioSource* source = Pooled(item);
    // A sound that is not pooled has length 0, so a caller that waits for the length does not wait
    // at all.
    return source ? source->clipLength() : 0.0f;
}

engine::AudioSource* SoundManager::GetSoundFromID(SoundItem item) const { return Pooled(item); }

void SoundManager::StopAllSounds() {
    for (auto& [item, entry] : mySoundPool) // the map runs in value order
        if (engine::AudioSource* source = entry.audioSource.get()) source->stop();
}

void SoundManager::PlayCollectSound() {
    // Steps through three neighbouring items, offsets 0, 1, 2 and then 0 again, so their
    // enumerators must stay consecutive from Pickup_Gameplay_1. The index moves on even if the
    // item is not pooled.
    PlaySound(static_cast<SoundItem>(static_cast<int>(SoundItem::Pickup_Gameplay_1) + indexCollect_));
    indexCollect_ = (indexCollect_ + 1) % kCollectSounds;
}

void SoundManager::PlayReactionSound(const ReactionSound& entry) {
    const std::optional<SoundItem> item = soundItemFromName(entry.soundItem);
    if (!item) {
        engine::Log::warning(kTag, "reaction sound \"" + entry.soundItem + "\" names no sound; skipped");
        return;
    }
    // Must come before the start below, or it would silence the reaction's own sound as well.
    if (entry.stopOtherSounds) StopAllSounds();
    // The fade-in path starts without reading startSoundFromFrame.
    if (entry.fadeInSound) FadeInSound(*item, entry.fadeInSoundLength, entry.loopSound, entry.soundVolume);
    else PlaySound(*item, entry.loopSound, entry.soundVolume, entry.startSoundFromFrame);
    // Delays count from now, not from the end of a fade-in: a 1 second fade-in with a 2 second
    // fade-out after 3 is at full volume at 1, begins to fall at 3 and stops at 5. A fade-out
    // takes precedence over disableSoundAfter.
    if (entry.fadeOutSound) FadeOutSoundAfter(*item, entry.fadeOutSoundLength, entry.fadeOutSoundAfter);
    else if (entry.disableSoundAfter > 0) StopSoundAfter(*item, entry.disableSoundAfter);
}

void SoundManager::StopReactionSound(const ReactionSound& entry) {
    const std::optional<SoundItem> item = soundItemFromName(entry.soundItem);
    if (!item) return;
    // Fades at once; fadeOutSoundAfter matters only to the play path.
    if (entry.fadeOutSound) FadeOutSound(*item, entry.fadeOutSoundLength);
    else StopSound(*item);
}

bool SoundManager::IsPooled(std::string_view clipName) const {
    const std::optional<SoundItem> item = soundItemFromName(clipName);
    return item && mySoundPool.count(*item);
}

float SoundManager::GetSoundLength(std::string_view clipName) const {
    const std::optional<SoundItem> item = soundItemFromName(clipName);
    return item ? GetSoundLength(*item) : 0.0f;
}

// Music

void SoundManager::CrossFade(const engine::Handle<engine::AudioSource>& from,
                             const engine::Handle<engine::AudioSource>& to) {
    // The three routines overlap. About 0.5 seconds in, the old source is at half the volume it
    // had and the new one, started at 0.1 seconds, is near 0.5.
    RunPlayback(FadeOutVolume(from, kMusicFade));
    RunPlayback(FadeInVolume(to, kMusicFade, 1));
    RunPlayback(PlayAfter(to, kMusicStartDelay));
}

void SoundManager::MainMenuStarted() {
    if (isInMainMenu_) return;
    isInMainMenu_ = true;
    RunPlayback(FadeInVolume(menuMusicSource, kMusicFade, 1));
    RunPlayback(PlayAfter(menuMusicSource, kMusicStartDelay));
}

void SoundManager::EnteredLevel(const std::shared_ptr<SingleLevel>& level) {
    if (!level) return;
    // Entering the same level again leaves its music running, but coming back to it from the menu
    // starts the music anew. The stored pointer is weak, so it does not keep the level alive.
    if (!isInMainMenu_ && lastEnteredWorld_.lock() == level) return;
    lastEnteredWorld_ = level;
    isInMainMenu_ = false;
    // Run as a playback routine so that ExitedLevel can stop it while a clip is still loading.
    RunPlayback(PlayMusicForWorld(withoutRoomPrefix(level->levelName)));
}

void SoundManager::ExitedLevel() {
    // Cancels first, even when the menu is already showing: a level music load left running would
    // later fade the menu out. The list also holds fades and delayed stops of pooled sounds, which
    // end here too.
    CancelPlayback();
    if (isInMainMenu_) return;
    isInMainMenu_ = true;
    CrossFade(worldMusicSource, menuMusicSource);
}

void SoundManager::ReleaseWorldMusic() {
    if (worldMusicHandle_)
        if (engine::AudioSystem* audio = engine::AudioSystem::current()) audio->clips().release(worldMusicHandle_);
    // An empty handle is what PlayMusicForWorld reads as "nothing loaded yet", so it is cleared
    // whether or not an audio system was there.
    worldMusicHandle_ = {};
    if (engine::AudioSource* world = worldMusicSource.get()) world->setClip({});
}

// Reports through worldMusicHandle_: set when the key led to a clip, untouched on any failure.
engine::Routine SoundManager::TryMusicKey(std::string key) {
    engine::Catalogue* content = catalogue();
    if (!content) co_return;
    auto lookup = content->locate({key}, engine::ContentType::Audio);
    co_await lookup;
    if (!lookup.succeeded() || lookup.result()->empty()) co_return;
    // The routine can be stopped during the wait below; the holder's destructor then releases the
    // reference.
    HeldClipLoad load(content->loadAudioClip(lookup.result()->front()));
    co_await load.get();
    // Both are fetched after the wait, since either may have gone in the meantime. On the early
    // return the holder drops the clip.
    engine::AudioSystem* audio = engine::AudioSystem::current();
    engine::AudioSource* world = worldMusicSource.get();
    if (!load.get().succeeded() || !audio || !world) co_return;
    worldMusicHandle_ = audio->clips().adopt(load.take());
    world->setClip(worldMusicHandle_);
}

engine::Routine SoundManager::PlayMusicForWorld(std::string address) {
    if (!worldMusicSource) {
        engine::Log::error(kTag, "no level music player; the level plays no music");
        co_return;
    }
    // The old clip must go first, because the loop below takes a filled handle as success and
    // would skip the fallbacks.
    ReleaseWorldMusic();
    co_await TryMusicKey(address);
    // Makes up to ten random tries, which may repeat a key, and stops at the first clip or when
    // the source goes away.
    for (int i = 0; i < kFallbackMusicKeys && worldMusicSource && !worldMusicHandle_; ++i)
        co_await TryMusicKey(randomMusicKey());
    engine::AudioSource* world = worldMusicSource.get();
    if (!world) co_return;
    if (!worldMusicHandle_) {
        engine::Log::warning(kTag, "no music for " + address + " nor a fallback; the menu music plays");
        // The menu's clip is borrowed: worldMusicHandle_ stays empty, so the next
        // ReleaseWorldMusic clears it from the source without releasing the menu's reference.
        if (engine::AudioSource* menu = menuMusicSource.get()) world->setClip(menu->clipHandle());
    }
    CrossFade(menuMusicSource, worldMusicSource);
}

// Settings

// Sound and music: the switch, its stored key (saved at once) and the mix.
void SoundManager::SetSwitch(bool& flag, const char* key, bool on) {
    flag = on;
    engine::SettingsStore& store = settingsStore();
    writePresence(store, key, on);
    store.save();
    // The mixer moves last, once the switch and its key hold the new value.
    moveMixer();
}

void SoundManager::SetSound(bool on) { SetSwitch(soundOn, kSoundKey, on); }

void SoundManager::SetMusic(bool on) { SetSwitch(musicOn, kMusicKey, on); }

void SoundManager::SetVibration(bool on) { writePresence(settingsStore(), kVibrationKey, on); }

} // namespace game
