// Receipt signatures and the receipt check.
#include "platform/store/ReceiptSigner.h"
#include "platform/store/Store.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using platform::Purchase;
using platform::ReceiptSigner;

TEST(ReceiptSignerTest, AReceiptSignedBeforeKeepsItsSignatureAndVerifies) {
    // Signed by an earlier build (HMAC-SHA256 of the receipt text under the key).
    const std::string before = "9d2670d1c123d6a556263d3f636dc879dc25bed180b9fe49612ad7a690967e5a";
    const ReceiptSigner signer("a-key-of-sixteen-chars");
    const std::string receipt = ReceiptSigner::receipt("order-1", "coins_500", "paid");
    EXPECT_EQ(receipt, R"({"orderId":"order-1","productId":"coins_500","state":"paid"})");
    EXPECT_EQ(signer.sign(receipt), before);
    const Purchase paid{"coins_500", "order-1", platform::PurchaseStatus::Succeeded, "", receipt, before};
    EXPECT_TRUE(signer.verify(paid, "paid"));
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
