// Asset packs: install-time packs are there from the start; on-demand packs
// download from the pack source in steps, with progress, and are found
// complete at the next start.

#include "support/ContentTestUtil.h"

#include "engine/content/Catalogue.h"
#include "engine/files/AtomicFileWriter.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

using namespace engine;
using content_test::ContentFixture;
namespace fs = std::filesystem;

namespace {

// Drives a Catalogue and its PackManager over the fixture's content and data folders, and checks
// pack state, byte counts, operation results and what is left on disk. A download starts by pack
// name and advances through step() or stepUntilDone(), while ordinary loads finish on
// loop.frame(). Entries of an on-demand pack are known by address from initialize() on, but load
// only once the pack is completed. A finished download leaves the marker .pack-complete, so
// failed, canceled and abandoned downloads are checked for its absence.
constexpr const char* kPack = "on_demand_level_pack_0";
// Counts the pack's own files; the marker written beside the installed copy is not part of it.
// content.json takes 78 bytes, which leaves 374 for b1.txt.
constexpr uint64_t kPackBytes = 452; // rooms/b1/content.json + texts/b1.txt

struct AssetPacks : ContentFixture {
    LogCapture log;
    fs::path installed = data / "packs" / kPack;
};

} // namespace

// An install-time pack counts as fully downloaded without a copy under data, and its size is that
// of its file in the content folder. The on-demand pack reports its full size before any of it has
// been fetched.
TEST_F(AssetPacks, InstallTimePacksAreCompletedFromTheStart) {
    Catalogue catalogue(content, data);
    catalogue.initialize();
    const PackManager& packs = catalogue.packs();
    EXPECT_EQ(packs.names(), (std::vector<std::string>{"extras", kPack}));
    EXPECT_EQ(packs.state("extras"), PackState::Completed);
    EXPECT_EQ(packs.totalBytes("extras"), fs::file_size(content / "packs/extras/note.txt"));
    EXPECT_EQ(packs.downloadedBytes("extras"), packs.totalBytes("extras"));
    EXPECT_EQ(packs.state(kPack), PackState::NotInstalled);
    EXPECT_EQ(packs.totalBytes(kPack), kPackBytes);
    EXPECT_EQ(packs.downloadedBytes(kPack), 0u);

    // Even a download without work completes on the next frame, not inside the call. That no packs
    // folder appears shows that nothing was copied.
    auto op = catalogue.packs().download("extras"); // nothing to do
    EXPECT_FALSE(op.isDone());
    loop.frame();
    EXPECT_TRUE(op.succeeded());
    EXPECT_FALSE(fs::exists(data / "packs"));
}

