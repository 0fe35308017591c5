/*
 * Keeps one process-wide set of function pointers and calls the one that matches each signal; a
 * null pointer turns its signal into a no-op.
 */
#include "game/analytics/OfferSignals.h"

namespace game {

namespace {

// Registration, not game state: filled once per process like the type registry.
OfferSignals::Receivers& installedReceivers() {
    static OfferSignals::Receivers receivers;
    return receivers;
}

void send(OfferSignals::Signal signal) {
    if (signal) signal();
}

} // namespace

// Replaces the whole set: a member left null silences its signal even if an earlier install had
// set it.
void OfferSignals::install(const Receivers& receivers) { installedReceivers() = receivers; }

void OfferSignals::sessionStarted() { send(installedReceivers().sessionStarted); }
void OfferSignals::rewardedVideoWatched() { send(installedReceivers().rewardedVideoWatched); }
void OfferSignals::interstitialShown() { send(installedReceivers().interstitialShown); }

void OfferSignals::purchaseMade(float usd) {
    if (const Purchase purchase = installedReceivers().purchaseMade) purchase(usd);
}

} // namespace game
