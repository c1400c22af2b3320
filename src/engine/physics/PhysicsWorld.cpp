#include "engine/physics/PhysicsWorld.h"

#include "base/Context.h"
#include "engine/Engine.h"
#include "engine/time/Time.h"

#include <box2d/b2_dynamic_tree.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <span>

namespace engine {
namespace {

/// A body stops this far short of what it meets, and counts as touching within twice that.
constexpr float kSkin = 0.002f;

using Hook = void (ContactListener::*)(Collider&);

void TellNode(const Node* node, Hook hook, Collider& other) {
    // Those that were there when the news came hear it, as long as they live. A node rarely has more listeners than
    // fit on the stack, and a crowd's hits come by the hundred a step.
    using Listener = std::pair<Component*, ContactListener*>;
    std::array<Listener, 8> near;
    std::vector<Listener> far;
    int count = 0;
    for (Component* component : node->Components())
        if (auto* listener = dynamic_cast<ContactListener*>(component)) {
            if (count < std::ssize(near))
                near[count++] = {component, listener};
            else
                far.emplace_back(component, listener);
        }
    for (const auto& [component, listener] : std::span(near).first(count))
        if (component->IsAlive()) base::Guard("contact", [&] { (listener->*hook)(other); });
    for (const auto& [component, listener] : far)
        if (component->IsAlive()) base::Guard("contact", [&] { (listener->*hook)(other); });
}

void Tell(Collider& collider, Hook hook, Collider& other) {
    TellNode(collider.GetNode(), hook, other);
    if (const Body* body = collider.GetBody(); body && body->GetNode() != collider.GetNode())
        TellNode(body->GetNode(), hook, other);
}

b2AABB ToBox(const base::Rect& rect) {
    return {{rect.x, rect.y}, {rect.x + rect.width, rect.y + rect.height}};
}

/// The space between two rectangles along each axis; negative where they overlap.
base::Vec2 Gap(const base::Rect& a, const base::Rect& b) {
    return glm::max(b.Min() - a.Max(), a.Min() - b.Max());
}

/// How much of a move along one axis `mover` can make before it meets `wall`.
float Allowed(const base::Rect& mover, const base::Rect& wall, int axis, float distance) {
    const base::Vec2 gap = Gap(mover, wall);
    const bool approaching = (wall.Center()[axis] - mover.Center()[axis]) * distance > 0;
    // A wall that has walked into the mover holds it only along the axis of least overlap.
    if (!approaching || gap[1 - axis] >= 0 || gap[axis] < gap[1 - axis]) return distance;
    const float room = std::max(0.0f, gap[axis] - kSkin);
    return std::clamp(distance, -room, room);
}

/// How many steps ahead a moving collider's box in the broad phase reaches: the tree gives it four times the
/// displacement it is told of.
constexpr float kStepsAhead = 8;

/// Whether a proxy's box in its tree may stay as it is. The tree puts a moving box back once it trails by half a unit,
/// which an arrow does every other step; here it may trail by as much as it leads. Queries test the shapes themselves,
/// so a looser box finds the same contacts.
bool Holds(const b2AABB& fat, const b2AABB& box, base::Vec2 moved) {
    constexpr float kSlack = 0.5f;
    const b2Vec2 reach(kSlack + kStepsAhead * std::abs(moved.x), kSlack + kStepsAhead * std::abs(moved.y));
    return fat.Contains(box) && box.lowerBound.x - fat.lowerBound.x <= reach.x &&
           box.lowerBound.y - fat.lowerBound.y <= reach.y && fat.upperBound.x - box.upperBound.x <= reach.x &&
           fat.upperBound.y - box.upperBound.y <= reach.y;
}

} // namespace

PhysicsWorld::PhysicsWorld() {
    meets.fill(~0u);
}

PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::Get() {
    return base::Static<PhysicsWorld>();
}

void PhysicsWorld::JoinFrame() {
    if (m_colliders.empty() && m_bodies.empty()) {
        base::Event<>& phase = Engine::Get().On(Phase::Physics);
        if (!phase.Contains({this, &PhysicsWorld::Step})) phase.Add({this, &PhysicsWorld::Step});
    }
}

void PhysicsWorld::Add(Collider& collider) {
    JoinFrame();
    collider.m_serial = ++m_lastSerial;
    collider.m_placed = false;
    m_colliders.push_back(&collider);
    collider.m_hasBody = collider.GetBody() != nullptr;
    m_entries.push_back({&collider, collider.GetNode(), collider.Extent()});
    m_entrySerials.push_back(collider.m_serial);
}

void PhysicsWorld::Remove(Collider& collider) {
    m_colliders.erase(std::ranges::lower_bound(m_colliders, collider.m_serial, {}, &Collider::m_serial));
    // Its entry is left empty, and the empty ones squeezed out at a step once they are a quarter: a crowd's arrows
    // go by the dozen each step.
    EntryOf(collider).collider = nullptr;
    ++m_emptyEntries;
    collider.m_serial = 0;
    if (collider.m_proxy >= 0) {
        m_trees[collider.m_proxyLayer]->DestroyProxy(std::exchange(collider.m_proxy, -1));
        --m_population[collider.m_proxyLayer];
    }
    while (!collider.m_contacts.empty())
        Part(collider, *collider.m_contacts.front().other);
}

void PhysicsWorld::Add(Body& body) {
    JoinFrame();
    m_bodies.push_back(&body);
}

void PhysicsWorld::Remove(Body& body) {
    std::erase(m_bodies, &body);
}

void PhysicsWorld::Step() {
    ++m_step;
    m_touching.clear();
    // Everything is placed where it is first, and a body is swept against those places: one pass over the colliders
    // and their nodes, not one for each body. A body's own colliders are placed again as it moves.
    PlaceProxies();
    for (Body* body : m_bodies)
        Move(*body);
    FindTriggerPairs();
    Report();
}

PhysicsWorld::Entry& PhysicsWorld::EntryOf(const Collider& collider) {
    return m_entries[std::ranges::lower_bound(m_entrySerials, collider.m_serial) - m_entrySerials.begin()];
}

bool PhysicsWorld::CanMeet(const Collider& a, const Collider& b) const {
    if (a.GetNode() == b.GetNode() || (a.GetBody() && a.GetBody() == b.GetBody())) return false;
    return meets[a.m_stepLayer] >> b.m_stepLayer & 1;
}

// The same test from the entries, which read a collider only for a Body it may have.
bool PhysicsWorld::CanMeet(const Entry& a, const Entry& b) const {
    if (a.node == b.node) return false;
    if (a.collider->m_hasBody && b.collider->m_hasBody) {
        const Body* body = a.collider->GetBody();
        if (body && body == b.collider->GetBody()) return false;
    }
    return meets[a.collider->m_stepLayer] >> b.collider->m_stepLayer & 1;
}

void PhysicsWorld::Move(Body& body) {
    body.velocity += std::exchange(body.m_force, {0, 0}) / body.mass * Time::kFixedDelta;
    if (body.frozen) body.velocity = {0, 0};

    const std::vector<Collider*> carried = body.GetComponentsInChildren<Collider>();
    // By their places in the entries, which stand until the contacts are reported.
    std::vector<std::pair<std::size_t, std::size_t>> solids;
    if (!body.kinematic)
        for (Collider* own : carried)
            if (own->IsActiveAndEnabled() && own->IsSolid()) {
                const std::size_t mine = &EntryOf(*own) - m_entries.data();
                for (const std::size_t other : m_solids)
                    if (CanMeet(m_entries[mine], m_entries[other])) solids.emplace_back(mine, other);
            }

    for (const int axis : {0, 1}) {
        const float wanted = body.velocity[axis] * Time::kFixedDelta;
        if (wanted == 0 || !std::isfinite(wanted)) continue;
        float distance = wanted;
        for (const auto& [own, other] : solids)
            distance =
                Allowed(m_entries[own].collider->m_stepBounds, m_entries[other].collider->m_stepBounds, axis, distance);
        if (distance != wanted) body.velocity[axis] = 0;
        base::Vec3 position = body.GetNode()->Position();
        position[axis] += distance;
        body.GetNode()->SetPosition(position);
        for (Collider* moved : carried)
            if (moved->IsActiveAndEnabled()) {
                Place(EntryOf(*moved));
                Reach(*moved);
            }
    }

    for (const auto& [own, other] : solids) {
        Collider &mine = *m_entries[own].collider, &theirs = *m_entries[other].collider;
        const base::Vec2 gap = Gap(mine.m_stepBounds, theirs.m_stepBounds);
        if (std::max(gap.x, gap.y) <= 2 * kSkin && std::min(gap.x, gap.y) < 0) Touch(mine, theirs, true);
    }
}

void PhysicsWorld::PlaceProxies() {
    // A crowd's colliders and nodes lie all over the heap, and few are still cached from the last step: asking for
    // those a few places ahead lets the memory bring them side by side rather than one after another. First the line
    // of a collider that tells whether it stands and its node's count of changes, which lies among the node's last
    // fields; then, for one whose node has changed, the rest of both and its box in the tree.
    constexpr std::size_t kAhead = 8;
    constexpr std::size_t kChangesNearEnd = 40;
    const auto fetch = [](const void* object, std::size_t from, std::size_t to) {
        for (std::size_t at = from; at < to; at += 64)
            __builtin_prefetch(static_cast<const char*>(object) + at);
    };
    m_solids.clear();
    m_reach.fill({});
    if (4 * m_emptyEntries > m_entries.size()) {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < m_entries.size(); ++i)
            if (m_entries[i].collider) {
                m_entries[kept] = m_entries[i];
                m_entrySerials[kept++] = m_entrySerials[i];
            }
        m_entries.resize(kept);
        m_entrySerials.resize(kept);
        m_emptyEntries = 0;
    }
    const std::size_t count = m_entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (i + 2 * kAhead < count && m_entries[i + 2 * kAhead].collider) {
            const Entry& later = m_entries[i + 2 * kAhead];
            __builtin_prefetch(reinterpret_cast<const char*>(later.collider) + sizeof(Collider) - 64);
            __builtin_prefetch(reinterpret_cast<const char*>(later.node) + sizeof(Node) - kChangesNearEnd);
        }
        if (i + kAhead < count && m_entries[i + kAhead].collider) {
            const Entry& soon = m_entries[i + kAhead];
            if (const Collider& moving = *soon.collider; moving.m_placedChanges != soon.node->Changes()) {
                fetch(&moving, 0, 128);
                fetch(soon.node, 0, sizeof(Node));
                if (moving.m_proxy >= 0) __builtin_prefetch(&m_trees[moving.m_proxyLayer]->GetFatAABB(moving.m_proxy));
            }
        }
        Entry& entry = m_entries[i];
        if (!entry.collider) continue;
        Place(entry);
        Reach(*entry.collider);
        if (entry.collider->IsSolid()) m_solids.push_back(i);
    }
}

