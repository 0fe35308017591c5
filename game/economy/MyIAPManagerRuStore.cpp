#include "game/economy/MyIAPManagerRuStore.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace game {

void MyIAPManagerRuStore::awake() {
    if (MyIAPManagerRuStore* other = instance.get(); other && other != this) {
        gameObject()->world().destroy(gameObject());
        return;
    }
    instance = this;
    engine::Log::info("IAP", "second store manager ready");
}

void MyIAPManagerRuStore::onDestroy() {
    if (instance.get() == this) instance = nullptr;
}

} // namespace game
