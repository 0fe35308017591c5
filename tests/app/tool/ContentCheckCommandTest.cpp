// `deskbound-tool content check`, run in-process.

#include "support/ContentTestUtil.h"

#include "app/tool/ContentCheckCommand.h"
#include "engine/log/Log.h"
#include "engine/render/PngIO.h"
#include "ToolRun.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

namespace fs = std::filesystem;
using content_test::TempDir;
using content_test::writeFile;

namespace {

// Runs the content check on the shared fixture, on small folders written per test and on the
// shipped content, and pins its exit code and its report line by line. `check` returns the code
// with both streams, and `lines` splits stdout so that findings can be addressed by index, which
// makes their order part of what is tested. Findings go to stdout with a closing summary, while a
// catalogue that cannot be read is told on stderr alone. The later tests start from
// `writeCleanContent`, which passes as it stands, and put one fault at a time into it.
struct Result {
    int code;
    std::string out;
    std::string err;
};

// Calls the checker directly, past the command-line parsing that the usage test covers. The
// streams are kept apart because the tests tell findings (stdout) from a failure to check at all
// (stderr).
Result check(const fs::path& dir) {
    engine::LogCapture quiet;
    std::ostringstream out, err;
    int code = app::runContentCheck(dir, out, err);
    return {code, out.str(), err.str()};
}

// The newline that ends the text adds no empty last element, and empty text gives an empty vector,
// so the sizes asserted below are counts of printed lines.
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
    // Seven findings and the summary. It is an ASSERT because the indexing below would run past
    // the end of a shorter vector.
    ASSERT_EQ(out.size(), 8u) << r.out;
    // The app configuration, then what the catalogue rejects, then the
    // entries that fail to load.
    EXPECT_EQ(out[0], "bad: config/app.json: missing or not a file");
    EXPECT_NE(out[1].find("entry 13 \"Bad/Escape\": \"file\": path leaves its folder"), std::string::npos) << out[1];
    EXPECT_NE(out[2].find("entry 14 \"Bad/Model\": unknown type \"mesh\""), std::string::npos) << out[2];
    // `rfind(prefix, 0)` can match at index 0 only, so a result of 0 means that the line starts
    // with the prefix; what follows it is left open.
    EXPECT_EQ(out[3].rfind("bad: Fonts/Missing (fonts/missing.ttf): file not found: ", 0), 0u) << out[3];
    EXPECT_EQ(out[4].rfind("bad: Bad/Broken (bad/broken.json): ", 0), 0u) << out[4];
    EXPECT_NE(out[4].find("not valid JSON"), std::string::npos) << out[4];
    EXPECT_EQ(out[5].rfind("bad: Bad/Template (bad/template.json): ", 0), 0u) << out[5];
    EXPECT_NE(out[5].find("NoSuchComponent"), std::string::npos) << out[5];
    EXPECT_EQ(out[6].rfind("bad: Bad/Image (bad/not-a-png.png): ", 0), 0u) << out[6];
    EXPECT_NE(out[6].find("not a PNG image"), std::string::npos) << out[6];
    // The seven are the missing app configuration, two entries the catalogue rejects and four that
    // fail to load.
    EXPECT_EQ(out[7], "content check: 19 entries, 7 bad");
}

TEST(ContentCheck, CleanContentPasses) {
    TempDir dir;
    // Two of these six entries pass without a file: `Art/Lamp` names an image this test never
    // writes, and `Sound/Hum` gives a length instead of a file. `Later/Room` is in an on-demand
    // pack, so its file is looked for under `packs/later`.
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
    writeFile(dir / "config/app.json", R"({"startScene": "Start"})");
    writeFile(dir / "packs/later/room.json", R"({"name": "Room"})");
    Result r = check(dir.path());
    EXPECT_EQ(r.code, 0) << r.out;
    // Seven, not six: config/app.json is counted along with the catalogue's entries.
    EXPECT_EQ(r.out, "content check: 7 entries, 0 bad\n");

    // A scene with a bad part is reported with the object path.
    writeFile(dir / "scenes/Start.json", R"({"name": "Start", "objects": [{"name": "Room", "layer": 99}]})");
    r = check(dir.path());
    EXPECT_EQ(r.code, 1);
    ASSERT_EQ(lines(r.out).size(), 2u) << r.out;
    EXPECT_EQ(lines(r.out)[0].rfind("bad: Start (scenes/Start.json): Room", 0), 0u) << r.out;

    // On-demand packs are checked where they ship.
    fs::remove(dir / "packs/later/room.json");
    // Puts a valid scene back, so that the removed room file is the one fault left.
    writeFile(dir / "scenes/Start.json", R"({"name": "Start", "objects": []})");
    r = check(dir.path());
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.out.find("bad: Later/Room (room.json): file not found"), std::string::npos) << r.out;
}

