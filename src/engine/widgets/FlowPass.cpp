// When flows are arranged: all of them once a frame, and some on demand.
#include "base/Context.h"
#include "engine/Engine.h"
#include "engine/widgets/Flow.h"

#include <algorithm>

namespace engine {

class FlowPass : public base::Object {
public:
    FlowPass() { Engine::Get().On(Phase::Layout).Add({this, &FlowPass::RunAll}); }

    void RunAll() { Run(enabled); }

    // Copies what it will run into a list of its own first, so a component that turns on or off
    // during the pass does not disturb the list being walked.
    static void Run(const std::vector<FlowComponent*>& components) {
        // On one node, its own size comes before the places of its children.
        std::vector<std::pair<int, FlowComponent*>> order;
        for (FlowComponent* component : components) {
            int rank = component->PlacesChildren() ? 1 : 0;
            // The count takes in the node itself, so on a root, sizing ranks 2 and placing
            // children 3, while sizing a child ranks 4.
            for (const Node* node = component->GetNode(); node; node = node->Parent())
                rank += 2;
            if (component->IsActiveAndEnabled()) order.emplace_back(rank, component);
        }
        std::ranges::stable_sort(order, {}, [](const auto& entry) { return entry.first; });

        // Widths are finished before heights begin, because the height of wrapped text depends on
        // its width.
        for (const int axis : {0, 1}) {
            // Measuring goes from the deepest nodes up, so that a parent can add up its children;
            // arranging goes back down from sizes already set.
            std::for_each(order.rbegin(), order.rend(), [axis](const auto& entry) { entry.second->Measure(axis); });
            for (const auto& [rank, component] : order)
                component->Arrange(axis);
        }
    }

    std::vector<FlowComponent*> enabled;
};

void FlowComponent::OnEnable() {
    base::Static<FlowPass>().enabled.push_back(this);
}

void FlowComponent::OnDisable() {
    std::erase(base::Static<FlowPass>().enabled, this);
}

void RebuildLayout(Node* root) {
    if (!root) return;
    for (LayoutGroup* group : root->GetComponentsInChildren<LayoutGroup>())
        group->ForgetPlaces();
    FlowPass::Run(root->GetComponentsInChildren<FlowComponent>());
}

void RebuildAllLayouts() {
    base::Static<FlowPass>().RunAll();
}

} // namespace engine
