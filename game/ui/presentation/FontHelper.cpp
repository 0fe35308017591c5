/*
 * Loads the listed files one after another and lays each out before asking for the next, so the
 * copies follow the list's order. A file that does not load is logged and the rest go on. Without
 * a catalogue nothing is loaded.
 */
#include "game/ui/presentation/FontHelper.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/scene/Instantiate.h"
#include "engine/text/WorldText.h"
#include "engine/ui/UiText.h"
#include "game/EngineAccess.h"
#include "game/localization/LanguageFile.h"

namespace game {

int FontHelper::LayOut(std::string_view xml) {
    std::string error;
    const auto texts = LanguageFile::read(xml, error);
    if (!texts) {
        engine::Log::warning("FontHelper", "language file not laid out: " + error);
        return -1;
    }
    const engine::GameObject* tmpl = textTemplate.get();
    // No template gives 0, not -1, because the file itself was readable.
    if (!tmpl) return 0;
    int n = 0;
    // The ids come from a second pass over the same xml; one without an entry in texts is skipped
    // and not counted.
    for (std::int32_t id : LanguageFile::idsInOrder(xml)) {
        const auto it = texts->find(id);
        if (it == texts->end()) continue;
        engine::GameObject* copy = engine::instantiate(*tmpl, gameObject());
        // Switched on explicitly, so an inactive template still gives active copies.
        copy->setActive(true);
        if (auto* label = copy->getComponent<engine::UiText>()) label->text = it->second;
        if (auto* world = copy->getComponent<engine::WorldText>()) world->text = it->second;
        ++n;
    }
    return n;
}

void FontHelper::start() { startRoutine(LoadAll(), "LoadAll"); }

engine::Routine FontHelper::LoadAll() {
    engine::Catalogue* content = catalogue();
    if (!content) co_return;
    for (const std::string& address : localization) {
        auto op = content->loadText(address);
        co_await op;
        if (op.result()) LayOut(*op.result());
        else engine::Log::warning("FontHelper", "cannot read " + address);
    }
}

} // namespace game
