#pragma once
// The one switch of the app-open ad: when set, the next return to the app
// shows no app-open ad and clears it. Set when a full-screen ad starts and
// by screens that send the player out of the app.

#include "game/ui/book/BookStatics.h"

namespace game {

class AppOpenController {
public:
    static inline bool& skipNextAppOpenOnResume = bookStatics.skipNextAppOpenOnResume;
};

} // namespace game
