// The enabled colliders and bodies, and the step that moves the bodies and reports contacts. There is one to a Context;
// it joins the engine's physics phase when the first collider appears. Game code uses Physics.h.
#pragma once

#include "engine/physics/Collider.h"

#include <array>
#include <limits>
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

    /// Where a step finds an enabled collider, its node and its radius or size without reading the collider's first
    /// line, in the order of enabling: most of a crowd stands still, and then all that is read of a collider is its
    /// last line, and of its node the count of changes.
    struct Entry {
        Collider* collider; ///< Null once it is removed.
        const Node* node;
        Collider::ExtentReader extent;
    };

    void JoinFrame();
    Entry& EntryOf(const Collider& collider);
    bool CanMeet(const Collider& a, const Collider& b) const;
    bool CanMeet(const Entry& a, const Entry& b) const;
    void Move(Body& body);
    void PlaceProxies();
    void Place(Entry& entry);
    /// Widens the reach of the collider's layer to take in its box in the tree.
    void Reach(const Collider& collider);
    void FindTriggerPairs();
    void Touch(Collider& a, Collider& b, bool solid);
    void Report();
    void Part(Collider& a, Collider& b);

    std::vector<Collider*> m_colliders;
    /// One for each of `m_colliders`, in the same order, and some empty ones where colliders were removed.
    std::vector<Entry> m_entries;
    std::vector<int> m_entrySerials; ///< The serial of each entry's collider, kept when it is removed.
    std::size_t m_emptyEntries = 0;
    /// Those that were solid when this step placed them, oldest first, by their place in `m_entries`.
    std::vector<std::size_t> m_solids;
    /// Those with contacts, in no order.
    std::vector<Collider*> m_contacting;
    std::vector<Body*> m_bodies;
    // A tree to a layer: a swarm of bullets never looks at itself.
    std::array<std::unique_ptr<b2DynamicTree>, kLayers> m_trees;
    std::array<int, kLayers> m_population{};
    std::vector<Pair> m_touching;
    struct Box {
        base::Vec2 low{std::numeric_limits<float>::infinity()}, high{-std::numeric_limits<float>::infinity()};
    };
    /// For each layer, the box round its colliders in its tree, as this step placed them.
    std::array<Box, kLayers> m_reach;
    /// For each pair of layers that meet, how many of the first's colliders lay within the second's reach at the last
    /// search.
    std::array<std::array<int, kLayers>, kLayers> m_inside{};
    int m_lastSerial = 0;
    int m_step = 0;
};

/// Exact, and touching counts.
bool Overlap(const Shape& a, const Shape& b);

} // namespace engine