// A sound file that is there must decode; one that is not plays silent.
TEST(ContentCheck, SoundFilesAreDecoded) {
    TempDir dir;
    // `gone.ogg` is listed but never written, and it must add no line to the report.
    writeFile(dir / "catalogue.json", R"({"entries": [
          {"address": "Start", "file": "scenes/Start.json", "type": "scene"},
          {"address": "Sound/Click", "file": "audio/click.wav", "type": "audio"},
          {"address": "Sound/Gone", "file": "audio/gone.ogg", "type": "audio"},
          {"address": "Sound/Broken", "file": "audio/broken.ogg", "type": "audio"}]})");
    writeFile(dir / "scenes/Start.json", R"({"name": "Start", "objects": []})");
    writeFile(dir / "config/app.json", R"({"startScene": "Start"})");
    fs::create_directories(dir / "audio");
    fs::copy_file(fs::path(DESKBOUND_SOURCE_DIR) / "content/audio/Click.wav", dir / "audio/click.wav");
    // Begins with the four bytes that open an Ogg page, so a look at those alone would accept the
    // file; the stream itself has to be read to find the fault.
    writeFile(dir / "audio/broken.ogg", "OggS but nothing after");
    Result r = check(dir.path());
    EXPECT_EQ(r.code, 1);
    ASSERT_EQ(lines(r.out).size(), 2u) << r.out;
    EXPECT_EQ(lines(r.out)[0], "bad: Sound/Broken (audio/broken.ogg): not an Ogg Vorbis stream") << r.out;
    EXPECT_EQ(lines(r.out)[1], "content check: 5 entries, 1 bad");
}

// A story script is read as the dialogues read it; an error names its line.
TEST(ContentCheck, StoryScriptsAreParsed) {
    TempDir dir;
    writeFile(dir / "catalogue.json", R"({"entries": [
          {"address": "Start", "file": "scenes/Start.json", "type": "scene"},
          {"address": "Story/English", "file": "story/English.txt", "type": "text", "labels": ["Story"]},
          {"address": "Story/German", "file": "story/German.txt", "type": "text", "labels": ["Story"]}]})");
    writeFile(dir / "scenes/Start.json", R"({"name": "Start", "objects": []})");
    writeFile(dir / "config/app.json", R"({"startScene": "Start"})");
    writeFile(dir / "story/English.txt", "— Onboarding\n—— 1\n——— 1.1\ncat: Meow.\n");
    writeFile(dir / "story/German.txt", "— Onboarding\n\n——— 1.1\n");
    Result r = check(dir.path());
    EXPECT_EQ(r.code, 1);
    ASSERT_EQ(lines(r.out).size(), 2u) << r.out;
    EXPECT_EQ(lines(r.out)[0], "bad: Story/German (story/German.txt): line 3: a line before any story of its group");
}

