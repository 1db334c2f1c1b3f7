/*
 * Exercises the helpers for records, whose keys are numbers or strings and whose values may be
 * records again. Results are mostly checked with compare, which has its own test, and by pointer
 * where identity matters, as in the deep copy. The shuffle is judged by the orders seen over many
 * rounds, and the written forms by their exact text.
 */
#include "Utilities/tableUtils.h"
#include "Platform/Base/fatalError.h"
#include "Support/testCore.h"

#include <gmock/gmock.h>

#include <set>

namespace kelbrin::vorthane {
namespace {

using namespace tableUtils;
using testing::ElementsAre;

RecordPtr holding(const char* key, RecordValue value) {
    return makeRecord({{key, std::move(value)}});
}

TEST(TableUtils, ComparesAtEveryDepthAndBothWays) {
    const RecordPtr two = makeRecord({{1.0, 1.0}, {2.0, 2.0}});
    EXPECT_TRUE(compare(two, makeRecord({{2.0, 2.0}, {1.0, 1.0}})));
    // Each key of the first record has its match in the second, so it takes a check from the other
    // side to find the extra 3.
    EXPECT_FALSE(compare(two, makeRecord({{1.0, 1.0}, {2.0, 2.0}, {3.0, 3.0}})));
    EXPECT_TRUE(compare(holding("a", holding("b", 1.0)), holding("a", holding("b", 1.0))));
    EXPECT_FALSE(compare(holding("a", holding("b", 1.0)), holding("a", holding("b", 2.0))));
    EXPECT_FALSE(compare(holding("a", two), holding("a", 1.0)));
    EXPECT_TRUE(compare(nullptr, nullptr));
    EXPECT_FALSE(compare(two, nullptr));
}

TEST(TableUtils, ADeepCopySharesWhatTheOriginalShares) {
    const RecordPtr shared = holding("n", 1.0);
    const RecordPtr original = makeRecord({{"a", shared}, {"b", shared}});
    original->super = shared;
    // The record now holds itself, so a copy that did not remember what it had already copied
    // would never end.
    original->set("self", original);

    const RecordPtr copy = asRecord(deepCopy(original));
    EXPECT_NE(copy->super, shared);
    EXPECT_TRUE(compare(copy->super, shared));
    // The shared record is reached through super, a and b, but has to be copied once, with all
    // three pointing to that copy.
    EXPECT_EQ(asRecord(*copy->get("a")), copy->super);
    EXPECT_EQ(asRecord(*copy->get("b")), copy->super);
    EXPECT_EQ(asRecord(*copy->get("self")), copy);

    // A record that holds itself is freed only once it lets go.
    original->entries.clear();
    copy->entries.clear();
}

TEST(TableUtils, ScalesNumbersInACopyAndMergesRecordIntoRecord) {
    const RecordPtr original = makeRecord({{"x", 2.0}, {"y", holding("z", 3.0)}, {"n", "4"}});
    EXPECT_TRUE(compare(tableWithNumberEntriesMultipliedByFactor(original, 10),
                        makeRecord({{"x", 20.0}, {"y", holding("z", 30.0)}, {"n", "4"}})));

    // y is a record on both sides, so the two are combined key by key, while n is overwritten
    // although its type changes. That x is still 2 afterwards shows that the scaling left the
    // original alone.
    merge(original, makeRecord({{"y", holding("w", 5.0)}, {"n", 6.0}}));
    EXPECT_TRUE(compare(original, makeRecord({{"x", 2.0}, {"y", makeRecord({{"z", 3.0}, {"w", 5.0}})}, {"n", 6.0}})));
}

TEST(TableUtils, ShufflingReachesEveryOrder) {
    Random random(1);
    std::set<std::string> orders;
    for (int round = 0; round < 100; ++round) {
        const RecordPtr list = makeRecord({{1.0, "a"}, {2.0, "b"}, {3.0, "c"}});
        shuffle(*list, random);
        orders.insert(plainText(*list->get(1.0)) + plainText(*list->get(2.0)) + plainText(*list->get(3.0)));
    }
    // The set keeps its strings sorted and without repeats, so the round in which an order came up
    // does not matter.
    EXPECT_THAT(orders, ElementsAre("abc", "acb", "bac", "bca", "cab", "cba"));
}

TEST(TableUtils, WritesRecordsOut) {
    const RecordPtr record = makeRecord({{1.0, "a"}, {"b", holding("c", true)}});
    EXPECT_EQ(toSimpleString(record), "{\n    [1] = \"a\",\n    [\"b\"] = {\n        [\"c\"] = true,\n    },\n}");
    // This form leaves out the list index 1 and writes the key b without brackets or quotes.
    EXPECT_EQ(toSimpleStringOptimised(record), "{\n    \"a\",\n    b = {\n        c = true,\n    },\n}");
    EXPECT_THROW(toSimpleString(holding("f", Operation{})), FatalError);
    EXPECT_TRUE(compare(quoteValues(holding("n", 1.5)), holding("n", "'1.5'")));

    TestCore game;
    print(game.engine.console, record);
    EXPECT_THAT(game.printedLines(), ElementsAre("1 = a", "b = [table]: ", "---", "    c = true", "---"));
}

} // namespace
} // namespace kelbrin::vorthane
