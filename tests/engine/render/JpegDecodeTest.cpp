// JPEG pictures decode to opaque RGBA8 images with their colours; bytes that
// are not a whole JPEG picture, or one over the pixel limit, are refused
// with a reason. The fixture was written by a real encoder (ImageMagick): a
// 16 x 8 gradient from red at the top to blue at the bottom.
#include "engine/render/JpegIO.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

std::vector<uint8_t> fixture() {
    std::ifstream in(std::filesystem::path(DESKBOUND_TESTDATA_DIR) / "images" / "offer_background.jpg", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

bool near(engine::Rgba8 got, engine::Rgba8 want) {
    const auto close = [](int a, int b) { return std::abs(a - b) <= 12; };
    return close(got.r, want.r) && close(got.g, want.g) && close(got.b, want.b) && got.a == 255;
}

TEST(JpegDecode, AnEncodersPictureDecodesWithItsSizeAndColours) {
    const std::vector<uint8_t> bytes = fixture();
    ASSERT_TRUE(engine::JpegIO::isJpeg(bytes));
    std::string error;
    const auto image = engine::JpegIO::decode(bytes, &error);
    ASSERT_TRUE(image) << error;
    EXPECT_EQ(image->width(), 16);
    EXPECT_EQ(image->height(), 8);
    EXPECT_TRUE(near(image->pixel(0, 0), {208, 48, 48, 255})) << "the top row is red";
    EXPECT_TRUE(near(image->pixel(15, 7), {48, 48, 208, 255})) << "the bottom row is blue";
}

TEST(JpegDecode, WhatIsNotAWholePictureIsRefusedWithAReason) {
    const std::vector<uint8_t> whole = fixture();
    ASSERT_GT(whole.size(), 100u);
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        uint64_t maxPixels;
    } cases[] = {
        {"empty", {}, engine::JpegIO::kNoPixelLimit},
        {"a PNG signature", {0x89, 'P', 'N', 'G', 13, 10, 26, 10}, engine::JpegIO::kNoPixelLimit},
        {"only the start marker", {0xFF, 0xD8, 0xFF, 0xE0}, engine::JpegIO::kNoPixelLimit},
        {"cut in half", {whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(whole.size() / 2)}, engine::JpegIO::kNoPixelLimit},
        {"over the pixel limit", whole, 16 * 8 - 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_FALSE(engine::JpegIO::decode(c.bytes, &error, c.maxPixels));
        EXPECT_FALSE(error.empty());
    }
    EXPECT_TRUE(engine::JpegIO::decode(whole, nullptr, 16 * 8)) << "exactly at the limit decodes";
}

} // namespace
