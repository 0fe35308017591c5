// Look-ups and typed loads: each finishes on the main thread in the frame
// after the call, with its status; shared loads and release.

#include "support/ContentTestUtil.h"

#include "engine/content/Catalogue.h"
#include "engine/log/Log.h"
#include "engine/scene/Template.h"

#include <gtest/gtest.h>

#include <functional>

using namespace engine;
using content_test::ContentFixture;

namespace {

// Exercises Catalogue over the fixture's folders: finding entries by label, loading them by
// address or location, sharing what is loaded and giving it back. A request returns an operation
// that is not yet finished; success and failure alike show after loop.frame(). Loads of one
// address add to a common reference count, and release() takes an operation's share back out. The
// fixture's own catalogue is read synchronously before a test starts, while the tests of
// initializeAsync() make another one, whose requests queue until the read ends.
struct CatalogueLoad : ContentFixture {
    Catalogue catalogue{content, data};
    CatalogueLoad() { catalogue.initialize(); }
};

std::vector<std::string> addresses(const std::vector<ContentLocation>& entries) {
    std::vector<std::string> out;
    for (const ContentLocation& e : entries) out.push_back(e.address);
    return out;
}

using Strings = std::vector<std::string>;

} // namespace

TEST_F(CatalogueLoad, LocateIntersectsLabelsInCatalogueOrder) {
    struct Case {
        Strings labels;
        std::optional<ContentType> type;
        Strings expected;
    };
    // An entry must carry the full set of labels, in whatever order they are asked for. An empty
    // set excludes nothing, which leaves only the type to choose by. Finding nothing is an empty
    // result, not a failure. The type is compared strictly: the entries labelled Content are
    // templates, so asking for JSON documents finds none, although loadJson accepts a template.
    const Case cases[] = {
        {{"Room A1"}, {}, {"Texts/Intro", "Rooms/A1/Content", "Rooms/A1/Door", "Rooms/A1/Poster", "Sounds/Door"}},
        {{"Room A1", "Text"}, {}, {"Texts/Intro"}},
        {{"Text", "Room A1"}, {}, {"Texts/Intro"}},
        {{"Room A1"}, ContentType::Sprite, {"Rooms/A1/Door", "Rooms/A1/Poster"}},
        {{"Content"}, {}, {"Rooms/A1/Content", "Rooms/B1/Content"}},
        {{"Content"}, ContentType::JsonDocument, {}},
        {{"Room A1", "Room B1"}, {}, {}},
        {{"No such label"}, {}, {}},
        {{}, ContentType::Font, {"Fonts/Main", "Fonts/Missing"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.labels));
        auto op = catalogue.locate(c.labels, c.type);
        EXPECT_FALSE(op.isDone());
        loop.frame();
        ASSERT_TRUE(op.isDone());
        EXPECT_TRUE(op.succeeded());
        ASSERT_TRUE(op.result());
        EXPECT_EQ(addresses(*op.result()), c.expected);
    }
}

namespace {
// Builds a location by hand, past the checks made when a catalogue is read, so that loads can be
// given paths those checks would refuse.
ContentLocation location(std::string address, std::string file, ContentType type) {
    ContentLocation l;
    l.address = std::move(address);
    l.file = std::move(file);
    l.type = type;
    return l;
}
} // namespace

