#pragma once
// Opens live-ops messages by themselves at the game moments their placement
// id names (a closed table; other ids are never opened by themselves):
//
//   1  MainMenu       the main menu is shown
//   2  LevelComplete  a level-done dialog (plain or battle pass) is shown
//
// A moment stays pending while its screen is shown. `settleSeconds` (unscaled
// time) after it began, and from then on each frame, the first message of
// that placement (by Order) with `lobbyIconData.IsInAppTrigger` that its
// schedule and caps allow (TemplateCaps) opens, once per moment, and only
// while the moment's screen is the top dialog and no loading panel shows:
// nothing opens over another dialog. Main thread only.

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "game/ui/DialogIDs.h"

#include <optional>
#include <string>

namespace game {

enum class TemplatePlacement { MainMenu = 1, LevelComplete = 2 };

class KinoaPlacementTrigger : public engine::Behaviour {
public:
    float settleSeconds = 1.0f;

    void start() override;
    void update() override;
    void onDestroy() override;

    // The placement of a placement id; none outside the table.
    static std::optional<TemplatePlacement> PlacementOf(int placementId);
    // The moment a dialog's showing begins; none for other dialogs.
    static std::optional<TemplatePlacement> MomentOf(DialogIDs shown);
    // Opens the first message the moment may open now; false when none did.
    bool TryOpen(TemplatePlacement placement);

    std::optional<TemplatePlacement> pending() const { return pending_; }

private:
    void OnDialogShown(DialogIDs id);
    bool ScreenFits() const;

    std::optional<TemplatePlacement> pending_;
    DialogIDs pendingDialog_ = DialogIDs::None;
    float waited_ = 0; // unscaled seconds since the moment began
    bool subscribed_ = false;
};

} // namespace game
