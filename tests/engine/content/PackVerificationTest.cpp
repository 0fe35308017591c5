// Pack downloads check every file against the source's index (size and
// SHA-256) before the completion marker is written; bad indexes are refused
// whole; a pack manifest lays packs over the catalogue by label.

#include "support/ContentTestUtil.h"

#include "engine/content/Catalogue.h"
#include "engine/content/PackManifest.h"
#include "engine/content/PackDownload.h"
#include "engine/content/PackSource.h"
#include "engine/util/Sha256.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

using namespace engine;
using content_test::ContentFixture;
namespace fs = std::filesystem;

namespace {

// Three layers are exercised, from the inside out: PackSource parses an index and adds up sizes,
// PackDownload reads a source in steps and checks what arrives, and Catalogue installs the result
// and serves entries from it. The fixture tests run the whole path on disk, writing an index for
// the source folder before downloading into the data folder. The others feed the lower layers
// directly, with index text or a source held in memory, to reach sizes no real file could have.
// Manifest tests then show how packs laid over the catalogue change where entries load from.
constexpr const char* kPack = "on_demand_level_pack_0";

struct PackVerification : ContentFixture {
    LogCapture log;
    fs::path source = content / "packs/level_pack_0";
    fs::path installed = data / "packs" / kPack;

    // Writes the index before the download starts, because the download checks files against it,
    // and returns the finished operation whether it succeeded or not. The write is checked with
    // EXPECT because ASSERT returns without a value, which a function returning an operation can't
    // do.
    AsyncOperation<> downloadWithIndex(Catalogue& catalogue) {
        std::string error;
        EXPECT_TRUE(PackSource::writeIndex(source, error)) << error;
        catalogue.initialize();
        catalogue.packs().setChunkBytes(7);
        auto op = catalogue.packs().download(kPack);
        stepUntilDone(op);
        return op;
    }
};

} // namespace

TEST_F(PackVerification, AnIndexedPackInstallsWhenEveryFileMatches) {
    Catalogue catalogue(content, data);
    auto op = downloadWithIndex(catalogue);
    ASSERT_TRUE(op.succeeded()) << op.error();
    EXPECT_TRUE(fs::exists(installed / ".pack-complete"));
    EXPECT_FALSE(fs::exists(installed / PackSource::kIndexName)) << "the index is not part of the pack";
    // This entry belongs to the pack, so loading it shows that the installed files are really in
    // use and not just present.
    auto text = catalogue.loadText("Rooms/B1/Intro");
    loop.frame();
    ASSERT_TRUE(text.succeeded()) << text.error();
}

