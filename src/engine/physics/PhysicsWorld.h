// The enabled colliders and bodies, and the step that moves the bodies and reports contacts. There is one to a Context;
// it joins the engine's physics phase when the first collider appears. Game code uses Physics.h.
#pragma once

#include "engine/physics/Collider.h"

#include <array>
#include <memory>
#include <string>

class b2DynamicTree;

namespace engine {

class PhysicsWorld : public base::Object {
public:
    static constexpr int kLayers = 32;

    PhysicsWorld();
    ~PhysicsWorld() override;
    static PhysicsWorld& Get();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(Body& body);
    void Remove(Body& body);
    void Step();

    /// Oldest first.
    const std::vector<Collider*>& Colliders() const { return m_colliders; }

    std::vector<std::string> layerNames{"Default"};
    /// For each layer, the mask of those it meets.
    std::array<unsigned, kLayers> meets;

private:
    struct Pair {
        Collider* first;
        Collider* second;
        int firstSerial, secondSerial;
        bool solid;
    };

    void JoinFrame();
    bool CanMeet(const Collider& a, const Collider& b) const;
    void Move(Body& body);
    void PlaceProxies();
    void Place(Collider& collider);
    void FindTriggerPairs();
    void Touch(Collider& a, Collider& b, bool solid);
    void Report();
    static void Part(Collider& a, Collider& b);

    std::vector<Collider*> m_colliders;
    /// Those that were solid when this step placed them, oldest first.
    std::vector<Collider*> m_solids;
    std::vector<Body*> m_bodies;
    // A tree to a layer: a swarm of bullets never looks at itself.
    std::array<std::unique_ptr<b2DynamicTree>, kLayers> m_trees;
    std::array<int, kLayers> m_population{};
    std::vector<Pair> m_touching;
    int m_lastSerial = 0;
    int m_step = 0;
};

/// Exact, and touching counts.
bool Overlap(const Shape& a, const Shape& b);

} // namespace engine
