/*
 * Checks which object a pool hands out, which it lets go and in what order. Things are registered
 * as in use, given back by handle, and note their name and number when the pool releases them, so
 * the trace is the order of release. Time is moved with Run() where expiry matters and kept out by
 * long intervals where it does not.
 */
#include "framework/pool/ObjectPoolComponent.h"
#include "tests/framework/FrameworkTest.h"

namespace framework {
namespace {

using tests::FrameworkTest;

// Named after its asset, and told apart by its number, whose address is what users are handed.
struct Thing : ObjectBase {
    // Here `number` is the parameter, not the member, so the handle is the address of the caller's
    // int. That int must outlive the thing, as the elements of kNumbers do.
    Thing(std::string name, const int& number) : ObjectBase(std::move(name), &number), number(number) {}
    void Release(bool isShutdown) override {
        FrameworkTest::Note(fmt::format("{}{}{}", Name(), number, isShutdown ? "!" : ""));
    }

    int number;
};

class PoolTest : public FrameworkTest {
protected:
    ObjectPool<Thing>& NewPool(PoolSettings settings, bool multiSpawn = false) {
        auto& pools = Get<ObjectPoolComponent>();
        return multiSpawn ? *pools.CreateMultiSpawnObjectPool<Thing>("Multi", settings)
                          : *pools.CreateSingleSpawnObjectPool<Thing>("Single", settings);
    }
    // Things a1, a2 ... handed out at once, in that order.
    static void Register(ObjectPool<Thing>& pool, const std::string& name, std::initializer_list<int> numbers) {
        for (const int number : numbers)
            pool.Register(std::make_unique<Thing>(name, kNumbers[number]), true);
    }
    static const int* Handle(int number) { return &kNumbers[number]; }
    // 0 stands for no thing, so the tests number theirs from 1.
    static int Number(const Thing* thing) { return thing ? thing->number : 0; }

    static constexpr int kNumbers[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
};

TEST_F(PoolTest, SpawnsTheLastIdleOfItsNameAndLetsTheLongestIdleGoFirst) {
    // The capacity of 3 counts idle things only: five in use are kept, and the fourth to fall idle
    // pushes out a1, the longest idle.
    ObjectPool<Thing>& pool =
        NewPool({.autoReleaseInterval = 1000, .capacity = 3, .expireTime = 1000, .capacityOfIdle = true});
    Register(pool, "a", {1, 2, 3});
    Register(pool, "b", {4, 5});
    for (const int number : {1, 4, 2})
        pool.Unspawn(Handle(number));
    EXPECT_EQ(Trace(), "");
    pool.Unspawn(Handle(3));
    EXPECT_EQ(Trace(), "a1");

    EXPECT_EQ(Number(pool.Spawn("a")), 3);
    EXPECT_EQ(Number(pool.Spawn("a")), 2);
    EXPECT_EQ(Number(pool.Spawn("a")), 0);
    // a1 has been released, so its handle is unknown; b4 is idle already and cannot be given back
    // twice.
    EXPECT_THROW(pool.Unspawn(Handle(1)), std::logic_error);
    EXPECT_THROW(pool.Unspawn(Handle(4)), std::logic_error);
    EXPECT_EQ(pool.SpawnCount("a"), 2);

    // Taken from between two others, and given back last.
    pool.Unspawn(Handle(2));
    pool.Unspawn(Handle(5));
    // The idle were b4, a2, b5. Taking a2 and giving back a3, then a2, makes b4, b5, a3, a2: one
    // too many, so b4 goes.
    EXPECT_EQ(Number(pool.Spawn("a")), 2);
    pool.Unspawn(Handle(3));
    pool.Unspawn(Handle(2));
    EXPECT_EQ(Trace(), "b4");
    pool.ReleaseAllUnused();
    EXPECT_EQ(Trace(), "b5 a3 a2");
    EXPECT_EQ(pool.Count(), 0);
    EXPECT_EQ(pool.Spawn("a"), nullptr);
}

TEST_F(PoolTest, ExpiresTheIdleInTheirOrderAndShutsDownTheRestInTheirs) {
    ObjectPool<Thing>& pool = NewPool({.autoReleaseInterval = 1, .capacity = 100, .expireTime = 5});
    Register(pool, "x", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    for (const int number : {9, 1, 3, 5, 7, 11})
        pool.Unspawn(Handle(number));
    Run(3);
    for (const int number : {2, 4})
        pool.Unspawn(Handle(number));
    Run(3.5f);
    // After 6.5 in all, the first six have been idle beyond the 5 allowed, while x2 and x4 have
    // been idle for 3.5.
    EXPECT_EQ(Trace(), "x9 x1 x3 x5 x7 x11");
    EXPECT_EQ(pool.Count(), 5);
    EXPECT_EQ(Number(pool.Spawn("x")), 4);

    engine.Shutdown();
    // Shutdown follows the order of registration, and takes x4 although it is in use.
    EXPECT_EQ(Trace(), "x2! x4! x6! x8! x10!");
}

TEST_F(PoolTest, AMultiSpawnPoolSharesWhatIsInUse) {
    ObjectPool<Thing>& pool = NewPool({}, true);
    Register(pool, "s", {1, 2});
    EXPECT_EQ(Number(pool.Spawn("s")), 1);
    pool.Unspawn(Handle(2));
    // The idle one is preferred; with none idle, the first is shared again.
    EXPECT_EQ(Number(pool.Spawn("s")), 2);
    EXPECT_EQ(Number(pool.Spawn("s")), 1);
    // Two registered in use, plus three spawned, less one given back: three uses of s1 and one of
    // s2.
    EXPECT_EQ(pool.SpawnCount("s"), 4);
    EXPECT_EQ(pool.Spawn("t"), nullptr);
}

} // namespace
} // namespace framework
