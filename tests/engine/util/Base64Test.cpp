/*
 * Checks the encoder and decoder against fixed pairs of text and by encoding bytes and decoding
 * them again. Decoding yields an optional, so rejected input appears as an empty result.
 */
#include "engine/util/Base64.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

std::string text(const std::vector<uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

TEST(Base64, StandardVectors) {
    struct Case {
        const char* plain;
        const char* encoded;
    };
    const std::vector<Case> cases = {
        {"", ""},         {"f", "Zg=="},        {"fo", "Zm8="},         {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(base64Encode(std::string_view(c.plain)), c.encoded);
        const auto decoded = base64Decode(c.encoded);
        ASSERT_TRUE(decoded.has_value()) << c.encoded;
        EXPECT_EQ(text(*decoded), c.plain);
    }
}

TEST(Base64, AllByteValuesRoundTrip) {
    std::vector<uint8_t> bytes(256);
    // Counting down from 255 puts 0xFF 0xFE 0xFD first, which encodes to "//79". The 256 bytes are
    // 85 groups of three and one left over, so a padded ending is covered too.
    for (int i = 0; i < 256; ++i) bytes[i] = static_cast<uint8_t>(255 - i);
    const std::string encoded = base64Encode(bytes);
    EXPECT_NE(encoded.find('+'), std::string::npos);
    EXPECT_NE(encoded.find('/'), std::string::npos);
    EXPECT_EQ(base64Decode(encoded), bytes);
}

TEST(Base64, DecodeSkipsWhiteSpace) {
    EXPECT_EQ(text(*base64Decode(" Zm9v\r\nYmFy\t")), "foobar");
    EXPECT_EQ(text(*base64Decode("Zg = =")), "f");
}

TEST(Base64, DecodeRejectsBadInput) {
    // Covers lengths that are not whole groups of four, padding in the wrong place, data after
    // padding, and the URL alphabet's '-' and '_'.
    const std::vector<const char*> bad = {
        "Zm9", "Zm9vY", "Zm9v!", "Zg=a", "=Zg=", "Zg===", "Z===", "====", "Zg==Zg==", "Zm-v", "Zm_v",
    };
    for (const char* b : bad) EXPECT_FALSE(base64Decode(b).has_value()) << b;
}

} // namespace
} // namespace engine
