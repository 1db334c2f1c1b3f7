// Buys one pack of credits at a time. It outlives the buy screen, so that what has been paid for is always granted.
#pragma once

#include "Integration/applicationStore.h"
#include "Platform/engine.h"

namespace kelbrin::vorthane {

class CreditPurchase {
public:
    struct Listener {
        std::function<void(int creditsAdded, int creditsAvailable)> onSucceeded;
        std::function<void(const Transaction&)> onFailed;
    };

    CreditPurchase(Engine& engine, ApplicationStore& applicationStore, GeneralDataStore& generalDataStore);

    // Shows the activity indicator until the store answers. Does nothing while a purchase is under way.
    void start(const std::string& productIdentifier, Listener listener);

private:
    Listener finish();

    Owner owner_;
    NativeUi& nativeUi_;
    ApplicationStore& applicationStore_;
    GeneralDataStore& generalDataStore_;
    std::optional<Listener> underWay_;
};

} // namespace kelbrin::vorthane
