#pragma once
// Loaded content shared by address and counted by reference. A value stays
// while it has references and is dropped with the last one. Main thread only.

#include <any>
#include <map>
#include <string>
#include <utility>

namespace engine {

// What a load produced; one address may be loaded as more than one kind
// (a JSON document as text, say).
enum class AssetKind { JsonDocument, Text, Sprite, Audio, Font, Template };

class AssetCache {
public:
    using Key = std::pair<AssetKind, std::string>;

    // The value with one more reference, or null when it is not loaded.
    const std::any* acquire(const Key& key);
    // Adds a value with one reference (replacing none: the key must be new).
    const std::any& insert(const Key& key, std::any value);
    // Drops one reference. False when the key is not loaded.
    bool release(const Key& key);
    int references(const Key& key) const;
    size_t size() const { return items_.size(); }

private:
    struct Item {
        std::any value;
        int references = 0;
    };
    std::map<Key, Item> items_;
};

} // namespace engine
