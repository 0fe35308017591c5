// Mixer groups, exposed parameters and snapshot transitions, from the JSON
// mixer asset, as sources routed to the groups hear them.

#include "AudioFixture.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;
using audio_test::AudioFixture;

namespace {

// Checks the mixer by numbers: this small asset goes into the fixture's catalogue, and the tests
// read group volumes and gains from audio.mixer(), or the gain that a playing AudioSource ended up
// with. A volume set with no blend time can be read back at once, while a source's applied gain is
// read after a frame has run. Music's own -6 differs from the start snapshot's 0, so a test can
// tell which of the two won. Bad assets go straight to AudioMixer::fromJson, or through loadMixer
// to see what survives.
const char* kMixer = R"({
  "groups": [
    { "name": "Master" },
    { "name": "Music", "volume": -6 },
    { "name": "LevelSounds" },
    { "name": "Ambience", "parent": "LevelSounds", "volume": -3 }
  ],
  "exposed": { "MusicVolume": "Music", "MasterVolume": "Master" },
  "snapshots": [
    { "name": "Normal", "volumes": { "Music": 0 } },
    { "name": "Quiet", "volumes": { "Music": -20, "LevelSounds": -10 } }
  ],
  "startSnapshot": "Normal"
})";

float db(float v) { return AudioMixer::gainFromDb(v); }

struct AudioMixerTest : AudioFixture {
    AudioMixerTest() {
        writeWav("audio/beep.wav", 4000);
        // writeWav has to come first because it creates the content folder, which an ofstream
        // would not. The file reaches audio.mixer() through the Audio/Mixer entry below; no test
        // loads it by hand.
        std::ofstream(content / "mixer.json") << kMixer;
        useCatalogue(R"([
          { "address": "Audio/Mixer", "file": "mixer.json", "type": "json" },
          { "address": "Sounds/Beep", "file": "audio/beep.wav", "type": "audio" }
        ])");
    }
};

} // namespace

TEST_F(AudioMixerTest, GroupsScaleTheirSourcesThroughTheTree) {
    AudioMixer& mixer = audio.mixer();
    EXPECT_EQ(mixer.groupNames(), (std::vector<std::string>{"Master", "Music", "LevelSounds", "Ambience"}));
    EXPECT_FLOAT_EQ(mixer.groupVolumeDb(mixer.findGroup("Music")), 0); // the start snapshot's value
    // LevelSounds and Master stand at 0 dB, so Ambience's total is its own -3.
    EXPECT_NEAR(mixer.groupGain(mixer.findGroup("Ambience")), db(-3), 1e-6f);
    EXPECT_EQ(mixer.findGroup("Nope"), -1);

    AudioClipHandle beep = load("Sounds/Beep");
    auto* s = loop.world().createObject("Wind")->addComponent<AudioSource>();
    s->setClip(beep);
    s->outputAudioMixerGroup = "Ambience";
    s->volume = 0.5f;
    s->loop = true;
    s->play();
    ASSERT_TRUE(mixer.setFloat("MasterVolume", -6));
    frames(1);
    // The source's volume times each group on the way up: -3 dB and -6 dB make -9 dB, and that
    // gain is halved.
    EXPECT_NEAR(s->appliedGain(), 0.5f * db(-3) * db(-6), 1e-6f);
    float value = 0;
    EXPECT_TRUE(mixer.getFloat("MasterVolume", value));
    EXPECT_FLOAT_EQ(value, -6);
    EXPECT_FALSE(mixer.setFloat("Unknown", 0));
    EXPECT_FALSE(mixer.getFloat("Unknown", value));
    EXPECT_TRUE(mixer.setFloat("MasterVolume", -100));
    frames(1);
    EXPECT_EQ(s->appliedGain(), 0.0f); // at or below -80 dB: silent
}

