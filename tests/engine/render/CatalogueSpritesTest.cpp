/*
 * Writes a small catalogue with its picture files to a temporary directory, then resolves sprites
 * from it by address and draws one of them. The fixture lays out one usable picture, one entry
 * with a size but no file, one damaged file and one entry of another type. The test installs a
 * catalogue-backed source in SpriteSource, checks what each address gives, and then renders frames
 * before and after the picture file changes.
 */
#include "RenderTestUtil.h"

#include "engine/content/Catalogue.h"
#include "engine/log/Log.h"
#include "engine/render/CatalogueSprites.h"
#include "engine/render/PngIO.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>

using namespace rendertest;
namespace fs = std::filesystem;

namespace {

struct CatalogueFixture : RenderFixture {
    // The process id in the name keeps test processes running side by side out of each other's
    // files.
    fs::path dir = fs::temp_directory_path() / ("deskbound-catalogue-sprites-" + std::to_string(::getpid()));
    void SetUp() override {
        RenderFixture::SetUp();
        fs::remove_all(dir);
        fs::create_directories(dir / "rooms");
        Image door(4, 8, kGreen);
        ASSERT_TRUE(PngIO::write(dir / "rooms" / "door.png", door));
        std::ofstream(dir / "rooms" / "broken.png") << "not a png";
        std::ofstream(dir / "rooms" / "notes.json") << "{}";
        // The temporary stream closes at the end of the statement, so the file is complete before
        // a test reads it.
        std::ofstream(dir / "catalogue.json") << R"({"entries": [
          {"address": "Rooms/A1/Door", "file": "rooms/door.png", "type": "sprite", "pixelsPerUnit": 2},
          {"address": "Rooms/A1/Shelf", "type": "sprite", "size": [300, 100], "pixelsPerUnit": 100},
          {"address": "Rooms/A1/Broken", "file": "rooms/broken.png", "type": "sprite"},
          {"address": "Rooms/A1/Notes", "file": "rooms/notes.json", "type": "json"}
        ]})";
    }
    void TearDown() override {
        RenderFixture::TearDown();
        fs::remove_all(dir);
    }
};

} // namespace

TEST_F(CatalogueFixture, AddressesResolveThroughTheCatalogue) {
    Catalogue catalogue(dir);
    ASSERT_TRUE(catalogue.initialize());
    SpriteSource::set(catalogueSprites(catalogue));
    LogCapture log;

    auto door = SpriteSource::resolve("Rooms/A1/Door");
    ASSERT_TRUE(door && door->hasImage());
    EXPECT_EQ(door->texture->width(), 4);
    // 4 x 8 pixels at 2 pixels per unit make 2 x 4 world units.
    EXPECT_EQ(door->worldSize(), (Vec2{2, 4}));

    auto shelf = SpriteSource::resolve("Rooms/A1/Shelf");
    EXPECT_FALSE(shelf->hasImage());
    EXPECT_EQ(shelf->worldSize(), (Vec2{3, 1})) << "placeholder of the stated size";

    // A failed address still gives a sprite object, only without an image; the log tells the
    // causes apart.
    EXPECT_FALSE(SpriteSource::resolve("Rooms/A1/Broken")->hasImage());
    EXPECT_TRUE(log.contains(LogLevel::Error, "sprite 'Rooms/A1/Broken'"));
    EXPECT_FALSE(SpriteSource::resolve("Rooms/A1/Notes")->hasImage());
    EXPECT_TRUE(log.contains(LogLevel::Error, "'Rooms/A1/Notes' is a json, not a sprite"));
    EXPECT_FALSE(SpriteSource::resolve("Nowhere")->hasImage());
    EXPECT_TRUE(log.contains(LogLevel::Warning, "sprite 'Nowhere' is not in the catalogue"));

    // Drawn in a frame, from scene-style addresses.
    addCamera();
    SpriteRenderer* r = addSprite("Door", kRed);
    r->setSprite("Rooms/A1/Door");
    draw();
    EXPECT_EQ(at({0, 1.5f, 0}), kGreen);

    // A new picture shows once the cache is cleared.
    ASSERT_TRUE(PngIO::write(dir / "rooms" / "door.png", Image(4, 8, kBlue)));
    draw();
    EXPECT_EQ(at({0, 1.5f, 0}), kGreen) << "kept until cleared";
    // The renderer keeps its address: no second setSprite() is needed for the new picture to
    // appear.
    SpriteSource::clearCache();
    draw();
    EXPECT_EQ(at({0, 1.5f, 0}), kBlue);
    // The source is static state that would outlast this test, so it is emptied while the local
    // catalogue still exists.
    SpriteSource::set({});
}
