#pragma once
// The feedback form (Rate2Dialog): reason toggles, each named after its
// tag, with a tick object per toggle, and a free text of at most 99
// characters. Sending or closing both lead to the thank-you dialog and send
// the chain's one event ("send_btn" or "x_btn"), with the tags of the
// reasons switched on in list order, each followed by ",".

#include "game/ui/rating/RateDialogBase.h"

#include "engine/core/Handle.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
class InputField;
class Toggle;
} // namespace engine

namespace game {

class Rate2Dialog : public RateDialogBase {
public:
    static constexpr int kMessageLimit = 99;

    std::vector<engine::Handle<engine::Toggle>> tooglesList;
    std::vector<engine::Handle<engine::GameObject>> toggleObjects;
    engine::Handle<engine::InputField> inputField;

    void onEnable() override;
    void OnToggleCheck();
    void SendButtonClicked() { leave("send_btn"); }
    void BackButton() { leave("x_btn"); }
    std::string Tags() const;

protected:
    DialogIDs dialogId() const override { return DialogIDs::Rate2Dialog; }
    void onBackButton() override { BackButton(); }

private:
    void leave(const char* sendOption);
};

} // namespace game
