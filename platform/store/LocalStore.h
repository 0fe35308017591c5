#pragma once
// The store of a desktop run, from the profile's "store" section:
//   "products": [{"id", "title", "price", "priceMicros", "currency", "consumable"}],
//       a product without a "price" text shows its priceMicros in its
//       currency as a store of the device's locale writes it (PriceFormat),
//   "purchaseOutcome": "succeed" | "fail" | "cancel" | "pending" | "refund" |
//       "pendingThenPaid" | "failNetwork" | "failException" (default succeed;
//       the last two fail as a network error and as a failed payment),
//   "outcomes": {"<product id>": outcome}, "available": bool (default true),
//   "settleFrames": frames until a "refund" or "pendingThenPaid" order
//       settles (default 30), "receiptKeyFile": the receipt key's file,
//       relative to the content folder.
// Unknown products fail. "pending" orders wait for payment for good;
// "refund" ones are refunded and "pendingThenPaid" ones paid when they
// settle, reported to the order listener. Paid and pending orders keep a
// signed receipt and wait in the pending list until confirmed; with a data
// folder they are kept in local-store-orders.json across runs, as a real
// store keeps them on its side. Without a receipt key orders carry no
// signature (logged), so no buyer grants them. A confirmed product that is
// not consumable is owned from then on (kept in the same file).

#include "platform/core/DeviceProfile.h"
#include "platform/store/ReceiptSigner.h"
#include "platform/store/Store.h"

#include <filesystem>
#include <map>
#include <memory>

namespace platform {

class LocalStore : public Store {
public:
    explicit LocalStore(const Json& section, const std::filesystem::path& dataDir = {},
                        const std::filesystem::path& contentDir = {}, const std::string& locale = "en",
                        const std::string& ordersFile = "local-store-orders.json");

    void initialize(std::function<void(bool)> done) override;
    std::vector<Product> products() const override { return products_; }
    void purchase(const std::string& productId, std::function<void(const Purchase&)> done) override;
    std::vector<Purchase> pendingPurchases() const override;
    void confirmPurchase(const std::string& transactionId) override;
    std::vector<std::string> ownedProducts() const override { return owned_; }
    void setOrderListener(std::function<void(const Purchase&)> listener) override { listener_ = std::move(listener); }

private:
    enum class Outcome { Succeed, Fail, Cancel, Pending, Refund, PendingThenPaid, FailNetwork, FailException };
    struct Order {
        Purchase purchase;
        Outcome settlesAs = Outcome::Pending; // Refund or PendingThenPaid settle later
    };

    static std::optional<Outcome> parseOutcome(const std::string& text);
    Outcome outcomeFor(const std::string& productId) const;
    void signAs(Purchase& p, const char* state) const;
    void scheduleSettle(const std::string& transactionId);
    void settle(const std::string& transactionId);
    void load();
    void persist() const;

    std::vector<Product> products_;
    Outcome defaultOutcome_ = Outcome::Succeed;
    std::map<std::string, Outcome> outcomes_;
    bool available_ = true;
    int settleFrames_ = 30;
    ReceiptSigner signer_;
    std::filesystem::path ordersFile_;
    std::vector<Order> orders_;
    std::vector<std::string> owned_; // confirmed products that are not consumable
    long long nextTransaction_ = 1;
    std::function<void(const Purchase&)> listener_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true); // settles posted for later frames check it
};

} // namespace platform
