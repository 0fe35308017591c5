#pragma once
// One screen or dialog on the dialog bus. It shows itself when showDialog
// carries its id and hides on closeDialog: the first child of its first
// child is its content and is switched on and off (the animated variants
// take the same path: dialogs have no animations), `toggleObjects` follow
// it, and with `blockGameplay` the room is blocked while it is shown. The
// back button closes it (while shown, with controlEscapeButton) and then
// opens `openDialogsOnClose`. It hears the bus from its start on; without a
// UIManager it writes "UIManager null" and never reacts.

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "game/ui/DialogIDs.h"

#include <vector>

namespace engine {
class GameObject;
}

namespace game {

class DialogInstance : public engine::Behaviour {
public:
    DialogIDs dialogInstanceId = DialogIDs::None;
    bool controlEscapeButton = true;
    bool controlEscapeOnlyIfAlone = false;
    std::vector<DialogIDs> openDialogsOnClose;
    bool playAnimation = true;
    bool blockGameplay = true;
    bool blockBook = false;
    bool playOpenSound = true;
    bool playCloseSound = true;
    std::vector<engine::Handle<engine::GameObject>> toggleObjects;
    bool dialogDisabled = false;

    void start() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    void ShowDialog(DialogIDs id);
    void CloseDialog(DialogIDs id);
    void OnBackButtonPressed();
    bool IsDialogShown() const { return dialogShown_; }

private:
    static void TellAudioShown(DialogIDs id);
    void setContentActive(bool active);
    void listenToBackButton(bool on);

    bool dialogShown_ = false;
    bool subscribed_ = false;
    bool backSubscribed_ = false;
};

} // namespace game
