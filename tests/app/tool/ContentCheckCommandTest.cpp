// `deskbound-tool content check`, run in-process.

#include "support/ContentTestUtil.h"

#include "app/tool/ContentCheckCommand.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <sstream>

namespace fs = std::filesystem;
using content_test::TempDir;
using content_test::writeFile;

namespace {

struct Result {
    int code;
    std::string out;
    std::string err;
};

Result check(const fs::path& dir) {
    engine::LogCapture quiet;
    std::ostringstream out, err;
    int code = app::runContentCheck(dir, out, err);
    return {code, out.str(), err.str()};
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

} // namespace

TEST(ContentCheck, ReportsEachBadEntryOnceWithItsReason) {
    Result r = check(content_test::fixtureDir());
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, "");
    std::vector<std::string> out = lines(r.out);
    ASSERT_EQ(out.size(), 7u) << r.out;
    // Rejected by the catalogue first, then the entries that fail to load.
    EXPECT_NE(out[0].find("entry 13 \"Bad/Escape\": \"file\": path leaves its folder"), std::string::npos) << out[0];
    EXPECT_NE(out[1].find("entry 14 \"Bad/Model\": unknown type \"mesh\""), std::string::npos) << out[1];
    EXPECT_EQ(out[2].rfind("bad: Fonts/Missing (fonts/missing.ttf): file not found: ", 0), 0u) << out[2];
    EXPECT_EQ(out[3].rfind("bad: Bad/Broken (bad/broken.json): ", 0), 0u) << out[3];
    EXPECT_NE(out[3].find("bad JSON"), std::string::npos) << out[3];
    EXPECT_EQ(out[4].rfind("bad: Bad/Template (bad/template.json): ", 0), 0u) << out[4];
    EXPECT_NE(out[4].find("NoSuchComponent"), std::string::npos) << out[4];
    EXPECT_EQ(out[5].rfind("bad: Bad/Image (bad/not-a-png.png): ", 0), 0u) << out[5];
    EXPECT_NE(out[5].find("not a PNG image"), std::string::npos) << out[5];
    EXPECT_EQ(out[6], "content check: 18 entries, 6 bad");
}

TEST(ContentCheck, CleanContentPasses) {
    TempDir dir;
    writeFile(dir / "catalogue.json", R"({
        "packs": [{"name": "later", "delivery": "on-demand", "files": "packs/later"}],
        "entries": [
          {"address": "Start", "file": "scenes/Start.json", "type": "scene"},
          {"address": "Lamp", "file": "templates/lamp.json", "type": "template"},
          {"address": "Config", "file": "config.json", "type": "json"},
          {"address": "Art/Lamp", "file": "art/lamp.png", "type": "sprite"},
          {"address": "Sound/Hum", "type": "audio", "length": 2},
          {"address": "Later/Room", "file": "room.json", "type": "template", "pack": "later"}]})");
    writeFile(dir / "scenes/Start.json", R"({"name": "Start", "objects": [{"name": "Camera"}, {"name": "Room"}]})");
    writeFile(dir / "templates/lamp.json", R"({"name": "Lamp", "children": [{"name": "Bulb"}]})");
    writeFile(dir / "config.json", R"({"a": 1})");
    writeFile(dir / "packs/later/room.json", R"({"name": "Room"})");
    Result r = check(dir.path());
    EXPECT_EQ(r.code, 0) << r.out;
    EXPECT_EQ(r.out, "content check: 6 entries, 0 bad\n");

    // A scene with a bad part is reported with the object path.
    writeFile(dir / "scenes/Start.json", R"({"name": "Start", "objects": [{"name": "Room", "layer": 99}]})");
    r = check(dir.path());
    EXPECT_EQ(r.code, 1);
    ASSERT_EQ(lines(r.out).size(), 2u) << r.out;
    EXPECT_EQ(lines(r.out)[0].rfind("bad: Start (scenes/Start.json): Room", 0), 0u) << r.out;

    // On-demand packs are checked where they ship.
    fs::remove(dir / "packs/later/room.json");
    writeFile(dir / "scenes/Start.json", R"({"name": "Start", "objects": []})");
    r = check(dir.path());
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.out.find("bad: Later/Room (room.json): file not found"), std::string::npos) << r.out;
}

TEST(ContentCheck, MissingCatalogueFails) {
    TempDir dir;
    Result r = check(dir.path());
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("cannot read the catalogue"), std::string::npos) << r.err;
}
