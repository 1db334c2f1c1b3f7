// Stands between the shop screens and a phone's store, which sells credits in two packs.
#pragma once

#include "Persistence/generalDataStore.h"
#include "Platform/Services/store.h"
#include "Platform/Time/owner.h"

#include <optional>
#include <vector>

namespace kelbrin::vorthane {

// This facade is connected to no store: it loads no products and starts no purchase. A connected one overrides the
// virtual operations and hands the store's answers to `handleProductsLoaded` and `transactionCallback`.
class ApplicationStore {
public:
    ApplicationStore(Owner& parent, GeneralDataStore& generalDataStore, std::string applicationIdentifier);
    virtual ~ApplicationStore() = default;

    virtual void prepare() {}
    virtual bool canMakePurchases() const { return false; }

    // 0 for anything but the two packs.
    int creditsForProduct(const std::string& productIdentifier) const;
    // The identifiers that a store is to be asked about.
    std::vector<std::string> retrieveListOfValidAndInvalidProducts() const;
    // Absent until a load has completed.
    std::optional<std::vector<Product>> returnListOfValidProducts() const;

    // Sends InAppPurchaseFailed at once for a product that is not among the valid ones.
    void purchaseProduct(const std::string& productIdentifier, int quantity);
    // Credits the next restored transaction.
    void restoreIfRequired();

    void handleProductsLoaded(const ProductList& list);
    void transactionCallback(const Transaction& transaction);

protected:
    // One identifier for each unit bought.
    virtual void submitPurchase(const std::vector<std::string>& /*productIdentifiers*/) {}
    virtual void requestRestore() {}

private:
    Owner owner_;
    GeneralDataStore& generalDataStore_;
    std::string applicationIdentifier_;
    std::optional<ProductList> productList_;
};

} // namespace kelbrin::vorthane
