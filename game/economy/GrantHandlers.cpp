/*
 * Keeps the process-wide table that maps a purchased item to the function granting it. Additions
 * go through put(), which replaces a matching entry, and find() searches the table in three passes
 * from the most general claim down to the kind's plain handler.
 */
#include "game/economy/GrantHandlers.h"

#include <algorithm>

namespace game {

namespace {

// Registration, not game state: filled once per process like the type registry.
std::vector<GrantHandlers::Entry>& grantTable() {
    static std::vector<GrantHandlers::Entry> entries;
    return entries;
}

} // namespace

// Replacing in place keeps the entry's position, and so its turn among the claiming handlers.
void GrantHandlers::put(Entry entry) {
    std::vector<Entry>& entries = grantTable();
    // Only the presence of a claim is compared, not which function it is. One owner can thus hold
    // a plain and a claiming entry for a kind, but a second claiming entry replaces its first.
    auto same = [&entry](const Entry& e) { return e.kind == entry.kind && e.owner == entry.owner && !e.claims == !entry.claims; };
    if (auto it = std::find_if(entries.begin(), entries.end(), same); it != entries.end()) *it = std::move(entry);
    else entries.push_back(std::move(entry));
}

void GrantHandlers::add(Kind kind, const std::string& owner, Grant grant) { put({kind, owner, grant, nullptr}); }

void GrantHandlers::add(Kind kind, const std::string& owner, Grant grant, Claims claims) { put({kind, owner, grant, claims}); }

void GrantHandlers::addForAnyKind(const std::string& owner, Grant grant, Claims claims) {
    put({std::nullopt, owner, grant, claims});
}

// Drops both the plain and the claiming entry of the owner; an empty kind matches the any-kind
// entries.
void GrantHandlers::remove(std::optional<Kind> kind, const std::string& owner) {
    std::vector<Entry>& entries = grantTable();
    std::erase_if(entries, [&](const Entry& e) { return e.kind == kind && e.owner == owner; });
}

// The returned pointer points into the table, so a later add or remove can invalidate it. Any-kind
// entries must carry a claim, since it is called without a null check.
const GrantHandlers::Entry* GrantHandlers::find(Kind kind, const PurchasableItem& item) {
    const std::vector<Entry>& entries = grantTable();
    for (const Entry& e : entries)
        if (!e.kind && e.claims(item)) return &e;
    for (const Entry& e : entries)
        if (e.kind == kind && e.claims && e.claims(item)) return &e;
    for (const Entry& e : entries)
        if (e.kind == kind && !e.claims) return &e;
    return nullptr;
}

// Kinds served just by claiming handlers are left out.
std::vector<GrantHandlers::Kind> GrantHandlers::kinds() {
    std::vector<Kind> out;
    for (const Entry& e : grantTable())
        if (e.kind && !e.claims && std::find(out.begin(), out.end(), *e.kind) == out.end()) out.push_back(*e.kind);
    return out;
}

} // namespace game
