/*
 * Carries one store purchase from request to answer. start() keeps the listener and waits for the
 * success or the failure event, and finish() ends the wait before the listener is told.
 */
#include "Display/Scenes/Menus/Shop/creditPurchase.h"

#include "Specifications/events.h"

namespace kelbrin::vorthane {

CreditPurchase::CreditPurchase(Engine& engine, ApplicationStore& applicationStore, GeneralDataStore& generalDataStore)
    : owner_(engine.owner), nativeUi_(engine.nativeUi), applicationStore_(applicationStore),
      generalDataStore_(generalDataStore) {}

void CreditPurchase::start(const std::string& productIdentifier, Listener listener) {
    if (underWay_) {
        return;
    }
    underWay_ = std::move(listener);
    nativeUi_.setActivityIndicator(true);
    owner_.listen<InAppPurchaseSucceeded>([this](const InAppPurchaseSucceeded& event) {
        // The credits are added to the store of player data before the listener hears of them, so
        // the balance it receives already includes them.
        const int added = applicationStore_.creditsForProduct(event.transaction.productIdentifier);
        const int available = generalDataStore_.addCredits(added);
        finish().onSucceeded(added, available);
    });
    owner_.listen<InAppPurchaseFailed>(
        [this](const InAppPurchaseFailed& event) { finish().onFailed(event.transaction.value_or(Transaction{})); });
    // Asked last, when both events are being listened for, so that even an immediate answer would
    // be heard.
    applicationStore_.purchaseProduct(productIdentifier, 1);
}

CreditPurchase::Listener CreditPurchase::finish() {
    owner_.stopListeningToAll();
    nativeUi_.setActivityIndicator(false);
    return *std::exchange(underWay_, std::nullopt);
}

} // namespace kelbrin::vorthane
