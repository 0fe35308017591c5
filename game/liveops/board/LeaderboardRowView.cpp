/*
 * Writes the name, place and colours that leaderboard rows share. Names and places go through
 * ShowText, which also copies the text to a test id when the label has one. Labels and medals are
 * checked before use, so a row may lack some of them.
 */
#include "game/liveops/board/LeaderboardRowView.h"

#include "engine/core/GameObject.h"
#include "engine/text/Font.h"
#include "engine/ui/UiText.h"
#include "game/EngineAccess.h"
#include "game/testing/ids/CorvaneTestId.h"

#include <algorithm>

namespace game {

bool LeaderboardRowView::FontCovers(const engine::UiText& label, const std::string& text) {
    if (const std::shared_ptr<const engine::Font> font = label.settings(1).font) return font->covers(text);
    // In UTF-8 each byte of a non-ASCII character is 0x80 or above, so a single accented letter
    // fails the whole text.
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

std::string LeaderboardRowView::PlayerName() { return settingsStore().getString("playerName", "Me"); }

void LeaderboardRowView::ShowText(engine::UiText* label, const std::string& text) {
    if (!label) return;
    label->text = text;
    if (auto* id = label->gameObject()->getComponent<testing::CorvaneTestId>()) id->displayText = text;
}

void LeaderboardRowView::SetPlayerNameText(const std::string& arg) {
    engine::UiText* main = nameText.get();
    engine::UiText* other = alternativeName.get();
    // When both labels exist exactly one is active; with no alternative the main one draws every
    // name, even one its font does not cover.
    const bool mainDraws = main && (!other || FontCovers(*main, arg));
    if (main) {
        main->gameObject()->setActive(mainDraws);
        if (mainDraws) ShowText(main, arg);
    }
    if (other) {
        other->gameObject()->setActive(!mainDraws);
        if (!mainDraws) ShowText(other, arg);
    }
}

void LeaderboardRowView::SetRankText(int arg) {
    // Place 0 lights medal 0 and reads 1; place 7 lights medal 3 and reads 8; a negative place
    // matches no medal.
    const int shown = arg < 0 ? -1 : std::min(arg, 3);
    for (std::size_t i = 0; i < medalsObjs.size(); ++i)
        if (engine::GameObject* medal = medalsObjs[i].get()) medal->setActive(static_cast<int>(i) == shown);
    ShowText(rankText.get(), std::to_string(arg + 1));
}

void LeaderboardRowView::SetTextColors(const engine::Color& color) {
    for (const engine::Handle<engine::UiText>* h : {&rankText, &nameText, &balansText, &alternativeName})
        if (engine::UiText* t = h->get()) t->color = color;
}

} // namespace game
