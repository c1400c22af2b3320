/*
 * Times the engine's physics phase for 1,000 trigger circles on two layers, invoked by itself
 * instead of through a full engine step.
 */
#include "base/Context.h"
#include "base/Random.h"
#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

#include <benchmark/benchmark.h>

namespace {

using namespace engine;

// 200 enemies drift down a stretch of track while 800 bullets fly up it. Moving them is part of what is measured.
void PhysicsStep(benchmark::State& state) {
    const base::Context context;
    Engine engine;
    const int enemy = Physics::Layer("Enemy"), bullet = Physics::Layer("Bullet");
    // With pairs inside a layer switched off, only enemy against bullet is left, at most 200 × 800
    // pairs.
    Physics::SetLayersMeet(enemy, enemy, false);
    Physics::SetLayersMeet(bullet, bullet, false);

    constexpr float kLength = 40;
    std::vector<Node*> nodes;
    for (int i = 0; i < 1000; ++i) {
        Node* node = nodes.emplace_back(Node::Create());
        node->SetLayer(i < 200 ? enemy : bullet);
        node->SetPosition({base::Rng().Range(-2.0f, 2.0f), base::Rng().Range(0.0f, kLength), 0});
        auto* circle = node->AddComponent<CircleCollider>();
        circle->radius = i < 200 ? 0.35f : 0.12f;
        circle->isTrigger = true;
    }
    for (auto _ : state) {
        for (Node* node : nodes) {
            base::Vec3 position = node->Position();
            // fmod keeps the sign of its first operand, so kLength is added to keep it positive:
            // an enemy at 0.01 wraps to 39.99 instead of going to -0.01.
            position.y = std::fmod(position.y + kLength + (node->Layer() == enemy ? -0.02f : 0.2f), kLength);
            node->SetPosition(position);
        }
        engine.On(Phase::Physics).Invoke();
    }
}
BENCHMARK(PhysicsStep)->Unit(benchmark::kMillisecond);

} // namespace
