#pragma once
// The localisation subsystem's process-wide values: every mutable static of its classes
// is a field here, which the classes name through static references (`Class::name`), and
// its switches in `Constants` (through LocalizationConstants). Main thread only;
// resetGameState puts each back to the value written here.

#include "engine/core/Handle.h"
#include "game/GameState.h"

namespace game {

class ItemsLocalizationController;
class LanguageManager;
class ScriptableTextContainer;

struct LocalizationStatics {
    bool enableItemsLocalization = true;
    engine::Handle<ItemsLocalizationController> itemsLocalizationController;
    engine::Handle<LanguageManager> languageManager;
    engine::Handle<ScriptableTextContainer> textContainer;

    bool operator==(const LocalizationStatics&) const = default;
};

inline StateOwner<LocalizationStatics> localizationStatics{"localization"};

// The localisation switches under the names `Constants` gives them
// (Constants derives from this).
struct LocalizationConstants {
    static inline bool& enableItemsLocalization = localizationStatics.enableItemsLocalization;
};

} // namespace game