TEST_F(AssetPacks, OnDemandPackDownloadsInStepsAndItsEntriesLoadAfter) {
    {
        Catalogue catalogue(content, data);
        catalogue.initialize();
        PackManager& packs = catalogue.packs();

        // Asked for too early on purpose: the address is known, so the error names the pack to
        // download instead of an unknown address.
        auto before = catalogue.loadText("Rooms/B1/Intro");
        loop.frame();
        EXPECT_EQ(before.error(), std::string("pack not downloaded: ") + kPack);

        // Small chunks spread the download over several rounds: 100, 200, 300, 400 and then 452
        // bytes, so it takes at least five steps.
        packs.setChunkBytes(100);
        auto op = packs.download(kPack);
        EXPECT_EQ(packs.state(kPack), PackState::Pending);
        EXPECT_EQ(packs.download(kPack).state(), op.state()); // the running download
        std::vector<float> progress;
        std::vector<uint64_t> bytes;
        while (!op.isDone() && progress.size() < 100) {
            step();
            progress.push_back(op.progress());
            bytes.push_back(packs.downloadedBytes(kPack));
            if (!op.isDone()) {
                EXPECT_EQ(packs.state(kPack), PackState::Downloading);
            }
        }
        ASSERT_TRUE(op.succeeded()) << op.error();
        EXPECT_GE(progress.size(), 5u); // 452 bytes, 100 per step
        // A running step's bytes count as they arrive, so the bytes may run
        // ahead of the steps' progress, never back.
        for (size_t i = 1; i < progress.size(); ++i) {
            EXPECT_GT(progress[i], progress[i - 1]);
            EXPECT_GE(bytes[i], bytes[i - 1]);
            // The bytes are at least what the progress stands for: after the first step 100 / 452
            // is about 0.2212, which times 452 gives 100 again up to float rounding. The 0.5
            // absorbs that rounding.
            EXPECT_GE(static_cast<double>(bytes[i]), progress[i] * static_cast<double>(kPackBytes) - 0.5);
        }
        EXPECT_FLOAT_EQ(progress.front(), 100.0f / kPackBytes);
        EXPECT_FLOAT_EQ(progress.back(), 1.0f);
        EXPECT_EQ(packs.state(kPack), PackState::Completed);
        EXPECT_EQ(packs.downloadedBytes(kPack), kPackBytes);
        EXPECT_TRUE(log.contains(LogLevel::Info, "downloaded"));

        // The copy is whole, with no temporary files left, and entries read it.
        EXPECT_EQ(content_test::filesBelow(installed),
                  (std::vector<std::string>{".pack-complete", "rooms/b1/content.json", "texts/b1.txt"}));
        EXPECT_EQ(content_test::readFile(installed / "texts/b1.txt"),
                  content_test::readFile(content / "packs/level_pack_0/texts/b1.txt"));
        // With the source folder removed, the loads below can succeed only from the installed
        // copy.
        fs::remove_all(content / "packs/level_pack_0");
        auto text = catalogue.loadText("Rooms/B1/Intro");
        auto room = catalogue.instantiate("Rooms/B1/Content", nullptr);
        loop.frame();
        ASSERT_TRUE(text.succeeded()) << text.error();
        EXPECT_EQ(text.result()->substr(0, 14), "Room B1 line 0");
        ASSERT_TRUE(room.succeeded()) << room.error();
        EXPECT_EQ((*room.result())->name(), "RoomB1(Clone)");
    }

    // The next start finds it complete, even with its source gone.
    Catalogue restarted(content, data);
    restarted.initialize();
    EXPECT_EQ(restarted.packs().state(kPack), PackState::Completed);
    EXPECT_EQ(restarted.packs().totalBytes(kPack), kPackBytes);
    EXPECT_EQ(restarted.packs().downloadedBytes(kPack), kPackBytes);
    auto text = restarted.loadText("Rooms/B1/Intro");
    loop.frame();
    EXPECT_TRUE(text.succeeded()) << text.error();
}

