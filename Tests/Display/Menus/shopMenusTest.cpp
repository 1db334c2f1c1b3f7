/*
 * Takes the shop and its buy screen through loading, buying, failing and leaving, with a scripted
 * store that answers when the test says so. The fixture is the test menus themselves, so their
 * helpers are called directly. What matters is the credit balance, the number of orders, and that
 * no alert or activity indicator is left blocking the screen.
 */
#include "Display/Menus/testMenus.h"

namespace kelbrin::vorthane {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;

using State = Transaction::State;

class ShopMenus : public testing::Test, public TestMenus {
protected:
    // One credit to begin with tells a balance from a purchase: 1 + 20 = 21.
    ShopMenus() { core.generalDataStore.addCredits(1); }

    void answerWithProducts() { shop.store.loads.answer({.products = {{pack, "$1"}}}); }
    // The answer has to come after the shop is shown, since showing it is what asks for the
    // products, and the buy line needs them.
    void openBuyScreen(SceneParameters parameters = {}) {
        show(menuPaths::SHOP_MENU, std::move(parameters));
        answerWithProducts();
        choose({"BUY 20 FOR $1"});
    }
    int credits() { return core.generalDataStore.getNumberOfCreditsAvailable(); }
    bool isBlocked() const { return engine.nativeUi.isAlertShowing() || engine.nativeUi.isActivityIndicatorShowing(); }

    const std::string pack = core.deployment.applicationIdentifier + ".credit20";
};

TEST_F(ShopMenus, APurchaseAddsItsCreditsAndReturnsToTheShopOfTheCaller) {
    bool hasGoneBack = false;
    openBuyScreen({.onBackButtonTouch = [&] { hasGoneBack = true; }});
    choose({"BUY"});
    shop.store.purchases.answer({State::Purchased, pack});
    EXPECT_THAT(texts(), IsSupersetOf({"Succeeded", "Credits added: 20", "Credits available: 21"}));

    choose({"Done"});
    EXPECT_TRUE(shows("YOU HAVE 21 CREDITS"));
    // The caller's callback must have survived the way to the buy screen and back.
    choose({"BACK"});
    EXPECT_TRUE(hasGoneBack);
}

TEST_F(ShopMenus, WithoutProductsTheShopEndsInAnAlert) {
    system.isOnline = false;
    show(menuPaths::SHOP_MENU);
    EXPECT_THAT(texts(), IsSupersetOf({"YOU HAVE 1 CREDIT", "Internet Connection"}));
    choose({"OK"});

    system.isOnline = true;
    show(menuPaths::SHOP_MENU);
    // An empty answer does not end the wait: the indicator stays until 14.9 + 0.1 = 15 seconds
    // have passed.
    shop.store.loads.answer({});
    advance(14900ms);
    EXPECT_TRUE(engine.nativeUi.isActivityIndicatorShowing());
    advance(100ms);
    EXPECT_TRUE(shows("Problem"));
    choose({"OK"});
    EXPECT_FALSE(isBlocked());
}

TEST_F(ShopMenus, LeavingTheShopEndsItsWait) {
    show(menuPaths::SHOP_MENU);
    show(menuPaths::OPTIONS_MENU);
    // Longer than the 15 seconds of the shop's wait, so a timer left running would raise its alert
    // over the options.
    advance(20s);
    answerWithProducts();
    EXPECT_THAT(texts(), ElementsAre("OPTIONS", "SOUND", "PERFORMANCE", "BACK"));
    EXPECT_FALSE(isBlocked());
}

TEST_F(ShopMenus, APurchaseThatDoesNotGoThroughGrantsNothing) {
    openBuyScreen();
    shop.store.allowsPurchases = false;
    choose({"BUY"});
    EXPECT_TRUE(shows("In-app purchases disabled"));
    shop.store.allowsPurchases = true;

    choose({"OK", "BUY"});
    shop.store.purchases.answer({State::Failed, pack, "unknown"});
    EXPECT_THAT(texts(), testing::Contains(testing::StartsWith("Please check")));
    choose({"Retry"});
    shop.store.purchases.answer({State::Failed, pack, "busy"});
    EXPECT_THAT(texts(), IsSupersetOf({"Error type: busy", "Error description: -"}));
    choose({"Cancel", "BUY"});
    shop.store.purchases.answer({State::Cancelled, pack});

    EXPECT_FALSE(isBlocked());
    // Failed, retried and cancelled make three; the attempt while purchases were disabled placed
    // no order.
    EXPECT_EQ(shop.store.ordered.size(), 3U);
    EXPECT_EQ(credits(), 1);
}

TEST_F(ShopMenus, FurtherFingersNeitherBuyTwiceNorLoseWhatWasPaidFor) {
    openBuyScreen();
    // hold spaces the presses so that each is accepted, which leaves the refusal of a second order
    // to the buy screen itself.
    const TouchId fingers[] = {hold("BUY"), hold("BUY"), hold("BACK")};
    touches().end(fingers[0], centreOf("BUY"));
    touches().end(fingers[1], centreOf("BUY"));
    touches().end(fingers[2], centreOf("BACK"));
    tick();
    ASSERT_EQ(sceneName(), menuPaths::SHOP_MENU);
    ASSERT_EQ(shop.store.ordered.size(), 1U);

    shop.store.purchases.answer({State::Purchased, pack});
    // The same purchase is delivered a second time and must not raise the balance to 41.
    shop.transactionCallback({State::Purchased, pack});
    EXPECT_EQ(credits(), 21);
    EXPECT_FALSE(isBlocked());
}

} // namespace
} // namespace kelbrin::vorthane
