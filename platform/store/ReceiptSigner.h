#pragma once
// Receipts of store orders and their signatures: a receipt is the JSON text
// {"orderId", "productId", "state"} ("paid" or "pending"), signed with
// HMAC-SHA256 under a key that comes from configuration (a JSON file
// {"receiptKey": "<at least 16 characters>"}); no key is built in. A signer
// without a key signs nothing and verifies nothing.

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

struct Purchase;

class ReceiptSigner {
public:
    ReceiptSigner() = default;
    explicit ReceiptSigner(std::string key);

    // The key of a key file; nullopt (logged) when the file is missing, not
    // JSON, or the key is too short.
    static std::optional<std::string> loadKey(const std::filesystem::path& file);
    static std::string receipt(const std::string& orderId, const std::string& productId, const std::string& state);

    bool hasKey() const { return !key_.empty(); }
    // The hex signature of `text`; empty without a key.
    std::string sign(const std::string& text) const;
    // True when the purchase's receipt carries this signature and names the
    // purchase's own order and product in the state `state`.
    bool verify(const Purchase& purchase, const std::string& state) const;

private:
    std::string key_;
};

} // namespace platform
