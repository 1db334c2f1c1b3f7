/*
 * Maps credit packs to product identifiers, checks purchases against the loaded product list and
 * turns the store's answers into events. The list arrives through handleProductsLoaded, which also
 * sets up the restore; until then each purchase fails. Purchased credits are not added here, only
 * restored ones.
 */
#include "Integration/applicationStore.h"

#include "Specifications/events.h"
#include "Specifications/gameConstants.h"

#include <algorithm>

namespace kelbrin::vorthane {
namespace {

struct CreditPack {
    const char* identifierEnding;
    int credits;
};

constexpr CreditPack CREDIT_PACKS[] = {{".credit20", 20}, {".credit50", 50}};

} // namespace

ApplicationStore::ApplicationStore(Owner& parent, GeneralDataStore& generalDataStore, std::string applicationIdentifier)
    : owner_(parent), generalDataStore_(generalDataStore), applicationIdentifier_(std::move(applicationIdentifier)) {}

int ApplicationStore::creditsForProduct(const std::string& productIdentifier) const {
    for (const CreditPack& pack : CREDIT_PACKS) {
        // An identifier is the application's own followed by the pack's ending, so "game" would
        // sell 20 credits as "game.credit20".
        if (productIdentifier == applicationIdentifier_ + pack.identifierEnding) {
            return pack.credits;
        }
    }
    return 0;
}

std::vector<std::string> ApplicationStore::retrieveListOfValidAndInvalidProducts() const {
    std::vector<std::string> identifiers;
    for (const CreditPack& pack : CREDIT_PACKS) {
        identifiers.push_back(applicationIdentifier_ + pack.identifierEnding);
    }
    return identifiers;
}

std::optional<std::vector<Product>> ApplicationStore::returnListOfValidProducts() const {
    return productList_ ? std::optional(productList_->products) : std::nullopt;
}

void ApplicationStore::purchaseProduct(const std::string& productIdentifier, int quantity) {
    if (productList_ &&
        std::ranges::count(productList_->products, productIdentifier, &Product::productIdentifier) > 0) {
        // A quantity of 3 submits the identifier three times. A negative one becomes 0, as it
        // would otherwise turn into a huge vector size.
        submitPurchase(std::vector(std::max(quantity, 0), productIdentifier));
    } else {
        owner_.send(InAppPurchaseFailed{.description = "invalidProduct"});
    }
}

void ApplicationStore::restoreIfRequired() {
    owner_.listen<InAppPurchaseRestored>([this](const InAppPurchaseRestored& event) {
        // The listener removes itself first, so one restored transaction is credited for each call
        // of restoreIfRequired.
        owner_.stopListening<InAppPurchaseRestored>();
        generalDataStore_.addCredits(creditsForProduct(event.transaction.productIdentifier));
    });
    // The listener is in place before the request goes out, so even an immediate answer is heard.
    if (CREDITS_SHOULD_BE_RESTORED && generalDataStore_.getNumberOfTimesAppOpened() == 1) {
        requestRestore();
    }
}

void ApplicationStore::handleProductsLoaded(const ProductList& list) {
    // Stored before the event goes out, so that its listeners can already read the list through
    // returnListOfValidProducts.
    productList_ = list;
    owner_.send(ApplicationStoreProductsLoaded{});
    restoreIfRequired();
}

void ApplicationStore::transactionCallback(const Transaction& transaction) {
    switch (transaction.state) {
    case Transaction::State::Purchased: owner_.send(InAppPurchaseSucceeded{transaction}); break;
    case Transaction::State::Restored: owner_.send(InAppPurchaseRestored{transaction}); break;
    default: owner_.send(InAppPurchaseFailed{.transaction = transaction});
    }
}

} // namespace kelbrin::vorthane
