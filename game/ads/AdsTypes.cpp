#include "game/ads/AdsTypes.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/ads/AdsManager.h"

namespace game {

void registerAdsTypes() {
    using engine::Behaviour;
    engine::TypeRegistry& reg = engine::TypeRegistry::instance();
    reg.addComponent<AdsManager, Behaviour>("AdsManager");
}

} // namespace game
