// Reading catalogue.json: good entries, bad entries left out with a line
// naming the file and the entry, packs, and a missing or broken file.

#include "support/ContentTestUtil.h"

#include "engine/content/Catalogue.h"
#include "engine/content/CatalogueFile.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

using namespace engine;
using content_test::ContentFixture;

namespace {

// Feeds small JSON documents to CatalogueFile::parse, files to CatalogueFile::read and the
// fixture's catalogue to Catalogue::initialize(), then compares the surviving entries with the
// reported problems. A parse returns entries, packs, errors and warnings together, and a bad entry
// costs only itself. Packs are judged before the entries that name them, so a refused pack takes
// its entries along. The last two tests check that Catalogue passes the errors on to the log and
// stays usable.
std::vector<std::string> addresses(const std::vector<ContentLocation>& entries) {
    std::vector<std::string> out;
    for (const ContentLocation& e : entries) out.push_back(e.address);
    return out;
}

// A bare list, spliced in as the value of "packs", so that entries have one known pack to name.
const char* kPacks = R"([{"name": "pack_a", "delivery": "on-demand", "files": "packs/a"}])";

} // namespace

// Beside the stated fields this pins what happens to repeated and absent ones: the second Door
// label is dropped, an audio entry may have no file, an entry without a pack gets an empty pack
// name, and pixelsPerUnit falls back to 100.
TEST(CatalogueFile, ReadsEveryFieldOfAGoodEntry) {
    Json root = Json::parse(std::string(R"({"packs": )") + kPacks + R"(, "entries": [
        {"address": "Rooms/A1/Door", "file": "rooms/a1/door.png", "type": "sprite", "labels": ["Room A1", "Door", "Door"],
         "pack": "pack_a", "pixelsPerUnit": 32, "size": [64, 48]},
        {"address": "Sounds/Click", "type": "audio", "length": 0.5},
        {"address": "Rooms/A1", "file": "rooms/a1.json", "type": "template"}]})");
    CatalogueFile f = CatalogueFile::parse(root, "cat.json");
    EXPECT_TRUE(f.errors.empty());
    ASSERT_EQ(f.entries.size(), 3u);
    const ContentLocation& door = f.entries[0];
    EXPECT_EQ(door.file, "rooms/a1/door.png");
    EXPECT_EQ(door.type, ContentType::Sprite);
    EXPECT_EQ(door.labels, (std::vector<std::string>{"Room A1", "Door"}));
    EXPECT_EQ(door.pack, "pack_a");
    EXPECT_FLOAT_EQ(door.pixelsPerUnit, 32);
    EXPECT_EQ(door.width, 64);
    EXPECT_EQ(door.height, 48);
    EXPECT_TRUE(f.entries[1].file.empty());
    EXPECT_FLOAT_EQ(f.entries[1].length, 0.5f);
    EXPECT_TRUE(f.entries[2].pack.empty());
    EXPECT_FLOAT_EQ(f.entries[2].pixelsPerUnit, 100);
    ASSERT_EQ(f.packs.size(), 1u);
    EXPECT_EQ(f.packs[0].delivery, PackDelivery::OnDemand);
    EXPECT_EQ(f.packs[0].files, "packs/a");
}