// Every text a scene's LocalizeMe shows is in every language file.
TEST(ContentCheck, LanguageFilesHoldEveryTextTheScenesShow) {
    TempDir dir;
    writeFile(dir / "catalogue.json", R"({"entries": [
          {"address": "Start", "file": "scenes/Start.json", "type": "scene"},
          {"address": "Localization/English", "file": "localization/English.xml", "type": "text", "labels": ["Localization"]},
          {"address": "Localization/German", "file": "localization/German.xml", "type": "text", "labels": ["Localization"]},
          {"address": "Localization/Broken", "file": "localization/Broken.xml", "type": "text", "labels": ["Localization"]}]})");
    // Texts are named in two ways, by a single `textId` and by the list `textIdsNew`; together
    // this scene shows 7, 8 and 9.
    writeFile(dir / "scenes/Start.json", R"({"name": "Start", "objects": [{"name": "Menu", "children": [
          {"name": "Title", "components": [{"type": "LocalizeMe", "fields": {"textId": 7}}]},
          {"name": "Tips", "components": [{"type": "LocalizeMe", "fields": {"textIdsNew": [8, 9]}}]}]}]})");
    writeFile(dir / "config/app.json", R"({"startScene": "Start"})");
    writeFile(dir / "localization/English.xml", R"(<root><line id="7">Title</line><line id="8">A</line><line id="9">B</line></root>)");
    writeFile(dir / "localization/German.xml", R"(<root><line id="7">Titel</line><line id="9">B</line></root>)");
    writeFile(dir / "localization/Broken.xml", "<root><line id=\"7\">");
    Result r = check(dir.path());
    EXPECT_EQ(r.code, 1);
    const std::vector<std::string> out = lines(r.out);
    ASSERT_EQ(out.size(), 3u) << r.out;
    // A file that cannot be parsed is told once, with no further lines for the texts it lacks. It
    // comes before German although the catalogue lists it last.
    EXPECT_EQ(out[0].rfind("bad: Localization/Broken (localization/Broken.xml): ", 0), 0u) << r.out;
    // German has 7 and 9, so 8 is its one gap. The line names the language file first, then the
    // scene and the object path that shows the text.
    EXPECT_EQ(out[1], "bad: Localization/German (localization/German.xml): text 8 is missing (shown by Start (scenes/Start.json): "
                      "Menu/Tips)");
    EXPECT_EQ(out[2], "content check: 5 entries, 2 bad");
}

TEST(ContentCheck, MissingCatalogueFails) {
    TempDir dir;
    Result r = check(dir.path());
    EXPECT_EQ(r.code, 1);
    // Without a catalogue nothing is counted, so not even the summary is printed.
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("cannot read the catalogue"), std::string::npos) << r.err;
}

TEST(ContentCheck, TheContentFolderMustBeOneAndTheCommandLineRight) {
    // Goes through `runContentCommand`, so the parsing is covered as well. The lambda builds the
    // command line for a path the helper hands it, here in the `--content=DIR` form.
    tool_test::expectRefusesAMissingFolderOrAFile(app::runContentCommand, "content folder", [](const std::string& path) {
        return std::vector<std::string>{"check", "--content=" + path};
    });
    // In turn: no sub-command, no folder, an unknown sub-command, an option without its value, a
    // stray argument and a misspelt option. They give 2, which keeps a wrong command line apart
    // from bad content, which gives 1.
    const std::vector<std::string> usageErrors[] = {{}, {"check"}, {"verify", "--content", "x"}, {"check", "--content"},
                                                    {"check", "extra", "--content", "x"}, {"check", "--contents", "x"}};
    for (const std::vector<std::string>& args : usageErrors) {
        const tool_test::Result r = tool_test::runTool(app::runContentCommand, args);
        EXPECT_EQ(r.code, 2) << testing::PrintToString(args);
        EXPECT_NE(r.err.find("usage: deskbound-tool content check --content DIR"), std::string::npos) << r.err;
    }
}

