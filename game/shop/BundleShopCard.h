#pragma once
// A card of the hints or the skips page: a bundle bought with coins or a
// video. Bought for coins it flies the bundle's icons to the HUD; with too
// few coins it opens the coins tab (on the book's page it plays the coin
// sound instead). A video card hides while no video is ready. The bundle's
// picture is one child of rewardIcons, chosen by the item's id.

#include "game/shop/ShopCardBase.h"
#include "game/ui/DialogIDs.h"

#include <string>

namespace game {

class BundleShopCard : public ShopCardBase {
public:
    engine::Handle<engine::GameObject> coinsParts;
    engine::Handle<engine::GameObject> rewardIcons;
    bool isBook = false;

    void onEnable() override;
    void onDestroy() override;
    void SetCard() override;
    void CardClicked() override;
    void RewardedWatched(std::string placement);
    void RewardIcon();

protected:
    struct Kind {
        PurchasableItem::ItemType itemType;
        const char* placement;
        bool checkWithoutCaching; // hide without a video even when videos are not cached
        DialogIDs ownTab;
        int iconType; // MoveHintsAndSkipAnimation::IconTypes
    };
    virtual Kind kind() const = 0;
    virtual int iconIndex(const std::string& id) const = 0;

private:
    bool videoMissing(bool always);
    bool listening_ = false;
};

class HintsShopCard : public BundleShopCard {
public:
    static int iconFor(const std::string& id);

protected:
    Kind kind() const override;
    int iconIndex(const std::string& id) const override { return iconFor(id); }
};

class SkipsShopCard : public BundleShopCard {
public:
    static int iconFor(const std::string& id);

protected:
    Kind kind() const override;
    int iconIndex(const std::string& id) const override { return iconFor(id); }
};

} // namespace game
