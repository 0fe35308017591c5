// Image sizes from the PNG header.

#include "engine/content/PngHeader.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {

// Builds the first 29 bytes of a PNG: the 8-byte signature, the IHDR chunk's length and name, both
// sizes with the high byte first, then five more header bytes. 70000 is 0x00011170, so its width
// goes out as 00 01 11 70.
std::vector<unsigned char> header(uint32_t w, uint32_t h) {
    std::vector<unsigned char> b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    for (uint32_t v : {w, h})
        for (int shift = 24; shift >= 0; shift -= 8) b.push_back(static_cast<unsigned char>(v >> shift));
    b.insert(b.end(), {8, 6, 0, 0, 0});
    return b;
}

} // namespace

TEST(PngHeader, ReadsTheSizeAndRejectsWhatIsNotAPng) {
    std::string error;
    auto big = header(70000, 3);
    std::optional<PngSize> size = PngHeader::parse(big.data(), big.size(), &error);
    ASSERT_TRUE(size) << error;
    EXPECT_EQ(size->width, 70000);
    EXPECT_EQ(size->height, 3);

    struct Case {
        const char* name;
        std::vector<unsigned char> bytes;
        const char* error;
    };
    auto badSignature = header(4, 4);
    badSignature[1] = 'Q';
    auto noIhdr = header(4, 4);
    noIhdr[12] = 'X';
    auto truncated = header(4, 4);
    // The height takes bytes 20 to 23, so a length of 23 cuts off its last byte.
    truncated.resize(23);
    // 0x80000000 is one more than a signed 32-bit int can hold, so it must be refused and not come
    // back negative.
    const Case cases[] = {
        {"signature", badSignature, "not a PNG image"},
        {"IHDR", noIhdr, "without an IHDR"},
        {"truncated", truncated, "too short"},
        {"zero width", header(0, 4), "bad size"},
        {"too high", header(4, 0x80000000u), "bad size"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(PngHeader::parse(c.bytes.data(), c.bytes.size(), &error));
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
    EXPECT_FALSE(PngHeader::read("/nonexistent/image.png", &error));
}
