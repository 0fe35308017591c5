#pragma once
// Keeps the placeholder label of the sprite beside it in the player's
// language: the text `textId` (an id of the language files) in the current
// language's font and direction, written again whenever that text is
// refreshed (a language switch). An id no language file has leaves the
// label empty. Enabled before the texts are read, it looks again when it
// starts.

#include "engine/core/Behaviour.h"

#include <memory>

namespace game {

class ScriptableText;

class LocalizedPlaceholder : public engine::Behaviour {
public:
    int textId = -1;

    void onEnable() override;
    void start() override;
    void onDisable() override;
    void RefreshLabel();

private:
    void registerText();

    std::shared_ptr<ScriptableText> registered_;
};

} // namespace game
