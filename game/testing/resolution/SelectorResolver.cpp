/*
 * Filters the id registry through a selector whose unset fields place no constraint.
 * ResolveSelector filters, sorts and applies the index, and ResolveSelectorToOne reduces its list
 * to the front match and a count. As the index is applied before the counting, a selector with a
 * valid index is never reported as ambiguous.
 */
#include "game/testing/resolution/SelectorResolver.h"

#include "engine/core/GameObject.h"
#include "engine/util/Utf.h"
#include "game/testing/ids/CorvaneIdRegistry.h"
#include "game/testing/ids/CorvaneTestId.h"

#include <algorithm>

namespace game::testing {

bool SelectorResolver::containsIgnoreCase(std::string_view text, std::string_view part) {
    return engine::toLowerInvariant(text).find(engine::toLowerInvariant(part)) != std::string::npos;
}

bool SelectorResolver::MatchesSelector(const CorvaneTestId& c, const Selector& s) {
    auto same = [](const std::string& wanted, const std::string& actual) { return wanted.empty() || wanted == actual; };
    if (!same(s.id, c.testId) || !same(s.anchor, c.anchorId) || !same(s.localId, c.localId)) return false;
    if (!same(s.dynamicKey, c.dynamicKey) || !same(s.objectType, c.objectRole)) return false;
    if (!s.text.empty() && (c.displayText.empty() || !containsIgnoreCase(c.displayText, s.text))) return false;
    return true;
}

std::vector<CorvaneTestId*> SelectorResolver::ResolveSelector(const Selector* selector) {
    std::vector<CorvaneTestId*> matches;
    if (!selector || selector->isEmpty()) return matches;
    for (const auto& [id, handle] : CorvaneIdRegistry::all()) {
        CorvaneTestId* c = handle.get();
        if (c && c->gameObject()->activeInHierarchy() && MatchesSelector(*c, *selector)) matches.push_back(c);
    }
    // Sorting by id keeps the first match and the meaning of an index independent of the
    // registry's order; components with equal ids stay in that order.
    std::stable_sort(matches.begin(), matches.end(),
                     [](const CorvaneTestId* a, const CorvaneTestId* b) { return a->testId < b->testId; });
    // With three matches, index 1 leaves only the second by id, while index 3 or -1 leaves all
    // three and the result counts as ambiguous.
    if (selector->index >= 0 && selector->index < static_cast<int>(matches.size()))
        return {matches[static_cast<size_t>(selector->index)]};
    return matches;
}

SelectorResult SelectorResolver::ResolveSelectorToOne(const Selector* selector) {
    const std::vector<CorvaneTestId*> matches = ResolveSelector(selector);
    SelectorResult result;
    result.MatchCount = static_cast<int>(matches.size());
    result.IsAmbiguous = result.MatchCount > 1;
    if (!matches.empty()) result.Target = matches.front()->gameObject();
    return result;
}

} // namespace game::testing