// The bad entry stands between two good ones, so the check shows that reading goes on behind it.
// Entries count from 0, which makes it entry 1. Its address joins the message once one could be
// read, which is not so in the first three cases.
TEST(CatalogueFile, BadEntriesAreLeftOutWithALineNamingFileAndEntry) {
    struct Case {
        const char* entry;
        const char* problem;
    };
    // Sprite and audio cases leave out "file", which those types allow, so their single error is
    // about the field under test. In rooms/../../a.json the first .. undoes rooms and the second
    // climbs out of the folder. 1e300 is too large for a float and 1e-300 would become 0 in one,
    // so being a positive JSON number is not enough. The last case repeats an address: the earlier
    // entry stays and the later one is reported.
    const Case cases[] = {
        {R"(42)", "entry 1: expected an object"},
        {R"({"file": "a.json", "type": "json"})", "entry 1: missing \"address\""},
        {R"({"address": 7, "file": "a.json", "type": "json"})", "entry 1: \"address\" must be a string"},
        {R"({"address": "X", "file": "a.json"})", "entry 1 \"X\": missing \"type\""},
        {R"({"address": "X", "file": "a.mesh", "type": "mesh"})", "entry 1 \"X\": unknown type \"mesh\""},
        {R"({"address": "X", "type": "json"})", "entry 1 \"X\": missing \"file\""},
        {R"({"address": "X", "file": "../a.json", "type": "json"})", "\"file\": path leaves its folder"},
        {R"({"address": "X", "file": "rooms/../../a.json", "type": "json"})", "\"file\": path leaves its folder"},
        {R"({"address": "X", "file": "/etc/hostname", "type": "text"})", "\"file\": absolute path"},
        {R"({"address": "X", "file": "a.json", "type": "json", "pack": "nope"})", "unknown pack \"nope\""},
        {R"({"address": "X", "file": "a.json", "type": "json", "labels": "Config"})", "\"labels\" must be a list"},
        {R"({"address": "X", "file": "a.json", "type": "json", "labels": ["A", 3]})", "\"labels\" must be a list"},
        {R"({"address": "X", "type": "audio", "length": -1})", "\"length\" must be"},
        {R"({"address": "X", "type": "audio", "length": 1e300})", "\"length\" must be"},
        {R"({"address": "X", "type": "sprite", "pixelsPerUnit": 0})", "\"pixelsPerUnit\" must be"},
        {R"({"address": "X", "type": "sprite", "pixelsPerUnit": 1e300})", "\"pixelsPerUnit\" must be"},
        {R"({"address": "X", "type": "sprite", "pixelsPerUnit": 1e-300})", "\"pixelsPerUnit\" must be"},
        {R"({"address": "X", "type": "sprite", "size": [0, 5]})", "\"size\" must be"},
        {R"({"address": "X", "type": "sprite", "size": [5]})", "\"size\" must be"},
        {R"({"address": "First", "file": "b.json", "type": "json"})", "entry 1 \"First\": duplicate address"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        std::string text = std::string(R"({"packs": )") + kPacks + R"(, "entries": [
            {"address": "First", "file": "a.json", "type": "json"}, )" + c.entry + R"(,
            {"address": "Last", "file": "c.json", "type": "json"}]})";
        CatalogueFile f = CatalogueFile::parse(Json::parse(text), "content/catalogue.json");
        EXPECT_EQ(addresses(f.entries), (std::vector<std::string>{"First", "Last"}));
        ASSERT_EQ(f.errors.size(), 1u);
        // rfind with position 0 matches only at the start, so this asks that the line begins with
        // the file name.
        EXPECT_EQ(f.errors[0].rfind("content/catalogue.json: ", 0), 0u) << f.errors[0];
        EXPECT_NE(f.errors[0].find(c.problem), std::string::npos) << f.errors[0];
    }
}

// A bad pack gives two errors, first its own and then one for the entry that names it, which finds
// no such pack. InBuild names no pack and stays. A pack's name has to be a plain folder name
// because the installed copy lies in a folder called after it.
TEST(CatalogueFile, BadPacksAreLeftOutAndTheirEntriesWithThem) {
    struct Case {
        const char* pack;
        const char* problem;
    };
    const Case cases[] = {
        {R"({"name": "p", "delivery": "streamed", "files": "packs/p"})", "\"delivery\" must be"},
        {R"({"name": "../p", "delivery": "on-demand", "files": "packs/p"})", "plain folder name"},
        {R"({"name": "p", "delivery": "on-demand", "files": "../elsewhere"})", "\"files\": path leaves its folder"},
        {R"({"name": "p", "delivery": "on-demand"})", "missing \"files\""},
        {R"({"delivery": "on-demand", "files": "packs/p"})", "missing \"name\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pack);
        std::string text = std::string(R"({"packs": [)") + c.pack + R"(], "entries": [
            {"address": "InPack", "file": "a.json", "type": "json", "pack": "p"},
            {"address": "InBuild", "file": "b.json", "type": "json"}]})";
        CatalogueFile f = CatalogueFile::parse(Json::parse(text), "cat.json");
        EXPECT_TRUE(f.packs.empty());
        EXPECT_EQ(addresses(f.entries), (std::vector<std::string>{"InBuild"}));
        ASSERT_EQ(f.errors.size(), 2u);
        EXPECT_NE(f.errors[0].find(c.problem), std::string::npos) << f.errors[0];
        EXPECT_NE(f.errors[1].find("unknown pack \"p\""), std::string::npos) << f.errors[1];
    }
}