TEST_F(CatalogueLoad, TypedLoadsFinishTheFrameAfterTheCallWithTheirStatus) {
    ContentLocation gone = location("Config/Gone", "config/gone.json", ContentType::JsonDocument);
    ContentLocation escape = location("Config/Escape", "../catalogue.json", ContentType::JsonDocument);
    // Points at an existing file inside the content folder, so the refusal is for the path's form,
    // not for where it leads.
    ContentLocation absolute = location("Config/Absolute", (content / "config/game.json").string(), ContentType::JsonDocument);
    struct Case {
        const char* name;
        // Returns the untyped state so that loads with different result types fit one table. The
        // typed operation is dropped at once, so a load has to finish without one being held.
        std::function<std::shared_ptr<const AsyncState>()> start;
        const char* error; // null: succeeds
    };
    // Reading an entry as something more basic works, such as a json as text or a template as
    // JSON, while the reverse, a text as a template, is an error. Locations passed in directly
    // have their paths checked at load time.
    const Case cases[] = {
        {"json", [&] { return catalogue.loadJson("Config/Game").state(); }, nullptr},
        {"text", [&] { return catalogue.loadText("Texts/Intro").state(); }, nullptr},
        {"json as text", [&] { return catalogue.loadText("Config/Game").state(); }, nullptr},
        {"template as json", [&] { return catalogue.loadJson("Rooms/A1/Content").state(); }, nullptr},
        {"sprite", [&] { return catalogue.loadSprite("Rooms/A1/Door").state(); }, nullptr},
        {"audio", [&] { return catalogue.loadAudioClip("Sounds/Door").state(); }, nullptr},
        {"font", [&] { return catalogue.loadFont("Fonts/Main").state(); }, nullptr},
        {"template", [&] { return catalogue.loadTemplate("Rooms/A1/Content").state(); }, nullptr},
        {"install-time pack", [&] { return catalogue.loadText("Extras/Note").state(); }, nullptr},
        {"by location", [&] { return catalogue.loadJson(*catalogue.find("Config/Game")).state(); }, nullptr},
        {"bad json", [&] { return catalogue.loadJson("Bad/Broken").state(); }, "bad/broken.json: not valid JSON: "},
        {"missing font", [&] { return catalogue.loadFont("Fonts/Missing").state(); }, "file not found: "},
        {"missing json", [&] { return catalogue.loadJson(gone).state(); }, "file not found: "},
        {"unknown address", [&] { return catalogue.loadJson("Rooms/Z9").state(); }, "unknown address: Rooms/Z9"},
        {"unknown address, template", [&] { return catalogue.loadTemplate("Rooms/Z9").state(); }, "unknown address: Rooms/Z9"},
        {"wrong type", [&] { return catalogue.loadSprite("Config/Game").state(); }, "Config/Game is a json, not a sprite"},
        {"text as template", [&] { return catalogue.loadTemplate("Texts/Intro").state(); }, "is a text, not a template"},
        {"on-demand pack", [&] { return catalogue.loadText("Rooms/B1/Intro").state(); }, "pack not downloaded: on_demand_level_pack_0"},
        {"path escape", [&] { return catalogue.loadJson(escape).state(); }, "path leaves its folder"},
        {"absolute path", [&] { return catalogue.loadJson(absolute).state(); }, "absolute path"},
    };
    LogCapture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::shared_ptr<const AsyncState> op = c.start();
        // Even errors that need no file access, such as an unknown address, wait for the frame, so
        // callers see one order of events.
        EXPECT_FALSE(op->isDone());
        loop.frame();
        ASSERT_TRUE(op->isDone());
        if (!c.error) {
            EXPECT_EQ(op->status(), AsyncStatus::Succeeded) << op->error();
            continue;
        }
        EXPECT_EQ(op->status(), AsyncStatus::Failed);
        EXPECT_NE(op->error().find(c.error), std::string::npos) << op->error();
        // The catalogue logs a failure with the same text the operation carries, so a caller need
        // not log it again.
        EXPECT_TRUE(log.contains(LogLevel::Error, op->error()));
    }
}

TEST_F(CatalogueLoad, LoadedValues) {
    auto json = catalogue.loadJson("Config/Game");
    auto text = catalogue.loadText("Texts/Intro");
    auto door = catalogue.loadSprite("Rooms/A1/Door");
    auto font = catalogue.loadFont("Fonts/Main");
    auto tmpl = catalogue.loadTemplate("Rooms/A1/Content");
    auto note = catalogue.loadText("Extras/Note");
    loop.frame();
    EXPECT_EQ(*json.result(), Json::parse(R"({"rooms": ["A1", "B1"], "hints": 3})"));
    EXPECT_EQ(*text.result(), "The door is locked.\n");
    const Sprite& s = *door.result();
    EXPECT_EQ(s.address, "Rooms/A1/Door");
    EXPECT_EQ(s.image, content / "rooms/a1/door.png");
    EXPECT_EQ(s.width, 48); // from the PNG header
    EXPECT_EQ(s.height, 20);
    EXPECT_FLOAT_EQ(s.pixelsPerUnit, 32);
    EXPECT_FALSE(s.placeholder);
    EXPECT_EQ(*font.result(), content / "fonts/main.ttf");
    ASSERT_TRUE(*tmpl.result());
    EXPECT_EQ((*tmpl.result())->name(), "RoomA1");
    EXPECT_EQ(*note.result(), "Extras ship with the build.\n");
}

