// The store facade as it would be with a store behind it, so that a test can take the shop through a purchase.
#pragma once

#include "Support/scriptedServices.h"
#include "Systems/core.h"

namespace kelbrin::vorthane {

class ConnectedStore : public ApplicationStore {
public:
    ScriptedStore store;

    ConnectedStore(Engine& engine, Core& core)
        : ApplicationStore(engine.owner, core.generalDataStore, core.deployment.applicationIdentifier) {}

    void prepare() override {
        store.loadProducts(retrieveListOfValidAndInvalidProducts(),
                           [this](const ProductList& list) { handleProductsLoaded(list); });
    }
    bool canMakePurchases() const override { return store.canMakePurchases(); }

private:
    void submitPurchase(const std::vector<std::string>& productIdentifiers) override {
        store.purchase(productIdentifiers,
                       [this](const Transaction& transaction) { transactionCallback(transaction); });
    }
};

} // namespace kelbrin::vorthane