TEST_F(PackVerification, AFileThatDoesNotMatchItsIndexFailsThePackAndLeavesNoMarker) {
    struct Case {
        const char* name;
        std::string bytes; // the source's texts/b1.txt after the index was written
        const char* error;
    };
    const std::string original = content_test::readFile(source / "texts/b1.txt");
    std::string flipped = original;
    // Flipping the lowest bit of the first byte keeps the length the same, so the size check
    // passes and the checksum alone can catch the change.
    flipped[0] = static_cast<char>(flipped[0] ^ 1);
    const Case cases[] = {
        {"one byte changed", flipped, "texts/b1.txt: checksum mismatch"},
        {"shorter", original.substr(0, 5), "texts/b1.txt: shorter than its"},
        {"longer", original + "tail", "texts/b1.txt: longer than its"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The order of these steps matters. The data folder is emptied so that no earlier round's
        // files count, the original text is put back because the last round left altered bytes,
        // and the index is written from that original. Just then is the file changed, so index and
        // file disagree in exactly one way.
        fs::remove_all(data);
        content_test::writeFile(source / "texts/b1.txt", original);
        std::string error;
        ASSERT_TRUE(PackSource::writeIndex(source, error)) << error;
        content_test::writeFile(source / "texts/b1.txt", c.bytes);
        Catalogue catalogue(content, data);
        catalogue.initialize();
        auto op = catalogue.packs().download(kPack);
        stepUntilDone(op);
        EXPECT_EQ(op.status(), AsyncStatus::Failed);
        EXPECT_NE(op.error().find(c.error), std::string::npos) << op.error();
        EXPECT_EQ(catalogue.packs().state(kPack), PackState::Failed);
        EXPECT_FALSE(fs::exists(installed / ".pack-complete"));
        EXPECT_FALSE(fs::exists(installed / "texts/b1.txt")) << "nothing of the bad file is kept";
    }
}

TEST(PackIndexTest, ABadIndexIsRefusedWithTheFirstProblem) {
    const std::string digest(64, 'a');
    // Builds one index entry as JSON text. The size is pasted in raw, so a case can pass a string,
    // a fraction or a number too big for 64 bits; an empty sha stands for the well-formed digest
    // above, so that the digest is not what fails.
    auto file = [&](const std::string& path, const std::string& size = "1", const std::string& sha = "") {
        return R"({"path": ")" + path + R"(", "size": )" + size + R"(, "sha256": ")" + (sha.empty() ? digest : sha) + "\"}";
    };
    struct Case {
        std::string text;
        const char* error;
    };
    // Sizes must be plain non-negative integers: 1e3 and -0 are valid JSON numbers but are
    // refused. 18446744073709551616 is 2^64 and doesn't fit 64 bits, so it fails as malformed,
    // while one less fits and fails on the size limit instead. Eight files of 1073741824 bytes
    // make exactly 8589934592, the most a pack may claim, so the ninth file's single byte tips it
    // over.
    const Case cases[] = {
        {"not json", "pack index: not valid JSON"},
        {std::string(200'000, '[') + std::string(200'000, ']'), "pack index: nested deeper than 64 levels; refused"},
        {"[]", "pack index: not a JSON object"},
        {R"({"files": {}})", "not an object with a \"files\" list"},
        {R"({"files": [)" + file("../outside") + "]}", "leaves the pack"},
        {R"({"files": [)" + file("/etc/passwd") + "]}", "leaves the pack"},
        {R"({"files": [)" + file("a/./b") + "]}", "leaves the pack"},
        {R"({"files": [)" + file("pack-index.json") + "]}", "leaves the pack"},
        {R"({"files": [)" + file("a", "-1") + "]}", "expected \"path\", \"size\" and \"sha256\""},
        {R"({"files": [)" + file("a", "\"1\"") + "]}", "expected \"path\", \"size\" and \"sha256\""},
        {R"({"files": [)" + file("a", "1.5") + "]}", "expected \"path\", \"size\" and \"sha256\""},
        {R"({"files": [)" + file("a", "1e3") + "]}", "expected \"path\", \"size\" and \"sha256\""},
        {R"({"files": [)" + file("a", "-0") + "]}", "expected \"path\", \"size\" and \"sha256\""},
        {R"({"files": [)" + file("a", "18446744073709551616") + "]}", "expected \"path\", \"size\" and \"sha256\""},
        {R"({"files": [)" + file("a", "18446744073709551615") + "]}", "file a: a size of 18446744073709551615 bytes is over the limit"},
        {R"({"files": [)" + file("a", "1073741824") + "," + file("b", "1073741824") + "," + file("c", "1073741824") + "," +
             file("d", "1073741824") + "," + file("e", "1073741824") + "," + file("f", "1073741824") + "," +
             file("g", "1073741824") + "," + file("h", "1073741824") + "," + file("i", "1") + "]}",
         "claims more than 8589934592 bytes in all"},
        {R"({"files": [)" + file("a", "1", std::string(64, 'A')) + "]}", "not 64 lower-case hex digits"},
        {R"({"files": [)" + file("a", "1", "abc") + "]}", "not 64 lower-case hex digits"},
        {R"({"files": [)" + file("a") + "," + file("a") + "]}", "names a file twice"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(PackSource::parseIndex(c.text, error)) << c.text;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.text << ": " << error;
    }
    std::string error;
    // The files are given out of order, and one has size 0, which is allowed. After sorting, a.txt
    // comes first and b/c.json, with its 3 bytes, second.
    auto good = PackSource::parseIndex(R"({"files": [)" + file("b/c.json", "3") + "," + file("a.txt", "0") + "]}", error);
    ASSERT_TRUE(good) << error;
    ASSERT_EQ(good->size(), 2u);
    EXPECT_EQ((*good)[0].relative, "a.txt") << "sorted by path";
    EXPECT_EQ((*good)[1].size, 3u);
}

namespace {

// A source that lists what it is given and serves 'x' bytes, noting the
// budget of every read.
class ListedSource : public PackSource {
public:
    explicit ListedSource(std::vector<PackFile> files) : files_(std::move(files)) {}
    std::string describe() const override { return "listed"; }
    // Hands the list over unchecked, so any refusal of a bad size must come from the code that
    // uses the source.
    bool list(std::vector<PackFile>& out, std::string&) override {
        out = files_;
        return true;
    }
    // Appends the smaller of the budget and what is left of the file, so the last read can come
    // back short. The minimum is taken in 64 bits before narrowing to size_t. The offset must not
    // pass the file's size, or the unsigned subtraction would wrap.
    bool read(const PackFile& file, uint64_t offset, size_t budget, std::string& out, std::string&,
              const std::atomic<bool>&) override {
        budgets.push_back(budget);
        out.append(static_cast<size_t>(std::min<uint64_t>(budget, file.size - offset)), 'x');
        return true;
    }
    // One entry per read, in order. An empty list therefore proves that nothing was read.
    std::vector<size_t> budgets;

private:
    std::vector<PackFile> files_;
};

} // namespace

TEST(PackDownloadTest, SizesOverTheLimitsAreRefusedBeforeAnythingIsRead) {
    constexpr uint64_t kGiB = uint64_t{1} << 30;
    struct Case {
        const char* name;
        std::vector<uint64_t> sizes;
        const char* error;
    };
    // Each row aims at one way to slip past a limit. Two files of 2^63 add up to 2^64, which wraps
    // to 0 and would look like an empty pack if sizes were only summed. The last row does the same
    // after eight files that fill the pack limit exactly: 8 GiB plus 2^64 - 8 GiB is again 0. A
    // single file may be one GiB but not a byte more.
    const Case cases[] = {
        {"2^64-1", {UINT64_MAX}, "file f0: a size of 18446744073709551615 bytes is over the limit"},
        {"a sum that wraps to 0", {uint64_t{1} << 63, uint64_t{1} << 63}, "over the limit"},
        {"a GiB and a byte", {kGiB + 1}, "over the limit"},
        {"8 GiB and a byte", {kGiB, kGiB, kGiB, kGiB, kGiB, kGiB, kGiB, kGiB, 1}, "bytes in all"},
        {"a sum that wraps past the pack limit", {kGiB, kGiB, kGiB, kGiB, kGiB, kGiB, kGiB, kGiB, UINT64_MAX - 8 * kGiB + 1},
         "over the limit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<PackFile> files;
        for (size_t i = 0; i < c.sizes.size(); ++i) files.push_back({"f" + std::to_string(i), c.sizes[i], std::string(64, '0')});
        test_support::TempDir tmp;
        // Shared, so the test can still look at the recorded budgets after handing the source to
        // the download.
        auto source = std::make_shared<ListedSource>(files);
        PackDownload download(source, tmp.path() / "p");
        EXPECT_FALSE(download.prepare());
        // True means the download has nothing more to do, not that it worked; error() tells the
        // two apart. After a failed prepare() a step ends at once.
        EXPECT_TRUE(download.step(1));
        EXPECT_NE(download.error().find(c.error), std::string::npos) << download.error();
        EXPECT_EQ(download.totalBytes(), 0u);
        EXPECT_TRUE(source->budgets.empty()) << "nothing was read";
        std::string error;
        // The same sizes are refused when summed directly, without a download.
        EXPECT_FALSE(PackSource::totalBytes(files, error));
    }
}

TEST(PackDownloadTest, EveryReadFillsOneBufferWhateverTheStepsBudget) {
    // Three full buffers and five bytes over take four reads, the last one partly filled.
    const uint64_t size = 3 * PackDownload::kBufferBytes + 5;
    test_support::TempDir tmp;
    auto source = std::make_shared<ListedSource>(
        std::vector<PackFile>{{"big.bin", size, Sha256::of(std::string(static_cast<size_t>(size), 'x'))}});
    PackDownload download(source, tmp.path() / "p");
    EXPECT_TRUE(download.step(size_t{1} << 30)) << "one step of a GiB takes the whole file";
    EXPECT_EQ(download.error(), "");
    // The step's budget of a GiB doesn't reach the source: each read asks for one buffer, even the
    // last, where five bytes remain. Memory use thus stays bounded by the buffer however large the
    // step.
    EXPECT_EQ(source->budgets, (std::vector<size_t>(4, PackDownload::kBufferBytes)));
    EXPECT_EQ(fs::file_size(tmp.path() / "p/big.bin"), size);
    EXPECT_EQ(PackDownload::installedBytes(tmp.path() / "p"), size);
}

TEST_F(PackVerification, AManifestMovesEntriesIntoPacksByLabelUnlessAllArePresent) {
    std::vector<std::string> problems;
    PackManifest manifest = PackManifest::parse(
        Json::parse(R"({"packs": [{"name": "room_a1", "labels": ["Room A1"]},
                                  {"name": "base", "delivery": "install-time", "labels": ["Config"]}]})"),
        "manifest", problems);
    ASSERT_TRUE(problems.empty());
    for (bool allPresent : {false, true}) {
        SCOPED_TRACE(allPresent ? "all present" : "real");
        Catalogue catalogue(content, data);
        catalogue.initialize();
        // With allPresent set, the packs count as completed and the entries keep an empty pack
        // name, so they load from where they already are.
        catalogue.applyPackManifest(manifest, allPresent);
        EXPECT_EQ(catalogue.packs().state("room_a1"), allPresent ? PackState::Completed : PackState::NotInstalled);
        EXPECT_EQ(catalogue.packs().state("base"), PackState::Completed);
        EXPECT_EQ(catalogue.find("Rooms/A1/Content")->pack, allPresent ? "" : "room_a1");
        EXPECT_EQ(catalogue.find("Rooms/B1/Content")->pack, kPack) << "an entry's own pack stays";
        EXPECT_EQ(catalogue.find("Config/Game")->pack, "") << "install-time packs leave their entries in place";
        // This entry carries the label "Room A1", so the manifest moves it into room_a1 and it
        // can't load until that pack is there.
        auto text = catalogue.loadText("Texts/Intro");
        loop.frame();
        EXPECT_EQ(text.succeeded(), allPresent) << text.error();
        if (!allPresent) {
            EXPECT_EQ(text.error(), "pack not downloaded: room_a1");
        }
        EXPECT_EQ(catalogue.packManifest().packs.size(), 2u);
    }
}

TEST(PackManifestTest, BadPacksAreLeftOutWithAProblemEach) {
    struct Case {
        const char* pack;
        const char* problem;
    };
    // Positions count from 0, so "pack 1" is the second in the list, after the valid "first"
    // placed before it. The name follows in brackets once there is one to show. The last two rows
    // are well formed by themselves and clash with "first", by name and by label.
    const Case cases[] = {
        {R"({"labels": []})", "pack 1: expected a \"name\""},
        {R"({"name": "x", "delivery": "sometimes", "labels": []})", "pack 1 (x): \"delivery\" is not"},
        {R"({"name": "x", "labels": [1]})", "pack 1 (x): \"labels\" must be a list of strings"},
        {R"({"name": "first", "labels": []})", "pack 1 (first): duplicate pack name"},
        {R"({"name": "x", "labels": ["Room A1"]})", "pack 1 (x): label \"Room A1\" is already in another pack"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> problems;
        const std::string text = std::string(R"({"packs": [{"name": "first", "labels": ["Room A1"]}, )") + c.pack + "]}";
        PackManifest m = PackManifest::parse(Json::parse(text), "m.json", problems);
        // The valid pack survives its bad neighbour: a problem drops one pack, not the manifest.
        EXPECT_EQ(m.packs.size(), 1u) << c.pack;
        ASSERT_EQ(problems.size(), 1u) << c.pack;
        EXPECT_NE(problems[0].find(c.problem), std::string::npos) << problems[0];
    }
    std::vector<std::string> problems;
    // A file that can't be read gives no manifest at all, along with one problem, unlike a bad
    // pack, which still leaves a usable result.
    EXPECT_FALSE(PackManifest::read("/nonexistent/manifest.json", problems));
    EXPECT_EQ(problems.size(), 1u);
}
