// A catalogue destroyed while its clips decode: the loads fail, and decodes
// still queued on the workers are dropped instead of run, so a quit waits
// only for the ones already running.
#include "support/ContentTestUtil.h"

#include "engine/content/Catalogue.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

using namespace engine;
using namespace content_test;

namespace {

// Holds every decode that starts until opened.
struct Gate {
    std::mutex mutex;
    std::condition_variable changed;
    int started = 0;
    bool open = false;

    std::shared_ptr<const AudioSamples> decode() {
        std::unique_lock lock(mutex);
        ++started;
        changed.notify_all();
        changed.wait(lock, [this] { return open; });
        auto samples = std::make_shared<AudioSamples>();
        samples->sampleRate = 1000;
        samples->channels = 1;
        samples->data.assign(100, 0.0f);
        return samples;
    }
    void waitForStarted(int count) {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return started >= count; });
    }
    void release() {
        std::lock_guard lock(mutex);
        open = true;
        changed.notify_all();
    }
};

} // namespace

TEST(CatalogueQuitTest, QueuedDecodesAreDroppedWhenTheCatalogueGoes) {
    constexpr int kClips = 6;
    constexpr unsigned kWorkers = 2;
    FakeClock clock;
    TempDir tmp;
    const fs::path content = tmp / "content";
    std::string entries;
    for (int i = 0; i < kClips; ++i) {
        const std::string name = "s" + std::to_string(i);
        writeFile(content / "sounds" / (name + ".ogg"), "OggS");
        entries += std::string(i ? "," : "") + R"({"address": "Sounds/)" + name + R"(", "file": "sounds/)" + name +
                   R"(.ogg", "type": "audio", "length": 0.1})";
    }
    writeFile(content / "catalogue.json", R"({"entries": [)" + entries + "]}");

    Gate gate;
    FrameLoop loop{&clock, kWorkers};
    auto catalogue = std::make_unique<Catalogue>(content, tmp / "data");
    ASSERT_TRUE(catalogue->initialize());
    catalogue->setAudioDecoder([&gate](const fs::path&, std::string&) { return gate.decode(); });
    std::vector<AsyncOperation<AudioClip>> loads;
    for (int i = 0; i < kClips; ++i) loads.push_back(catalogue->loadAudioClip("Sounds/s" + std::to_string(i)));

    loop.frame(); // a load that waited for the catalogue reaches its decode
    gate.waitForStarted(static_cast<int>(kWorkers)); // every worker holds one; the rest wait in the queue
    catalogue.reset();
    for (const auto& load : loads) EXPECT_TRUE(load.isDone() && !load.succeeded());
    gate.release();
    loop.workers().waitIdle();
    loop.frame(); // the running decodes' results come back to a catalogue that is gone
    EXPECT_EQ(gate.started, static_cast<int>(kWorkers));
}
