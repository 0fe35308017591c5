/*
 * Fills one language entry and turns a tap into a language switch. SetLangButton stores the dialog
 * and language id that a later tap uses. Clicked switches at once when the language needs no
 * marker key or the key is stored, and otherwise runs the download routine, which ends in a switch
 * or in a toast with the busy indicator turned off.
 */
#include "game/ui/LanguageButton.h"

#include "engine/Engine.h"
#include "engine/content/Catalogue.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiText.h"
#include "game/localization/RightToLeftText.h"
#include "game/localization/ScriptableTextContainer.h"
#include "game/ui/ChooseLanguageDialog.h"
#include "game/ui/LoadingPanel.h"
#include "platform/Services.h"

#include <array>
#include <cctype>

namespace game {

namespace {

void toast(const char* text) { platform::services().device->showToast(text); }

void busyOff() {
    if (LoadingPanel* panel = LoadingPanel::instance.get()) panel->UILoaderState(false);
}

} // namespace

// Matches the id exactly, including case, and lowers only the key: "Thai" gives
// "special_font_thai", while "thai" or "English" gives an empty string, which Clicked takes as
// nothing to download.
std::string LanguageButton::markerKey(const std::string& languageId) {
    static constexpr std::array<std::string_view, 9> downloaded{
        "Japanese", "Korean", "Chinese", "Arabic", "Thai", "Vietnamese", "ChineseSimplified", "ChineseTraditional", "Taiwan"};
    for (std::string_view id : downloaded) {
        if (id != languageId) continue;
        std::string key = "special_font_";
        // The cast to unsigned char is needed because tolower is undefined for negative char
        // values.
        for (char c : id) key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return key;
    }
    return {};
}

void LanguageButton::start() {
    if (auto* button = gameObject()->getComponent<engine::Button>()) {
        button->onClick.add(this, &LanguageButton::Clicked);
        listening_ = true;
    }
}

void LanguageButton::onDestroy() {
    // Only a button that start has subscribed to is cleared of this listener.
    if (!listening_) return;
    if (auto* button = gameObject()->getComponent<engine::Button>()) button->onClick.removeAll(this);
}

void LanguageButton::SetLangButton(const LanguagesSO& language, ChooseLanguageDialog* languageDialog, bool isActive) {
    ScriptableTextContainer* texts = ScriptableTextContainer::instance.get();
    engine::UiText* name = langNameTxt.get();
    engine::UiText* name2 = langName2Txt.get();
    // Languages without a font of their own keep the label's present font and style, and a label
    // that already has the right font is not restyled.
    if (const std::string* font = texts ? texts->optimizedFont(language.languageID) : nullptr;
        font && name && name->font != *font) {
        for (engine::UiText* t : {name, name2}) {
            if (!t) continue;
            t->font = *font;
            t->bold = t->italic = false;
        }
    }
    chooseLanguageDialog = languageDialog;
    const std::string shown = language.isArab ? RightToLeftText::shape(language.nativeName) : language.nativeName;
    for (engine::UiText* t : {name, name2})
        if (t) {
            t->text = shown;
            t->language = language.languageID; // a native name shapes as its own language
        }
    SetUpState(isActive);
    currentLanguageId = language.languageID;
}

void LanguageButton::SetUpState(bool state) {
    if (engine::GameObject* on = activeState.get()) on->setActive(state);
    if (engine::GameObject* off = inactiveState.get()) off->setActive(!state);
}

void LanguageButton::switchNow() {
    if (ChooseLanguageDialog* dialog = chooseLanguageDialog.get()) dialog->SwitchLanguage(currentLanguageId);
}

void LanguageButton::Clicked() {
    const std::string key = markerKey(currentLanguageId);
    engine::Engine* e = engine::Engine::current();
    if (key.empty() || (e && e->settings().hasKey(key))) {
        switchNow();
        return;
    }
    // A second tap replaces the routine started under this name, so two of them never wait side by
    // side.
    stopRoutine("DonwloadFont");
    startRoutine(DonwloadFont(key), "DonwloadFont");
}

// The key is taken by value so that it lives in the routine and is still valid after the wait.
engine::Routine LanguageButton::DonwloadFont(std::string key) {
    if (platform::services().device->reachability() == platform::Reachability::None) {
        busyOff();
        toast(kNoInternetToast);
        co_return;
    }
    engine::Engine* e = engine::Engine::current();
    bool ready = true;
    // Bytes the key's content still needs: what its pack has not copied yet.
    long long bytes = 0;
    const engine::ContentLocation* entry = e ? e->content().find(key) : nullptr;
    if (!entry) {
        ready = false;
    } else if (!entry->pack.empty()) {
        const engine::PackManager& packs = e->content().packs();
        if (packs.state(entry->pack) != engine::PackState::Completed)
            bytes = static_cast<long long>(packs.totalBytes(entry->pack) - packs.downloadedBytes(entry->pack));
    }
    // Nothing is left when the pack is completed or all of it is copied: 1000 total less 1000
    // downloaded gives 0, less 400 gives 600 and a download. Past this point e and entry are not
    // null, since bytes stays 0 without them.
    if (bytes <= 0) {
        switchNow();
        co_return;
    }
    auto op = e->content().packs().download(entry->pack);
    co_await op;
    // The marker is stored only after a successful download, so a failed one is tried again on the
    // next tap.
    if (op.succeeded()) e->settings().setString(key, "sss");
    else ready = false;
    if (ready) {
        switchNow();
    } else {
        busyOff();
        toast(kTryAgainToast);
    }
}

} // namespace game
