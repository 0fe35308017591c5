#pragma once
// The dialog bus: showDialog and closeDialog carry a DialogIDs value, and the
// manager keeps the list of open dialogs (in order of first opening, without
// duplicates) from which the rest of the game asks what is on screen. Its own
// listeners are added when it wakes, so the list is current when any later
// listener reacts. A second manager destroys its object when it wakes.
// Banners, gameplay blockers and the shop return point are not handled here.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "game/ui/DialogIDs.h"

#include <vector>

namespace game {

class UIManager : public engine::Behaviour {
public:
    using DialogEvent = engine::Event<DialogIDs>;

    static inline engine::Handle<UIManager> instance;

    DialogEvent showDialog;
    DialogEvent closeDialog;
    std::vector<DialogIDs> openedDialogs;
    DialogIDs lastOpenedDialog = DialogIDs::None;
    DialogIDs lastClosedDialog = DialogIDs::None;

    void awake() override;
    void onDestroy() override;

    // Raise the bus events on the running manager; nothing without one.
    static void Show(DialogIDs id);
    static void Close(DialogIDs id);

    void DialogShown(DialogIDs id);
    void DialogClosed(DialogIDs id);

    bool IsThisDialogActive(DialogIDs id) const;
    bool IsThisDialogOnlyActive(DialogIDs id) const;
    bool IsGameplayActive() const { return IsThisDialogActive(DialogIDs::GamePlayMenu); }
    bool IsMainMenuActive() const { return IsThisDialogActive(DialogIDs::MainMenu); }
    bool IsComicShowing() const { return IsThisDialogActive(DialogIDs::TutorialDialog); }
    // Only the HUD is open: the player is plainly in the room.
    bool IsGameplayOnlyActive() const { return IsThisDialogOnlyActive(DialogIDs::GamePlayMenu); }
    bool IsMainMenuOnlyActive() const { return IsThisDialogOnlyActive(DialogIDs::MainMenu); }

    // IsGameplayOnlyActive of the running manager; false without one.
    static bool GameplayOnlyActive();

private:
    bool registered_ = false;
};

} // namespace game