// Most of a crowd stands still from one step to the next; what did not change is not worked out again, nor are its
// node's transform and its place in the tree read.
void PhysicsWorld::Place(Entry& entry) {
    Collider& collider = *entry.collider;
    const Node& node = *entry.node;
    const base::Vec2 extent = entry.extent(collider);
    if (collider.m_placed && collider.m_placedChanges == node.Changes() && collider.m_placedOffset == collider.offset &&
        collider.m_placedExtent == extent && collider.m_placedBlocker == collider.blocker)
        return;

    const base::Vec2 before = collider.m_stepShape.center;
    collider.m_stepShape = collider.WorldShape();
    collider.m_placedChanges = node.Changes();
    collider.m_placedOffset = collider.offset;
    collider.m_placedExtent = extent;
    collider.m_placedBlocker = collider.blocker;
    collider.m_placed = true;
    collider.m_stepBounds = collider.m_stepShape.Bounds();
    const b2AABB box = ToBox(collider.m_stepBounds);
    const int layer = node.Layer();
    collider.m_stepLayer = static_cast<std::uint8_t>(layer);
    const bool wanted = !collider.blocker && box.IsValid();

    if (collider.m_proxy >= 0 && (!wanted || layer != collider.m_proxyLayer)) {
        m_trees[collider.m_proxyLayer]->DestroyProxy(std::exchange(collider.m_proxy, -1));
        --m_population[collider.m_proxyLayer];
    }
    if (!wanted) return;
    if (!m_trees[layer]) m_trees[layer] = std::make_unique<b2DynamicTree>();
    if (collider.m_proxy < 0) {
        collider.m_proxy = m_trees[layer]->CreateProxy(box, &collider);
        collider.m_proxyLayer = static_cast<std::uint8_t>(layer);
        ++m_population[layer];
    } else if (const base::Vec2 moved = collider.m_stepShape.center - before;
               !Holds(m_trees[layer]->GetFatAABB(collider.m_proxy), box, moved)) {
        const base::Vec2 ahead = moved * (kStepsAhead / 4);
        m_trees[layer]->MoveProxy(collider.m_proxy, box, {ahead.x, ahead.y});
    }
}

