#include "game/ui/UIManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <algorithm>

namespace game {

void UIManager::awake() {
    if (instance && instance.get() != this) {
        gameObject()->world().destroy(gameObject());
        return;
    }
    instance = this;
    registered_ = true;
    showDialog.add(this, &UIManager::DialogShown);
    closeDialog.add(this, &UIManager::DialogClosed);
}

void UIManager::onDestroy() {
    if (registered_ && instance.get() == this) instance = nullptr;
}

void UIManager::Show(DialogIDs id) {
    if (UIManager* ui = instance.get()) ui->showDialog.raise(id);
}

void UIManager::Close(DialogIDs id) {
    if (UIManager* ui = instance.get()) ui->closeDialog.raise(id);
}

void UIManager::DialogShown(DialogIDs id) {
    engine::Log::info("UIManager", "DialogShown: " + engine::enumName(id));
    lastOpenedDialog = id;
    if (!IsThisDialogActive(id)) openedDialogs.push_back(id);
}

void UIManager::DialogClosed(DialogIDs id) {
    engine::Log::info("UIManager", "DialogClosed: " + engine::enumName(id));
    lastClosedDialog = id;
    std::erase(openedDialogs, id);
}

bool UIManager::IsThisDialogActive(DialogIDs id) const {
    return std::find(openedDialogs.begin(), openedDialogs.end(), id) != openedDialogs.end();
}

bool UIManager::IsThisDialogOnlyActive(DialogIDs id) const {
    return openedDialogs.size() == 1 && openedDialogs.front() == id;
}

bool UIManager::GameplayOnlyActive() {
    UIManager* ui = instance.get();
    return ui && ui->IsGameplayOnlyActive();
}

} // namespace game
