#pragma once
// Matches selectors against the registered test ids. A non-empty field must
// hold (exact, case-sensitive), except `text`, which the display text must
// contain ignoring ASCII case; an empty selector matches nothing. Only live
// components on objects active in the hierarchy are returned, sorted by
// test id; a valid `index` picks one of them, any other index keeps all.
// Main thread only.

#include "game/testing/protocol/Selector.h"
#include "game/testing/resolution/SelectorResult.h"

#include <string_view>
#include <vector>

namespace game::testing {

class CorvaneTestId;

class SelectorResolver {
public:
    static std::vector<CorvaneTestId*> ResolveSelector(const Selector* selector);
    static bool MatchesSelector(const CorvaneTestId& component, const Selector& selector);
    static SelectorResult ResolveSelectorToOne(const Selector* selector);

    // `text` holds `part`, ASCII letters compared without case.
    static bool containsIgnoreCase(std::string_view text, std::string_view part);
};

} // namespace game::testing
