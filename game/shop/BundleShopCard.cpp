/*
 * Fills and sells a hints or skips bundle card, with kind() and iconIndex() of the two subclasses
 * supplying what differs between the pages. SetCard writes the texts and subscribes a video card
 * to watched videos; enabling the card and each watched video repeat the check that can hide it. A
 * press goes through shop::purchase, whose result picks what follows.
 */
#include "game/shop/BundleShopCard.h"

#include "game/ads/AdsManager.h"
#include "game/ads/AdsStatics.h"
#include "game/level/audio/SoundManager.h"
#include "game/economy/ShopPurchase.h"
#include "game/ui/MoveHintsAndSkipAnimation.h"
#include "game/ui/UIManager.h"

namespace game {

namespace {
using Purchase = PurchasableItem::PurchaseType;
} // namespace

// With always false and caching off the answer is false and no video is looked for. SetCard and
// onEnable pass the kind's flag, true for skips; RewardedWatched passes false.
bool BundleShopCard::videoMissing(bool always) {
    if (!always && !AdsConstants::cacheVideoAds) return false;
    return hideWithoutVideo(kind().placement);
}

void BundleShopCard::SetCard() {
    if (!beginSetCard()) return;
    setText(rewardText, "x" + std::to_string(purchasableItem.amount));
    if (purchasableItem.purchaseType != Purchase::ForVideo) {
        setText(priceText, std::to_string(purchasableItem.priceInCoins));
        return;
    }
    setShown(videoParts, true);
    setShown(coinsParts, false);
    // listening_ keeps a repeated SetCard from subscribing twice. Without a manager it stays
    // false, so a later SetCard tries again.
    if (AdsManager* ads = AdsManager::instance.get(); ads && !listening_) {
        ads->rewardedVideoWatched.add(this, &BundleShopCard::RewardedWatched);
        listening_ = true;
    }
    videoMissing(kind().checkWithoutCaching);
}

void BundleShopCard::onEnable() {
    if (item() && purchasableItem.purchaseType == Purchase::ForVideo && videoMissing(kind().checkWithoutCaching)) return;
    RewardIcon();
}

void BundleShopCard::onDestroy() {
    if (AdsManager* ads = AdsManager::instance.get(); ads && listening_) ads->rewardedVideoWatched.removeAll(this);
}

void BundleShopCard::RewardedWatched(std::string) { videoMissing(false); }

void BundleShopCard::RewardIcon() {
    engine::GameObject* icons = rewardIcons.get();
    if (!icons || icons->childCount() == 0) return;
    // The loop stops before the last child, which keeps its state: of five children, 0 to 3 are
    // switched off, then the chosen one is shown.
    for (std::size_t i = 0; i + 1 < icons->childCount(); ++i) icons->child(i)->setActive(false);
    if (engine::GameObject* shown = icons->child(static_cast<std::size_t>(iconIndex(purchasableItem.remoteConfigId)))) shown->setActive(true);
}

// A failed video purchase does nothing further, and a success of another item type flies no icons.
void BundleShopCard::CardClicked() {
    if (!item()) return;
    const Kind k = kind();
    const bool ok = shop::purchase(purchasableItem);
    if (ok && purchasableItem.itemType == k.itemType) {
        if (MoveHintsAndSkipAnimation* flight = MoveHintsAndSkipAnimation::instance.get()) {
            const engine::UiText* label = rewardText.get();
            const engine::Vec3 from = label ? label->gameObject()->transform().position() : gameObject()->transform().position();
            flight->SpawnIconAt(from, purchasableItem.amount, static_cast<MoveHintsAndSkipAnimation::IconTypes>(k.iconType));
        }
    } else if (!ok && purchasableItem.purchaseType != Purchase::ForVideo) {
        if (isBook) {
            if (SoundManager* sound = SoundManager::instance.get()) sound->PlaySound(SoundItem::Coin_Click);
        } else {
            UIManager::Close(k.ownTab);
            UIManager::Show(DialogIDs::CoinsShopDialog);
        }
    }
}

BundleShopCard::Kind HintsShopCard::kind() const {
    return {PurchasableItem::ItemType::Hints, "ShopItemHints", false, DialogIDs::HintsShopDialog,
            static_cast<int>(MoveHintsAndSkipAnimation::IconTypes::hint)};
}

BundleShopCard::Kind SkipsShopCard::kind() const {
    return {PurchasableItem::ItemType::Skips, "ShopItemSkips", true, DialogIDs::SkipsShopDialog,
            static_cast<int>(MoveHintsAndSkipAnimation::IconTypes::skip)};
}

// Pictures run against the pack numbers: pack 0 takes child 4, pack 3 child 1, and an unknown id
// child 0.
int HintsShopCard::iconFor(const std::string& id) {
    if (id == "hint_pack_0") return 4;
    if (id == "hint_pack_1") return 3;
    if (id == "hint_pack_2") return 2;
    if (id == "hint_pack_3") return 1;
    return 0;
}

int SkipsShopCard::iconFor(const std::string& id) {
    if (id == "skips_pack_0") return 3;
    if (id == "skips_pack_1") return 2;
    if (id == "skips_pack_2") return 1;
    return 0;
}

} // namespace game
