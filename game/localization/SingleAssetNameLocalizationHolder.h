#pragma once
// The item-name label's text holder. The label's font follows the language
// stored under "CurrentLanguage" once text rendering joins; here it keeps
// the text it shows.

#include "engine/core/Behaviour.h"

#include <string>

namespace game {

class SingleAssetNameLocalizationHolder : public engine::Behaviour {
public:
    std::string text;

    void SetItemNameText(std::string value) { text = std::move(value); }
};

} // namespace game
