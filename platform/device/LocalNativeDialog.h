#pragma once
// The native dialog on a desktop, from the profile's "dialog" section:
//   "answer": Confirm | Decline | None (default Confirm), the button the
//   player presses; "answerFrames": frames after showDialog() until the
//   press (default 60). The press reaches the listener through the
//   main-thread queue; hiding the dialog first cancels it. Each call and the
//   press are logged.

#include "platform/core/DeviceProfile.h"
#include "platform/device/NativeDialog.h"

#include <memory>

namespace platform {

class LocalNativeDialog : public NativeDialog {
public:
    explicit LocalNativeDialog(const Json& section);

    void init(DialogListener listener) override;
    void setTexts(const std::string& message, const std::string& confirm, const std::string& decline) override;
    void showDialog() override;
    void hideDialog() override;
    bool shown() const override;

private:
    struct State;
    DialogAnswer answer_ = DialogAnswer::Confirm;
    int answerFrames_ = 60;
    std::shared_ptr<State> state_;
};

} // namespace platform