// A misspelt field does not cost the entry; it becomes a warning that names the entry and the
// field. The document's own unknown fields are reported before those of its entries.
TEST(CatalogueFile, UnknownFieldsWarnButKeepTheEntry) {
    CatalogueFile f = CatalogueFile::parse(
        Json::parse(R"({"entries": [{"address": "X", "file": "a.json", "type": "json", "lables": ["A"]}], "extra": 1})"),
        "cat.json");
    EXPECT_TRUE(f.errors.empty());
    EXPECT_EQ(addresses(f.entries), (std::vector<std::string>{"X"}));
    ASSERT_EQ(f.warnings.size(), 2u);
    EXPECT_NE(f.warnings[0].find("\"extra\""), std::string::npos);
    EXPECT_NE(f.warnings[1].find("entry 0 \"X\": unknown field \"lables\""), std::string::npos) << f.warnings[1];
}

TEST(CatalogueFile, UnreadableFilesGiveAnEmptyCatalogueAndOneError) {
    content_test::TempDir dir;
    content_test::writeFile(dir / "broken.json", R"({"entries": [ )");
    content_test::writeFile(dir / "list.json", R"([1, 2])");
    content_test::writeFile(dir / "entries.json", R"({"entries": {"address": "X"}})");
    std::filesystem::create_directory(dir / "folder.json");
    struct Case {
        std::string file;
        bool readable;
        const char* problem;
    };
    // The readable flag tells two kinds of failure apart: false when no JSON document could be had
    // from the file, true when one was parsed but has the wrong shape. An object under "entries"
    // is refused, not taken as a single entry.
    const Case cases[] = {
        {"missing.json", false, "cannot read the catalogue"},
        {"broken.json", false, "not valid JSON"},
        {"folder.json", false, "a folder, not a file"},
        {"list.json", true, "expected an object"},
        {"entries.json", true, "\"entries\" must be a list"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        CatalogueFile f = CatalogueFile::read(dir / c.file);
        EXPECT_EQ(f.readable, c.readable);
        EXPECT_TRUE(f.entries.empty());
        ASSERT_EQ(f.errors.size(), 1u);
        EXPECT_NE(f.errors[0].find((dir / c.file).string()), std::string::npos) << f.errors[0];
        EXPECT_NE(f.errors[0].find(c.problem), std::string::npos) << f.errors[0];
    }
}

using CatalogueRead = ContentFixture;

// Bad entries do not make initialize() fail: it returns true with 16 entries kept. With the two
// left out the fixture's catalogue has 18, so good entries also follow the bad ones at 13 and 14,
// and they are kept too.
TEST_F(CatalogueRead, FixtureCatalogueLogsItsBadEntriesAndKeepsTheRest) {
    LogCapture log;
    Catalogue catalogue(content);
    EXPECT_TRUE(catalogue.initialize());
    EXPECT_FALSE(catalogue.isLoading());
    ASSERT_EQ(catalogue.errors().size(), 2u);
    std::string file = (content / "catalogue.json").string();
    EXPECT_TRUE(log.contains(LogLevel::Error, file + ": entry 13 \"Bad/Escape\": \"file\": path leaves its folder"));
    EXPECT_TRUE(log.contains(LogLevel::Error, file + ": entry 14 \"Bad/Model\": unknown type \"mesh\""));
    EXPECT_EQ(catalogue.entries().size(), 16u);
    EXPECT_EQ(catalogue.find("Bad/Model"), nullptr);
    // An entry in a pack that is not downloaded is still found; only loading it would fail.
    ASSERT_NE(catalogue.find("Rooms/B1/Intro"), nullptr);
    EXPECT_EQ(catalogue.find("Rooms/B1/Intro")->pack, "on_demand_level_pack_0");
}

// Without a catalogue the object still answers: a load fails a frame later as an unknown address,
// not with the read error, so the cause has to be looked up in the log.
TEST_F(CatalogueRead, MissingCatalogueIsAnErrorAndLeavesAnEmptyOne) {
    LogCapture log;
    Catalogue catalogue(tmp / "nowhere");
    EXPECT_FALSE(catalogue.initialize());
    EXPECT_TRUE(catalogue.entries().empty());
    EXPECT_TRUE(log.contains(LogLevel::Error, "cannot read the catalogue"));
    auto op = catalogue.loadJson("Config/Game");
    loop.frame();
    EXPECT_EQ(op.status(), AsyncStatus::Failed);
    EXPECT_EQ(op.error(), "unknown address: Config/Game");
}
