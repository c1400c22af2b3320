// A virtualised row or column. Each item is as long as its node turns out to be, so templates may differ and may fit
// their content; those not seen yet are guessed from the others.
#pragma once

#include "base/Delegate.h"
#include "engine/widgets/VirtualView.h"

namespace engine {

class ListView : public VirtualView {
    VORLEK_COMPONENT(ListView, VirtualView);

public:
    using Provider = base::Delegate<Node*(int index)>;

    float spacing = 0;

    void Init(int count, Provider provider);

private:
    static void Describe(TypeBuilder<ListView> type);
    Node* Provide(int index) override { return m_provider(index); }
    void Fill() override;
    void OnCountChanged() override;
    float StartOf(int index) const override;

    float LengthOf(int index) const;
    // Notes the item's true length, and answers by how much that exceeds what had been assumed.
    float Measure(int index, const Node* item);
    void Place(Node& item, float start) const;

    Provider m_provider;
    // Negative until measured.
    std::vector<float> m_lengths;
    float m_guess = 0;
};

} // namespace engine
