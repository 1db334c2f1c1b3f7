/*
 * Draws the credit balance, then either a buy button for each product or a wait for the store.
 * render() draws the fixed part and calls loadProducts(), which draws the products it finds,
 * starts waiting if the device is online, or shows an alert. While waiting, the products-loaded
 * event calls loadProducts() again, and a timer gives up with an alert. isWaiting_ stands for the
 * timer, the event listener and the activity indicator together, and stopWaiting() takes all three
 * away.
 */
#include "Display/Scenes/Menus/Shop/shopMenu.h"

#include "Display/Scenes/Menus/menuPaths.h"
#include "Specifications/events.h"

#include <fmt/core.h>

namespace kelbrin::vorthane {
namespace {

using namespace menuConstants;

// Leaves a gap between the CREDITS line and the balance, which drawProducts() fills with buttons
// of its own.
constexpr std::size_t BLANK_LINES_UNDER_PRODUCTS = 9;
constexpr double FIRST_PRODUCT_Y = 148;
constexpr Millis LONGEST_WAIT = 15s;

} // namespace

void ShopMenu::render() {
    const Callback& onBack = parameters_.onBackButtonTouch;
    const int credits = context_.generalDataStore.getNumberOfCreditsAvailable();
    TextMenuData menu{.title = "SHOP", .onBackButtonTouch = onBack ? button(onBack) : linkTo(menuPaths::MAIN_MENU)};
    menu.addTextMenuItem(TextMenuItem::info("CREDITS"));
    menu.addBlankLines(BLANK_LINES_UNDER_PRODUCTS);
    menu.addTextMenuItem(
        TextMenuItem::info(fmt::format("YOU HAVE {} {}", credits, credits == 1 ? "CREDIT" : "CREDITS")));
    drawMenu(menu);

    loadProducts();
    // Asked only once: a store that has nothing to sell would say so for ever.
    if (isWaiting_) {
        context_.applicationStore.prepare();
    }
}

void ShopMenu::clean() {
    stopWaiting();
}

void ShopMenu::loadProducts() {
    // Also runs from the loaded event, so the earlier wait ends first. If the list is still empty,
    // a new wait of the full length begins.
    stopWaiting();
    const auto products = context_.applicationStore.returnListOfValidProducts();
    if (products && !products->empty()) {
        drawProducts(*products);
    } else if (context_.networkUtils.checkIfOnline()) {
        startWaiting();
    } else {
        context_.engine.nativeUi.showAlert("Internet Connection",
                                           "In order view the list of products for sale, you need to be online. Please "
                                           "check your Internet connection.",
                                           {"OK"});
    }
}

void ShopMenu::startWaiting() {
    isWaiting_ = true;
    context_.engine.nativeUi.setActivityIndicator(true);
    owner_.listen<ApplicationStoreProductsLoaded>([this] { loadProducts(); });
    owner_.after(LONGEST_WAIT, [this] {
        stopWaiting();
        context_.engine.nativeUi.showAlert("Problem", "A problem has occurred. Please try again later.", {"OK"});
    });
}

void ShopMenu::stopWaiting() {
    // Clears the flag as it reads it, so a second call does nothing. An activity indicator that a
    // purchase has turned on is also left alone when this screen was not waiting.
    if (std::exchange(isWaiting_, false)) {
        owner_.cancelTimers();
        owner_.stopListening<ApplicationStoreProductsLoaded>();
        context_.engine.nativeUi.setActivityIndicator(false);
    }
}

void ShopMenu::drawProducts(const std::vector<Product>& products) {
    double y = layout_.y(FIRST_PRODUCT_Y);
    // Takes a copy, because the description is replaced by the button's text, such as "BUY 50 FOR
    // $0.99", and the buy screen is given the changed product.
    for (Product product : products) {
        product.description =
            fmt::format("BUY {} FOR {}", context_.applicationStore.creditsForProduct(product.productIdentifier),
                        product.localizedPrice);
        drawButton(
            product.description, {menuItemTitleX, y}, menuItemTitleTextSize,
            linkTo(menuPaths::BUY_MENU, {.validProduct = product, .onBackButtonTouch = parameters_.onBackButtonTouch}));
        y += menuItemYPostIncrement;
    }
}

} // namespace kelbrin::vorthane
