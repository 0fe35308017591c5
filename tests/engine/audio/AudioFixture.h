#pragma once
// A frame loop on the fake clock (one frame: 1/30 s, 1600 mixer frames),
// a scratch content folder with a catalogue the test writes, and the loop's
// audio system on the silent backend, loading through that catalogue.

#include "support/TempDir.h"

#include "engine/audio/AudioSystem.h"
#include "engine/audio/WavWriter.h"
#include "engine/content/Catalogue.h"
#include "engine/core/Clock.h"
#include "engine/core/FrameLoop.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

namespace audio_test {

namespace fs = std::filesystem;

inline void writeBytes(const fs::path& p, const std::vector<uint8_t>& bytes) {
    fs::create_directories(p.parent_path());
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A sine at 440 Hz, amplitude 0.5; the right channel is negated.
inline engine::AudioSamples tone(int rate, int channels, int64_t frames) {
    engine::AudioSamples s;
    s.sampleRate = rate;
    s.channels = channels;
    for (int64_t i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c) {
            float v = 0.5f * static_cast<float>(std::sin(2 * 3.141592653589793 * 440 * static_cast<double>(i) / rate));
            s.data.push_back(c == 0 ? v : -v);
        }
    return s;
}

struct AudioFixture : ::testing::Test {
    static constexpr float kFrame = 1 / 30.0f;
    static constexpr int64_t kFrameSamples = 1600;

    engine::FakeClock clock;
    engine::FrameLoop loop{&clock, 2};
    test_support::TempDir tmp{"deskbound-audio"};
    fs::path content = tmp / "content";
    std::unique_ptr<engine::Catalogue> catalogue;
    engine::AudioSystem& audio = engine::AudioSystem::of(loop);

    AudioFixture() { loop.setFixedFrameStep(kFrame); }
    ~AudioFixture() override { audio.attach(nullptr); }

    // Writes a WAV of `frames` frames at the mixer rate under content/.
    void writeWav(const std::string& file, int64_t frames, int channels = 1,
                  engine::WavFormat format = engine::WavFormat::Pcm16, int rate = engine::AudioSystem::kSampleRate) {
        writeBytes(content / file, engine::WavWriter::encode(tone(rate, channels, frames), format));
    }

    // Writes catalogue.json with the given entries (a JSON list) and reads it.
    void useCatalogue(const std::string& entries) {
        std::ofstream(content / "catalogue.json") << "{ \"entries\": " << entries << " }";
        catalogue = std::make_unique<engine::Catalogue>(content);
        ASSERT_TRUE(catalogue->initialize());
        audio.attach(catalogue.get());
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) loop.frame();
    }

    // Runs frames, a millisecond apart, until `done` holds (decoding runs on
    // the workers, which a busy machine may hold back), for up to 30 seconds.
    template <class F> bool framesUntil(F done) {
        for (int i = 0; i < 30000 && !done(); ++i) {
            loop.frame();
            if (!done()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }

    // Runs frames until the operation is done.
    template <class T> void finish(const engine::AsyncOperation<T>& op) {
        ASSERT_TRUE(framesUntil([&] { return op.isDone(); }));
    }

    engine::AudioClipHandle load(const std::string& address) {
        auto op = audio.clips().load(address);
        finish(op);
        return op.succeeded() ? *op.result() : engine::AudioClipHandle{};
    }
};

} // namespace audio_test
