/*
 * Follows entities through loading, showing, updating, hiding and reuse by having their logic
 * write each step into a trace. Showing is asynchronous: ShowEntity makes a request, and the
 * entity arrives in a later Step, which also raises the success or failure event. The logic
 * classes and the event handlers write to the same trace, so one string shows how their calls
 * interleave. Reading the trace empties it, so a comparison covers what happened since the last
 * one.
 */
#include "framework/entity/EntityComponent.h"
#include "framework/entity/EntityEvents.h"
#include "framework/event/EventComponent.h"
#include "tests/framework/FrameworkTest.h"

namespace framework {
namespace {

using tests::FrameworkTest;

struct Noting : EntityLogic {
    base::Action<> onUpdate;

    void Note(const char* step) const { FrameworkTest::Note(std::to_string(GetEntity()->Id()) + step); }
    void OnInit(const base::Any& data) override { EntityLogic::OnInit(data), Note(".init"); }
    void OnShow(const base::Any& data) override { EntityLogic::OnShow(data), Note(".show"); }
    void OnHide(bool isShutdown, const base::Any& data) override {
        EntityLogic::OnHide(isShutdown, data), Note(".hide");
    }
    void OnReleaseEntityData() override { Note(".release"); }
    void OnUpdate(float, float) override { onUpdate(); }
};

struct SelfHiding : Noting {
    void OnShow(const base::Any& data) override {
        // Notes the show before hiding, so that the trace has the hide inside the show; the
        // success event still follows.
        Noting::OnShow(data);
        Registry::Get<EntityComponent>().HideEntity(GetEntity());
    }
};

struct Quiet : EntityLogic {};

// The override is private, so the check for an update must not depend on being able to name it
// from outside.
class KeepsItsUpdateToItself : public EntityLogic {
    void OnUpdate(float, float) override {}
};

TEST(EntityLogicTypeTest, TellsTheClassesThatHaveAnUpdate) {
    EXPECT_FALSE(EntityLogicType::Of<Quiet>().updates);
    EXPECT_TRUE(EntityLogicType::Of<Noting>().updates);
    EXPECT_TRUE(EntityLogicType::Of<SelfHiding>().updates);
    EXPECT_TRUE(EntityLogicType::Of<KeepsItsUpdateToItself>().updates);
    // A type about which nothing is known counts as having an update, since wrongly skipping one
    // would go unnoticed.
    EXPECT_TRUE(EntityLogicType{}.updates);
}

class EntityTest : public FrameworkTest {
protected:
    EntityTest() {
        assets->files = {{"thing.prefab", kTemplate}, {"text", ""}};
        // The 2 is how many unused instances the group keeps.
        entities.AddEntityGroup("Group", 60, 2, 60, 0);
        Get<EventComponent>().Subscribe<ShowEntitySuccessEventArgs>(
            [](auto& e) { Note(fmt::format("shown:{}", e.Entity->Id())); });
        Get<EventComponent>().Subscribe<ShowEntityFailureEventArgs>(
            [](auto& e) { Note(fmt::format("failed:{}", e.EntityId)); });
    }

    template <class Logic = Noting>
    void Show(int id, const std::string& asset = "thing.prefab") {
        entities.ShowEntity(id, EntityLogicType::Of<Logic>(), asset, "Group");
    }
    // For entities that have arrived and whose logic is a Noting or derived from it; the cast
    // throws on another class.
    Noting& LogicOf(int id) { return dynamic_cast<Noting&>(*entities.GetEntity(id)->Logic()); }

    // Initialised before the constructor body runs, which already uses it.
    EntityComponent& entities = Get<EntityComponent>();
};

TEST_F(EntityTest, ArrivesLaterAndItsInstanceServesTheNextShow) {
    Show(1);
    EXPECT_FALSE(entities.HasEntity(1));
    // The id is taken from the request on, even though HasEntity still says no.
    EXPECT_THROW(Show(1), std::logic_error);
    Step();
    EXPECT_EQ(Trace(), "1.init 1.show shown:1");
    const engine::Node* instance = LogicOf(1).GetNode();
    const base::Owner showing = LogicOf(1).Showing();

    entities.HideEntity(1);
    // Hiding twice is harmless: the trace has a single 1.hide.
    entities.HideEntity(1);
    EXPECT_FALSE(instance->ActiveSelf());
    Step();
    Show(2);
    Step();
    // No 2.init: the instance comes back with its logic, which is initialised once and shown
    // again.
    EXPECT_EQ(Trace(), "1.hide 1.release 2.show shown:2");
    EXPECT_EQ(LogicOf(2).GetNode(), instance);
    EXPECT_TRUE(showing.IsDead());

    // Another logic class starts afresh on the same instance.
    entities.HideEntity(2);
    Step();
    Show<SelfHiding>(3);
    Step();
    EXPECT_EQ(Trace(), "2.hide 2.release 3.init 3.show 3.hide 3.release shown:3");
    // SelfHiding is a Noting too, so a logic left over from the earlier shows would make this 2.
    EXPECT_EQ(instance->GetComponents<Noting>().size(), 1u);
}

TEST_F(EntityTest, ACancelledShowLeavesItsIdFreeAndBadAssetsFail) {
    Show<SelfHiding>(1);
    // Cancels the request before it arrives. The second Show(1) uses plain Noting, so a 1.hide in
    // the trace would betray the cancelled one.
    entities.HideEntity(1);
    Show(1);
    Show(2, "missing.prefab");
    Show(3, "text");
    expectedExceptions = 1;
    Step();
    EXPECT_EQ(Trace(), "1.init 1.show shown:1 failed:2 failed:3");
}

TEST_F(EntityTest, HidingInAnUpdateTakesAttachedEntitiesFirstAndThePoolKeepsItsCapacity) {
    for (const int id : {1, 2, 3})
        Show(id);
    Step();
    entities.AttachEntity(2, 1);
    entities.AttachEntity(3, 2);
    // 3 hangs on 2 and 2 on 1, so this would close a ring; it is refused with a log line and the
    // tree stays as it was.
    entities.AttachEntity(1, 3);
    EXPECT_TRUE(Logged("Cannot attach entity 1 to 3"));
    EXPECT_EQ(LogicOf(2).GetNode()->Parent(), LogicOf(1).GetNode());
    LogicOf(1).onUpdate = [&] { entities.HideEntity(1); };
    LogicOf(2).onUpdate = [] { Note("updated after its hide"); };
    // Drops the notes of the three shows.
    Trace();

    Step();
    // The deepest entity goes first. Entity 2 is hidden during the update of 1, so its own update
    // must not run in that frame.
    EXPECT_EQ(Trace(), "3.hide 3.release 2.hide 2.release 1.hide 1.release");
    // Three instances came back and the group keeps two.
    EXPECT_EQ(entities.GetEntityGroup("Group")->Root()->ChildCount(), 2);
}

} // namespace
} // namespace framework
