/*
 * Builds, signs and checks store receipts with a keyed hash over the receipt's exact text, so that
 * text must be kept byte for byte between signing and checking. The key is read from a JSON file
 * and handed to the constructor; an empty key stands for having none. Checking first recomputes
 * the signature, and only then parses the receipt and compares its fields with the purchase.
 */
#include "platform/store/ReceiptSigner.h"
#include "engine/core/JsonText.h"

#include "engine/log/Log.h"
#include "engine/util/Sha256.h"
#include "platform/store/Store.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace platform {

namespace {
constexpr const char* kTag = "ReceiptSigner";
constexpr std::size_t kMinKeyLength = 16;
} // namespace

ReceiptSigner::ReceiptSigner(std::string key) : key_(std::move(key)) {}

std::optional<std::string> ReceiptSigner::loadKey(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
        engine::Log::error(kTag, "no receipt key file " + file.string());
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    // Text that does not parse becomes a null value, which the object test below turns into the
    // same logged refusal as a missing key.
    nlohmann::json doc = engine::JsonText::readObject<nlohmann::json>(text.str(), file.string()).json.value_or(nlohmann::json());
    if (!doc.is_object() || !doc.contains("receiptKey") || !doc["receiptKey"].is_string()) {
        engine::Log::error(kTag, "the receipt key file " + file.string() + " holds no \"receiptKey\" text");
        return std::nullopt;
    }
    std::string key = doc["receiptKey"].get<std::string>();
    if (key.size() < kMinKeyLength) {
        engine::Log::error(kTag, "the receipt key of " + file.string() + " is too short");
        return std::nullopt;
    }
    return key;
}

std::string ReceiptSigner::receipt(const std::string& orderId, const std::string& productId, const std::string& state) {
    // The ordered JSON type keeps the fields in the order written here, and the dump escapes
    // quotes in the ids.
    return nlohmann::ordered_json{{"orderId", orderId}, {"productId", productId}, {"state", state}}.dump();
}

std::string ReceiptSigner::sign(const std::string& text) const {
    if (key_.empty()) return {};
    return engine::Sha256::toHex(engine::Sha256::hmac(key_, text));
}

bool ReceiptSigner::verify(const Purchase& purchase, const std::string& state) const {
    if (key_.empty() || purchase.signature.empty()) return false;
    const std::string expected = sign(purchase.receipt);
    // Equal lengths keep the index of the loop below inside both strings.
    if (expected.size() != purchase.signature.size()) return false;
    // Differences are gathered over the whole length instead of stopping at the first, so the time
    // taken does not tell where the texts part.
    unsigned diff = 0;
    for (std::size_t i = 0; i < expected.size(); ++i)
        diff |= static_cast<unsigned>(expected[i] ^ purchase.signature[i]);
    if (diff != 0) return false;
    nlohmann::json doc = engine::JsonText::readObject<nlohmann::json>(purchase.receipt, "receipt").json.value_or(nlohmann::json());
    if (!doc.is_object()) return false;
    // A field that is missing or not text reads as empty instead of throwing.
    auto text = [&](const char* key) { return doc.contains(key) && doc[key].is_string() ? doc[key].get<std::string>() : std::string(); };
    // A matching signature is not enough: a genuine receipt of another order, or a "pending" one
    // checked as "paid", is refused here.
    return text("orderId") == purchase.transactionId && text("productId") == purchase.productId && text("state") == state;
}

} // namespace platform
