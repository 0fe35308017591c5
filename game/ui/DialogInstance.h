#pragma once
// One screen or dialog on the dialog bus. It shows itself when showDialog
// carries its id and hides on closeDialog: the first child of its first
// child is its content. Animated (playAnimation), the first child's
// animator gets "ShowDialog" (for the level-done dialog "ShowDialogWithLB"
// when the live event's leaderboard can show, else "ShowDialogNoLB") or
// "CloseDialog", or, without an animator, its canvas group fades in and
// out in 0.2 s of real time; otherwise the content is switched at once.
// Open and close sounds are chosen by id, `toggleObjects` follow it, and
// with `blockGameplay` the room is blocked while it is shown. The back
// button closes it (while shown, with controlEscapeButton, unless the busy
// indicator shows or another dialog already took that press) and then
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
    static constexpr float kFadeSeconds = 0.2f;
    static void TellAudioShown(DialogIDs id);
    static const char* levelDoneTrigger();
    static void playSound(bool open, DialogIDs id);
    void setContentActive(bool active);
    void animate(bool show, DialogIDs id);
    void listenToBackButton(bool on);

    bool dialogShown_ = false;
    bool subscribed_ = false;
    bool backSubscribed_ = false;
};

} // namespace game
