/*
 * Keeps one process-wide list of layer names and finds a name's position by linear search. set()
 * builds a filtered list before replacing the stored one, and drawIndex() remembers which unknown
 * names it has logged. Nothing here locks, so calls must not overlap across threads.
 */
#include "engine/render/SortingLayers.h"

#include "engine/log/Log.h"

#include <algorithm>
#include <set>

namespace engine {

namespace {

struct State {
    std::vector<std::string> names{"Default"};
    // The transparent comparator lets drawIndex() look up a string_view without building a string.
    std::set<std::string, std::less<>> reported; // unknown names already logged
};

State& state() {
    static State s;
    return s;
}

} // namespace

void SortingLayers::set(const std::vector<std::string>& names) {
    std::vector<std::string> out;
    for (const std::string& n : names) {
        if (n.empty()) {
            Log::error("Render", "sorting layer with an empty name left out");
            continue;
        }
        if (std::find(out.begin(), out.end(), n) != out.end()) {
            Log::error("Render", "sorting layer '" + n + "' listed twice; the first place is kept");
            continue;
        }
        out.push_back(n);
    }
    // drawIndex() relies on this entry for its fallback, which would otherwise return -1. {"Back",
    // "Front"} becomes {"Default", "Back", "Front"}, moving "Back" from 0 to 1.
    if (std::find(out.begin(), out.end(), "Default") == out.end()) out.insert(out.begin(), "Default");
    state().names = std::move(out);
    // A name still unknown under the new list gets logged once more.
    state().reported.clear();
}

// The reference is to the live list, so a later set() or reset() invalidates its elements and
// iterators.
const std::vector<std::string>& SortingLayers::names() { return state().names; }

int SortingLayers::indexOf(std::string_view name) {
    const auto& names = state().names;
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<int>(i);
    return -1;
}

int SortingLayers::drawIndex(std::string_view name) {
    int i = indexOf(name);
    if (i >= 0) return i;
    State& s = state();
    if (s.reported.find(name) == s.reported.end()) {
        s.reported.emplace(name);
        Log::warning("Render", "unknown sorting layer '" + std::string(name) + "'; drawn as Default");
    }
    return indexOf("Default");
}

void SortingLayers::reset() { state() = State{}; }

} // namespace engine
