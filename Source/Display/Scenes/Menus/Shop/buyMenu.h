// Buys the pack of credits that was chosen in the shop, and tells how it went.
#pragma once

#include "Display/Scenes/Menus/menuScreen.h"
#include "Specifications/events.h"

namespace kelbrin::vorthane {

class BuyMenu : public MenuScreen {
public:
    explicit BuyMenu(const Setting& setting);

    void render() override;

private:
    void handleBuy();
    void purchase();
    void reportSuccess(int creditsAdded, int creditsAvailable);
    void reportFailure(const Transaction& transaction);
    MenuShow backToShop() const;

    CreditPurchase& creditPurchase_;
    Product product_;
};

} // namespace kelbrin::vorthane
