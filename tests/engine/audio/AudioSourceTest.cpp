// Sources over frames on the silent backend: exact positions, one-shots,
// loops, fades, pause, a clip shorter than a frame, 3D roll-off, clips
// released while playing and clips that are missing or corrupt.

#include "AudioFixture.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>

using namespace engine;
using audio_test::AudioFixture;

namespace {

// Plays clips through real frames and checks positions to the sample, since the fake clock makes a
// frame exactly 1600 mixer samples unless a test changes the step. The constructor writes the
// files and then the catalogue that names them; a test typically loads a clip into a handle, gives
// it to a source, runs frames and reads back the position, the frames mixed or the applied gain.
// Decoding happens on worker threads, so loads are waited for by running frames. The catalogue's
// reference counts show whether a clip is still held.
struct AudioSourceTest : AudioFixture {
    AudioSourceTest() {
        writeWav("audio/beep.wav", 4000);          // 2.5 frames
        writeWav("audio/tick.wav", 480);           // 10 ms
        writeWav("audio/stereo.wav", 8820, 2, WavFormat::Pcm24, 44100); // 0.2 s
        // Starts like a RIFF file but ends after seven bytes, so it is found and read yet cannot
        // be decoded. Sounds/Absent below is the other case: listed with a length, with no file
        // written.
        audio_test::writeBytes(content / "audio/corrupt.wav", {'R', 'I', 'F', 'F', 1, 2, 3});
        useCatalogue(R"([
          { "address": "Sounds/Beep", "file": "audio/beep.wav", "type": "audio", "labels": ["FX"] },
          { "address": "Sounds/Tick", "file": "audio/tick.wav", "type": "audio", "labels": ["FX", "Short"] },
          { "address": "Sounds/Stereo", "file": "audio/stereo.wav", "type": "audio", "labels": ["Music"] },
          { "address": "Sounds/Corrupt", "file": "audio/corrupt.wav", "type": "audio", "labels": ["FX"] },
          { "address": "Sounds/Absent", "file": "audio/absent.wav", "type": "audio", "length": 2 }
        ])");
    }

    // The component belongs to an object in the loop's world, so the reference is good only until
    // that object is destroyed.
    AudioSource& source(const std::string& name, AudioClipHandle clip) {
        auto* s = loop.world().createObject(name)->addComponent<AudioSource>();
        s->setClip(clip);
        return *s;
    }
};

} // namespace

TEST_F(AudioSourceTest, OneShotAndLoopingSourcesMoveExactlyOneFrameOfSamplesPerFrame) {
    AudioClipHandle beep = load("Sounds/Beep");
    ASSERT_TRUE(beep);
    AudioSource& once = source("Once", beep);
    AudioSource& looping = source("Loop", beep);
    looping.loop = true;
    AudioSource& layered = source("Layered", beep);
    frames(1);
    once.play();
    looping.play();
    layered.playOneShot(beep, 0.5f);
    EXPECT_TRUE(once.isPlaying());
    EXPECT_FALSE(layered.isPlaying()); // one-shots are not the source's own voice
    struct Expected {
        int64_t once;
        bool oncePlaying;
        int64_t looping;
    };
    // The clip has 4000 samples. In the third frame the single play has 800 left, mixes them,
    // stops and reports position 0. The loop wraps in that frame instead: 4800 - 4000 = 800, then
    // 2400, then 4000, which is 0 again.
    const Expected perFrame[] = {{1600, true, 1600}, {3200, true, 3200}, {0, false, 800}, {0, false, 2400}, {0, false, 0}};
    for (size_t k = 0; k < std::size(perFrame); ++k) {
        SCOPED_TRACE(k + 1);
        frames(1);
        EXPECT_EQ(once.timeSamples(), perFrame[k].once);
        EXPECT_EQ(once.isPlaying(), perFrame[k].oncePlaying);
        EXPECT_EQ(looping.timeSamples(), perFrame[k].looping);
        EXPECT_TRUE(looping.isPlaying());
    }
    EXPECT_EQ(once.framesMixed(), 4000);       // every sample, then stopped mid-frame
    EXPECT_EQ(looping.framesMixed(), 5 * 1600); // never a gap at the wrap
    EXPECT_FLOAT_EQ(once.clipLength(), 4000.0f / 48000);
}

