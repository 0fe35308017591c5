/*
 * Gives the offer tests a running game in which the offers manager fetches pictures from memory
 * and sells through a store double. A test builds offers with offer(), hands them to process()
 * with the list of active ids, and gets control back once the picture work has settled. From there
 * it moves time with advance() or rebuilds the engine with restart(), which keeps stored data but
 * drops runtime state. Both SetUp() and restart() go through addOffers(), so each new manager gets
 * the fake fetcher before it processes any offer.
 */
#pragma once
// The economy fixture plus the offers manager and trigger, a fake image
// fetcher (https links answer with a small PNG unless listed as failing or
// given other bytes),
// store products for the offers, and frames of a quarter second.

#include "game/economy/EconomyFixture.h"

#include "engine/render/PngIO.h"
#include "game/liveops/NewSpecialOffersManager.h"
#include "game/offers/NewSpecialOfferTrigger.h"

#include <chrono>
#include <map>
#include <set>
#include <thread>

namespace offers_test {

using game::NewSpecialOfferData;
using Offer = NewSpecialOfferData;
using Placement = NewSpecialOfferData::PlacementType;
using ButtonType = NewSpecialOfferData::OfferButtonType;

// The default of 8 by 4 pixels differs from the sizes other tests use, so a picture's width tells
// where it came from.
inline std::vector<uint8_t> png(int w = 8, int h = 4) { return *engine::PngIO::encode(engine::Image(w, h, {200, 40, 40, 255})); }

// A ready-to-show offer without a store product.
inline Offer offer(const std::string& id, Placement placement = Placement::MainScreen, float hours = 24) {
    // The links are built from the id alone, so two calls with the same id name the same pictures.
    // Zero for maxTimesToShow means no limit, and zero hours make an offer for the current run
    // that stores no times.
    Offer o;
    o.offerID = id;
    o.autoTriggerType = placement;
    o.offerButtonType = ButtonType::CollectResources;
    o.coins = 100;
    o.durationInHours = hours;
    o.backgroundImageUrl = "https://cdn.test/" + id + "/bg.png";
    o.iconImageUrl = "https://cdn.test/" + id + "/icon.png";
    o.maxTimesToShow = 0;
    return o;
}

class OffersFixture : public economy_test::EconomyFixture {
protected:
    static constexpr int kFramesPerSecond = 4;
    // A quarter is exact in a float, so four steps make one second without rounding drift between
    // game time and wall clock.
    static constexpr float kStep = 1.0f / kFramesPerSecond;
    void SetUp() override {
        // Filled before the base SetUp, so the products are there when the game first asks the
        // store. The long numbers are prices in millionths: 2990000 is 2.99.
        doubles.store->offered = {{"coins_500", "500", "0.99 EUR", 990000, "EUR"},
                                  {"offer_pack", "Offer pack", "2.99 EUR", 2990000, "EUR"},
                                  {"offer_pack_old", "Offer pack", "4.99 EUR", 4990000, "EUR"}};
        economy_test::EconomyFixture::SetUp();
        engine->loop().setFixedFrameStep(kStep);
        // Stands for a finished tutorial; without the key, main menu offers and forced fetches are
        // held back.
        store().setInt(game::NewSpecialOffersManager::kTutorialKey, 1);
        addOffers();
    }
    void addOffers() {
        manager = add<game::NewSpecialOffersManager>("Offers");
        manager->images.fetcher = [this](engine::HttpRequest r, std::function<void(const engine::HttpResult&)> done) {
            fetched.push_back(r.url);
            engine::HttpResult result;
            // A link listed as failing gets its 404 even if other bytes are set for it. The answer
            // is given within the call, so no network wait is needed.
            if (failing.count(r.url)) {
                result.status = engine::HttpStatus::HttpError;
                result.httpCode = 404;
                result.error = "not found";
            } else {
                result.status = engine::HttpStatus::Succeeded;
                const auto body = bodies.find(r.url);
                result.body = body != bodies.end() ? body->second : png();
            }
            done(result);
        };
        trigger = add<game::NewSpecialOfferTrigger>("Trigger");
        frames(2);
    }
    // The same data folder after a restart, with the same catalogue.
    void restart() {
        // Catalogue and ids are copied out first, because restartEngine() takes the old manager
        // down. The runtime state is reset in the copies, so whatever survives has to come from
        // storage. Nothing is active afterwards until the test calls ProcessRemoteConfig().
        std::deque<Offer> catalogue;
        for (Offer o : manager->specialOffersSO.allOffers) {
            o.ResetRuntimeState();
            catalogue.push_back(o);
        }
        const std::vector<std::string> ids = manager->activeOffersListSO.offer_ids;
        restartEngine();
        engine->loop().setFixedFrameStep(kStep);
        build();
        addOffers();
        manager->specialOffersSO.allOffers = catalogue;
        manager->activeOffersListSO.offer_ids = ids;
    }
    void process(std::deque<Offer> catalogue, std::vector<std::string> ids) {
        manager->specialOffersSO.allOffers = std::move(catalogue);
        manager->activeOffersListSO.offer_ids = std::move(ids);
        manager->ProcessRemoteConfig();
        settle();
    }
    // Frames until the pictures are read, loaded and cached (at most 5 s).
    void settle() {
        // Asks for five idle frames in a row, since one finished piece of file work can lead to
        // the next a frame later. The short sleep gives the file work real time to finish.
        int idle = 0;
        for (int i = 0; i < 5000 && idle < 5; ++i) {
            frames(1);
            if (manager->images.FileWorkRunning() == 0) {
                ++idle;
            } else {
                idle = 0;
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        }
    }
    // Game time and the wall clock both move.
    void advance(int seconds) {
        // Moves in small steps instead of one jump, so waits and timers run in between: 20 seconds
        // are 80 frames.
        for (int i = 0; i < seconds * kFramesPerSecond; ++i) {
            clock.advance(kStep);
            engine->frame();
        }
    }
    std::vector<std::string> activeIds() {
        std::vector<std::string> ids;
        for (const Offer* o : manager->GetActiveOffers()) ids.push_back(o->offerID);
        return ids;
    }
    // "absent" tells a key that was erased from one that was reset to "0".
    std::string stored(const std::string& id, const char* what) { return store().getString("new_sp_offer_" + id + what, "absent"); }
    int64_t now() const { return game::NewSpecialOffersManager::NowUnixSeconds(); }

    game::NewSpecialOffersManager* manager = nullptr;
    game::NewSpecialOfferTrigger* trigger = nullptr;
    // Records each requested link in order, failing ones included; tests clear it to see what a
    // later run asks for.
    std::vector<std::string> fetched;
    std::set<std::string> failing;
    std::map<std::string, std::vector<uint8_t>> bodies; // links that answer with other bytes than the PNG
};

} // namespace offers_test
