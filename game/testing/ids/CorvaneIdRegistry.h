#pragma once
// The map from test id to the live CorvaneTestId that holds it. A live
// holder is never displaced; an entry whose holder is gone is skipped by
// look-ups and replaced by the next registration under its id.
//
// Look-up of an id: an exact key whose holder lives, else the first live
// entry (in key order) whose key ends with "--" + id or that ends the id
// after "--". Main thread only.

#include "engine/core/Handle.h"
#include "game/testing/protocol/ObjectInfo.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
} // namespace engine

namespace game::testing {

class CorvaneTestId;

class CorvaneIdRegistry {
public:
    // A copy of the map.
    static std::map<std::string, engine::Handle<CorvaneTestId>, std::less<>> all();
    static void registerId(CorvaneTestId* component);
    // Removes the entry only when it maps the component's id to this component.
    static void unregisterId(CorvaneTestId* component);

    static CorvaneTestId* findComponentById(std::string_view id);
    static engine::GameObject* findById(std::string_view id);
    static bool exists(std::string_view id) { return findComponentById(id) != nullptr; }
    // Found, and its object active in the hierarchy.
    static bool isActive(std::string_view id);

    // One entry per id whose holder and object still exist, in key order.
    static std::vector<ObjectInfo> getObjectTree();
    // Ids that two or more active components carry, with their objects' names.
    static std::map<std::string, std::vector<std::string>> getDuplicateReport();
    // "Null entry for ID '<id>'" lines, then "Duplicate ID '<id>' on: a, b" lines.
    static std::vector<std::string> validateRegistry();
    static void clear();
};

} // namespace game::testing
