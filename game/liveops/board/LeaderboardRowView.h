#pragma once
// What the table row and its climbing copy show alike: the name (in the
// fallback text when the main text's font cannot draw it), the place with
// its medal, and the colours of the player's own row.

#include "engine/core/Handle.h"
#include "engine/math/Vector.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
class UiText;
} // namespace engine

namespace game {

class LeaderboardRowView {
public:
    engine::Handle<engine::UiText> rankText, nameText, balansText;
    engine::Handle<engine::UiText> alternativeName;
    std::vector<engine::Handle<engine::GameObject>> medalsObjs; // places 1, 2, 3, then the rest
    engine::Handle<engine::GameObject> mark;
    engine::Color meColor{1, 0.85f, 0.3f, 1};
    engine::Color othersColor{1, 1, 1, 1};

    // Whether the text's font (with its fallbacks) has a glyph for every
    // character of `text`; without a font, the built-in font's ASCII.
    static bool FontCovers(const engine::UiText& label, const std::string& text);
    // The stored "playerName", "Me" when none.
    static std::string PlayerName();
    // Sets the label's text; a test id on the label reads the new text too.
    static void ShowText(engine::UiText* label, const std::string& text);

    void SetPlayerNameText(const std::string& arg);
    // The medal of a 0-based place and its 1-based number.
    void SetRankText(int arg);
    void SetTextColors(const engine::Color& color);
};

} // namespace game
