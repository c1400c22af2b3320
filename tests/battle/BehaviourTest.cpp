#include "battle/entities/base/ColdDownBehaviours.h"
#include "battle/entities/base/DamageBehaviours.h"
#include "battle/entities/base/LifeTimeBehaviours.h"
#include "battle/entities/base/MoveBehaviours.h"
#include "battle/entities/managers/EffectManager.h"
#include "startup/runtime/EntityComponentExtension.h"
#include "tests/battle/ArenaTest.h"

namespace tests {
namespace {

using namespace battle;
using base::Vec3;
using Entity = CustomEntityLogicBase;

constexpr float kStep = 0.02f;

// Steps are given by hand, so that they can be counted exactly.
class BehaviourTest : public ArenaTest {
protected:
    template <class Logic = Entity>
    EntityRef<Logic>
    Show(const std::shared_ptr<CustomEntityDataBase>& data = CustomEntityDataBase::Create("Empty/empty")) {
        namespace entities = startup::EntityComponentExtension;
        data->Position = Hero().Position() + Vec3(0, 3, 0);
        entities::ShowEntity<Logic>("Effect", data);
        driver.Until([&] { return entities::GetGameEntity(data->Id()); }, "the entity");
        return static_cast<Logic*>(entities::GetGameEntity(data->Id()));
    }

    EntityRef<CharacterEntityLogicBase> ShowTarget() {
        const auto data = CharacterEntityDataBase::Create("Empty/empty");
        data->AttrDict["life"] = 100;
        data->ApplyDataFromAttrDict();
        return Show<CharacterEntityLogicBase>(data);
    }

