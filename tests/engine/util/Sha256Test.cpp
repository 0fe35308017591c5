// SHA-256 (FIPS 180-2 examples) and HMAC-SHA256 (RFC 4231 test cases) as the
// engine's wrapper of libcrypto gives them, whole and fed in pieces.
#include "engine/util/Sha256.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace engine {
namespace {

// Hashes each input in one call and again in pieces, then checks that a finished object stays
// finished. The 56-byte text leaves no room in its 64-byte block for the padding and length, which
// forces a second block; the million letters fill exactly 15625 blocks.
TEST(Sha256Test, DigestsMatchTheStandardVectorsWhateverThePieces) {
    struct Case {
        std::string input;
        const char* digest;
    };
    const Case cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Sha256::of(c.input), c.digest) << c.input.size() << " bytes";
        Sha256 pieces; // uneven pieces across the block edges
        // Sizes run 1, 4, 13, 40, 24, 73 and so on. The remainder plus 1 keeps n between 1 and 97,
        // so the loop always advances, and min cuts the last piece to what is left. The empty
        // input never enters the loop, so an object that was never updated must give the digest of
        // the empty message.
        for (size_t at = 0, n = 1; at < c.input.size(); at += n, n = n * 3 % 97 + 1)
            pieces.update(c.input.data() + at, std::min(n, c.input.size() - at));
        EXPECT_EQ(pieces.hex(), c.digest) << c.input.size() << " bytes in pieces";
        // hex() has already ended the hash, so digest() must return the kept result and not end it
        // again.
        EXPECT_EQ(Sha256::toHex(pieces.digest()), c.digest) << "a second read gives the same digest";
        pieces.update("more");
        EXPECT_EQ(pieces.hex(), c.digest) << "an ended digest takes nothing more";
    }
}

// Covers keys shorter and longer than a block, binary keys and an empty key.
TEST(Sha256Test, MessageCodesMatchTheRfc4231Cases) {
    struct Case {
        std::string key;
        std::string message;
        const char* hex; // case 5 is compared on its first 128 bits only
    };
    std::string counting;
    // Builds the 25 bytes 0x01 to 0x19.
    for (char c = 1; c <= 25; ++c) counting += c;
    // 131 bytes exceed the 64-byte block, so HMAC replaces this key by its hash before use.
    const std::string bigKey(131, '\xaa');
    const Case cases[] = {
        {std::string(20, '\x0b'), "Hi There", "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7"},
        {"Jefe", "what do ya want for nothing?", "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"},
        {std::string(20, '\xaa'), std::string(50, '\xdd'), "773ea91e36800e46854db8ebd09181a72959098b3ef8c122d9635514ced565fe"},
        {counting, std::string(50, '\xcd'), "82558a389a443c0ea4cc819899f2083a85f0faa3e578f8077a2e3ff46729665b"},
        {std::string(20, '\x0c'), "Test With Truncation", "a3b6167473100ee06e0c796c2955552b"},
        {bigKey, "Test Using Larger Than Block-Size Key - Hash Key First",
         "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54"},
        {bigKey,
         "This is a test using a larger than block-size key and a larger than block-size data. The key needs to be "
         "hashed before being used by the HMAC algorithm.",
         "9b09ffa71b942fcb27635fbcd5b0e944bfdc63644f0713938a7f51535c3a35e2"},
        {"", "", "b613679a0814d9ec772f95d778c35fc5ff1697c493715653c6c712144292c5ad"}, // no key at all
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        const std::string expected = c.hex;
        // Cuts the result to the length of the expected text: 32 hex digits are 128 bits, while a
        // full 64-digit code is compared whole.
        EXPECT_EQ(Sha256::toHex(Sha256::hmac(c.key, c.message)).substr(0, expected.size()), expected);
    }
}

} // namespace
} // namespace engine
