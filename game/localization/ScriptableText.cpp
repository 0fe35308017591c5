/*
 * Holds one text and tells its labels when it changes: first the registered LocalizeMe listeners,
 * then the subscribers of textRefreshed. LocalizeAsset and ResetData change the text and announce
 * it, while SetData only stores.
 */
#include "game/localization/ScriptableText.h"

#include "game/localization/LocalizeMe.h"

#include <algorithm>

namespace game {

void ScriptableText::RegisterNewListener(LocalizeMe* listener) { listeners.emplace_back(listener); }

void ScriptableText::DeleteListener(LocalizeMe* listener) {
    auto it = std::find_if(listeners.begin(), listeners.end(),
                           [&](const engine::Handle<LocalizeMe>& h) { return h.get() == listener; });
    if (it != listeners.end()) listeners.erase(it);
}

void ScriptableText::Refresh() {
    // A label may register or leave while others re-show.
    const std::vector<engine::Handle<LocalizeMe>> now = listeners;
    // Walks the copy, since a listener that registers or leaves inside RefreshMe changes the live
    // vector and would invalidate its iterators.
    for (const auto& h : now)
        if (LocalizeMe* l = h.get()) l->RefreshMe();
    textRefreshed.raise();
}

void ScriptableText::LocalizeAsset(std::string text) {
    textData = std::move(text);
    Refresh();
}

// Raises no refresh, so labels keep the old text until Refresh runs.
void ScriptableText::SetData(std::int32_t number, std::string text) {
    numberInXML = number;
    textData = std::move(text);
}

void ScriptableText::ResetData() {
    textData = originalTextData;
    Refresh();
}

} // namespace game
