#pragma once
// Reading a room package's code locks for the wire tests: objects by name or
// component, and the taps that enter a lock's authored code, as test ids.

#include "game/puzzles/locks/PushButtonKey.h"
#include "game/testing/ids/TestIdNames.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "support/JsonArrays.h"

namespace e2e {

using LockJson = nlohmann::ordered_json;

using test_support::listOf;

inline const LockJson* componentOf(const LockJson& object, const std::string& type) {
    for (const LockJson& c : listOf(object, "components"))
        if (c.value("type", "") == type) return &c;
    return nullptr;
}

inline const LockJson* findNamed(const LockJson& object, const std::string& name) {
    if (object.value("name", "") == name) return &object;
    for (const LockJson& child : listOf(object, "children"))
        if (const LockJson* found = findNamed(child, name)) return found;
    return nullptr;
}

inline void collect(const LockJson& object, const std::string& type, std::vector<const LockJson*>& out) {
    if (componentOf(object, type)) out.push_back(&object);
    for (const LockJson& child : listOf(object, "children")) collect(child, type, out);
}

inline std::string testIdOf(const LockJson& object) {
    return game::testing::TestIdNames::toKebabCase(object.at("name").get<std::string>());
}

// The keys that enter `code` on `keypad`, as test ids; an empty id for a
// value no key has.
inline std::vector<std::string> keyTaps(const LockJson& keypad, const std::vector<int>& code) {
    std::vector<const LockJson*> keys;
    collect(keypad, "PushButtonKey", keys);
    std::vector<std::string> taps;
    for (int value : code) {
        std::string id;
        for (const LockJson* key : keys)
            if (componentOf(*key, "PushButtonKey")->at("fields").value("BtnIndex", -100) == value) {
                id = testIdOf(*key);
                break;
            }
        taps.push_back(id);
    }
    return taps;
}

// The taps that enter `lock`'s authored code, as test ids in order: each wheel
// is tapped on from its start face to its finish face; a keypad's keys follow
// its wanted list, and on a keypad of two lines each line's select key comes
// before its code.
inline std::vector<std::string> codeTaps(const LockJson& lock) {
    std::vector<std::string> taps;
    std::vector<const LockJson*> wheels;
    collect(lock, "ScrollWheel", wheels);
    for (const LockJson* wheel : wheels) {
        const LockJson& fields = componentOf(*wheel, "ScrollWheel")->at("fields");
        const int n = static_cast<int>(fields.at("faces").size());
        const int steps = ((fields.at("finishIndex").get<int>() - fields.value("currentIndex", 0)) % n + n) % n;
        taps.insert(taps.end(), static_cast<size_t>(steps), testIdOf(*wheel));
    }
    if (const LockJson* keypad = componentOf(lock, "PushButtonKeypad")) {
        const LockJson& fields = keypad->at("fields");
        std::vector<int> presses = fields.at("wantedList").get<std::vector<int>>();
        const std::vector<int> second = fields.value("wantedListTwo", std::vector<int>{});
        if (!second.empty()) {
            presses.insert(presses.begin(), game::PushButtonKey::kFirstLine);
            presses.push_back(game::PushButtonKey::kSecondLine);
            presses.insert(presses.end(), second.begin(), second.end());
        }
        for (const std::string& id : keyTaps(lock, presses)) taps.push_back(id);
    }
    return taps;
}

} // namespace e2e