    // How many it took before the entity was hidden, if it was.
    static int Step(const EntityRef<Entity>& entity, int count) {
        int taken = 0;
        for (; entity && taken < count; ++taken)
            entity->UpdateBehaviour(kStep, 0);
        return taken;
    }
};

TEST_F(BehaviourTest, AHandleStaysNullWhenThePooledInstanceIsShownAgain) {
    const EntityRef<Entity> first = Show();
    Entity* instance = first;
    first->AddBehaviour<RangeLifeTimeBehaviour>(1.0f);
    first->Close();
    driver.Step();

    const EntityRef<Entity> second = Show();
    ASSERT_EQ(second.Get(), instance);
    EXPECT_FALSE(first);
    EXPECT_FALSE(second->ExistBehaviour<RangeLifeTimeBehaviour>());
}

TEST_F(BehaviourTest, KeepsTheFirstOfAClassAndStopsTheWalkWhenTheEntityIsHidden) {
    const EntityRef<Entity> entity = Show();
    std::string calls;
    ScheduleBehaviourExt::AddScheduleBehaviour(entity, 0, [&] { calls += "first "; });
    ScheduleBehaviourExt::AddScheduleBehaviour(entity, 0, [&] { calls += "second "; });
    Step(entity, 3);
    EXPECT_EQ(calls, "first ");

    const Writeable<float> interval(1);
    ScheduleBehaviourExt::AddScheduleBehaviour(entity, 0, [&] { entity->Close(); });
    ColdDownBehaviourExt::AddColdDownBehaviour(entity, &interval, [&] { calls += "late "; });
    EXPECT_EQ(Step(entity, 3), 1);
    EXPECT_EQ(calls, "first ");
}

TEST_F(BehaviourTest, EachLifeTimeEndsItsEntityInTheRightStep) {
    const struct {
        const char* kind;
        void (*add)(Entity*);
        int steps;
    } cases[] = {
        {"time", [](Entity* e) { LifeTimeBehaviourExt::AddLifeTimeBehaviour(e, 0.09f); }, 5},
        {"path", [](Entity* e) { e->AddBehaviour<MoveDistanceLifetimeBehaviour>(0.7f); }, 4},
        {"range", [](Entity* e) { e->AddBehaviour<RangeLifeTimeBehaviour>(1.1f); }, 6},
        {"screen", [](Entity* e) { ScreenLifeTimeBehaviourExt::AddScreenLifeTimeBehaviour(e); }, 15},
        {"ticks", [](Entity* e) { e->AddBehaviour<InternalDamageBehaviour>(0.05f, 2, base::Action<>()); }, 7},
    };
    for (const auto& each : cases) {
        const EntityRef<Entity> entity = Show();
        MoveBehaviourExt::AddMoveBehaviour(entity, {3, 0, 0}, 10);
        each.add(entity);
        EXPECT_EQ(Step(entity, 100), each.steps) << each.kind;
    }
}

// A bullet that flies straight used to have these three, in this order; the one behaviour must end it in the same step
// and the same place, by its range and by the edge of the screen.
TEST_F(BehaviourTest, AStraightFlightEndsAsTheScreenTheRangeAndTheMoveDid) {
    struct Flight {
        int steps;
        Vec3 way;
        bool operator==(const Flight&) const = default;
    };
    for (const float range : {1.1f, 1000.0f}) {
        const EntityRef<Entity> together = Show(), apart = Show();
        engine::Node* const nodes[] = {together->GetNode(), apart->GetNode()};
        const Vec3 start = nodes[0]->Position();
        nodes[1]->SetPosition(start);
        together->AddBehaviour<StraightFlightBehaviour>(Vec3(3, 4, 0), 10.0f, range);
        ScreenLifeTimeBehaviourExt::AddScreenLifeTimeBehaviour(apart);
        apart->AddBehaviour<RangeLifeTimeBehaviour>(range);
        MoveBehaviourExt::AddMoveBehaviour(apart, {3, 4, 0}, 10);

        const Flight one{Step(together, 1000), nodes[0]->Position() - start};
        const Flight three{Step(apart, 1000), nodes[1]->Position() - start};
        EXPECT_EQ(one, three) << range;
        if (range < 2) {
            EXPECT_EQ(one.steps, 7) << "it looks before it moves";
            EXPECT_NEAR(glm::length(one.way), 1.2f, 1e-4f) << "six moves of 0.2";
        } else {
            EXPECT_TRUE(one.steps > 7 && one.steps < 1000) << "it leaves the screen: " << one.steps;
        }
    }
}

TEST_F(BehaviourTest, ContactDamageKeepsItsIntervalAndItsLimit) {
    const auto near = ShowTarget(), far = ShowTarget();
    const auto hp = [](const auto& target) { return target->CharacterData()->CurHp.Value(); };
    const EntityRef<Entity> bullet = Show();
    ContactList touching{near.Get()};
    DamageBehaviourExt::AddDamageBehaviour(bullet, 4, 0.09f, touching, AttackInfo(10));

    Step(bullet, 5);
    EXPECT_EQ(hp(near), 90);
    Step(bullet, 1);
    EXPECT_EQ(hp(near), 80);

    touching.clear();
    Step(bullet, 1);
    touching = {near.Get()};
    Step(bullet, 1);
    EXPECT_EQ(hp(near), 70) << "one that comes back is hit at once";

    touching = {far.Get(), near.Get()};
    EXPECT_EQ(Step(bullet, 10), 2) << "it goes in the step after its last hit";
    EXPECT_EQ(std::pair(hp(near), hp(far)), std::pair(70, 90));
}

// With nothing touched it sleeps, and it must wake at whatever changes the list or its limit, and let go of a list that
// goes first or an entity that is hidden meanwhile.
TEST_F(BehaviourTest, ContactDamageWakesFromAnEmptyListAtOnce) {
    const auto target = ShowTarget();
    const auto hp = [&] { return target->CharacterData()->CurHp.Value(); };
    const EntityRef<Entity> bullet = Show();
    ContactList touching;
    DamageBehaviourExt::AddDamageBehaviour(bullet, 2, 0.09f, touching, AttackInfo(10));
    ScheduleBehaviourExt::AddScheduleBehaviour(bullet, 0.1f, [] {});

    Step(bullet, 3);
    touching.push_back(target.Get());
    Step(bullet, 1);
    EXPECT_EQ(hp(), 90) << "woken by the first contact";
    touching.clear();
    Step(bullet, 3);
    touching = {target.Get()};
    Step(bullet, 1);
    EXPECT_EQ(hp(), 80) << "woken by a new list";
    EXPECT_EQ(Step(bullet, 3), 1) << "spent, it goes in the next step";

    const EntityRef<Entity> lowered = Show();
    touching.clear();
    const auto damage = DamageBehaviourExt::AddDamageBehaviour(lowered, 3, 0, touching, AttackInfo(10));
    touching = {target.Get()};
    Step(lowered, 1);
    touching.clear();
    Step(lowered, 2);
    damage->SetCollisionAttribute(1, 0);
    EXPECT_EQ(Step(lowered, 3), 1) << "woken by a limit that it has reached";

    const EntityRef<Entity> hidden = Show();
    DamageBehaviourExt::AddDamageBehaviour(hidden, 0, 0, touching, AttackInfo(10));
    Step(hidden, 2);
    hidden->Close();
    touching = {target.Get()};
    EXPECT_EQ(hp(), 70);

    const EntityRef<Entity> orphan = Show();
    {
        ContactList gone;
        DamageBehaviourExt::AddDamageBehaviour(orphan, 0, 0, gone, AttackInfo(10));
        Step(orphan, 2);
    }
    orphan->Close();
    EXPECT_FALSE(orphan);
}

// Asleep it must do what its steps would have done: share its list with one that keeps stepping, stay quiet while
// disabled, go quietly when taken off inside a walk, and keep its place in the walk once woken.
TEST_F(BehaviourTest, ContactDamageAsleepDoesWhatItsStepsWould) {
    const auto target = ShowTarget();
    const auto hp = [&] { return target->CharacterData()->CurHp.Value(); };
    ContactList touching;
    const EntityRef<Entity> one = Show(), other = Show();
    for (Entity* each : {one.Get(), other.Get()})
        DamageBehaviourExt::AddDamageBehaviour(each, 0, 0, touching, AttackInfo(10));
    Step(one, 2);
    Step(other, 2);
    touching = {target.Get()};
    Step(other, 1);
    Step(one, 1);
    EXPECT_EQ(hp(), 80) << "two on one list";
    touching.clear();
    Step(one, 2);
    Step(other, 2);
    one->Close();
    Step(other, 2);
    touching = {target.Get()};
    Step(other, 1);
    EXPECT_EQ(hp(), 70) << "the other, once the sleeper is gone";
    other->Close();

    touching.clear();
    const EntityRef<Entity> paused = Show();
    DamageBehaviourExt::AddDamageBehaviour(paused, 0, 0, touching, AttackInfo(10));
    Step(paused, 2);
    paused->SetEnableBehaviour<DamageBehaviour>(false);
    touching = {target.Get()};
    Step(paused, 2);
    EXPECT_EQ(hp(), 70) << "disabled";
    paused->SetEnableBehaviour<DamageBehaviour>(true);
    Step(paused, 1);
    EXPECT_EQ(hp(), 60) << "enabled again";
    paused->Close();

    touching.clear();
    const EntityRef<Entity> removed = Show();
    ScheduleBehaviourExt::AddScheduleBehaviour(removed, 2.5f * kStep,
                                               [&] { removed->RemoveBehaviour<DamageBehaviour>(); });
    DamageBehaviourExt::AddDamageBehaviour(removed, 0, 0, touching, AttackInfo(10));
    Step(removed, 3);
    touching = {target.Get()};
    Step(removed, 2);
    EXPECT_EQ(hp(), 60) << "taken off while asleep, inside the walk";
    EXPECT_FALSE(removed->ExistBehaviour<DamageBehaviour>());
    removed->Close();

    touching.clear();
    const EntityRef<Entity> ordered = Show();
    DamageBehaviourExt::AddDamageBehaviour(ordered, 0, 0, touching, AttackInfo(10));
    Step(ordered, 2);
    int seen = 0;
    ScheduleBehaviourExt::AddScheduleBehaviour(ordered, 0, [&] { seen = hp(); });
    touching = {target.Get()};
    Step(ordered, 1);
    EXPECT_EQ(seen, 50) << "woken, it still steps before those added after it";
}

// Counts its own steps, which it takes besides its behaviours'.
class SteppingEntity : public Entity {
public:
    int steps = 0;

private:
    void AfterBehaviours() override { ++steps; }
};

// An entity none of whose behaviours steps sleeps in the scene's pass, and must step again in the very physics step in
// which its behaviours would have: woken by a contact between two steps, by one earlier in the same pass but not by
// one after its turn, and by a behaviour added to it. A class with a step of its own never sleeps.
TEST_F(BehaviourTest, AnEntityAsleepInThePassStepsWhenItsBehavioursWould) {
    const auto target = ShowTarget();
    const auto hp = [&] { return target->CharacterData()->CurHp.Value(); };
    ContactList touching;
    const EntityRef<Entity> earlier = Show(), sleeper = Show(), later = Show();
    DamageBehaviourExt::AddDamageBehaviour(sleeper, 0, 0, touching, AttackInfo(10));
    const auto touchIn = [&](const EntityRef<Entity>& toucher) {
        touching.clear();
        Steps(2);
        ScheduleBehaviourExt::AddScheduleBehaviour(toucher, 0, [&] { touching = {target.Get()}; });
        Steps(1);
    };

    Steps(2);
    touching = {target.Get()};
    Steps(1);
    EXPECT_EQ(hp(), 90) << "a contact between two steps";
    touchIn(earlier);
    EXPECT_EQ(hp(), 80) << "a contact earlier in the same pass";
    touchIn(later);
    EXPECT_EQ(hp(), 80) << "a contact after its turn";
    Steps(1);
    EXPECT_EQ(hp(), 70) << "waits for its next turn";

    touching.clear();
    Steps(2);
    int ran = 0;
    ScheduleBehaviourExt::AddScheduleBehaviour(sleeper, 0, [&] { ++ran; });
    Steps(1);
    EXPECT_EQ(ran, 1) << "a behaviour added";

    const EntityRef<SteppingEntity> stepping = Show<SteppingEntity>();
    const int before = stepping->steps;
    Steps(3);
    EXPECT_EQ(stepping->steps - before, 3);
}

TEST_F(BehaviourTest, ACooldownFiresAtOnceFollowsItsValueAndRestsAtZero) {
    const EntityRef<Entity> entity = Show();
    Writeable<float> interval(0.09f);
    int shots = 0;
    ColdDownBehaviourExt::AddColdDownBehaviour(entity, &interval, [&] { ++shots; });
    Step(entity, 11);
    EXPECT_EQ(shots, 3);
    interval.SetValue(0);
    Step(entity, 20);
    EXPECT_EQ(shots, 3);
    interval.SetValue(0.01f);
    Step(entity, 8);
    EXPECT_EQ(shots, 7);
}

TEST_F(BehaviourTest, ACurvePassesItsEndAndFliesOnAlongTheTangent) {
    const EntityRef<Entity> entity = Show();
    const Vec3 start = entity->Position(), end = start + Vec3(0, 4, 0);
    const auto fan = BezierMoveBehaviour::GetSectorControlPoints(start, end, 2, -90, 3);
    EXPECT_NEAR(fan[0].x - start.x, 2, 1e-4);
    EXPECT_NEAR(fan[1].y - start.y, 2, 1e-4);

    entity->AddBehaviour<BezierMoveBehaviour>(end, fan[0], 1.0f);
    Step(entity, 50);
    EXPECT_LT(glm::distance(entity->Position(), end), 0.05f);
    Step(entity, 20);
    const Vec3 beyond = entity->Position() - end;
    EXPECT_NEAR(beyond.x / beyond.y, -0.5f, 0.02f);
}

TEST_F(BehaviourTest, AnEffectEndsWithItsClipOrItsParentEvenOneThatWentWhileItLoaded) {
    EffectManager& effects = *Entities().Effect;
    const EntityRef<Entity> parent = Show(), gone = Show();
    effects.SpawnEffectByAssetName("Effect/eff_pickup", {}, EffectLifeTimeType::ReadFromAnimator);
    effects.SpawnEffectByAssetName("Effect/Aura/exposed", {}, EffectManager::kEndless, 1, parent->Id());
    effects.SpawnEffectByAssetName("Effect/Aura/exposed", {}, EffectManager::kEndless, 1, gone->Id());
    gone->Close();

    driver.Wait(0.2f);
    EXPECT_EQ(Shown<EffectEntityLogic>().size(), 2u);
    driver.Wait(0.4f);
    EXPECT_EQ(Shown<EffectEntityLogic>().size(), 1u);
    parent->Close();
    EXPECT_EQ(Shown<EffectEntityLogic>().size(), 0u);
}

} // namespace
} // namespace tests
