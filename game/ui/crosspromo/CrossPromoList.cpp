/*
 * Pairs rows with the controller's entries by position, letting each field decide in SetUp whether
 * it can stay visible.
 */
#include "game/ui/crosspromo/CrossPromoList.h"

#include "engine/core/GameObject.h"
#include "game/ui/crosspromo/CrossPromoController.h"

namespace game {

void CrossPromoList::onEnable() { Fill(fields); }

int CrossPromoList::Fill(const std::vector<engine::Handle<CrossPromoSingleField>>& rows) {
    const CrossPromoController* controller = CrossPromoController::instance.get();
    // Stands in for a missing controller; it is a named local so that the reference below stays
    // valid.
    const std::vector<CrossPromoItem::CrossData> none;
    const auto& entries = controller ? controller->crossPromoData.crossDatas : none;
    int shown = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        CrossPromoSingleField* field = rows[i].get();
        // An empty row still uses up its entry: the next row gets entry i + 1.
        if (!field) continue;
        const bool filled = i < entries.size();
        // Shown before SetUp, which may hide it again; the other order would undo that.
        field->gameObject()->setActive(filled);
        if (!filled) continue;
        field->crossData = entries[i];
        field->SetUp(); // hides the field when no icon is found
        if (field->gameObject()->activeSelf()) ++shown;
    }
    return shown;
}

} // namespace game
