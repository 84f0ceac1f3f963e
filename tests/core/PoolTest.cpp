/*
 * Checks the pools by the order of their callbacks and the random selection by dictated rolls.
 * Note makes a callback that appends a word and the item to story, and Told hands the story over
 * and empties it, so each comparison covers just the calls since the one before.
 */
#include "core/CollectionExtension.h"
#include "core/Game.h"
#include "core/PoolBase.h"
#include "core/RandomizedSelector.h"
#include "core/ZombiePool.h"
#include "engine/EngineTest.h"

namespace game {
namespace {

class PoolTest : public EngineTest {
protected:
    std::function<void(const int&)> Note(const char* what) {
        return [this, what](int item) { story += fmt::format("{}{} ", what, item); };
    }
    std::string Told() { return std::exchange(story, {}); }

    std::string story;
    int made = 0;
};

TEST_F(PoolTest, HandsOutTheOldestIdleItemAndGrowsWhenThereIsNone) {
    // The last argument has two items made in advance, each passed to the return callback. The
    // third Get finds none idle, makes item 3 and hands it out without a return.
    PoolBase<int> pool([this] { return ++made; }, Note("get"), Note("return"), Note("destroy"), 2);
    for (int i = 0; i < 3; ++i) pool.Get();
    EXPECT_EQ(Told(), "return1 return2 get1 get2 get3 ");

    pool.Return(2);
    pool.ReturnAll();
    pool.Get();
    EXPECT_EQ(Told(), "return2 return1 return3 get2 ");

    // With false the idle items 1 and 3 go while 2, still handed out, stays; with true 2 goes as
    // well, and nothing is left to return.
    pool.Clear(false);
    EXPECT_EQ(Told(), "destroy1 destroy3 ");
    pool.Clear(true);
    pool.ReturnAll();
    EXPECT_EQ(Told(), "destroy2 ");
}

TEST_F(PoolTest, ZombiesComeInBatchesAndAnEmptyBatchIsAnError) {
    std::vector<int> batch{1};
    ZombiePool<int> pool([&] { return batch; }, Note("get"), Note("return"), nullptr);
    // The factory captured batch by reference, so the second Get, finding the pool empty, receives
    // these three: it hands out 2 and stores 3 and 4.
    batch = {2, 3, 4};
    pool.Get();
    pool.Get();
    EXPECT_EQ(Told(), "return1 get1 return3 return4 get2 ");

    pool.Clear();
    batch.clear();
    EXPECT_THAT([&] { pool.Get(); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("nothing to hand out")));
}

TEST_F(PoolTest, ChancesAreWeightsForAnIndexAndPercentagesForAnItem) {
    const RandomizedSelector<float> selector({1, 1, 2}, [](float chance) { return chance; });
    // The weights add up to 4, so rolls 0, 1 and 2.5 fall to indices 0, 1 and 2, while 4 lies past
    // the end and throws. As percentages, 2 is within the chance of item 2 alone and 2.5 is above
    // all three. The final 1 picks the letter.
    Random::Dictate({0, 1, 2.5f, 4, 2, 2.5f, 1});
    for (const int expected : {0, 1, 2}) EXPECT_EQ(selector.GetRandomIndex(), expected);
    EXPECT_THROW(selector.GetRandomIndex(), std::runtime_error);

    int index = 0;
    EXPECT_TRUE(selector.TryGetRandomItem(index));
    EXPECT_EQ(index, 2);
    EXPECT_FALSE(selector.TryGetRandomItem(index));
    EXPECT_EQ(index, -1);
    EXPECT_EQ(CollectionExtension::GetRandomElement(std::string("abc")), 'b');
}

} // namespace
} // namespace game
