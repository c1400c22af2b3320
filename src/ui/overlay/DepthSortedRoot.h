// The containers, under the interface's root, of things that float over the world. They draw the nearest last.
// UIExtension makes each when it is first asked for.
#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Camera;
}

namespace ui {

class DepthSortedRoot : public engine::Component {
public:
    // Null while there is no camera.
    static engine::Camera* CurBaseCamera();
    static engine::Node* CurBaseCameraTrans();
    // What lies in the world behind a point of the interface's world.
    static base::Vec3 WorldPos(base::Vec3 uiPoint);
    // Whether `a` is nearer to the camera than `b`.
    static bool DistanceCompare(const engine::Node* a, const engine::Node* b);

protected:
    void Add(engine::Node* node) { m_nodes.emplace_back(node); }
    void Remove(engine::Node* node) { std::erase(m_nodes, node); }
    void Update() override;

private:
    std::vector<base::Ref<engine::Node>> m_nodes;
};

class HealthbarRoot : public DepthSortedRoot {
public:
    void AddHealthBar(engine::Node* bar) { Add(bar); }
    void RemoveHealthBar(engine::Node* bar) { Remove(bar); }
};

class ShootTextRoot : public DepthSortedRoot {
public:
    void AddShootText(engine::Node* text) { Add(text); }
    void RemoveShootText(engine::Node* text) { Remove(text); }
};

} // namespace ui
