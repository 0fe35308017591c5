#pragma once
// The store orders the game knows of and has not finished, kept in the
// settings store under "store_order_journal" (transaction id -> product id
// and state), so that they survive a crash or a restart:
//   Pending  the order waits for payment; nothing is granted;
//   Paid     paid and verified; the grant is to be made;
//   Granted  the goods are in the inventory; the order may still need its
//            confirmation to the store.
// Each change is written to the store; set(..., save = false) leaves the
// write to the caller's own save, so a grant and its Granted mark land in
// one transaction. An unreadable stored journal is logged, kept aside
// under "store_order_journal_unreadable" and replaced by an empty one.
// Transaction ids never reach the log. Main thread only.

#include <map>
#include <optional>
#include <string>

namespace game {

class StoreOrderJournal {
public:
    static constexpr const char* kKey = "store_order_journal";
    enum class State { Pending, Paid, Granted };
    struct Entry {
        std::string productId;
        State state = State::Pending;
    };

    void load();
    std::optional<State> state(const std::string& transactionId) const;
    void set(const std::string& transactionId, const std::string& productId, State state, bool save = true);
    void remove(const std::string& transactionId);
    const std::map<std::string, Entry>& entries() const { return entries_; }

private:
    void write(bool save) const;

    std::map<std::string, Entry> entries_;
};

} // namespace game