void PhysicsWorld::Reach(const Collider& collider) {
    if (collider.m_proxy < 0) return;
    const b2AABB box = ToBox(collider.m_stepBounds);
    Box& reach = m_reach[collider.m_proxyLayer];
    reach.low = glm::min(reach.low, base::Vec2(box.lowerBound.x, box.lowerBound.y));
    reach.high = glm::max(reach.high, base::Vec2(box.upperBound.x, box.upperBound.y));
}

void PhysicsWorld::FindTriggerPairs() {
    struct Search {
        bool QueryCallback(int proxy) {
            Collider& other = *static_cast<Collider*>(tree.GetUserData(proxy));
            const bool seenFromOther = other.m_proxyLayer == self.m_proxyLayer && other.m_serial <= self.m_serial;
            if (seenFromOther || !(self.isTrigger || other.isTrigger)) return true;
            // The pair is tested as the emptier layer's collider would test it, whichever of the two asks.
            Collider &first = selfFirst ? self : other, &second = selfFirst ? other : self;
            if (world.CanMeet(first, second) && Overlap(first.m_stepShape, second.m_stepShape))
                world.Touch(self, other, false);
            return true;
        }
        PhysicsWorld& world;
        const b2DynamicTree& tree;
        Collider& self;
        bool selfFirst;
    };

    unsigned occupied = 0;
    for (int layer = 0; layer < kLayers; ++layer)
        if (m_population[layer] > 0) occupied |= 1u << layer;

    // Two layers meet if the emptier one meets the other. Of the two, the one that had fewer colliders within the
    // other's reach at the last search, weighed by the depth of the other's tree, does the asking: arrows spread over
    // the track ask the few lanes of enemies more cheaply than each enemy asks among the arrows, however many more
    // arrows there are. With nothing to go by the emptier one asks.
    std::array<unsigned, kLayers> partners{}, asks{}, asksFirst{};
    for (unsigned layers = occupied; layers != 0; layers &= layers - 1) {
        const int a = std::countr_zero(layers);
        for (unsigned mask = occupied & ~0u << a; mask != 0; mask &= mask - 1) {
            const int b = std::countr_zero(mask);
            const bool aEmptier = std::pair(m_population[a], a) <= std::pair(m_population[b], b);
            const int emptier = aEmptier ? a : b, fuller = aEmptier ? b : a;
            if (!(meets[emptier] >> fuller & 1)) continue;
            const auto cost = [&](int asker, int asked) {
                return std::int64_t{m_inside[asker][asked]} * (std::bit_width(unsigned(m_population[asked])) + 1);
            };
            if (a == b || cost(fuller, emptier) >= cost(emptier, fuller)) {
                asks[emptier] |= 1u << fuller;
                asksFirst[emptier] |= 1u << fuller;
            } else {
                asks[fuller] |= 1u << emptier;
            }
            if (a == b) continue;
            partners[a] |= 1u << b;
            partners[b] |= 1u << a;
            m_inside[a][b] = m_inside[b][a] = 0;
        }
    }

    for (const Entry& entry : m_entries) {
        if (!entry.collider || entry.collider->m_proxy < 0) continue;
        const int own = entry.collider->m_proxyLayer;
        const b2AABB box = ToBox(entry.collider->m_stepBounds);
        for (unsigned mask = partners[own] | (asks[own] & 1u << own); mask != 0; mask &= mask - 1) {
            // A collider outside another layer's reach touches none of its colliders.
            const int layer = std::countr_zero(mask);
            if (layer != own) {
                const Box& reach = m_reach[layer];
                if (box.lowerBound.x > reach.high.x || reach.low.x > box.upperBound.x ||
                    box.lowerBound.y > reach.high.y || reach.low.y > box.upperBound.y)
                    continue;
                ++m_inside[own][layer];
            }
            if (!(asks[own] >> layer & 1)) continue;
            Search search{*this, *m_trees[layer], *entry.collider, (asksFirst[own] >> layer & 1) != 0};
            m_trees[layer]->Query(&search, box);
        }
    }
}

