// PNG encoding in one pass: what is written reads back identical, for
// pictures that compress well and for noise that does not compress at all.
#include "engine/render/PngIO.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <random>

using engine::Image;
using engine::PngIO;

namespace {

Image noise(int w, int h, uint32_t seed) {
    std::mt19937 random(seed);
    Image img(w, h);
    for (size_t i = 0; i < img.byteSize(); ++i) img.data()[i] = static_cast<uint8_t>(random());
    return img;
}

std::vector<uint8_t> fileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

TEST(PngEncode, WrittenOnceReadsBackIdentical) {
    struct Case {
        const char* name;
        Image image;
    };
    const Case cases[] = {
        {"one pixel", Image(1, 1, {1, 2, 3, 4})},
        {"flat 1080p", Image(1920, 1080, {250, 250, 250, 255})},
        {"noise, wider than tall", noise(517, 3, 1)},
        {"noise, taller than wide", noise(3, 401, 2)},
        {"noise 256 x 256", noise(256, 256, 3)},
    };
    test_support::TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        auto bytes = PngIO::encode(c.image, &error);
        ASSERT_TRUE(bytes) << error;
        EXPECT_EQ(*PngIO::decode(*bytes), c.image);
        // The file holds the same bytes as the encoding, and encoding again gives them again.
        const auto file = dir.path() / "shot.png";
        ASSERT_TRUE(PngIO::write(file, c.image, &error)) << error;
        EXPECT_EQ(fileBytes(file), *bytes);
        EXPECT_EQ(*PngIO::encode(c.image), *bytes);
        auto back = PngIO::read(file, &error);
        ASSERT_TRUE(back) << error;
        EXPECT_EQ(*back, c.image);
    }
}
