#pragma once
// A running engine whose content holds a mixer and short clips: interface
// clips, Room A1's and Room A2's sound effects (one naming no sound, one not
// audio, one a second copy of an identifier), world music and the menu's and
// Room A1's music. makeManager builds a sound manager with its two players.
#include "support/LevelTestUtil.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/WavWriter.h"
#include "game/level/audio/MixerController.h"
#include "game/level/audio/SoundManager.h"

#include <chrono>
#include <functional>
#include <stdexcept>
#include <thread>

namespace sound_test {

using namespace level_test;
using game::SoundItem;
using game::SoundManager;

// Entries are (address, clip seconds or 0 for an undecodable file, labels).
struct Clip {
    std::string address;
    float seconds;
    std::vector<std::string> labels;
};

inline const std::vector<Clip> kClips = {
    {"Sounds/UI/ButtonArrow", 0.2f, {}},
    {"Sounds/UI/Pickup_Gameplay_1", 0.2f, {}},
    {"Sounds/UI/Pickup_Gameplay_2", 0.2f, {}},
    {"Sounds/UI/Pickup_Gameplay_3", 0.2f, {}},
    {"Sounds/A1/A1_Book", 1.5f, {"Room A1", "FXSounds"}},
    {"Sounds/A1/A1_Coin", 0.5f, {"Room A1", "FXSounds"}},
    {"Sounds/A1/Door_Squeak", 0.5f, {"Room A1", "FXSounds"}}, // names no sound
    {"Sounds/A1/Broken", 0, {"Room A1", "FXSounds"}},          // not audio at all
    {"Sounds/A1Copy/A1_Book", 0.25f, {"Room A1", "FXSounds"}}, // the identifier again
    {"Sounds/A2/A2_Box", 0.5f, {"Room A2", "FXSounds"}},
    {"Music/Comic_Env_MusicEnv", 2.0f, {"RoomA", "Music"}},
    {"Music/Menu", 4.0f, {}},
    {"Music/RoomA1", 3.0f, {"A1"}},
};

inline std::string wavBytes(float seconds) {
    engine::AudioSamples samples;
    samples.sampleRate = engine::AudioSystem::kSampleRate;
    samples.channels = 1;
    samples.data.assign(static_cast<size_t>(seconds * static_cast<float>(samples.sampleRate)), 0.25f);
    std::vector<uint8_t> bytes = engine::WavWriter::encode(samples, engine::WavFormat::Pcm16);
    return std::string(bytes.begin(), bytes.end());
}


class SoundManagerTest : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        writeContent("audio/Mixer.json",
                     R"({"groups": [{"name": "Master"}, {"name": "Music"}, {"name": "LevelSounds"}, {"name": "UISounds"}],
                         "snapshots": [{"name": "Standard"}]})");
        std::string catalogue = R"({"entries": [
            {"address": "Audio/Mixer", "file": "audio/Mixer.json", "type": "json"})";
        for (const Clip& clip : extraClips.empty() ? kClips : extraClips) {
            const std::string file = "audio/" + clip.address + ".wav";
            writeContent(file, clip.seconds > 0 ? wavBytes(clip.seconds) : std::string("not a wave file"));
            catalogue += R"(, {"address": ")" + clip.address + R"(", "file": ")" + file + R"(", "type": "audio", "labels": [)";
            for (size_t i = 0; i < clip.labels.size(); ++i) catalogue += (i ? ", \"" : "\"") + clip.labels[i] + "\"";
            catalogue += "]}";
        }
        writeContent("catalogue.json", catalogue + "]}");
        startEngine();
    }

    // A manager with its two music players and the interface clips, started.
    SoundManager* makeManager() {
        engine::GameObject* root = world().createObject("Sounds");
        engine::GameObject* menuObject = world().createObject("MenuMusic", root);
        menuObject->setActive(false); // the clip is read when it wakes
        auto* menu = menuObject->addComponent<engine::AudioSource>();
        menu->clip = "Music/Menu";
        menu->loop = true;
        menuObject->setActive(true);
        auto* level = world().createObject("LevelMusic", root)->addComponent<engine::AudioSource>();
        level->loop = true;
        auto* sounds = root->addComponent<SoundManager>();
        sounds->menuMusicSource = menu;
        sounds->worldMusicSource = level;
        for (const char* name : {"ButtonArrow", "Pickup_Gameplay_1", "Pickup_Gameplay_2", "Pickup_Gameplay_3"})
            sounds->uiSoundClips.push_back({std::string("Sounds/UI/") + name});
        if (!loader) loader = add<game::LevelManager>("LevelManager");
        loader->uiSoundsLoaded = false;
        until([&] { return loader->uiSoundsLoaded && menu->clipLength() > 0; });
        return sounds;
    }
    // Frames until `done` (clips decode on the workers), at most 10 s of real time.
    void until(const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < end) {
            frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(done());
    }
    // Both reports reach the level loader; the world's music loads beside them.
    void loadLevel(SoundManager& sounds, const std::string& room) {
        loader->soundsLoaded = false;
        sounds.LoadSoundsForLevel("Room " + room);
        sounds.LoadMusicForWorld(SingleLevel::Worlds::RoomA);
        until([&] { return loader->soundsLoaded && sounds.IsPooled("Comic_Env_MusicEnv"); });
    }
    engine::AudioSource& pooled(SoundManager& sounds, SoundItem item) {
        engine::AudioSource* source = sounds.GetSoundFromID(item);
        if (!source) throw std::runtime_error("not pooled: " + std::string(game::soundItemName(item)));
        return *source;
    }
    std::vector<SoundItem> playing(SoundManager& sounds) {
        std::vector<SoundItem> items;
        for (auto& [item, entry] : sounds.mySoundPool)
            if (entry.audioSource && entry.audioSource->isPlaying()) items.push_back(item);
        return items;
    }

    std::vector<Clip> extraClips;
    game::LevelManager* loader = nullptr;
};


} // namespace sound_test
