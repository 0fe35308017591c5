#pragma once
// One localisable text: its id in every language file and its text in the
// current language. The labels showing it register with it and re-show
// themselves on every refresh, in the order they registered; a label that
// is gone by then is skipped.

#include "engine/core/Event.h"
#include "engine/core/Handle.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

class LocalizeMe;

class ScriptableText {
public:
    std::int32_t numberInXML = 0;
    std::string textData;
    std::string originalTextData;
    engine::Event<> textRefreshed;
    std::vector<engine::Handle<LocalizeMe>> listeners;

    void RegisterNewListener(LocalizeMe* listener);
    void DeleteListener(LocalizeMe* listener); // the first occurrence
    void Refresh();
    void LocalizeAsset(std::string text);
    void SetData(std::int32_t number, std::string text);
    void SaveOriginal() { originalTextData = textData; }
    void ResetData();
};

} // namespace game