TEST_F(AudioSourceTest, AClipShorterThanAFramePlaysWholeWithinTheFrame) {
    loop.setFixedFrameStep(0.033f); // 1584 samples a frame
    AudioClipHandle tick = load("Sounds/Tick");
    ASSERT_TRUE(tick);
    struct Case {
        const char* name;
        bool loop;
        float delay;
        int64_t mixed;
        bool playing;
        int64_t position;
    };
    // In samples, 5 ms is 240 and 20 ms is 960; 960 + 480 = 1440 still ends inside the frame's
    // 1584, so both delayed clips finish in it. The loop goes round three times and stands at 1584
    // - 1440 = 144.
    const Case cases[] = {
        {"plain", false, 0, 480, false, 0},
        {"delayed 5 ms", false, 0.005f, 480, false, 0},
        {"delayed 20 ms", false, 0.02f, 480, false, 0},
        {"looping", true, 0, 1584, true, 1584 % 480},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AudioSource& s = source(c.name, tick);
        s.loop = c.loop;
        if (c.delay > 0) s.playDelayed(c.delay);
        else s.play();
        frames(1);
        EXPECT_EQ(s.framesMixed(), c.mixed);
        EXPECT_EQ(s.isPlaying(), c.playing);
        EXPECT_EQ(s.timeSamples(), c.position);
        s.stop();
    }
}

TEST_F(AudioSourceTest, PauseTimePitchAndTheGlobalPauseHoldOrMoveThePosition) {
    AudioClipHandle stereo = load("Sounds/Stereo"); // 0.2 s at 44.1 kHz: 9600 frames at the mixer rate
    ASSERT_TRUE(stereo);
    AudioSource& s = source("Music", stereo);
    EXPECT_NEAR(s.clipLength(), 0.2f, 1e-4f);
    s.loop = true;
    s.setTime(0.05f); // before play: where it starts
    s.play();
    frames(1);
    EXPECT_EQ(s.timeSamples(), 2400 + 1600);
    s.pause();
    frames(2);
    EXPECT_EQ(s.timeSamples(), 4000);
    EXPECT_FALSE(s.isPlaying());
    s.unPause();
    // The global pause holds a source that is itself unpaused. It has to be lifted before the
    // pitch check, or the position could not move.
    AudioListener::setPause(true);
    frames(2);
    EXPECT_EQ(s.timeSamples(), 4000);
    AudioListener::setPause(false);
    s.pitch = 2;
    frames(1);
    // Pitch 2 uses up two clip samples for each mixer frame: 1600 * 2 = 3200. The result, 7200, is
    // short of the clip's 9600, so no wrap enters the sum.
    EXPECT_EQ(s.timeSamples(), 4000 + 3200);
    s.setTimeSamples(100);
    EXPECT_EQ(s.timeSamples(), 100);
    EXPECT_NEAR(s.time(), 100.0f / 48000, 1e-6f);
    s.stop();
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(s.timeSamples(), 0);
}

TEST_F(AudioSourceTest, AFadeOverOneSecondReachesTheVoiceEveryFrame) {
    AudioClipHandle beep = load("Sounds/Beep");
    AudioSource& s = source("Fading", beep);
    s.loop = true;
    s.play();
    // The listener's volume multiplies the source's own: halfway through the fade, 0.5 * 0.5 gives
    // an applied gain of 0.25.
    AudioListener::setVolume(0.5f);
    // A tween steps after LateUpdate; the audio step after it hears its value in the same frame.
    Tweens::value(1, 0, 1.0f, [&s](float v) { s.volume = v; }, s.gameObject()).setEase(Ease::Linear);
    for (int k = 1; k <= 30; ++k) {
        frames(1);
        ASSERT_NEAR(s.volume, 1.0f - static_cast<float>(k) / 30, 1e-4f) << k;
        ASSERT_NEAR(s.appliedGain(), 0.5f * s.volume, 1e-6f) << k;
        ASSERT_EQ(s.timeSamples(), (1600 * k) % 4000) << k;
    }
    EXPECT_EQ(s.appliedGain(), 0.0f);
    EXPECT_TRUE(s.isPlaying()); // faded out, still running
    s.mute = true;
    // At full volume again, a gain of 0 can only come from mute.
    s.volume = 1;
    frames(1);
    EXPECT_EQ(s.appliedGain(), 0.0f);
}

