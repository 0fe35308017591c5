/*
 * Checks how Guid makes, prints, parses, orders and lays out its values, and that the bounded draw
 * of SecureRandom keeps to its range. One generation test passes a seeded Random, so its values
 * repeat from run to run; the other passes no source. The text and byte-order tests get their
 * reference value from Guid::parse, so a parsing fault shows in them as well.
 */
#include "engine/util/Guid.h"

#include "engine/util/Random.h"
#include "engine/util/SecureRandom.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace engine {
namespace {

TEST(Guid, NewV4HasVersionAndVariantBits) {
    Random random(42);
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        const Guid g = Guid::newV4(random);
        const std::string text = g.toString();
        // Stops the test on a wrong length, since the fixed indexes below reach up to text[23].
        ASSERT_EQ(text.size(), 36u);
        EXPECT_EQ(g.version(), 4);
        EXPECT_EQ(text[14], '4');
        // Index 19 opens the fourth group (8+1+4+1+4+1 characters precede it). Its top two bits
        // are the variant 10, so the digit runs from 1000 to 1011 in binary, 8 to b.
        EXPECT_NE(std::string("89ab").find(text[19]), std::string::npos) << text;
        for (size_t k : {8u, 13u, 18u, 23u}) EXPECT_EQ(text[k], '-');
        EXPECT_EQ(text.find_first_not_of("0123456789abcdef-"), std::string::npos) << text;
        EXPECT_EQ(Guid::parse(text), g);
        seen.insert(text);
    }
    EXPECT_EQ(seen.size(), 200u);

    Random a(7), b(7);
    EXPECT_EQ(Guid::newV4(a), Guid::newV4(b)); // the random source decides
}

TEST(Guid, AnUnseededV4ComesFromTheKernelAndNeverRepeats) {
    std::set<Guid> seen;
    for (int i = 0; i < 1000; ++i) {
        const Guid g = Guid::newV4();
        EXPECT_EQ(g.version(), 4);
        EXPECT_EQ(g.bytes()[8] & 0xC0, 0x80) << g.toString();
        seen.insert(g);
    }
    EXPECT_EQ(seen.size(), 1000u);
}

TEST(SecureRandomTest, BelowStaysInItsBoundAndReachesEveryValue) {
    // Nothing lies below 0, yet a zero bound must return 0.
    EXPECT_EQ(SecureRandom::below(0), 0u);
    EXPECT_EQ(SecureRandom::below(1), 0u);
    std::set<uint64_t> seen;
    // With 62 equally likely values, 2000 draws miss a given one with a chance of about e^-32, so
    // a full set is a stable expectation.
    for (int i = 0; i < 2000; ++i) {
        const uint64_t v = SecureRandom::below(62);
        ASSERT_LT(v, 62u);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 62u);
    EXPECT_LT(SecureRandom::below(UINT64_MAX), UINT64_MAX);
}

TEST(Guid, ParseAcceptsTheDotNetForms) {
    const Guid expected = *Guid::parse("00112233-4455-6677-8899-aabbccddeeff");
    const std::vector<const char*> forms = {
        "00112233-4455-6677-8899-AABBCCDDEEFF",   "00112233445566778899aabbccddeeff",
        "{00112233-4455-6677-8899-aabbccddeeff}", "(00112233-4455-6677-8899-aabbccddeeff)",
        "  00112233-4455-6677-8899-aabbccddeeff\n",
    };
    for (const char* f : forms) EXPECT_EQ(Guid::parse(f), expected) << f;
    EXPECT_EQ(expected.toString(), "00112233-4455-6677-8899-aabbccddeeff");
}

TEST(Guid, ParseRejectsBadText) {
    // Near misses, including a digit too few or too many, a dropped hyphen, mismatched brackets,
    // and braces around the form without hyphens.
    const std::vector<const char*> bad = {
        "",
        "00112233-4455-6677-8899-aabbccddeef",
        "00112233-4455-6677-8899-aabbccddeeffa",
        "0011223344556677-8899-aabbccddeeff",
        "00112233-4455-6677-8899_aabbccddeeff",
        "00112233-4455-6677-8899-aabbccddeefg",
        "{00112233-4455-6677-8899-aabbccddeeff)",
        "{00112233445566778899aabbccddeeff}",
    };
    for (const char* b : bad) EXPECT_FALSE(Guid::parse(b).has_value()) << b;
}

TEST(Guid, DotNetByteOrder) {
    const Guid g = *Guid::parse("00112233-4455-6677-8899-aabbccddeeff");
    // The first three fields (4, 2 and 2 bytes) are stored low byte first, so 00112233 becomes 33
    // 22 11 00; the last eight bytes keep their text order.
    const Guid::Bytes dotNet = {0x33, 0x22, 0x11, 0x00, 0x55, 0x44, 0x77, 0x66,
                                0x88, 0x99, 0xaa, 0xbb, 0xcc, 0xdd, 0xee, 0xff};
    EXPECT_EQ(g.toByteArray(), dotNet);
    EXPECT_EQ(Guid::fromByteArray(dotNet), g);
}

TEST(Guid, EmptyAndOrdering) {
    EXPECT_TRUE(Guid().isEmpty());
    EXPECT_EQ(Guid().toString(), "00000000-0000-0000-0000-000000000000");
    // Ordering must weigh the leftmost digits most; comparing from the last byte would reverse
    // this result.
    EXPECT_LT(*Guid::parse("00000000-0000-0000-0000-000000000001"), *Guid::parse("10000000-0000-0000-0000-000000000000"));
}

} // namespace
} // namespace engine