TEST_F(AudioMixerTest, ASnapshotTransitionBlendsInDecibelsOverItsTime) {
    AudioMixer& mixer = audio.mixer();
    const int music = mixer.findGroup("Music");
    const int level = mixer.findGroup("LevelSounds");
    ASSERT_TRUE(mixer.transitionToSnapshot("Quiet", 1.0f));
    EXPECT_EQ(mixer.currentSnapshot(), "Quiet");
    // One second is 30 frames of 1/30 s, and the blend is linear in decibels, not in gain: after
    // 15 frames Music stands at -10, half of -20.
    for (int k = 1; k <= 30; ++k) {
        frames(1);
        float t = static_cast<float>(k) / 30;
        ASSERT_NEAR(mixer.groupVolumeDb(music), -20 * t, 1e-3f) << k;
        ASSERT_NEAR(mixer.groupVolumeDb(level), -10 * t, 1e-3f) << k;
        if (k == 15) {
            EXPECT_NEAR(mixer.groupVolumeDb(music), -10, 1e-3f); // halfway
        }
    }
    EXPECT_FALSE(mixer.blending());

    // Weighted: a quarter Normal, three quarters Quiet, at once.
    ASSERT_TRUE(mixer.transitionToSnapshots({"Normal", "Quiet"}, {0.25f, 0.75f}, 0));
    // 0.25 * 0 + 0.75 * -20 = -15, read without running a frame because the duration is 0.
    EXPECT_NEAR(mixer.groupVolumeDb(music), -15, 1e-4f);
    EXPECT_EQ(mixer.currentSnapshot(), "Quiet");

    // An exposed parameter set by code holds over snapshots until cleared.
    mixer.setFloat("MusicVolume", -3);
    mixer.transitionToSnapshot("Normal", 0.5f);
    // Twice the 15 frames that a half-second transition needs, so the -3 that remains is the value
    // set by code and not an unfinished blend.
    frames(30);
    EXPECT_FLOAT_EQ(mixer.groupVolumeDb(music), -3);
    mixer.clearFloat("MusicVolume");
    EXPECT_FLOAT_EQ(mixer.groupVolumeDb(music), 0);

    EXPECT_FALSE(mixer.transitionToSnapshot("Loud", 1));
    // Weights that add up to zero are refused, just as an unknown snapshot name is.
    EXPECT_FALSE(mixer.transitionToSnapshots({"Normal"}, {0.0f}, 1));
    EXPECT_FLOAT_EQ(mixer.groupVolumeDb(music), 0); // nothing changed
}

TEST(AudioMixerAssetTest, BadAssetsAreRefusedNamingThePlace) {
    struct Case {
        const char* json;
        const char* error;
    };
    // Each row breaks one rule, and the expected text is the part of the message that tells an
    // asset's writer where to look, such as the index in the list or the key.
    const Case cases[] = {
        {R"([])", "\"groups\" list"},
        {R"({"groups": []})", "Master"},
        {R"({"groups": [{"name": "Music"}]})", "groups[0]: the first group is \"Master\""},
        {R"({"groups": [{"name": "Master"}, {"name": "A", "parent": "B"}]})", "groups[1]: parent \"B\""},
        {R"({"groups": [{"name": "Master"}, {"name": "Master"}]})", "appears twice"},
        {R"({"groups": [{"name": "Master", "volume": "loud"}]})", "groups[0].volume"},
        {R"({"groups": [{"name": "Master"}], "exposed": {"X": "Music"}})", "exposed.X"},
        {R"({"groups": [{"name": "Master"}], "snapshots": [{"name": "S", "volumes": {"Music": 0}}]})",
         "snapshots[0].volumes.Music: not a group name"},
        {R"({"groups": [{"name": "Master"}], "startSnapshot": "S"})", "startSnapshot"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        std::string error;
        EXPECT_FALSE(AudioMixer::fromJson(Json::parse(c.json), error));
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

TEST_F(AudioMixerTest, ABadMixerFileKeepsTheCurrentMixer) {
    // Valid JSON, but its first group is not Master, so it is refused as a mixer and not as a text
    // file.
    std::ofstream(content / "broken.json") << R"({"groups": [{"name": "Music"}]})";
    LogCapture log;
    EXPECT_FALSE(audio.loadMixer(content / "broken.json"));
    EXPECT_TRUE(log.contains(LogLevel::Error, "broken.json"));
    // Ambience exists only in the fixture's asset, so finding it shows that the failed load
    // replaced nothing.
    EXPECT_NE(audio.mixer().findGroup("Ambience"), -1);
}