// Absent art or sound does not fail a load. The result is flagged as placeholder or silent, so a
// caller that cares has to look at the flag, not the status. A sprite's size comes from its
// catalogue entry where one is stated, as the poster's 64 by 32, and is 100 by 100 for the entry
// that states none.
TEST_F(CatalogueLoad, MissingArtAndSoundLoadAsPlaceholdersAndSilentClips) {
    LogCapture log;
    auto poster = catalogue.loadSprite("Rooms/A1/Poster"); // file named, not there, size stated
    auto unnamed = catalogue.loadSprite("Sprites/Unnamed"); // no file, no size
    auto notPng = catalogue.loadSprite("Bad/Image");        // there, but not a PNG
    auto click = catalogue.loadAudioClip("Sounds/Click");   // no file
    auto door = catalogue.loadAudioClip("Sounds/Door");     // file named, not there
    loop.frame();
    for (auto* op : {&poster, &unnamed, &notPng}) ASSERT_TRUE(op->succeeded()) << op->error();
    EXPECT_TRUE(poster.result()->placeholder);
    EXPECT_EQ(poster.result()->width, 64);
    EXPECT_EQ(poster.result()->height, 32);
    EXPECT_TRUE(unnamed.result()->placeholder);
    EXPECT_TRUE(unnamed.result()->image.empty());
    EXPECT_EQ(unnamed.result()->width, 100);
    EXPECT_EQ(unnamed.result()->height, 100);
    EXPECT_TRUE(notPng.result()->placeholder);
    EXPECT_TRUE(log.contains(LogLevel::Error, "Bad/Image")); // only the broken image is logged
    EXPECT_FALSE(log.contains("Rooms/A1/Poster"));

    ASSERT_TRUE(click.succeeded());
    ASSERT_TRUE(door.succeeded());
    EXPECT_TRUE(click.result()->silent);
    EXPECT_FLOAT_EQ(click.result()->length, 0.25f);
    EXPECT_TRUE(door.result()->silent);
    EXPECT_FLOAT_EQ(door.result()->length, 1.5f);
    EXPECT_EQ(door.result()->file, content / "sounds/door.ogg");

    // With the file in place the clip is no longer silent.
    content_test::writeFile(content / "sounds/door.ogg", "OggS");
    // Without this release the clip would stay loaded and the next load would share the silent
    // one. The four bytes written above are enough, since silent follows the file's presence here,
    // not its decoding.
    catalogue.release(door);
    auto again = catalogue.loadAudioClip("Sounds/Door");
    loop.frame();
    EXPECT_FALSE(again.result()->silent);
}

TEST_F(CatalogueLoad, LoadsOfAnAddressShareOneAssetUntilTheLastRelease) {
    auto first = catalogue.loadText("Texts/Intro");
    auto second = catalogue.loadText("Texts/Intro");
    loop.frame();
    EXPECT_EQ(catalogue.referenceCount("Texts/Intro"), 2);

    // Shared: a change on disk is not seen while the asset is loaded.
    content_test::writeFile(content / "texts/intro.txt", "Changed.\n");
    auto third = catalogue.loadText("Texts/Intro");
    loop.frame();
    EXPECT_EQ(*third.result(), "The door is locked.\n");
    EXPECT_EQ(catalogue.referenceCount("Texts/Intro"), 3);

    // Release counts operations, not addresses: first gives back its one reference and a second
    // try returns false, so it cannot take away those of second and third. The count goes 3, 2, 1,
    // 0.
    EXPECT_TRUE(catalogue.release(first));
    EXPECT_FALSE(catalogue.release(first)); // once per load
    EXPECT_TRUE(catalogue.release(second));
    EXPECT_EQ(catalogue.referenceCount("Texts/Intro"), 1);
    EXPECT_TRUE(catalogue.release(third));
    EXPECT_EQ(catalogue.referenceCount("Texts/Intro"), 0);
    // At zero the asset is dropped, which is why the next load reads the changed file from disk.
    EXPECT_EQ(catalogue.loadedCount(), 0u);

    auto fresh = catalogue.loadText("Texts/Intro");
    loop.frame();
    EXPECT_EQ(*fresh.result(), "Changed.\n");

    // Templates are shared objects; a failed load holds nothing.
    auto a = catalogue.loadTemplate("Rooms/A1/Content");
    auto b = catalogue.loadTemplate("Rooms/A1/Content");
    auto bad = catalogue.loadJson("Bad/Broken");
    loop.frame();
    EXPECT_EQ(a.result()->get(), b.result()->get());
    EXPECT_EQ(catalogue.referenceCount("Bad/Broken"), 0);
    LogCapture quiet;
    // A failed load took no reference, so there is none to give back and the call returns false.
    EXPECT_FALSE(catalogue.release(bad));
}

