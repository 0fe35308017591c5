#pragma once
// What the three rating dialogs share: while enabled, the system back
// button runs the dialog's own back handler (when no other dialog took the
// press); a handler acts only while the dialog's id is open on the bus, so
// a double tap or a late press cannot continue the level flow twice. The
// chain ends with LevelOrder::LevelCompletedDialogClosed, called once.

#include "engine/core/Behaviour.h"
#include "game/ui/DialogIDs.h"

namespace game {

class RateDialogBase : public engine::Behaviour {
public:
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

protected:
    virtual DialogIDs dialogId() const = 0;
    virtual void onBackButton() = 0;
    bool isOpen() const; // true without a UIManager
    static void continueLevelFlow();

private:
    void backPressed();
    void listen(bool on);
    bool listening_ = false;
};

} // namespace game
