// Content looked up by label for label downloads: any or every label, the
// on-demand packs behind the entries found, and removing downloaded packs.

#include "support/ContentTestUtil.h"

#include "engine/content/Catalogue.h"
#include "engine/content/ContentLabels.h"
#include "engine/content/PackSource.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace engine;
using content_test::ContentFixture;
namespace fs = std::filesystem;

namespace {

// Label lookup is checked as a two-stage path: the catalogue's entries, a label list and a merge
// mode go into locate(), and the entries it finds go into packsOf(), so one table row covers both.
// Pack removal is checked as a cycle of download, clear and download again, with the clear also
// tried while the first download is still running. The two tests share nothing but the fixture's
// content tree and this pack name.
constexpr const char* kPack = "on_demand_level_pack_0";

std::vector<std::string> addresses(const std::vector<ContentLocation>& found) {
    std::vector<std::string> out;
    for (const ContentLocation& e : found) out.push_back(e.address);
    return out;
}

} // namespace

TEST_F(ContentFixture, LabelsFindEntriesByAnyOrEveryLabelAndThePacksBehindThem) {
    Catalogue catalogue(content, data);
    ASSERT_TRUE(catalogue.initialize());
    struct Case {
        std::vector<std::string> labels;
        MergeMode mode;
        std::vector<std::string> found;
        std::vector<std::string> packs;
    };
    // Both result lists are compared in order. "Text" finds Texts/Intro (no pack), then
    // Extras/Note, then Rooms/B1/Intro, so the packs come out as extras before kPack. Labels
    // nobody carries, and an empty label list, find nothing.
    const Case cases[] = {
        {{"Room B1"}, MergeMode::Union, {"Rooms/B1/Content", "Rooms/B1/Intro"}, {kPack}},
        {{"Content", "Room B1"}, MergeMode::Intersection, {"Rooms/B1/Content"}, {kPack}},
        {{"Content", "Room B1"}, MergeMode::Union, {"Rooms/A1/Content", "Rooms/B1/Content", "Rooms/B1/Intro"}, {kPack}},
        {{"Text"}, MergeMode::Union, {"Texts/Intro", "Extras/Note", "Rooms/B1/Intro"}, {"extras", kPack}},
        {{"Room A1"}, MergeMode::Union, {"Texts/Intro", "Rooms/A1/Content", "Rooms/A1/Door", "Rooms/A1/Poster", "Sounds/Door"}, {}},
        {{"RoomX", "RoomX_Room X1"}, MergeMode::Union, {}, {}},
        {{}, MergeMode::Union, {}, {}},
    };
    for (const Case& c : cases) {
        const auto found = ContentLabels::locate(catalogue.entries(), c.labels, c.mode);
        EXPECT_EQ(addresses(found), c.found) << c.labels.size() << " labels";
        EXPECT_EQ(ContentLabels::packsOf(found), c.packs) << "each pack once, shipped entries need none";
    }
}

TEST_F(ContentFixture, ClearingDownloadsRemovesDownloadedPacksButNotWhileOneRuns) {
    std::string error;
    ASSERT_TRUE(PackSource::writeIndex(content / "packs/level_pack_0", error)) << error;
    Catalogue catalogue(content, data);
    ASSERT_TRUE(catalogue.initialize());
    // Chunks of seven bytes spread the download over several steps, which leaves a moment to try
    // clearing while it runs.
    catalogue.packs().setChunkBytes(7);

    auto running = catalogue.packs().download(kPack);
    step();
    // A pack small enough to finish within the first step would leave nothing running, so the
    // refusal is checked just when it applies.
    if (!running.isDone()) {
        EXPECT_TRUE(catalogue.packs().downloading());
        EXPECT_FALSE(catalogue.packs().clearDownloads()) << "not while a download runs";
    }
    stepUntilDone(running);
    ASSERT_TRUE(running.succeeded()) << running.error();
    const fs::path installed = data / "packs" / kPack;
    ASSERT_TRUE(fs::exists(installed / ".pack-complete"));

    EXPECT_TRUE(catalogue.packs().clearDownloads());
    EXPECT_FALSE(fs::exists(installed));
    EXPECT_EQ(catalogue.packs().state(kPack), PackState::NotInstalled);
    EXPECT_EQ(catalogue.packs().state("extras"), PackState::Completed) << "install-time packs stay";
    EXPECT_TRUE(fs::exists(content / "packs/extras"));

    auto again = catalogue.packs().download(kPack);
    stepUntilDone(again);
    EXPECT_TRUE(again.succeeded()) << "a cleared pack downloads again: " << again.error();
}
