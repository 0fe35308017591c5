#pragma once
// What the special offers' targeting hears of from the subsystems below it:
// a session started and a rewarded video watched (the analytics hub), a
// store purchase counted with its US-dollar value (the earnings), an
// interstitial shown (the ads). The live-ops subsystem installs the
// receivers when it registers its types; without them a signal goes
// nowhere. Process-wide like AnalyticsSources: registerGameTypes fills it
// and resetGameState leaves it. Main thread only.

namespace game {

class OfferSignals {
public:
    using Signal = void (*)();
    using Purchase = void (*)(float usd);

    struct Receivers {
        Signal sessionStarted = nullptr;
        Signal rewardedVideoWatched = nullptr;
        Signal interstitialShown = nullptr;
        Purchase purchaseMade = nullptr;
    };

    static void install(const Receivers& receivers);

    static void sessionStarted();
    static void rewardedVideoWatched();
    static void interstitialShown();
    static void purchaseMade(float usd);
};

} // namespace game
