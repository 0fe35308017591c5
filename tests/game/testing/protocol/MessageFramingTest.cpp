/*
 * Checks how a message is framed for the wire: four length bytes go ahead of the text, and a
 * decoded length is judged before use.
 */
#include "game/testing/protocol/MessageFraming.h"

#include <gtest/gtest.h>

namespace game::testing {
namespace {

TEST(MessageFraming, TheLengthGoesFirstInBigEndianOrder) {
    const std::string framed = MessageFraming::frame("{\"a\":1}");
    ASSERT_EQ(framed.size(), 11u);
    // The explicit count 4 is needed because the text starts with zero bytes, where a plain
    // literal would end.
    EXPECT_EQ(framed.substr(0, 4), std::string("\0\0\0\7", 4));
    EXPECT_EQ(framed.substr(4), "{\"a\":1}");

    // Three different bytes reveal a swapped order.
    const std::string big = MessageFraming::frame(std::string(0x010203, 'x'));
    EXPECT_EQ(big.substr(0, 4), std::string("\0\x01\x02\x03", 4));
}

TEST(MessageFraming, LengthsAreSignedAndHeldToOneMebibyte) {
    struct Case {
        unsigned char header[4];
        int32_t length;
        bool valid;
    };
    // Zero and negative lengths are refused; 1048576 is the last accepted.
    const Case cases[] = {
        {{0, 0, 0, 0}, 0, false},
        {{0, 0, 0, 1}, 1, true},
        {{0, 0x10, 0, 0}, 1048576, true},
        {{0, 0x10, 0, 1}, 1048577, false},
        {{0xFF, 0xFF, 0xFF, 0xFF}, -1, false},
        {{0x80, 0, 0, 0}, INT32_MIN, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MessageFraming::decodeLength(c.header), c.length);
        EXPECT_EQ(MessageFraming::validLength(c.length), c.valid) << c.length;
    }
}

} // namespace
} // namespace game::testing
