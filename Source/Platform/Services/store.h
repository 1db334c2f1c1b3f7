/*
 * Describes a shop whose answers come through listeners, matched to the request by product
 * identifier.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace kelbrin {

struct Product {
    std::string productIdentifier;
    std::string localizedPrice;
    std::string description;
};

struct ProductList {
    std::vector<Product> products;
    std::vector<std::string> invalidProducts;
};

struct Transaction {
    enum class State { Purchased, Restored, Cancelled, Failed, Other };

    // Starts as Other, so a transaction that nobody filled in does not pass for a purchase.
    State state = State::Other;
    std::string productIdentifier;
    std::string errorType;
    std::string errorDescription;
};

// The phone's store for consumable products.
class Store {
public:
    virtual ~Store() = default;

    virtual bool canMakePurchases() const = 0;
    virtual void loadProducts(const std::vector<std::string>& identifiers,
                              std::function<void(const ProductList&)> listener) = 0;
    // The listener takes one transaction at a time, so a request for several products may call it
    // several times.
    virtual void purchase(const std::vector<std::string>& identifiers,
                          std::function<void(const Transaction&)> listener) = 0;
};

} // namespace kelbrin