// The count drops at once while the operation still runs to success in its frame. Completion does
// not take the reference again, so a caller who gave up early leaves nothing loaded behind.
TEST_F(CatalogueLoad, ReleasingBeforeTheFrameStillCompletesAndHoldsNothing) {
    auto op = catalogue.loadJson("Config/Game");
    EXPECT_TRUE(catalogue.release(op));
    EXPECT_EQ(catalogue.referenceCount("Config/Game"), 0);
    loop.frame();
    EXPECT_TRUE(op.succeeded());
    EXPECT_EQ(catalogue.referenceCount("Config/Game"), 0);
}

TEST_F(CatalogueLoad, AsyncCatalogueMakesEarlyRequestsWait) {
    // A separate catalogue, since the fixture's own is already read and would not make requests
    // wait.
    Catalogue late(content, data);
    auto init = late.initializeAsync();
    EXPECT_TRUE(late.isLoading());
    EXPECT_EQ(late.initializeAsync().state(), init.state()); // one read at a time
    auto found = late.locate({"Config"});
    auto text = late.loadText("Texts/Intro");
    auto released = late.loadJson("Config/Game");
    late.release(released); // before the catalogue was even read
    EXPECT_FALSE(found.isDone());
    stepUntilDone(init);
    EXPECT_TRUE(init.succeeded());
    EXPECT_FALSE(late.isLoading());
    EXPECT_EQ(late.entries().size(), 16u);
    EXPECT_FALSE(text.isDone()); // its completion comes a frame later
    loop.frame();
    EXPECT_EQ(addresses(*found.result()), (Strings{"Config/Game", "Bad/Broken"}));
    EXPECT_EQ(*text.result(), "The door is locked.\n");
    EXPECT_TRUE(released.succeeded());
    // The early release was remembered while the request waited: the load still succeeds but holds
    // nothing, whereas the text, which was not released, has its one reference.
    EXPECT_EQ(late.referenceCount("Config/Game"), 0);
    EXPECT_EQ(late.referenceCount("Texts/Intro"), 1);
}

// After the failed read the waiting load is carried out against an empty catalogue, so it reports
// an unknown address, while the read error is found only on init.
TEST_F(CatalogueLoad, AsyncCatalogueThatIsMissingFails) {
    LogCapture log;
    Catalogue none(tmp / "nowhere");
    auto init = none.initializeAsync();
    auto text = none.loadText("Texts/Intro");
    stepUntilDone(init);
    EXPECT_EQ(init.status(), AsyncStatus::Failed);
    EXPECT_NE(init.error().find("cannot read the catalogue"), std::string::npos);
    loop.frame();
    EXPECT_EQ(text.error(), "unknown address: Texts/Intro");
}

// Both operations are held outside the block so that they outlive the catalogue. They fail inside
// its destructor, so their errors can be checked without a frame in between.
TEST_F(CatalogueLoad, DestroyingTheCatalogueFailsWaitingRequests) {
    AsyncOperation<std::string> text;
    AsyncOperation<> init;
    {
        Catalogue late(content);
        init = late.initializeAsync();
        text = late.loadText("Texts/Intro");
    }
    EXPECT_EQ(text.error(), "catalogue destroyed");
    EXPECT_EQ(init.error(), "catalogue destroyed");
    // No assertion follows: the point is that handling the late result must not touch the
    // destroyed catalogue.
    step(); // the worker's result arrives for a catalogue that is gone
}