namespace {

// Content that passes: a start scene with a camera on a layer the app
// configuration names and the level order, the app configuration, an image, a level list and two levels.
void writeCleanContent(const fs::path& dir) {
    // These files lean on each other: the app configuration names the scene and the camera's
    // layer, the scene names the level list, and the list names both levels. A change in one can
    // therefore bring up a finding about another.
    writeFile(dir / "catalogue.json", R"({"entries": [
        {"address": "Start", "file": "scenes/Start.json", "type": "scene"},
        {"address": "Lamp", "file": "templates/lamp.json", "type": "template"},
        {"address": "Art/Lamp", "file": "art/lamp.png", "type": "sprite"},
        {"address": "Levels/A1", "file": "levels/a1.json", "type": "json", "labels": ["SingleLevel"]},
        {"address": "Levels/A2", "file": "levels/a2.json", "type": "json", "labels": ["SingleLevel"]},
        {"address": "Levels/List", "file": "levels/list.json", "type": "json", "labels": ["LevelList"]}]})");
    // The camera refers to layer 9 by this name. If the configuration cannot supply it, the scene
    // gets a finding of its own.
    writeFile(dir / "config/app.json", R"({"startScene": "Start", "layers": {"9": "PinchIgnore"}})");
    writeFile(dir / "scenes/Start.json", R"({"name": "Start", "objects": [
        {"name": "Main Camera", "layer": "PinchIgnore", "components": [{"type": "Camera", "fields": {"orthographicSize": 5}}]},
        {"name": "Levels", "children": [{"name": "LevelOrder",
            "components": [{"type": "LevelOrder", "fields": {"levelList": "Levels/List"}}]}]}]})");
    writeFile(dir / "templates/lamp.json", R"({"name": "Lamp"})");
    fs::create_directories(dir / "art");
    std::string error;
    // A real PNG, since later tests cut and patch its bytes. A failed ASSERT leaves just this
    // helper, with the remaining files unwritten, and the caller goes on in a test already marked
    // as failed.
    ASSERT_TRUE(engine::PngIO::write(dir / "art/lamp.png", engine::Image(8, 4, {255, 0, 0, 255}), &error)) << error;
    // `Door` waits for `Drawer`, and its `DroppedOn` condition carries the two names that kind
    // needs; the cycle case and the one-name case each break one of these.
    writeFile(dir / "levels/a1.json", R"({"levelName": "Room A1", "levelState": "Locked", "taskCollection": [
        {"taskCollectionName": "Drawer", "tasks": [{"conditions": [
            {"conditionEvent": "Clicked", "interactableNames": ["Drawer"]}]}]},
        {"taskCollectionName": "Door", "dependentTasks": ["Drawer"], "tasks": [{"conditions": [
            {"conditionEvent": "DroppedOn", "interactableNames": ["Key", "Door"]}]}]}]})");
    writeFile(dir / "levels/a2.json", R"({"levelName": "Room A2"})");
    writeFile(dir / "levels/list.json", R"({"levels": ["Levels/A1", "Levels/A2"]})");
}

// The same bytes with the JSON text `from` replaced by `to` (once).
void edit(const fs::path& file, const std::string& from, const std::string& to) {
    // `from` carries its JSON quotes where they matter: `"Start"` with them cannot match inside
    // the key `startScene`.
    std::string text = content_test::readFile(file);
    const size_t at = text.find(from);
    // If the text were not found, the content would stay clean and the case would test nothing, so
    // that counts as a test failure.
    ASSERT_NE(at, std::string::npos) << file << ": " << from;
    writeFile(file, text.replace(at, from.size(), to));
}

} // namespace