void PhysicsWorld::Touch(Collider& a, Collider& b, bool solid) {
    if (a.m_serial > b.m_serial) return Touch(b, a, solid);
    m_touching.push_back({&a, &b, a.m_serial, b.m_serial, solid});
}

void PhysicsWorld::Part(Collider& a, Collider& b) {
    const auto contact = std::ranges::find(a.m_contacts, &b, &Collider::Contact::other);
    if (contact == a.m_contacts.end()) return;
    const Hook exit = contact->solid ? &ContactListener::OnCollisionExit : &ContactListener::OnTriggerExit;
    a.m_contacts.erase(contact);
    std::erase_if(b.m_contacts, [&](const Collider::Contact& held) { return held.other == &a; });
    if (a.m_contacts.empty()) std::erase(m_contacting, &a);
    if (b.m_contacts.empty()) std::erase(m_contacting, &b);
    Tell(a, exit, b);
    Tell(b, exit, a);
}

// Listeners hide and show things as they hear, so every pair is checked again just before it is reported. The
// colliders' memory lasts to the end of the frame.
void PhysicsWorld::Report() {
    std::ranges::sort(m_touching, {}, [](const Pair& pair) { return std::pair(pair.firstSerial, pair.secondSerial); });
    const auto contactOf = [](const Pair& pair) {
        const auto found = std::ranges::find(pair.first->m_contacts, pair.second, &Collider::Contact::other);
        return found == pair.first->m_contacts.end() ? nullptr : &*found;
    };

    for (const Pair& pair : m_touching)
        if (Collider::Contact* contact = contactOf(pair); contact && contact->solid == pair.solid)
            contact->lastSeenStep = m_step;
    // Those that ended are parted in the order of enabling, as they are listed.
    std::vector<Collider*> contacting = m_contacting;
    std::ranges::sort(contacting, {}, &Collider::m_serial);
    std::vector<std::pair<Collider*, Collider*>> ended;
    for (Collider* collider : contacting)
        for (const Collider::Contact& contact : collider->m_contacts)
            if (collider->m_serial < contact.other->m_serial && contact.lastSeenStep != m_step)
                ended.emplace_back(collider, contact.other);
    for (const auto& [first, second] : ended)
        Part(*first, *second);

    for (const Pair& pair : m_touching) {
        const auto stands = [&] {
            return pair.first->m_serial == pair.firstSerial && pair.second->m_serial == pair.secondSerial;
        };
        const bool known = contactOf(pair) != nullptr;
        if (!stands() || (known && !pair.solid)) continue;
        if (!known) {
            for (Collider* collider : {pair.first, pair.second})
                if (collider->m_contacts.empty()) m_contacting.push_back(collider);
            pair.first->m_contacts.push_back({pair.second, pair.solid, m_step});
            pair.second->m_contacts.push_back({pair.first, pair.solid, m_step});
        }
        const Hook hook = !pair.solid ? &ContactListener::OnTriggerEnter
                          : known     ? &ContactListener::OnCollisionStay
                                      : &ContactListener::OnCollisionEnter;
        Tell(*pair.first, hook, *pair.second);
        if (stands()) Tell(*pair.second, hook, *pair.first);
    }
}

} // namespace engine