TEST_F(AudioSourceTest, ThreeDSourcesFallOffWithDistanceToTheListener) {
    AudioClipHandle beep = load("Sounds/Beep");
    loop.world().createObject("Ears")->addComponent<AudioListener>();
    struct Case {
        AudioRolloffMode mode;
        float blend;
        float distance;
        float gain;
    };
    // Linear falls from 1 at minDistance to 0 at maxDistance: at 6, (11 - 6) / (11 - 1) = 0.5.
    // Logarithmic is minDistance / distance, so 1 / 4 = 0.25 at 4, and beyond maxDistance it keeps
    // the value reached there, so 20 gives 1/11. Nearer than minDistance the gain is 1.
    // spatialBlend mixes this with an unattenuated 1: at blend 0.5 and distance 11, half of 0 plus
    // half of 1 is 0.5.
    const Case cases[] = {
        {AudioRolloffMode::Linear, 1, 0.5f, 1},      {AudioRolloffMode::Linear, 1, 6, 0.5f},
        {AudioRolloffMode::Linear, 1, 20, 0},        {AudioRolloffMode::Linear, 0.5f, 11, 0.5f},
        {AudioRolloffMode::Logarithmic, 1, 4, 0.25f}, {AudioRolloffMode::Logarithmic, 1, 20, 1 / 11.0f},
        {AudioRolloffMode::Logarithmic, 0, 20, 1},   {AudioRolloffMode::Logarithmic, 1, 0.2f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << enumName(c.mode) << " blend " << c.blend << " at " << c.distance);
        AudioSource& s = source("Far", beep);
        s.transform().setPosition({0, c.distance, 0});
        s.rolloffMode = c.mode;
        s.spatialBlend = c.blend;
        s.minDistance = 1;
        s.maxDistance = 11;
        s.loop = true;
        s.play();
        frames(1);
        EXPECT_NEAR(s.appliedGain(), c.gain, 1e-5f);
        s.stop();
    }
}

TEST_F(AudioSourceTest, AClipReleasedWhilePlayingStopsItsSourcesCleanly) {
    AudioClipHandle beep = load("Sounds/Beep");
    // A weak pointer watches the samples without keeping them alive, so its expiry later proves
    // that the last owner is gone.
    std::weak_ptr<const AudioSamples> samples = audio.clips().get(beep)->samples;
    AudioSource& main = source("Main", beep);
    main.loop = true;
    main.play();
    main.playOneShot(beep);
    frames(1);
    // The loop and the one-shot are two voices, yet the catalogue counts one reference: it belongs
    // to the loaded clip, not to the voices.
    ASSERT_EQ(audio.voices().voiceCount(), 2u);
    EXPECT_EQ(catalogue->referenceCount("Sounds/Beep"), 1);

    EXPECT_TRUE(audio.clips().release(beep));
    EXPECT_FALSE(main.isPlaying()); // at once, before the next frame
    frames(1);
    EXPECT_EQ(audio.voices().voiceCount(), 0u);
    // No voice keeps the samples alive; work still running on another thread
    // (the mixer's block, a worker's task) lets go of them when it ends.
    EXPECT_TRUE(framesUntil([&] { return samples.expired(); })) << "the samples outlive their clip";
    EXPECT_EQ(catalogue->referenceCount("Sounds/Beep"), 0);
    // The source still has the released handle; starting it again must do nothing.
    main.play();
    main.playOneShot(beep);
    frames(1);
    EXPECT_FALSE(main.isPlaying());
    EXPECT_FALSE(audio.clips().release(beep)); // once only
}

