#pragma once
// What grants each kind of purchased item. The economy grants coins, hints,
// skips, packs and durable goods itself; every other kind (live-ops
// templates, the battle pass, remote-configured offers, the video offers,
// the no-banner period, the helper's pack) is granted by the subsystem that
// owns it, which adds its handler when it registers its types. A handler
// may also claim only some items of a kind (or of every kind): such a
// handler is asked before the kind's own one, those of every kind first,
// each group in the order added. Adding
// again under the same owner and kind replaces the entry, so registering
// twice changes nothing. A kind with no handler grants nothing; the economy
// logs it and reports it as not granted.
//
// The table is process-wide like the type registry: it is filled by
// registerGameTypes, and resetGameState leaves it as it is. Main thread only.

#include "game/economy/PurchasableItem.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

class EconomyManager;

class GrantHandlers {
public:
    using Kind = PurchasableItem::ItemType;
    // Grants the item; false when nothing was granted.
    using Grant = bool (*)(EconomyManager& economy, const PurchasableItem& item);
    // True for the items the handler claims.
    using Claims = bool (*)(const PurchasableItem& item);

    struct Entry {
        std::optional<Kind> kind; // none: any kind (with a claim)
        std::string owner;
        Grant grant = nullptr;
        Claims claims = nullptr; // none: every item of the kind
    };

    // The kind's own handler.
    static void add(Kind kind, const std::string& owner, Grant grant);
    // A handler for the items of `kind` that `claims` accepts.
    static void add(Kind kind, const std::string& owner, Grant grant, Claims claims);
    // A handler for the items of any kind that `claims` accepts.
    static void addForAnyKind(const std::string& owner, Grant grant, Claims claims);
    static void remove(std::optional<Kind> kind, const std::string& owner);

    // The entry that grants the item as `kind`: the first claiming one (of
    // every kind, then of the kind), else the kind's own; null when there
    // is none.
    static const Entry* find(Kind kind, const PurchasableItem& item);
    // The kinds that have their own handler.
    static std::vector<Kind> kinds();

private:
    static void put(Entry entry);
};

} // namespace game
