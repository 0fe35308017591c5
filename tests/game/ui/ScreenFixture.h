#pragma once
// A fixture for screens on the dialog bus: the bus, screens built as the
// scene builds them (instance, frame, content), and a start from no open
// screen (the bus opens its first screen a moment after waking).
#include "support/LevelTestUtil.h"

#include "game/ui/DialogInstance.h"
#include "game/ui/UIManager.h"

#include <string>
#include <vector>

namespace ui_test {

class ScreenFixture : public level_test::LevelFixture {
protected:
    void startBus() {
        startEngine();
        ui = add<game::UIManager>("UI");
    }
    // The screen's component on its content object, hidden until shown.
    template <class T>
    T* screen(game::DialogIDs id, bool backCloses = true) {
        auto* instance = add<game::DialogInstance>(engine::enumName(id));
        instance->dialogInstanceId = id;
        instance->playAnimation = false;
        instance->controlEscapeButton = backCloses;
        engine::GameObject* panel = world().createObject("Panel", world().createObject("Frame", instance->gameObject()));
        panel->setActive(false);
        return panel->addComponent<T>();
    }
    // Lets the bus open its first screen, then closes whatever is open.
    void closeFirstScreen() {
        frames(1);
        seconds(0.1);
        for (game::DialogIDs id : std::vector<game::DialogIDs>(ui->openedDialogs)) game::UIManager::Close(id);
        frames(1);
    }

    game::UIManager* ui = nullptr;
};

} // namespace ui_test
