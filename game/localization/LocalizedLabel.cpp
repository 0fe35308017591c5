/*
 * Gives the localisers one view of the UI and world text components, plain or rich, and chooses
 * default fonts by the name of a label's original font.
 */
#include "game/localization/LocalizedLabel.h"

#include "engine/core/GameObject.h"
#include "engine/text/TextLayout.h"
#include "engine/text/WorldText.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiText.h"
#include "game/localization/RightToLeftText.h"
#include "game/localization/ScriptableTextContainer.h"

namespace game {

// Rich text is looked for before plain on both components, so a plain UiText beside a rich
// WorldText yields RichWorld.
LocalizedLabel LocalizedLabel::find(engine::GameObject& object) {
    auto* ui = object.getComponent<engine::UiText>();
    auto* world = object.getComponent<engine::WorldText>();
    if (ui && ui->richText) return {Kind::RichUi, ui, nullptr};
    if (world && world->richText) return {Kind::RichWorld, nullptr, world};
    if (ui) return {Kind::PlainUi, ui, nullptr};
    if (world) return {Kind::PlainWorld, nullptr, world};
    return {};
}

engine::TextFields* LocalizedLabel::fields() const {
    if (ui) return ui;
    if (world) return world;
    return nullptr;
}

// Lines are taken from the layout of the text as it stands, so text and font must be set before
// the call. Without a layout or lines, text and direction stay unchanged.
void LocalizedLabel::fixArab(char lineEnding) const {
    if (!ui) return;
    engine::Vec2 size{0, 0};
    if (auto* rect = ui->gameObject()->getComponent<engine::RectTransform>()) size = rect->size();
    const engine::TextLayoutResult* layout = ui->layoutFor(size);
    if (!layout || layout->lines.empty()) return;
    ui->text = RightToLeftText::fixLines(ui->text, layout->lineStartBytes(), lineEnding);
    ui->rightToLeft = true;
}

const std::string* defaultFontFor(const ScriptableTextContainer& texts, std::string_view originalFont, FontRows rows) {
    struct Row {
        std::string_view contains;
        const std::string ScriptableTextContainer::*font;
    };
    static constexpr Row richUi[] = {
        {"Text-Regular", &ScriptableTextContainer::tmProFontAsset_default},
        {"Text-Bold", &ScriptableTextContainer::tmProFontAsset_defaultOutline},
        {"Text-ExtraBold", &ScriptableTextContainer::tmProFontAsset_defaultExtraBold},
    };
    // The first match wins, so the longer name must stand first: "Title-Bold outline" also
    // contains "Title-Bold" and would otherwise get the default font.
    static constexpr Row other[] = {
        {"Title-Bold outline", &ScriptableTextContainer::tmProFontAsset_defaultOutline},
        {"Title-Bold", &ScriptableTextContainer::tmProFontAsset_default},
    };
    // A name that matches no row gives null, and setUpRichFont then leaves the label's font alone.
    const auto pick = [&](const auto& table) -> const std::string* {
        for (const Row& row : table)
            if (originalFont.find(row.contains) != std::string_view::npos) return &(texts.*row.font);
        return nullptr;
    };
    return rows == FontRows::LocalizeRichUi ? pick(richUi) : pick(other);
}

} // namespace game