// Runs the same download with one thing broken per case and expects the same error text in three
// places: the operation, the pack and the log. The catalogue goes on answering loads afterwards.
TEST_F(AssetPacks, FailedDownloadsEndFailedWithTheirError) {
    content_test::writeFile(tmp / "a-file", "not a folder");
    struct Case {
        const char* name;
        fs::path dataDir;
        fs::path packSource;
        const char* error;
    };
    const Case cases[] = {
        {"source missing", data, tmp / "no-source", "pack source not found: "},
        {"data folder is a file", tmp / "a-file", {}, "cannot create "},
        {"no data folder", {}, {}, "no data folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Catalogue catalogue(content, c.dataDir, c.packSource);
        catalogue.initialize();
        auto op = catalogue.packs().download(kPack);
        stepUntilDone(op);
        EXPECT_EQ(op.status(), AsyncStatus::Failed);
        EXPECT_NE(op.error().find(c.error), std::string::npos) << op.error();
        EXPECT_EQ(catalogue.packs().state(kPack), PackState::Failed);
        EXPECT_EQ(catalogue.packs().error(kPack), op.error());
        EXPECT_TRUE(log.contains(LogLevel::Error, op.error()));

        // A load is told only that the pack is not downloaded, whatever made the download fail;
        // the cause stays with the pack's error().
        auto text = catalogue.loadText("Rooms/B1/Intro");
        loop.frame();
        EXPECT_EQ(text.error(), std::string("pack not downloaded: ") + kPack);
    }
    EXPECT_FALSE(fs::exists(installed / ".pack-complete"));

    Catalogue catalogue(content, data);
    catalogue.initialize();
    auto unknown = catalogue.packs().download("no_such_pack");
    loop.frame();
    EXPECT_EQ(unknown.error(), "unknown pack: no_such_pack");
    EXPECT_EQ(catalogue.packs().state(kPack), PackState::NotInstalled); // a failed try leaves nothing behind
}

TEST_F(AssetPacks, PackSourceFolderCanBeSetElsewhere) {
    fs::path source = tmp / "server";
    fs::create_directories(source);
    fs::copy(content / "packs/level_pack_0", source / "level_pack_0", fs::copy_options::recursive);
    content_test::writeFile(source / "level_pack_0/texts/b1.txt", "From the server.\n");
    Catalogue catalogue(content, data, source);
    catalogue.initialize();
    // Sized from the chosen source, not from content: 78 bytes of content.json plus 17 of the
    // replaced text, line end included. The copy under content would give 452.
    EXPECT_EQ(catalogue.packs().totalBytes(kPack), 78u + 17u);
    auto op = catalogue.packs().download(kPack);
    stepUntilDone(op);
    ASSERT_TRUE(op.succeeded()) << op.error();
    auto text = catalogue.loadText("Rooms/B1/Intro");
    loop.frame();
    EXPECT_EQ(*text.result(), "From the server.\n");
}

TEST_F(AssetPacks, CancelStopsADownloadWhichCanStartAgain) {
    Catalogue catalogue(content, data);
    catalogue.initialize();
    PackManager& packs = catalogue.packs();
    // Two steps at 50 bytes cover about 100 of 452, so the cancel falls in the middle of the
    // download.
    packs.setChunkBytes(50);
    auto op = packs.download(kPack);
    step();
    step();
    EXPECT_EQ(packs.state(kPack), PackState::Downloading);
    EXPECT_TRUE(packs.cancel(kPack));
    // cancel() changes the pack's state at once, but the operation ends only in the next step, so
    // code waiting on it learns of the cancel there.
    EXPECT_EQ(packs.state(kPack), PackState::Canceled);
    EXPECT_FALSE(op.isDone());
    step();
    EXPECT_EQ(op.status(), AsyncStatus::Failed);
    EXPECT_EQ(op.error(), std::string("download canceled: ") + kPack);
    // Work still under way at the cancel must not move the pack out of Canceled when it finishes.
    for (int i = 0; i < 5; ++i) step();
    EXPECT_EQ(packs.state(kPack), PackState::Canceled);
    EXPECT_FALSE(packs.cancel(kPack));
    for (const std::string& f : content_test::filesBelow(installed))
        EXPECT_FALSE(AtomicFileWriter::isTempName(f)) << f; // the half-written file is gone
    EXPECT_FALSE(fs::exists(installed / ".pack-complete"));

    auto again = packs.download(kPack);
    stepUntilDone(again);
    EXPECT_TRUE(again.succeeded()) << again.error();
    EXPECT_EQ(packs.state(kPack), PackState::Completed);
}

TEST_F(AssetPacks, DestroyingTheCatalogueCancelsItsDownload) {
    // Declared outside the block so that it outlives the catalogue and can show how the download
    // ended.
    AsyncOperation<> op;
    {
        Catalogue catalogue(content, data);
        catalogue.initialize();
        // At 10 bytes a step the pack needs 46 steps, so the single step below cannot finish it.
        catalogue.packs().setChunkBytes(10);
        op = catalogue.packs().download(kPack);
        step();
    }
    stepUntilDone(op);
    EXPECT_EQ(op.error(), std::string("download canceled: ") + kPack);
    EXPECT_FALSE(fs::exists(installed / ".pack-complete"));
}
