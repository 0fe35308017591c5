/*
 * Fills a fixed row of buttons from the message store. Refresh filters and sorts the messages,
 * hands them to the slots and records each slot's message id in shown_, which OpenButton reads
 * back on a press. Enabling, new messages and a closed dialog all lead to the same full Refresh,
 * so slots are not patched singly. Listeners are attached once from start and detached in
 * onDestroy, with listening_ guarding both.
 */
#include "game/liveops/templates/KinoaButtonsSetUp.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UiText.h"
#include "game/liveops/templates/KinoaManager.h"
#include "game/liveops/templates/TemplateCaps.h"
#include "game/ui/UIManager.h"

#include <algorithm>

namespace game {

void KinoaButtonsSetUp::awake() {
    if (!inAppMessageSO) inAppMessageSO = InAppMessageSO::Shared();
}

void KinoaButtonsSetUp::start() {
    listen();
    Refresh();
}

void KinoaButtonsSetUp::onEnable() { Refresh(); }

void KinoaButtonsSetUp::listen() {
    if (listening_) return;
    listening_ = true;
    if (KinoaManager* manager = KinoaManager::instance.get()) manager->messagesLoaded.add(this, &KinoaButtonsSetUp::Refresh);
    if (UIManager* ui = UIManager::instance.get()) ui->closeDialog.add(this, &KinoaButtonsSetUp::OnDialogClosed);
    // clicks_ runs parallel to kinoaButtons, so onDestroy can remove each connection by the same
    // index; the slot of a null button keeps an empty entry.
    clicks_.assign(kinoaButtons.size(), {});
    for (size_t i = 0; i < kinoaButtons.size(); ++i)
        if (ButtonAction* action = kinoaButtons[i].get())
            if (auto* button = action->gameObject()->getComponent<engine::Button>())
                clicks_[i] = button->onClick.add([this, i] { OpenButton(static_cast<int>(i)); });
}

void KinoaButtonsSetUp::onDestroy() {
    if (!listening_) return;
    if (KinoaManager* manager = KinoaManager::instance.get()) manager->messagesLoaded.remove(this, &KinoaButtonsSetUp::Refresh);
    if (UIManager* ui = UIManager::instance.get()) ui->closeDialog.remove(this, &KinoaButtonsSetUp::OnDialogClosed);
    for (size_t i = 0; i < kinoaButtons.size() && i < clicks_.size(); ++i)
        if (ButtonAction* action = kinoaButtons[i].get())
            if (auto* button = action->gameObject()->getComponent<engine::Button>()) button->onClick.remove(clicks_[i]);
    listening_ = false;
}

void KinoaButtonsSetUp::Refresh() {
    // Holds pointers into the store's templates, used only within this call; what must last
    // longer, the message id, is copied into shown_.
    std::vector<const InAppMessageSO::TemplateData*> icons;
    const int64_t now = engine::Time::utcNow().toUnixSeconds();
    if (inAppMessageSO)
        for (const InAppMessageSO::TemplateData& m : inAppMessageSO->templates)
            if (m.lobbyIconData.IsLobbyIconEnabled && m.dialogID != DialogIDs::None && TemplateCaps::CanShow(m, now)) icons.push_back(&m);
    // Stable, so messages with an equal axis keep the store's order: axes 2, 1, 1 come out as the
    // second, third and first message.
    std::stable_sort(icons.begin(), icons.end(), [](const auto* a, const auto* b) {
        return a->lobbyIconData.LobbyIconZAxis < b->lobbyIconData.LobbyIconZAxis;
    });
    size_t limit = kinoaButtons.size();
    // Zero or less sets no limit of its own: with five buttons and four icons, a maximum of 3
    // shows three and 0 shows all four.
    if (maxNumberOfButtons > 0) limit = std::min(limit, static_cast<size_t>(maxNumberOfButtons));
    if (icons.size() > limit) icons.resize(limit);
    // Every id is cleared first, so a slot that ends up hidden keeps no old message to open.
    shown_.assign(kinoaButtons.size(), std::string());
    KinoaManager* manager = KinoaManager::instance.get();
    for (size_t i = 0; i < kinoaButtons.size(); ++i) {
        ButtonAction* action = kinoaButtons[i].get();
        if (!action) continue;
        engine::GameObject* slot = action->gameObject();
        const bool used = i < icons.size();
        slot->setActive(used);
        if (!used) continue;
        const InAppMessageSO::TemplateData& m = *icons[i];
        shown_[i] = m.MessageId;
        if (auto* label = slot->getComponentInChildren<engine::UiText>(true)) label->text = m.lobbyIconData.LobbyIconText;
        if (auto* picture = slot->getComponentInChildren<engine::RawImage>(true)) {
            if (manager && !m.lobbyIconData.path.empty()) {
                manager->Images().Show(picture, m.lobbyIconData.path);
            } else {
                picture->picture = nullptr;
                picture->gameObject()->setActive(false);
            }
        }
    }
}

std::string KinoaButtonsSetUp::MessageOf(int button) const {
    // An index outside shown_, as before the first Refresh, gives an empty id, which OpenButton
    // ignores.
    return button >= 0 && static_cast<size_t>(button) < shown_.size() ? shown_[static_cast<size_t>(button)] : std::string();
}

void KinoaButtonsSetUp::OpenButton(int button) {
    const std::string id = MessageOf(button);
    if (id.empty()) return;
    if (KinoaManager* manager = KinoaManager::instance.get()) manager->ShowMessage(id);
}

} // namespace game
