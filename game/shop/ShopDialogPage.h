#pragma once
// The older shop's per-tab pages (coins, hints, skips), each with its own
// tab buttons and arrows. A tab button closes the page's own tab id and
// shows the other one; the page's own button does nothing. The arrows step
// the scroll bar by 400 units of the content's width, measured 0.1 s after
// the page is enabled (coins) or started (hints, skips), and show only for
// a content of 6 or more cards; the hints and skips pages show their
// placeholder exactly while the arrows are hidden.

#include "game/ui/DialogIDs.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"

namespace game {

class ShopDialogPage : public engine::Behaviour {
public:
    static constexpr float kStepUnits = 400;
    static constexpr float kMeasureDelay = 0.1f;

    engine::Handle<engine::Scrollbar> scrollBar;
    engine::Handle<engine::RectTransform> content;
    engine::Handle<engine::Button> leftArrow, rightArrow;
    engine::Handle<engine::GameObject> tempField; // hints and skips pages only
    float step = 0.1f;

    void start() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    void CoinsButton() { switchTo(DialogIDs::CoinsShopDialog); }
    void HintsButton() { switchTo(DialogIDs::HintsShopDialog); }
    void SkipsButton() { switchTo(DialogIDs::SkipsShopDialog); }
    void Increment();
    void Decrement();
    // Arrows and placeholder by the content's cards, and the step.
    void CalculateStep();
    bool arrowsShown() const { return arrowsShown_; }

protected:
    virtual DialogIDs ownTab() const = 0;
    virtual bool measuresOnEnable() const = 0; // else once, when it starts

private:
    void switchTo(DialogIDs tab);
    void move(int direction);
    void listenToArrows(bool on);
    bool listening_ = false;
    bool arrowsShown_ = false;
};

class ShopDialogCoins : public ShopDialogPage {
protected:
    DialogIDs ownTab() const override { return DialogIDs::CoinsShopDialog; }
    bool measuresOnEnable() const override { return true; }
};

class ShopDialogHints : public ShopDialogPage {
protected:
    DialogIDs ownTab() const override { return DialogIDs::HintsShopDialog; }
    bool measuresOnEnable() const override { return false; }
};

class ShopDialogSkips : public ShopDialogPage {
protected:
    DialogIDs ownTab() const override { return DialogIDs::SkipsShopDialog; }
    bool measuresOnEnable() const override { return false; }
};

} // namespace game
