// The SDL backend on SDL's dummy driver: its device thread pulls mixed
// frames, and a source played through it advances.

#include "AudioFixture.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace engine;
using audio_test::AudioFixture;

namespace {

struct SdlAudioBackendTest : AudioFixture {
    SdlAudioBackendTest() {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        writeWav("audio/long.wav", 48000, 2);
        useCatalogue(R"([{ "address": "Sounds/Long", "file": "audio/long.wav", "type": "audio" }])");
    }
};

} // namespace

TEST_F(SdlAudioBackendTest, TheDeviceThreadMixesAPlayingSource) {
    AudioClipHandle clip = load("Sounds/Long");
    ASSERT_TRUE(clip);
    ASSERT_TRUE(audio.useBackend(std::make_unique<SdlAudioBackend>()));
    EXPECT_STREQ(audio.backendName(), "sdl");
    auto* s = loop.world().createObject("Music")->addComponent<AudioSource>();
    s->setClip(clip);
    s->loop = true;
    s->play();
    const int64_t before = audio.voices().framesRendered();
    for (int i = 0; i < 3000 && s->framesMixed() < 2048; ++i) {
        frames(1); // the frame loop's time no longer drives the output
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_GE(s->framesMixed(), 2048);
    EXPECT_GT(audio.voices().framesRendered(), before);
    EXPECT_TRUE(s->isPlaying());
    s->stop();
    // Back to silent: the device is closed and time drives the voices again.
    ASSERT_TRUE(audio.useBackend(std::make_unique<SilentAudioBackend>()));
    EXPECT_STREQ(audio.backendName(), "silent");
}

TEST_F(SdlAudioBackendTest, WithoutADeviceTheSilentBackendStaysAndSaysSo) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    AudioClipHandle clip = load("Sounds/Long");
    engine::LogCapture log;
    EXPECT_FALSE(audio.useBackend(std::make_unique<SdlAudioBackend>()));
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "staying silent"));
    EXPECT_STREQ(audio.backendName(), "silent");
    auto* s = loop.world().createObject("Music")->addComponent<AudioSource>();
    s->setClip(clip);
    s->play();
    frames(2);
    EXPECT_EQ(s->timeSamples(), 2 * kFrameSamples); // time still drives the voices
}
