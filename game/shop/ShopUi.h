#pragma once
// Small steps the shop's and the offers' dialogs share: switching an
// optional object, writing an optional label, and a back-button
// subscription that is dropped again on disable or destroy.

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiText.h"
#include "game/room/input/InputManager.h"

#include <string>

namespace game::shop_ui {

inline void setShown(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.get()) o->setActive(shown);
}

inline void setShown(const engine::Handle<engine::Button>& button, bool shown) {
    if (engine::Button* b = button.get()) b->gameObject()->setActive(shown);
}

inline void setText(const engine::Handle<engine::UiText>& label, const std::string& text) {
    if (engine::UiText* t = label.get()) t->text = text;
}

class BackButtonListener {
public:
    template <class T>
    void listen(T* owner, void (T::*method)(), bool on) {
        InputManager* hub = InputManager::instance.get();
        if (on && !listening_ && hub) {
            hub->systemBackButton.add(owner, method);
            listening_ = true;
        } else if (!on && listening_) {
            if (hub) hub->systemBackButton.removeAll(owner);
            listening_ = false;
        }
    }

private:
    bool listening_ = false;
};

} // namespace game::shop_ui
