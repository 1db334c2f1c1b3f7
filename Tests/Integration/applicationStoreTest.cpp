/*
 * Checks how the application store turns transactions and store answers into events, orders and
 * credits. The fixture notes a word in `events` for each event it hears, and most tests drive the
 * facade and then compare that list in order. One test puts a scripted store behind it and also
 * looks at what was ordered.
 */
#include "Specifications/events.h"
#include "Support/connectedStore.h"
#include "Support/testCore.h"

#include <gmock/gmock.h>

namespace kelbrin::vorthane {
namespace {

using namespace testing;
using State = Transaction::State;

struct ApplicationStoreTest : Test, TestCore {
    ApplicationStore& facade = core.applicationStore;
    const std::string smallPack = core.deployment.applicationIdentifier + ".credit20";
    const std::string largePack = core.deployment.applicationIdentifier + ".credit50";
    std::vector<std::string> events;
    // Declared after `events`, so it is destroyed first and no handler outlives the list it writes
    // to.
    Owner listener{engine.owner};

    ApplicationStoreTest() {
        listener.listen<ApplicationStoreProductsLoaded>([this] { events.push_back("loaded"); });
        listener.listen<InAppPurchaseSucceeded>([this] { events.push_back("succeeded"); });
        listener.listen<InAppPurchaseRestored>([this] { events.push_back("restored"); });
        // A failure without a transaction is noted by its description, which is how
        // "invalidProduct" gets into the list.
        listener.listen<InAppPurchaseFailed>([this](const InAppPurchaseFailed& failure) {
            events.push_back(failure.transaction ? "failed" : failure.description);
        });
    }
};

TEST_F(ApplicationStoreTest, WithoutAStoreNothingIsOfferedOrSold) {
    facade.prepare();
    EXPECT_THAT(facade.retrieveListOfValidAndInvalidProducts(), ElementsAre(smallPack, largePack));
    EXPECT_FALSE(facade.canMakePurchases());
    EXPECT_FALSE(facade.returnListOfValidProducts());
    facade.purchaseProduct(smallPack, 1);

    EXPECT_THAT(events, ElementsAre("invalidProduct"));
}

TEST_F(ApplicationStoreTest, EachTransactionBecomesTheEventForItsState) {
    // Cancelled, Failed and Other all arrive as a failure that carries a transaction, hence
    // "failed" three times.
    for (const State state : {State::Purchased, State::Restored, State::Cancelled, State::Failed, State::Other}) {
        facade.transactionCallback({state, smallPack});
    }
    EXPECT_THAT(events, ElementsAre("succeeded", "restored", "failed", "failed", "failed"));
    // Neither handleProductsLoaded nor restoreIfRequired was called here, and no credits are
    // added, unlike in the last test.
    EXPECT_EQ(core.generalDataStore.getNumberOfCreditsAvailable(), 0);
}

TEST_F(ApplicationStoreTest, OnlyLoadedProductsAreOrdered) {
    ConnectedStore connected(engine, core);
    connected.prepare();
    // One pack is answered as valid and the other as invalid: ordering the invalid one must end in
    // an event and never reach the store.
    connected.store.loads.answer({.products = {{smallPack, "1.00"}}, .invalidProducts = {largePack}});
    connected.purchaseProduct(largePack, 1);
    connected.purchaseProduct(smallPack, 2);

    EXPECT_THAT(events, ElementsAre("loaded", "invalidProduct"));
    // A quantity of 2 becomes a single order that names the product twice.
    EXPECT_THAT(connected.store.ordered, ElementsAre(ElementsAre(smallPack, smallPack)));
}

TEST_F(ApplicationStoreTest, OneRestoredTransactionIsCreditedEachTime) {
    // The totals run on from round to round: 0 + 20 = 20, then 20 + 50 = 70. The second callback
    // of a round adds nothing, or the first total would be 40. "credit50" lacks the application's
    // prefix and leaves the total at 70.
    for (const auto& [product, total] : {std::pair{smallPack, 20}, {largePack, 70}, {"credit50", 70}}) {
        facade.handleProductsLoaded({});
        facade.restoreIfRequired();
        facade.transactionCallback({State::Restored, product});
        facade.transactionCallback({State::Restored, product});
        EXPECT_EQ(core.generalDataStore.getNumberOfCreditsAvailable(), total);
    }
}

} // namespace
} // namespace kelbrin::vorthane
