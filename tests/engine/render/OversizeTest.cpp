// Sprites and PNG images far too large: a huge scale, a header claiming
// billions of pixels, images over the pixel budget. Each draws as the
// placeholder (with a log line) instead of overflowing or
// allocating what the file claims.

#include "RenderTestUtil.h"
#include "support/TempDir.h"

#include "engine/content/Sprite.h"
#include "engine/log/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/ImageBudget.h"
#include "engine/render/PlaceholderArt.h"
#include "engine/render/PngIO.h"

#include <array>
#include <fstream>
#include <limits>

using namespace rendertest;

namespace {

// The bit-by-bit CRC-32 that PNG chunks use. The register starts as all ones and is inverted at
// the end; 0u - (c & 1u) is all ones when the low bit is set and zero otherwise, so the polynomial
// is applied only for set bits without a branch.
uint32_t crc32(const uint8_t* p, size_t n) {
    uint32_t c = 0xffffffffu;
    for (size_t i = 0; i < n; ++i) {
        c ^= p[i];
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xedb88320u & (0u - (c & 1u)));
    }
    return ~c;
}

// Writes the highest byte first, as PNG stores its numbers: 16384 becomes 00 00 40 00. The four
// bytes from at on must already exist, since the vector is not grown.
void putBigEndian(std::vector<uint8_t>& bytes, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes[at + size_t(i)] = uint8_t(v >> (24 - 8 * i));
}

// A valid small PNG whose header (with a correct checksum) claims w x h.
std::vector<uint8_t> pngClaiming(uint32_t w, uint32_t h) {
    std::vector<uint8_t> bytes = *PngIO::encode(Image(1, 1, kRed));
    // The 8-byte signature, the chunk length and the chunk type take 4 + 4 bytes more, so the
    // width starts at 16 and the height at 20. The checksum follows the 13 header bytes at 29 and
    // must be computed last, because it covers both changed numbers.
    putBigEndian(bytes, 16, w);
    putBigEndian(bytes, 20, h);
    putBigEndian(bytes, 29, crc32(bytes.data() + 12, 17)); // "IHDR" and its 13 bytes
    return bytes;
}

void writeBytes(const std::filesystem::path& file, const std::vector<uint8_t>& bytes) {
    // Binary mode keeps the bytes as they are, and the temporary stream closes the file before the
    // function returns.
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

struct OversizeFixture : RenderFixture {
    test_support::TempDir dir;
    // The budget is shared static state that a test here lowers. Restoring it in TearDown works
    // even when an assertion ends the test early.
    void TearDown() override {
        ImageBudget::setTotalPixels(ImageBudget::kMaxTotalPixels);
        RenderFixture::TearDown();
    }
    std::filesystem::path png(const std::string& name, const Image& image) {
        PngIO::write(dir.path() / name, image);
        return dir.path() / name;
    }
};

} // namespace

TEST_F(OversizeFixture, HugeScalesAndClaimedSizesGiveAClampedPlaceholder) {
    addCamera("Cam", {1, 1, 1, 1});
    const int kHuge = std::numeric_limits<int>::max();
    struct Case {
        const char* name;
        int pixels;   // the placeholder's claimed size
        float scale;
    };
    // The values aim at different overflows: 100 pixels times 3e7 is 3e9, past the largest int,
    // and 3e38 is so near the largest float that doubling it gives infinity. Zero and NaN cover
    // sizes with no usable extent.
    const Case cases[] = {
        {"scaled 3e7", 100, 3e7f},
        {"scaled 3e38", 100, 3e38f},
        {"claims 2^31-1 pixels", kHuge, 1},
        {"both", kHuge, 3e7f},
        {"scaled to nothing", 100, 0},
        {"scaled by NaN", 100, std::numeric_limits<float>::quiet_NaN()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* go = world().createObject("Crate");
        auto* r = go->addComponent<SpriteRenderer>();
        r->setSprite(SpriteImage::placeholder("Crate", c.pixels, c.pixels));
        go->transform().setLocalScale({c.scale, c.scale, 1});
        DrawList list;
        // Collecting by hand gives access to the texture chosen for the item. Every case must
        // yield one item with a texture 8 to 1024 pixels wide, whatever size was claimed.
        r->collect(list);
        ASSERT_EQ(list.items.size(), 1u);
        ASSERT_TRUE(list.items[0].texture);
        EXPECT_GE(list.items[0].texture->width(), 8);
        EXPECT_LE(list.items[0].texture->width(), 1024);
        draw(); // the whole target is clipped, nothing overflows
        // Removes the crate at once so that the next case draws only its own; go and r must not be
        // used after this.
        world().destroyImmediate(go);
    }
}

TEST_F(OversizeFixture, APngClaimingAHugeSizeIsNotDecoded) {
    // The claim is 268,435,456 pixels, or 1 GiB as RGBA8, while the data behind the header holds a
    // single pixel.
    const std::vector<uint8_t> bytes = pngClaiming(16384, 16384);
    ASSERT_LT(bytes.size(), 100u) << "a tiny file";
    std::string error;
    EXPECT_FALSE(PngIO::decode(bytes, &error, ImageBudget::kMaxImagePixels));
    // The short data could make decoding fail too, so the message is checked to show that the size
    // was the reason.
    EXPECT_NE(error.find("16384x16384 is over the budget"), std::string::npos) << error;

    writeBytes(dir.path() / "huge.png", bytes);
    LogCapture capture;
    Sprite record;
    record.address = "Rooms/A1/Huge";
    record.image = dir.path() / "huge.png";
    record.width = record.height = 16384;
    auto sprite = SpriteSource::fromRecord(record);
    ASSERT_TRUE(sprite);
    EXPECT_FALSE(sprite->hasImage()) << "drawn as the placeholder";
    // The sprite keeps the size stated in the record although no pixels are held for it.
    EXPECT_EQ(sprite->rect.width, 16384);
    EXPECT_TRUE(capture.contains(LogLevel::Error, "huge.png: PNG size 16384x16384 is over the budget"));
    EXPECT_EQ(ImageBudget::heldPixels(), 0u);
}

TEST_F(OversizeFixture, TexturesShareATotalBudgetWhileTheyLive) {
    const auto first = png("first.png", Image(8, 8, kRed));
    const auto second = png("second.png", Image(8, 8, kBlue));
    // Two 8 x 8 pictures need 128 pixels, so a total of 100 has room for either one but not for
    // both.
    ImageBudget::setTotalPixels(100);

    auto held = SpriteSource::loadTexture(first);
    ASSERT_TRUE(held);
    EXPECT_EQ(ImageBudget::heldPixels(), 64u);
    EXPECT_EQ(ImageBudget::available(), 36u);
    {
        LogCapture capture;
        EXPECT_FALSE(SpriteSource::loadTexture(second)) << "64 more pixels do not fit";
        EXPECT_TRUE(capture.contains(LogLevel::Error, "second.png: PNG size 8x8 is over the budget of 36 pixels"));
    }
    EXPECT_EQ(SpriteSource::loadTexture(first), held) << "a held texture is shared, not counted again";

    // This was the last owner: the count drops to zero, so the lookup that shared the texture does
    // not keep it alive.
    held.reset();
    EXPECT_EQ(ImageBudget::heldPixels(), 0u);
    EXPECT_TRUE(SpriteSource::loadTexture(second)) << "released pixels are free again";
}