// Each fault, made in otherwise clean content, gives exactly these lines;
// before, the check read none of it and said "0 bad".
TEST(ContentCheck, ReadsWhatTheGameReadsAndNamesFileAndPath) {
    struct Case {
        std::string name;
        std::function<void(const fs::path&)> fault;
        std::vector<std::string> expected; // each a prefix of one bad line, in order
    };
    // Openings of the findings for the first level and for the list that names it. A level that
    // cannot be read shows up under both, as in the case of the level without a name.
    const std::string a1 = "bad: Levels/A1 (levels/a1.json): ";
    const std::string list = "bad: Levels/List (levels/list.json): ";
    // The knock-on finding in the three cases where layer 9 ends up without a name.
    const std::string unnamedLayer = "bad: Start (scenes/Start.json): Main Camera.layer: unknown layer 'PinchIgnore'";
    const std::vector<Case> cases = {
        {"start scene unknown", [](const fs::path& d) { edit(d / "config/app.json", "\"Start\"", "\"Nowhere\""); },
         {"bad: config/app.json: startScene: \"Nowhere\" is not a scene entry of the catalogue"}},
        {"start scene is a template", [](const fs::path& d) { edit(d / "config/app.json", "\"Start\"", "\"Lamp\""); },
         {"bad: config/app.json: startScene: \"Lamp\" is not a scene entry"}},
        {"app config is a folder",
         [](const fs::path& d) {
             // The file has to go first, as `create_directories` fails where a plain file holds
             // the name.
             fs::remove(d / "config/app.json");
             fs::create_directories(d / "config/app.json");
         },
         {"bad: config/app.json: a folder, not a file", unnamedLayer}},
        {"layer out of range", [](const fs::path& d) { edit(d / "config/app.json", "\"9\"", "\"32\""); },
         {"bad: config/app.json: layers.32: not a layer number 0-31; left out", unnamedLayer}},
        {"layer name not a text", [](const fs::path& d) { edit(d / "config/app.json", "\"PinchIgnore\"", "7"); },
         {"bad: config/app.json: layers.9: expected a name; left out", unnamedLayer}},
        {"level state out of range", [](const fs::path& d) { edit(d / "levels/a1.json", "\"Locked\"", "99"); },
         {a1 + "levelState: unknown value 99 (one of: Locked, Active"}},
        {"level without a name",
         [](const fs::path& d) { edit(d / "levels/a1.json", R"("levelName": "Room A1",)", ""); },
         {a1 + "Levels/A1: a level needs a levelName", list + "levels[0]: \"Levels/A1\" cannot be read as a level"}},
        {"pair condition with one name", [](const fs::path& d) { edit(d / "levels/a1.json", R"("Key", )", ""); },
         {a1 + "taskCollection[1].tasks[0].conditions[0]: collection Door: DroppedOn condition needs two interactable "
               "names, has 1; the condition is left out"}},
        {"empty name list", [](const fs::path& d) { edit(d / "levels/a1.json", R"(["Drawer"])", "[]"); },
         {a1 + "taskCollection[0].tasks[0].conditions[0]: collection Drawer: Clicked condition has no interactable names"}},
        {"dependency cycle",
         [](const fs::path& d) {
             // `Drawer` now waits for `Door`, which already waits for `Drawer`. The finding points
             // at `Door`, index 1, because its dependency closes the loop, and not at the edited
             // collection, index 0.
             edit(d / "levels/a1.json", R"("taskCollectionName": "Drawer",)",
                  R"("taskCollectionName": "Drawer", "dependentTasks": ["Door"],)");
         },
         {a1 + "taskCollection[1].dependentTasks[0]: collection Door: depends on \"Drawer\", which closes a cycle "
               "(Drawer -> Door -> Drawer); left out"}},
        {"list names a missing level",
         [](const fs::path& d) { edit(d / "levels/list.json", R"("Levels/A2")", R"("Levels/A2", "Levels/A9")"); },
         {list + "levels[2]: \"Levels/A9\" is not a JSON entry of the catalogue"}},
        {"list repeats a level name",
         [](const fs::path& d) { edit(d / "levels/a2.json", "Room A2", "Room A1"); },
         {list + "levels[1]: the level name \"Room A1\" is taken by levels[0]; left out"}},
        {"list without levels", [](const fs::path& d) { edit(d / "levels/list.json", "\"levels\"", "\"rooms\""); },
         {list + "level list Levels/List has no \"levels\" list"}},
        {"list entry not an address", [](const fs::path& d) { edit(d / "levels/list.json", R"("Levels/A2")", "12"); },
         {list + "level list Levels/List: levels[1]: 12 is not an address"}},
        {"level order names no list",
         [](const fs::path& d) { edit(d / "scenes/Start.json", R"("Levels/List")", R"("Levels/Gone")"); },
         {"bad: Start (scenes/Start.json): Levels/LevelOrder/LevelOrder.levelList: \"Levels/Gone\" is not a JSON entry"}},
        {"camera size zero",
         [](const fs::path& d) { edit(d / "scenes/Start.json", R"("orthographicSize": 5)", R"("orthographicSize": 0)"); },
         {"bad: Start (scenes/Start.json): Main Camera/Camera.orthographicSize: 0.0 is not a positive finite size"}},
        {"camera size negative",
         [](const fs::path& d) { edit(d / "scenes/Start.json", R"("orthographicSize": 5)", R"("orthographicSize": -2)"); },
         {"bad: Start (scenes/Start.json): Main Camera/Camera.orthographicSize: -2.0 is not a positive finite size"}},
        {"image body cut short",
         [](const fs::path& d) {
             std::string png = content_test::readFile(d / "art/lamp.png");
             // 45 bytes keep the 8-byte signature and the 25-byte IHDR chunk whole, plus 12 bytes
             // of what follows, so the header is intact and the fault lies in the body.
             writeFile(d / "art/lamp.png", png.substr(0, 45));
         },
         {"bad: Art/Lamp (art/lamp.png): "}},
        {"image claiming a huge size",
         [](const fs::path& d) {
             std::string png = content_test::readFile(d / "art/lamp.png");
             // Width starts at offset 16, after 8 bytes of signature, 4 of chunk length and 4 of
             // chunk type; height follows it. Both are stored high byte first, so 00 00 C3 50 is
             // 50000. The explicit length 8 is needed because the text starts with a zero byte and
             // would otherwise come out empty.
             png.replace(16, 8, std::string("\x00\x00\xc3\x50\x00\x00\xc3\x50", 8)); // 50000 x 50000 in IHDR
             writeFile(d / "art/lamp.png", png);
         },
         {"bad: Art/Lamp (art/lamp.png): "}},
    };

    {
        // The untouched content has to pass first; otherwise a finding in a case below could come
        // from the content and not from its fault.
        TempDir clean;
        writeCleanContent(clean.path());
        Result r = check(clean.path());
        ASSERT_EQ(r.code, 0) << r.out;
        EXPECT_EQ(r.out, "content check: 7 entries, 0 bad\n");
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        writeCleanContent(dir.path());
        c.fault(dir.path());
        Result r = check(dir.path());
        EXPECT_EQ(r.code, 1);
        std::vector<std::string> out = lines(r.out);
        // One more than expected, for the summary. An extra or a missing finding stops the test
        // here, before the loop indexes `out`.
        ASSERT_EQ(out.size(), c.expected.size() + 1) << r.out;
        for (size_t i = 0; i < c.expected.size(); ++i) EXPECT_EQ(out[i].rfind(c.expected[i], 0), 0u) << out[i];
    }
}

