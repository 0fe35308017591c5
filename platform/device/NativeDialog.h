#pragma once
// The system's native alert dialog: a message with a confirm and a decline
// button. The listener given to init() hears which button the player
// pressed, with that button's text, on the main thread; a press also closes
// the dialog.

#include "engine/util/EnumNames.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace platform {

// Which button a player presses.
enum class DialogAnswer { Confirm, Decline, None };

struct DialogListener {
    std::function<void(const std::string&)> confirmClicked;
    std::function<void(const std::string&)> declineClicked;
};

class NativeDialog {
public:
    virtual ~NativeDialog() = default;

    virtual void init(DialogListener listener) = 0;
    virtual void setTexts(const std::string& message, const std::string& confirm, const std::string& decline) = 0;
    virtual void showDialog() = 0;
    virtual void hideDialog() = 0;
    virtual bool shown() const = 0;
};

} // namespace platform

DESKBOUND_ENUM_NAMES(platform::DialogAnswer, Confirm, Decline, None);
