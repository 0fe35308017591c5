#pragma once
// The text component beside a localisation component, by kind: a UI label
// or world text, rich (tags read) or plain, found in that order of
// precedence (rich UI, rich world, plain UI, plain world). The font rules
// of the current language are applied here for the localised text
// components.

#include "engine/text/TextFields.h"

#include <string>
#include <string_view>

namespace engine {
class GameObject;
class UiText;
class WorldText;
} // namespace engine

namespace game {

class ScriptableTextContainer;

struct LocalizedLabel {
    enum class Kind { None, RichUi, RichWorld, PlainUi, PlainWorld };

    Kind kind = Kind::None;
    engine::UiText* ui = nullptr;
    engine::WorldText* world = nullptr;

    static LocalizedLabel find(engine::GameObject& object);
    engine::TextFields* fields() const;
    bool rich() const { return kind == Kind::RichUi || kind == Kind::RichWorld; }

    // The plain-text line fix: the label's own wrapping becomes explicit
    // line breaks, and the lines run from the right.
    void fixArab(char lineEnding) const;
};

// The default font a label authored with `originalFont` takes in a
// language without a font of its own; null when no row matches.
enum class FontRows { LocalizeRichUi, Other };
const std::string* defaultFontFor(const ScriptableTextContainer& texts, std::string_view originalFont, FontRows rows);

} // namespace game