TEST(ContentCheck, ImageFaultsSayWhatIsWrong) {
    TempDir dir;
    writeCleanContent(dir.path());
    std::string png = content_test::readFile(dir / "art/lamp.png");
    writeFile(dir / "art/lamp.png", png.substr(0, 45));
    Result cut = check(dir.path());
    EXPECT_NE(cut.out.find("art/lamp.png: not a readable PNG image"), std::string::npos) << cut.out;
    // `substr` made a copy above, so `png` is still the uncut image. 50000 x 50000 is 2500000000
    // pixels, far over the limit. The chunk's checksum is not brought up to date, yet the size is
    // what gets reported.
    png.replace(16, 8, std::string("\x00\x00\xc3\x50\x00\x00\xc3\x50", 8));
    writeFile(dir / "art/lamp.png", png);
    EXPECT_NE(check(dir.path()).out.find("image size 50000x50000 is outside 1 to 16777216 pixels"), std::string::npos);
}

TEST(ContentCheck, ShippedContentPasses) {
    // Reads the content folder of the source tree, so a change to the shipped content alone can
    // make this test fail.
    Result r = check(fs::path(DESKBOUND_SOURCE_DIR) / "content");
    EXPECT_EQ(r.code, 0) << r.out;
    EXPECT_EQ(lines(r.out).size(), 1u) << r.out;
}
