// Digests, message codes and the receipt check.
#include "platform/store/ReceiptSigner.h"
#include "platform/store/Sha256.h"
#include "platform/store/Store.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using platform::Purchase;
using platform::ReceiptSigner;
using platform::Sha256;

TEST(ReceiptSignerTest, DigestsAndMessageCodesMatchTheStandardVectors) {
    struct Case {
        std::string key; // empty: a plain digest
        std::string message;
        const char* hex;
    } cases[] = {
        {"", "", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"", "abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"", "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {"Jefe", "what do ya want for nothing?", "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"},
        {std::string(131, '\xaa'), "Test Using Larger Than Block-Size Key - Hash Key First",
         "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        EXPECT_EQ(Sha256::hex(c.key.empty() ? Sha256::digest(c.message) : Sha256::hmac(c.key, c.message)), c.hex);
    }
}

TEST(ReceiptSignerTest, OnlyAReceiptSignedWithTheKeyForThisOrderAndStateVerifies) {
    const ReceiptSigner signer("a-key-of-sixteen-chars");
    Purchase paid{"coins_500", "order-1", platform::PurchaseStatus::Succeeded, "", ReceiptSigner::receipt("order-1", "coins_500", "paid"), ""};
    paid.signature = signer.sign(paid.receipt);
    struct Case {
        const char* name;
        std::function<void(Purchase&)> change;
        const char* state;
        bool verifies;
    } cases[] = {
        {"as signed", [](Purchase&) {}, "paid", true},
        {"a pending receipt taken for paid", [](Purchase&) {}, "pending", false},
        {"another product", [](Purchase& p) { p.productId = "coins_9000"; }, "paid", false},
        {"another order", [](Purchase& p) { p.transactionId = "order-2"; }, "paid", false},
        {"an edited receipt", [](Purchase& p) { p.receipt[p.receipt.size() - 3] = 'X'; }, "paid", false},
        {"a changed signature", [](Purchase& p) { p.signature[0] = p.signature[0] == 'a' ? 'b' : 'a'; }, "paid", false},
        {"no signature", [](Purchase& p) { p.signature.clear(); }, "paid", false},
        {"signed with another key", [](Purchase& p) { p.signature = ReceiptSigner("another-key-0123456").sign(p.receipt); }, "paid", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Purchase p = paid;
        c.change(p);
        EXPECT_EQ(signer.verify(p, c.state), c.verifies);
    }
    EXPECT_FALSE(ReceiptSigner().verify(paid, "paid")) << "without a key nothing verifies";
    EXPECT_EQ(ReceiptSigner().sign("x"), "");
}

TEST(ReceiptSignerTest, TheKeyComesFromAFileAndABadFileGivesNoKey) {
    test_support::TempDir dir;
    struct Case {
        const char* name;
        const char* text; // nullptr: no file
        bool key;
    } cases[] = {
        {"a key", R"({"receiptKey": "0123456789abcdef0"})", true},
        {"too short", R"({"receiptKey": "short"})", false},
        {"not text", R"({"receiptKey": 12})", false},
        {"not JSON", "receiptKey", false},
        {"no file", nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto file = dir.path() / (std::string(c.name) + ".json");
        if (c.text) std::ofstream(file) << c.text;
        EXPECT_EQ(ReceiptSigner::loadKey(file).has_value(), c.key);
    }
}

} // namespace
