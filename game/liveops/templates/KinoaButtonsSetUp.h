#pragma once
// The buttons a live-ops placement may use: the UI shell's buttons, the
// template store, the placement's name and how many buttons it shows at most.
// On the main menu they are the lobby icons: each message with
// `lobbyIconData.IsLobbyIconEnabled` that its schedule and caps allow
// (TemplateCaps), in LobbyIconZAxis order, takes the next button, which
// shows its LobbyIconText on its label, its icon picture (`path`) in its raw
// image, and opens the message when pressed. Buttons left over hide. The
// icons are laid out again when the buttons are enabled, when messages
// arrive and when a dialog closes.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "game/liveops/templates/InAppMessageSO.h"
#include "game/ui/ButtonAction.h"
#include "game/ui/DialogIDs.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

class KinoaButtonsSetUp : public engine::Behaviour {
public:
    std::vector<engine::Handle<ButtonAction>> kinoaButtons;
    std::shared_ptr<InAppMessageSO> inAppMessageSO;
    std::string buttonLocation;
    int maxNumberOfButtons = 0;

    void awake() override;
    void start() override;
    void onEnable() override;
    void onDestroy() override;

    void Refresh();
    // The message a button opens; empty when it shows none.
    std::string MessageOf(int button) const;
    void OpenButton(int button);

private:
    void OnDialogClosed(DialogIDs) { Refresh(); }
    void listen();

    std::vector<std::string> shown_;
    std::vector<engine::EventConnection> clicks_;
    bool listening_ = false;
};

} // namespace game
