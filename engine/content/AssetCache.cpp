/*
 * Shares values by key and counts their users: acquire() or insert() adds one, release() takes one
 * away and erases the entry at zero.
 */
#include "engine/content/AssetCache.h"

namespace engine {

const std::any* AssetCache::acquire(const Key& key) {
    auto it = items_.find(key);
    if (it == items_.end()) return nullptr;
    ++it->second.references;
    return &it->second.value;
}

// Inserting under a key already present replaces the value and keeps the earlier references.
const std::any& AssetCache::insert(const Key& key, std::any value) {
    Item& item = items_[key];
    item.value = std::move(value);
    ++item.references;
    return item.value;
}

bool AssetCache::release(const Key& key) {
    auto it = items_.find(key);
    if (it == items_.end()) return false;
    if (--it->second.references <= 0) items_.erase(it);
    return true;
}

int AssetCache::references(const Key& key) const {
    auto it = items_.find(key);
    return it == items_.end() ? 0 : it->second.references;
}

} // namespace engine
