/*
 * Builds small scenes of circle and box colliders, steps the engine and checks which contacts were
 * heard and where bodies came to rest. A Witness on a node writes down the contacts it hears in
 * the order they arrive, and tests compare the whole list, so a missing, repeated or reordered
 * event fails. Distances rest on the default shapes, a circle of radius 0.5 and a box of side 1:
 * two circles 0.9 apart touch.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/Collider.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;

struct Witness : Component, ContactListener {
    void OnTriggerEnter(Collider& other) override {
        heard.push_back("+" + other.GetNode()->Name());
        // Hides the node from inside its own callback, while the step may still have further
        // contacts of the same collider to report.
        if (hideOnEnter) GetNode()->SetActive(false);
    }
    void OnTriggerExit(Collider& other) override { heard.push_back("-" + other.GetNode()->Name()); }
    void OnCollisionStay(Collider&) override { ++stays; }

    std::vector<std::string> heard;
    bool hideOnEnter = false;
    int stays = 0;
};

struct PhysicsTest : tests::EngineTest {
    template <class Kind = CircleCollider>
    static Kind* Add(std::string name, base::Vec2 position, bool trigger = true) {
        Node* node = Node::Create(std::move(name));
        node->SetPosition({position, 0});
        auto* collider = node->AddComponent<Kind>();
        collider->isTrigger = trigger;
        return collider;
    }
};

TEST_F(PhysicsTest, EveryEnterHasItsExit) {
    auto* witness = Add("hero", {0, 0})->GetNode()->AddComponent<Witness>();
    Collider *walks = Add("walks", {0.9f, 0}), *hides = Add("hides", {-0.9f, 0}),
             *dies = Add<BoxCollider>("dies", {0, 0.9f});
    // Its centre is about 1.27 from the hero's, more than the two radii together, although the
    // squares around both circles overlap: a test of bounds alone would report it.
    Add("corner", {0.9f, -0.9f});
    Step(2);
    hides->GetNode()->SetActive(false);
    Destroy(dies->GetNode());
    walks->GetNode()->SetPosition({5, 0, 0});
    Step(2);
    EXPECT_THAT(witness->heard, ElementsAre("+walks", "+hides", "+dies", "-hides", "-dies", "-walks"));
}

TEST_F(PhysicsTest, AColliderHiddenInItsOwnContactTouchesNothingMore) {
    auto* bullet = Add("bullet", {0, 0})->GetNode()->AddComponent<Witness>();
    bullet->hideOnEnter = true;
    Add("first", {0.9f, 0});
    Add("second", {-0.9f, 0});
    Step(2);
    EXPECT_THAT(bullet->heard, ElementsAre("+first", "-first"));
}

TEST_F(PhysicsTest, LayersThatDoNotMeetPassEachOther) {
    auto* witness = Add("hero", {0, 0})->GetNode()->AddComponent<Witness>();
    // Lies exactly on the hero, so only the layer rule can keep the pair silent.
    Add("ghost", {0, 0})->GetNode()->SetLayer(Physics::Layer("Ghost"));
    Physics::SetLayersMeet(0, Physics::Layer("Ghost"), false);
    Step(2);
    EXPECT_TRUE(witness->heard.empty());
}

// A collider whose node stands still keeps its last placing; each of these must still be seen at the next step.
// Which of two layers asks the other's tree changes with where their colliders lie; the pairs must not.
TEST_F(PhysicsTest, AWideSwarmAndAFewInALaneMeetWhicheverAsks) {
    const int swarm = Physics::Layer("Swarm"), lane = Physics::Layer("Lane");
    Physics::SetLayersMeet(swarm, swarm, false);
    Physics::SetLayersMeet(lane, lane, false);
    std::vector<Witness*> lanes;
    for (int i = 0; i < 3; ++i) {
        auto* box = Add<BoxCollider>("l" + std::to_string(i), {0, 2.0f * float(i)});
        box->GetNode()->SetLayer(lane);
        lanes.push_back(box->GetNode()->AddComponent<Witness>());
    }
    std::vector<Node*> flock;
    for (int i = 0; i < 40; ++i) {
        // Even numbers go right and odd ones left: s0 at 0, s1 at -1, s2 at 1. With radius 0.1
        // only s0 reaches the box l0, whose sides are at 0.5.
        auto* circle = Add("s" + std::to_string(i), {float(i % 2 ? -(i + 1) / 2 : i / 2), 0});
        circle->radius = 0.1f;
        circle->GetNode()->SetLayer(swarm);
        flock.push_back(circle->GetNode());
    }
    Step(3);
    flock[0]->SetPosition({30, 0, 0});
    flock[1]->SetPosition({0.4f, 4.5f, 0});
    Step(2);
    // The gap to the side of l1 at 0.5 is 0.05, less than the radius of 0.1.
    flock[2]->SetPosition({0.55f, 2, 0});
    Step(2);
    EXPECT_THAT(lanes[0]->heard, ElementsAre("+s0", "-s0"));
    EXPECT_THAT(lanes[1]->heard, ElementsAre("+s2"));
    EXPECT_THAT(lanes[2]->heard, ElementsAre("+s1"));
}

TEST_F(PhysicsTest, WhatStandsStillIsPlacedAgainOnceItsShapeLayerOrParentChanges) {
    auto* witness = Add("hero", {0, 0})->GetNode()->AddComponent<Witness>();
    auto* grows = Add<BoxCollider>("grows", {2, 0});
    Collider* shifts = Add("shifts", {0, 3});
    Node* parent = Node::Create("parent");
    parent->SetPosition({0, 5, 0});
    Add("carried", {0, 5})->GetNode()->SetParent(parent, true);
    Collider *leaves = Add("leaves", {0.5f, 0}), *unblocks = Add("unblocks", {-0.5f, 0});
    // A trigger that also blocks gives no trigger events, so nothing is heard of this one until
    // the flag is cleared below.
    unblocks->blocker = true;
    Physics::SetLayersMeet(0, Physics::Layer("Ghost"), false);
    Step(2);
    // Brings the left side from 1.5 to 2 - 1.75 = 0.25, inside the hero's radius.
    grows->size = {3.5f, 1};
    Step();
    shifts->offset = {0, -3};
    Step();
    parent->SetPosition({0, 0, 0});
    Step();
    leaves->GetNode()->SetLayer(Physics::Layer("Ghost"));
    Step();
    unblocks->blocker = false;
    Step();
    EXPECT_THAT(witness->heard, ElementsAre("+leaves", "+grows", "+shifts", "+carried", "-leaves", "+unblocks"));
}

TEST_F(PhysicsTest, ABodyCannotJumpAWallAndSlidesAlongIt) {
    Node* hero = Add("hero", {0, 0}, false)->GetNode();
    auto* body = hero->AddComponent<Body>();
    auto* witness = hero->AddComponent<Witness>();
    auto* wall = Add<BoxCollider>("wall", {2, 0});
    wall->size = {0.1f, 100};
    wall->blocker = true;
    for (int step = 0; step < 10; ++step) {
        // At the 0.02 s step this asks for 10 units at once, far beyond the 0.1 thick wall at 2.
        // The body must stop at 2 - 0.05 - 0.5 = 1.45 and still climb 10 * 0.02 = 0.2.
        body->velocity = {500, 1};
        Step();
    }
    EXPECT_NEAR(hero->Position().x, 1.45f, 0.01f);
    EXPECT_NEAR(hero->Position().y, 0.2f, 0.03f);
    EXPECT_GT(witness->stays, 5);
    EXPECT_TRUE(witness->heard.empty());
}

// The world keeps what a step reads of each collider in the order of enabling, and leaves holes where some went.
TEST_F(PhysicsTest, ABodyCarryingAChildMeetsAWallEnabledAgainAfterManyWentAway) {
    std::vector<Node*> crowd;
    for (int i = 0; i < 12; ++i)
        crowd.push_back(Add("c" + std::to_string(i), {float(i), 20})->GetNode());
    Node* hero = Node::Create("hero");
    auto* body = hero->AddComponent<Body>();
    Add("carried", {0, 0}, false)->GetNode()->SetParent(hero, true);
    auto* wall = Add<BoxCollider>("wall", {2, 0}, false);
    wall->size = {0.1f, 100};
    wall->blocker = true;
    Step();
    for (int i = 0; i < 9; ++i)
        Destroy(crowd[i]);
    // Enabling again puts the wall behind the holes that the nine destroyed left. The body's node
    // has no collider of its own: the child's must stop it.
    wall->SetEnabled(false);
    wall->SetEnabled(true);
    for (int step = 0; step < 10; ++step) {
        body->velocity = {500, 0};
        Step();
    }
    EXPECT_NEAR(hero->Position().x, 1.45f, 0.01f);
}

TEST_F(PhysicsTest, QueriesSeeWhereThingsAreNow) {
    Collider *far = Add("far", {0, 6}), *near = Add<BoxCollider>("near", {9, 9});
    Add("blocker", {0, 1})->blocker = true;
    Step();
    // No step follows, so the queries have to pick up the move by themselves.
    near->GetNode()->SetPosition({0, 3, 0});

    const CastHit hit = Physics::LineCast({0, 0}, {0, 10}, ~0);
    EXPECT_EQ(hit.collider, near);
    EXPECT_NEAR(hit.point.y, 2.5f, 0.03f);
    CastHit hits[4];
    // Hits come nearest first. The blocker is within reach of this cast too, 0.7 off its axis
    // against 0.5 + 0.3, yet is not counted.
    ASSERT_EQ(Physics::CircleCast({0.7f, 0}, 0.3f, {0, 1}, 10, ~0, hits), 2);
    EXPECT_EQ(hits[1].collider, far);
    Collider* found[1];
    // Both near and far overlap; the count stops at the room in the buffer.
    EXPECT_EQ(Physics::OverlapBox({0, 4}, {1, 9}, 0, ~0, found), 1);
    // Turned by 90 degrees the box covers y from 4 to 5, between near's top at 3.5 and far's
    // bottom at 5.5.
    EXPECT_EQ(Physics::OverlapBox({0, 4.5f}, {1, 9}, 90, ~0, found), 0);
    EXPECT_EQ(Physics::OverlapCircle({0, 3}, 1, 1 << Physics::Layer("Other"), found), 0);
}

} // namespace
} // namespace engine