TEST_F(AudioSourceTest, MissingOrCorruptClipsAreReportedAndPlayNothing) {
    struct Case {
        const char* address;
        const char* logged;
    };
    const Case cases[] = {
        {"Sounds/Nowhere", "unknown address"},
        {"Sounds/Corrupt", "cannot decode audio clip Sounds/Corrupt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        LogCapture log;
        auto* s = loop.world().createObject(c.address)->addComponent<AudioSource>();
        s->clip = c.address;
        s->playOnAwake = true;
        s->awake(); // as a scene would at load
        auto op = audio.clips().load(c.address);
        // This waits for the load made here, not for the one the source started in awake. The two
        // frames that follow let the source take in the failure.
        finish(op);
        EXPECT_FALSE(op.succeeded());
        frames(2);
        EXPECT_FALSE(s->isPlaying());
        EXPECT_EQ(s->clipLength(), 0.0f);
        EXPECT_TRUE(log.contains(LogLevel::Error, c.address));
        EXPECT_TRUE(log.contains(c.logged));
        // The source and the test each asked for the clip, and neither failed load may leave a
        // reference behind.
        EXPECT_EQ(catalogue->referenceCount(c.address), 0);
    }
    // A named file that is not there is a silent clip: it loads, with its stated length, and plays nothing.
    AudioClipHandle absent = load("Sounds/Absent");
    ASSERT_TRUE(absent);
    AudioSource& s = source("Absent", absent);
    EXPECT_FLOAT_EQ(s.clipLength(), 2.0f);
    s.play();
    frames(1);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(audio.voices().voiceCount(), 0u);
}

TEST_F(AudioSourceTest, ClipsLoadByLabelsAndAreSharedByAddress) {
    auto op = audio.clips().loadByLabels({"FX"});
    finish(op);
    ASSERT_TRUE(op.succeeded());
    // Three entries carry the FX label. One that fails to decode does not fail the whole
    // operation, and the list closes up without an empty handle.
    ASSERT_EQ(op.result()->size(), 2u); // the corrupt one is left out
    AudioClipHandle beep = (*op.result())[0];
    AudioClipHandle tick = (*op.result())[1];
    ASSERT_TRUE(audio.clips().get(beep) && audio.clips().get(tick));
    EXPECT_EQ(audio.clips().get(beep)->address, "Sounds/Beep");
    EXPECT_EQ(audio.clips().get(tick)->address, "Sounds/Tick");
    AudioClipHandle again = load("Sounds/Beep");
    EXPECT_EQ(audio.clips().get(again)->samples, audio.clips().get(beep)->samples); // decoded once
    EXPECT_EQ(catalogue->referenceCount("Sounds/Beep"), 2);

    // A load made on the catalogue itself becomes a handle, released with it.
    auto direct = catalogue->loadAudioClip("Sounds/Tick");
    // The refusal leaves the operation usable: the same one is adopted below once it has finished.
    EXPECT_FALSE(audio.clips().adopt(direct)); // not finished yet
    finish(direct);
    AudioClipHandle adopted = audio.clips().adopt(direct);
    ASSERT_TRUE(adopted);
    EXPECT_EQ(audio.clips().get(adopted)->samples->frames(), 480);
    // One reference is from the load by label and one from the direct load. Adopting takes over
    // the second instead of adding a third, so releasing the handle leaves 1.
    EXPECT_EQ(catalogue->referenceCount("Sounds/Tick"), 2);
    EXPECT_TRUE(audio.clips().release(adopted));
    EXPECT_EQ(catalogue->referenceCount("Sounds/Tick"), 1);
}

TEST_F(AudioSourceTest, ASourceNamingItsClipInDataLoadsAndPlaysIt) {
    auto* go = loop.world().createObject("FromData");
    auto* s = go->addComponent<AudioSource>();
    s->clip = "Sounds/Beep";
    s->playOnAwake = true;
    // The fields have to be set before this call, which starts both the load and the pending play.
    s->awake();
    EXPECT_TRUE(s->isPlaying()); // waiting for its clip
    EXPECT_TRUE(framesUntil([&] { return s->framesMixed() > 0; }));
    EXPECT_EQ(catalogue->referenceCount("Sounds/Beep"), 1);
    // The component goes with its object, so s must not be used after this line.
    loop.world().destroyImmediate(go);
    EXPECT_EQ(catalogue->referenceCount("Sounds/Beep"), 0); // the source released what it loaded
    EXPECT_EQ(audio.voices().voiceCount(), 0u);
}

TEST_F(AudioSourceTest, ALoadStillDecodingWhenTheCatalogueGoesEndsFailed) {
    auto op = audio.clips().load("Sounds/Stereo");
    auto direct = catalogue->loadAudioClip("Sounds/Beep");
    // Detached first, so that the audio system is not left pointing at a destroyed catalogue; the
    // fixture's destructor keeps the same order.
    audio.attach(nullptr);
    catalogue.reset(); // before any frame: both decodes are still on the workers or queued
    // Destroying the catalogue ends its own operations on the spot, without a frame. The load made
    // through audio.clips() is given frames to end in below.
    EXPECT_TRUE(direct.isDone());
    EXPECT_FALSE(direct.succeeded());
    EXPECT_EQ(direct.error(), "catalogue destroyed");
    LogCapture log;
    frames(3);
    finish(op);
    EXPECT_FALSE(op.succeeded());
    EXPECT_FALSE(log.contains(LogLevel::Error, "Sounds/Stereo")); // a shutdown, not a broken clip
}
