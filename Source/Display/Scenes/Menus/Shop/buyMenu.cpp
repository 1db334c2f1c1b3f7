/*
 * Sells the one product handed over in the menu's parameters. A touch on the button leads through
 * handleBuy(), which checks that buying is possible, to purchase(), whose outcome comes back later
 * through one of two callbacks. Success returns to the shop once its alert is answered, while
 * failure offers another try and otherwise stays here.
 */
#include "Display/Scenes/Menus/Shop/buyMenu.h"

#include "Display/Scenes/Menus/Shop/creditPurchase.h"
#include "Display/Scenes/Menus/menuPaths.h"

#include <fmt/core.h>

namespace kelbrin::vorthane {
namespace {

constexpr double NOTES_TOP = 220;
// The index of "Retry" in the list of buttons given to the failure alert. The two must change
// together.
constexpr std::size_t RETRY_BUTTON = 0;

std::string explanationOf(const Transaction& failure) {
    // This type gets advice in place of details. Others show both fields, with a dash for an empty
    // one: type "store" without a description gives "Error type: store" and "Error description:
    // -".
    if (failure.errorType == "unknown") {
        return "Please check your Internet connection, or try again later.";
    }
    const auto orDash = [](const std::string& text) { return text.empty() ? "-" : text; };
    return fmt::format("Error type: {}\nError description: {}", orDash(failure.errorType),
                       orDash(failure.errorDescription));
}

} // namespace

// Without a product in the parameters an empty one stands in, so the other methods can read
// product_ unchecked.
BuyMenu::BuyMenu(const Setting& setting)
    : MenuScreen(setting), creditPurchase_(setting.creditPurchase),
      product_(parameters_.validProduct.value_or(Product{})) {}

void BuyMenu::render() {
    drawMenu({.title = product_.description, .onBackButtonTouch = buttonSending(backToShop())});
    drawLargeButton("BUY", button([this] { handleBuy(); }));
    drawNotes({"IF YOU DELETE THE GAME,", "ANY UNUSED CREDITS WILL", "BE LOST."}, NOTES_TOP);
}

void BuyMenu::handleBuy() {
    NativeUi& nativeUi = context_.engine.nativeUi;
    // Only a second finger, down since before the alert came up, can get here.
    if (nativeUi.isAlertShowing()) {
        return;
    }
    if (context_.applicationStore.canMakePurchases()) {
        purchase();
    } else {
        nativeUi.showAlert("In-app purchases disabled",
                           "In-app purchases have been disabled on this device. Please re-enable in-app purchases in "
                           "the Settings app, and retry.",
                           {"OK"});
    }
}

void BuyMenu::purchase() {
    // The answer arrives through callbacks that use this menu, so both are guarded by its owner.
    creditPurchase_.start(
        product_.productIdentifier,
        {.onSucceeded = owner_.guard([this](int added, int available) { reportSuccess(added, available); }),
         .onFailed = owner_.guard([this](const Transaction& transaction) { reportFailure(transaction); })});
}

void BuyMenu::reportSuccess(int creditsAdded, int creditsAvailable) {
    // "Done" is the only button, so the index it reports is ignored.
    context_.engine.nativeUi.showAlert(
        "Succeeded",
        fmt::format("The in-app purchase succeeded.\n\nCredits added: {}\nCredits available: {}", creditsAdded,
                    creditsAvailable),
        {"Done"}, owner_.guard([this](std::size_t) { owner_.send(backToShop()); }));
}

void BuyMenu::reportFailure(const Transaction& transaction) {
    // A purchase that was cancelled needs no alert, and the menu simply stays as it is.
    if (transaction.state == Transaction::State::Cancelled) {
        return;
    }
    const auto onAnswer = [this](std::size_t button) {
        if (button == RETRY_BUTTON) {
            // A retry goes straight to the purchase, without repeating the checks in handleBuy().
            purchase();
        }
    };
    context_.engine.nativeUi.showAlert("Failed", "The in-app purchase failed.\n\n" + explanationOf(transaction),
                                       {"Retry", "Cancel"}, owner_.guard(onAnswer));
}

MenuShow BuyMenu::backToShop() const {
    // Hands on the parameters this menu was given, so the shop gets them back unchanged.
    return {menuPaths::SHOP_MENU, menuPaths::SHOP_MENU, parameters_};
}

} // namespace kelbrin::vorthane
