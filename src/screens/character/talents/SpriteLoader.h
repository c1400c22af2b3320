// Pools of nodes that are built from one template, for widgets that come and go as a list scrolls.
#pragma once

#include "base/Ref.h"
#include "engine/layout/Prefab.h"
#include "engine/scene/Component.h"
#include "startup/runtime/Logger.h"

namespace screens::SpriteLoader {

class SceneObjectPool {
public:
    explicit SceneObjectPool(engine::PrefabPtr prefab) : _prefab(std::move(prefab)) {
        if (!_prefab) startup::Logger::Error("obj is null !!");
    }

    // Null without a template. The caller gives the node its parent.
    engine::Node* Get() {
        for (; !_stack.empty(); _stack.pop_back())
            if (engine::Node* node = _stack.back()) {
                _stack.pop_back();
                return node;
            }
        return _prefab ? _prefab->InstantiateInactive() : nullptr;
    }

    void Add(engine::Node* node) {
        _stack.emplace_back(node);
        maxCount = std::max(maxCount, static_cast<int>(_stack.size()));
    }

    // The most that it has held.
    int maxCount = 0;

private:
    engine::PrefabPtr _prefab;
    std::vector<base::Ref<engine::Node>> _stack;
};

template <class Widget>
class PrefabPool {
public:
    explicit PrefabPool(engine::PrefabPtr prefab) : _sceneObjectPool(std::move(prefab)) {}

    Widget* Get() {
        engine::Node* node = _sceneObjectPool.Get();
        return node ? node->GetComponent<Widget>() : nullptr;
    }

    void Add(Widget* widget) {
        widget ? _sceneObjectPool.Add(widget->GetNode()) : startup::Logger::Error("obj is null !!");
    }

private:
    SceneObjectPool _sceneObjectPool;
};

} // namespace screens::SpriteLoader
